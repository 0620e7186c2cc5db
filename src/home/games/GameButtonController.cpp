/*
 * Turns a press on a game card, or a choice made by a notification, into a delayed scene change
 * looked up by the object's own name.
 */
#include "home/games/GameButtonController.h"

#include "core/AppManager.h"
#include "core/catalogue/Games.h"
#include "platform/base/Log.h"
#include "platform/scene/Object.h"
#include "platform/scene/SceneManager.h"

namespace Nimbrook {
namespace {
constexpr float usualDelay = 0.2f;
}  // namespace

void GameButtonController::onClick(float delay) {
    if (!hub().isFromPushNotification && !isClicked) return;
    // Used up by the first call; later calls pass through isClicked, which is set below.
    hub().isFromPushNotification = false;
    after(delay > 0 ? delay : usualDelay, "applyClick", [this] { applyClick(); });
    isClicked = true;
}

void GameButtonController::applyClick() {
    Log::info("applyClick!");
    Log::info("gameObject.name = {}", object().name);
    sceneName = sceneOfButton(object().name);
    if (sceneName.empty()) return;
    hub().changeScene(sceneName);
}

}  // namespace Nimbrook
