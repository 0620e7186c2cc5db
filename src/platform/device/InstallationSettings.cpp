/*
 * Reads the installation's settings file into a struct, forgiving one bad setting at a time.
 * load() reads the text, parse() walks the members of the object, and readSetting() checks and
 * stores one. Faults travel as std::runtime_error: one from a setting is caught inside the loop,
 * while one about the document reaches load(), which falls back to the defaults.
 */
#include "platform/device/InstallationSettings.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/base/Log.h"
#include "platform/device/Folder.h"
#include "platform/device/Json.h"
#include "platform/device/Url.h"

namespace Nimbrook {
namespace {

// The message names the key and what was expected but not the value, so a malformed token stays
// out of the log.
void require(bool condition, std::string_view key, std::string_view expected) {
    if (!condition) throw std::runtime_error(fmt::format("{:?} must be {}", key, expected));
}

std::string readText(std::string_view key, const Json& value) {
    require(value.is_string(), key, "a text");
    return value.get<std::string>();
}

std::vector<std::string> readIds(std::string_view key, const Json& value) {
    constexpr std::string_view expected = "a list of numeric ids";
    require(value.is_array(), key, expected);
    std::vector<std::string> ids;
    for (const auto& item : value) {
        // An id may be written as 42 or "42", and both give "42". A value such as -1, 1.5 or ""
        // fails the digit check.
        auto id = item.is_string() ? item.get<std::string>() : printJson(item);
        // One bad id refuses the whole list: dropping just that one would shift the later ids to
        // the wrong episodes.
        require(!id.empty() && id.find_first_not_of("0123456789") == id.npos, key, expected);
        ids.push_back(std::move(id));
    }
    return ids;
}

// A setting is assigned after its checks have passed, so a throw leaves the field as it was.
void readSetting(InstallationSettings& settings, const std::string& key, const Json& value,
                 const std::filesystem::path& file) {
    if (key == "analyticsEndpoint") {
        const auto url = readText(key, value);
        require(url.empty() || Url::isWeb(url), key, "an http or https address");
        settings.analyticsEndpoint = url;
    } else if (key == "videoEndpoint") {
        // Closing slashes are stripped after the check, however many there are: an address ending
        // in "/v1//" is kept ending in "/v1".
        auto url = readText(key, value);
        require(url.empty() || Url::isHttps(url) || Url::isLoopback(url), key,
                "an https address, or one on this machine");
        while (url.ends_with('/')) url.pop_back();
        settings.videoEndpoint = url;
    } else if (key == "videoToken") {
        settings.videoToken = readText(key, value);
    } else if (key == "videoIds") {
        settings.videoIds = readIds(key, value);
    } else if (key == "songIds") {
        settings.songIds = readIds(key, value);
    } else {
        Log::warning("{}: the unknown setting {:?} is ignored", file.string(), key);
    }
}

InstallationSettings parse(std::string_view text, const std::filesystem::path& file) {
    // This wording stands when the text is valid JSON of another kind, such as a list; parseJson()
    // replaces it when it refuses the text.
    std::string fault = "it is not a JSON object";
    const auto document = parseJson(text, &fault);
    if (!document.is_object()) throw std::runtime_error(fault);

    InstallationSettings settings;
    bool endpointRefused = false;
    for (const auto& [key, value] : document.items()) {
        // A bad value leaves its setting at the default and the others as they are written.
        try {
            readSetting(settings, key, value, file);
        } catch (const std::runtime_error& fault) {
            Log::warning("{}: {}; that setting is left at its default", file.string(),
                         fault.what());
            // Remembered until the loop is over, as the token may come before or after the
            // endpoint in the file.
            endpointRefused = endpointRefused || key == "videoEndpoint";
        }
    }
    // The token is the named service's alone.
    if (endpointRefused && !settings.videoToken.empty()) {
        settings.videoToken.clear();
        Log::warning("{}: the video token is not used without its service", file.string());
    }
    return settings;
}

}  // namespace

InstallationSettings InstallationSettings::load(const std::filesystem::path& file) {
    if (file.empty()) return {};
    // A file that gives no text leads to the defaults without a log line here.
    const auto text = Folder(file.parent_path()).read(file.filename().string());
    try {
        if (text) return parse(*text, file);
    } catch (const std::runtime_error& fault) {
        Log::warning("{}: {}; using the default settings", file.string(), fault.what());
    }
    return {};
}

bool InstallationSettings::needsNetwork() const {
    // An unset address and one on this machine both count as needing no network.
    const auto isRemote = [](const auto& url) { return !url.empty() && !Url::isLoopback(url); };
    return isRemote(analyticsEndpoint) || isRemote(videoEndpoint);
}

}  // namespace Nimbrook
