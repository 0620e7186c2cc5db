/*
 * Sets up one curl handle from a request, gathers the body as it arrives and settles the reply. A
 * request that is refused is finished in the constructor; otherwise finish() is called with curl's
 * result once the transfer ends.
 */
#include "platform/device/HttpTransfer.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/device/Url.h"

namespace Nimbrook {
namespace {

constexpr long mostRedirects = 5;

}  // namespace

HttpTransfer::HttpTransfer(HttpRequest request)
    : request_(std::move(request)), handle_(curl_easy_init()) {
    const auto set = [this](CURLoption option, auto value) {
        curl_easy_setopt(handle_, option, value);
    };
    if (!Url::isWeb(request_.url)) finish(CURLE_UNSUPPORTED_PROTOCOL);
    for (const auto& [name, value] : request_.headers) {
        const auto line = fmt::format("{}: {}", name, value);
        if (line.find_first_of("\r\n") != std::string::npos) finish(CURLE_BAD_FUNCTION_ARGUMENT);
        // curl copies the line, so the local string may go; the list itself must outlive the
        // handle's use of it.
        headers_ = curl_slist_append(headers_, line.c_str());
    }
    set(CURLOPT_URL, request_.url.c_str());
    set(CURLOPT_HTTPHEADER, headers_);
    set(CURLOPT_USERAGENT, "Nimbrook/" NIMBROOK_VERSION);
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_REDIR_PROTOCOLS_STR, Url::isHttps(request_.url) ? "https" : "http,https");
    set(CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(request_.timeoutSeconds * 1000)));
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_QUICK_EXIT, 1L);  // A stalled name look-up must not hold up quitting.
    set(CURLOPT_WRITEFUNCTION, &receive);
    set(CURLOPT_WRITEDATA, this);
    if (Url::isLoopback(request_.url)) set(CURLOPT_PROXY, "");
    // curl keeps a pointer to the body rather than a copy, so it is `request_` that must hold it
    // until the transfer is over.
    if (request_.body) {
        set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body->size()));
        set(CURLOPT_POSTFIELDS, request_.body->data());
    } else {
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, mostRedirects);
    }
}

HttpTransfer::~HttpTransfer() {
    curl_easy_cleanup(handle_);
    curl_slist_free_all(headers_);
}

// Taking fewer bytes than offered makes curl stop with CURLE_WRITE_ERROR, which finish() words as
// a reply too large. A body of exactly `maxReplyBytes` still passes.
std::size_t HttpTransfer::receive(char* bytes, std::size_t, std::size_t count, void* transfer) {
    auto& self = *static_cast<HttpTransfer*>(transfer);
    if (self.reply_.body.size() + count > self.request_.maxReplyBytes) return 0;
    self.reply_.body.append(bytes, count);
    return count;
}

void HttpTransfer::finish(CURLcode result) {
    long status = 0;
    curl_easy_getinfo(handle_, CURLINFO_RESPONSE_CODE, &status);
    reply_.status = static_cast<int>(status);
    if (result == CURLE_WRITE_ERROR) {
        reply_.error = "the reply is too large";
    } else if (result != CURLE_OK) {
        reply_.error = curl_easy_strerror(result);
    } else if (status / 100 != 2) {
        reply_.error = fmt::format("HTTP status {}", status);
    }
    // Set last: the other thread reads `reply_` without a lock once it sees this.
    finished_ = true;
}

}  // namespace Nimbrook
