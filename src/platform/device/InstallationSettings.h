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

    // A missing file gives the defaults. So does a malformed one, with a log line on its fault.
    static InstallationSettings load(const std::filesystem::path& file);

    bool needsNetwork() const;
};

}  // namespace Nimbrook
