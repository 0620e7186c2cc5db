// The stored sound switches of the profile that is active at the moment. 1 is on.
#pragma once

#include <string>

#include "core/AppManager.h"
#include "platform/device/Preferences.h"

namespace Nimbrook {

class SfxMusicPlayerSettingsController {
public:
    static int getPlayerIndex() {
        return prefs().getInt("playerIndex", 1, 1, AppManager::maxProfiles);
    }

    static int getSfxStatus() { return prefs().getInt(sfxKey(), 1); }
    static void setSfxStatus(int status) { prefs().setInt(sfxKey(), status); }
    static int getMusicStatus() { return prefs().getInt(musicKey(), 0); }
    static void setMusicStatus(int status) { prefs().setInt(musicKey(), status); }

private:
    static std::string sfxKey() { return "SfxStatus_" + std::to_string(getPlayerIndex()); }
    static std::string musicKey() { return "MusicStatus_" + std::to_string(getPlayerIndex()); }
};

}  // namespace Nimbrook
