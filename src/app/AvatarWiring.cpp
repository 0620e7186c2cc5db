/*
 * Connects the app's hub and the end screen to the avatar through callbacks that are set here and
 * called later. The hub can then ask for a gender, and the end screen can load the figure and have
 * it react to a win or a loss.
 */
#include "app/AvatarWiring.h"

#include "avatar/AvatarHeadController.h"
#include "avatar/AvatarManager.h"
#include "core/AppManager.h"
#include "core/endscreen/EndScreenController.h"

namespace Nimbrook {

void addProfiles(Object& hubObject, AppManager& app) {
    hubObject.child("AvatarManager").add<AvatarManager>();
    // Looked up at each call, so a change of profile shows at once. Without a manager, or for
    // anything but "girl", the answer is male.
    app.profileGender = [] {
        if (!AvatarManager::instance) return AppManager::Genders::male;
        return avatars().getGender() == "girl" ? AppManager::Genders::female
                                               : AppManager::Genders::male;
    };
}

void showAvatarOnEndScreen(EndScreenController& endScreen) {
    // The character part is dereferenced unchecked, so it must exist before this call.
    auto& avatar = addAvatar(*endScreen.parts.character);
    endScreen.loadAvatar = {avatar, [&avatar](bool showCookingHat) {
                                avatar.loadAvatar(true, false, showCookingHat);
                                // It breathes and blinks for as long as the screen is open,
                                // also when no reaction follows.
                                avatar.skeleton().setAnimation(0, "Idle", true);
                                avatar.hideYesNoMouths();
                            }};
    endScreen.playReaction = {avatar, [&avatar](bool isWon) {
                                  if (isWon) {
                                      avatar.playYesAnimation(true);
                                  } else {
                                      avatar.playNoAnimation(true);
                                  }
                              }};
}

}  // namespace Nimbrook
