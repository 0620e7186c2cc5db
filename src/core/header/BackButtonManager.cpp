/*
 * Polls the back key every frame and undoes one layer for each press: an inner popup first, then
 * the end screen, then the scene itself. The header's button enters through the same handler.
 * Without a profile, back does nothing. A change of scene also updates the back button, which home
 * does not show.
 */
#include "core/header/BackButtonManager.h"

#include "core/AppManager.h"
#include "core/Scenes.h"
#include "platform/Runtime.h"

namespace Nimbrook {

namespace {

void reportLeftByBack() {
    hub().isHomeClicked = 1;
    AppManager::trackGroupEventPush();
}

}  // namespace

void BackButtonManager::OnStarted() {
    hub().btnBack->setActive(false);
    SceneManager::activeSceneChanged().add(
        this, [] { hub().btnBack->setActive(SceneManager::activeScene() != Scenes::HOME_SCREEN); });
}

void BackButtonManager::OnUpdate() {
    if (backKeyReleased()) backButtonHandler();
}

void BackButtonManager::backButtonHandler() {
    if (hub().getProfilesCount() <= 0) {
        Log::info("No avatars created yet!");
        return;
    }
    if (const auto popup = hub().innerScreenPopup) {
        reportLeftByBack();
        popup->setActive(false);
        hub().innerScreenPopup = nullptr;
        return;
    }
    // The end screen closes, and then comes back here.
    if (hub().HideEndScreen()) return;

    // Set before the callback, so that what it runs can already read it. Both happen on the home
    // screen too, though nothing is left there.
    hub().setBackPressed = true;
    hub().onBackPressed();
    const auto& scene = SceneManager::activeScene();
    if (scene == Scenes::HOME_SCREEN) return;
    if (Scenes::isSection(scene)) {
        goTo(Scenes::HOME_SCREEN, false);
    } else if (Scenes::isGame(scene)) {
        goTo(Scenes::GAMES_NAVIGATOR_SCREEN, true);
    }
    reportLeftByBack();
}

void BackButtonManager::goTo(const std::string& sceneName, bool keepsBackButton) {
    // A raised flag is used up here and cancels this change of scene; the next press goes through.
    if (std::exchange(hub().showVideoEndScreen, false)) return;
    hub().changeScene(sceneName);
    hub().btnBack->setActive(keepsBackButton);
}

}  // namespace Nimbrook
