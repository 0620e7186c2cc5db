#include "core/loading/InitController.h"

#include "core/AppManager.h"
#include "core/Scenes.h"
#include "platform/scene/SceneManager.h"

namespace Nimbrook {

void InitController::OnStarted() {
    constexpr float splashSeconds = 3;
    after(splashSeconds, [this] { navToSceneHandler(); });
}

void InitController::navToSceneHandler() {
    // Another screen has been asked for, by a developer's pick or a notification.
    if (!hub().sceneToLoad.empty() && hub().majorAnimationPlaying) return;
    // With no target the overlay loads nothing; the home screen hides it. The splash itself may
    // still be the target, when it was opened again.
    hub().setSceneToLoad("");
    hub().showLoadingScreen(false);
    if (navToScene && navToScene->isActive()) return;
    onLeave();
    SceneManager::load(Scenes::HOME_SCREEN);
}

}  // namespace Nimbrook
