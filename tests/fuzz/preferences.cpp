// The preferences as the app finds them at its start: any bytes at all in preferences.json.
#include <algorithm>

#include "Fuzzed.h"
#include "platform/device/Preferences.h"

using namespace Nimbrook;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto& folder = Fuzzed::scratch();
    for (const auto& name : folder.list()) folder.remove(name);
    folder.write("preferences.json", Fuzzed::text(data, size));
    Preferences preferences(folder);
    const int profiles = preferences.getInt("profilesCount", 0, 0, 4);
    if (profiles < 0 || profiles > 4) Fuzzed::broken("a count is held to its range");
    for (int profile = 1; profile <= profiles; ++profile) {
        preferences.getString("gender_" + std::to_string(profile));
        preferences.print("avatar_" + std::to_string(profile));
    }
    // Whatever it read, it is kept whole, or set aside: never lost unseen.
    const bool kept = std::ranges::any_of(folder.list(), [](const std::string& name) {
        return name.starts_with("preferences.json");
    });
    if (!kept) Fuzzed::broken("an unreadable file is set aside");
    return 0;
}
