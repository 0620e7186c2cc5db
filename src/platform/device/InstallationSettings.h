// The remote services of this installation, from the optional `installation.json`. With none set,
// nothing leaves the device.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Nimbrook {

struct InstallationSettings {
    std::string analyticsEndpoint;
    // https, unless it is on this machine; without a closing slash.
    std::string videoEndpoint;
    // A secret: never log it.
    std::string videoToken;
    // The video service's ids, digits only, for episodes 1, 2, 3 and so on. Either may be short.
    std::vector<std::string> videoIds;
    std::vector<std::string> songIds;

    // A missing file gives the defaults. So does one that is not a JSON object, with a log line on
    // its fault; a setting of the wrong kind keeps its default, with a log line, and the others
    // are read as written.
    static InstallationSettings load(const std::filesystem::path& file);

    bool needsNetwork() const;
};

}  // namespace Nimbrook
