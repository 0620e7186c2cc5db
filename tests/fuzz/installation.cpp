// The installation's settings: any bytes in installation.json.
#include <algorithm>

#include "Fuzzed.h"
#include "platform/device/InstallationSettings.h"
#include "platform/device/Url.h"

using namespace Nimbrook;

// Each input overwrites installation.json, so no run reads the settings of the one before.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto& folder = Fuzzed::scratch();
    folder.write("installation.json", Fuzzed::text(data, size));
    const auto settings = InstallationSettings::load(folder.path() / "installation.json");
    // The check for an empty id is needed because all_of accepts an empty string: "12" passes,
    // "1a" and "" do not.
    const auto digits = [](const std::string& id) {
        return !id.empty() && std::ranges::all_of(id, [](char c) { return c >= '0' && c <= '9'; });
    };
    if (!std::ranges::all_of(settings.videoIds, digits) ||
        !std::ranges::all_of(settings.songIds, digits)) {
        Fuzzed::broken("ids are digits only");
    }
    if (!settings.videoEndpoint.empty() && settings.videoEndpoint.ends_with('/')) {
        Fuzzed::broken("an endpoint has no closing slash");
    }
    // The answer is dropped: only a crash can fail here.
    settings.needsNetwork();
    return 0;
}
