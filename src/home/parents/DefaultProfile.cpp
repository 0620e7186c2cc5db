#include "home/parents/DefaultProfile.h"

#include "core/AppManager.h"
#include "platform/device/Preferences.h"

namespace Nimbrook {

namespace {
constexpr int firstProfile = 1;
}  // namespace

void createDefaultProfile() {
    if (hub().getProfilesCount() != 0) return;
    hub().userGender = AppManager::Genders::male;
    // The avatar's own keys, as its manager writes them for the profile that is current.
    prefs().setString("gender_" + std::to_string(hub().getActiveProfile()), "boy");
    hub().setCurrentAvatarIndex(firstProfile);
    prefs().setInt("playerIndex", firstProfile);
    hub().setProfilesCount(1);
}

}  // namespace Nimbrook
