/*
 * A click plays the sound and exit at once, then applyClick picks the scene from the button's
 * object name and hands it to the hub. Renaming a button object therefore breaks its link to its
 * section.
 */
#include "home/carousel/CategoryController.h"

#include "core/AppManager.h"
#include "core/Scenes.h"
#include "core/sound/SfxAppManager.h"
#include "home/carousel/CategoryAnimationPlayer.h"
#include "home/parents/DefaultProfile.h"
#include "platform/scene/Object.h"

namespace Nimbrook {

void CategoryController::onClick(float delay) {
    appSounds().playButtonMainPopoutSfx();
    if (auto player = object().getInChildren<CategoryAnimationPlayer>()) {
        player->Animate(Animations::Buildup_Reverse, false);
    }
    if (delay > 0) {
        after(delay, "applyClick", [this] { applyClick(); });
    } else {
        applyClick();
    }
}

void CategoryController::applyClick() {
    const auto& name = object().name;
    // The avatars' button must not make the default profile: its scene depends on the profile
    // count, and with one just made the gender selection would never be chosen.
    if (name != "categoryAvatarsButton") setNewPlayer();
    sceneName.clear();
    if (name == "categoryGamesButton") {
        sceneName = Scenes::GAMES_NAVIGATOR_SCREEN;
    } else if (name == "categorySongsButton") {
        sceneName = Scenes::SONGS_SCREEN;
    } else if (name == "categoryVideosButton") {
        sceneName = Scenes::VIDEOS_SCREEN;
    } else if (name == "categoryAvatarsButton") {
        sceneName =
            hub().getProfilesCount() < 1 ? Scenes::GENDER_SELECTION_SCREEN : Scenes::AVATAR_SCREEN;
    }
    if (!sceneName.empty()) hub().changeScene(sceneName);
}

void CategoryController::setNewPlayer() {
    createDefaultProfile();
}

}  // namespace Nimbrook
