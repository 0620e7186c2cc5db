/*
 * Judges addresses by their written form and by what curl's URL parser finds in them. The checks
 * build on each other: `isLoopback` needs `isWeb`, which accepts what `isHttps` accepts or the
 * same form with http. Whatever the parser refuses comes back as an empty text, which the checks
 * take as a no.
 */
#include "platform/device/Url.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <memory>
#include <string_view>

namespace Nimbrook::Url {
namespace {

std::string part(const std::string& url, CURLUPart which) {
    // The parser reads a C string and would judge only what stands before the zero byte.
    if (url.find('\0') != std::string::npos) return "";
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), &curl_url_cleanup);
    char* text = nullptr;
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
        curl_url_get(parsed.get(), which, &text, 0) != CURLUE_OK) {
        return "";
    }
    // The text is curl's to free; the temporary owner lives until the returned string has copied
    // it.
    return std::unique_ptr<char, decltype(&curl_free)>(text, &curl_free).get();
}

// Written out in full, as the player needs it: the parser alone also takes forms such as
// "HTTP://host" and "http:/path", which the player cannot open as addresses, or opens as files.
bool hasForm(const std::string& url, std::string_view scheme) {
    const std::string_view text(url);
    if (!text.starts_with(scheme)) return false;
    const auto rest = text.substr(scheme.size());
    // The parser would take a host from "https:///host" too.
    return rest.starts_with("://") && !rest.starts_with(":///") &&
           part(url, CURLUPART_SCHEME) == scheme && !part(url, CURLUPART_HOST).empty();
}

}  // namespace

bool isWeb(const std::string& url) {
    return isHttps(url) || hasForm(url, "http");
}

bool isHttps(const std::string& url) {
    return hasForm(url, "https");
}

bool isLoopback(const std::string& url) {
    if (!isWeb(url)) return false;
    const auto host = part(url, CURLUPART_HOST);
    in_addr address{};
    // Only four dotted decimal numbers pass, so a name such as "127.example.com" is not taken for
    // this machine.
    const bool isNumeric = inet_pton(AF_INET, host.c_str(), &address) == 1;
    return host == "localhost" || host == "[::1]" || (isNumeric && host.starts_with("127."));
}

std::string shown(const std::string& url) {
    if (url.find('\0') != std::string::npos) return "";
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), &curl_url_cleanup);
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return "";
    for (const auto secret : {CURLUPART_USER, CURLUPART_PASSWORD, CURLUPART_OPTIONS,
                              CURLUPART_QUERY, CURLUPART_FRAGMENT}) {
        curl_url_set(parsed.get(), secret, nullptr, 0);
    }
    char* text = nullptr;
    if (curl_url_get(parsed.get(), CURLUPART_URL, &text, 0) != CURLUE_OK) return "";
    return std::unique_ptr<char, decltype(&curl_free)>(text, &curl_free).get();
}

}  // namespace Nimbrook::Url
