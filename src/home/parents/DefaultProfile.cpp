/*
 * Writes the gender, avatar index and player index of profile 1 only when the profile count is
 * zero, and the count itself last.
 */
#include "home/parents/DefaultProfile.h"

#include "avatar/AvatarManager.h"
#include "core/AppManager.h"

namespace Nimbrook {

namespace {
constexpr int firstProfile = 1;
}  // namespace

void createDefaultProfile() {
    if (hub().getProfilesCount() != 0) return;
    hub().userGender = AppManager::Genders::male;
    avatars().setGender("boy");
    hub().setCurrentAvatarIndex(firstProfile);
    avatars().setPlayerIndex(firstProfile, true);
    hub().setProfilesCount(1);
}

}  // namespace Nimbrook
