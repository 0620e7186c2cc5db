#include "core/loading/LoadingSceneController.h"

#include "core/AppManager.h"
#include "core/Scenes.h"
#include "core/loading/GlobeRotator.h"
#include "core/sound/SfxAppManager.h"
#include "platform/Runtime.h"

namespace Nimbrook {

namespace {

constexpr const char* loadCall = "loadRealScene";
constexpr float coveringDiameter = 2.5f * 1920;
constexpr float circleSeconds = 1;
constexpr float globeShrinkSeconds = 0.9f;
constexpr float hopSeconds = 0.2f;
constexpr float hideDelayAfterLoad = 1.5f;

}  // namespace

void LoadingSceneController::onShow(bool isJustLoader) {
    hub().hideAudioIconIndecator();
    Tweens::kill(globeAndSpeakerTweenId);
    globe_->scaleTo(fullGlobeScale, circleSeconds).ease(Ease::OutBack).id(globeAndSpeakerTweenId);
    globe_->get<GlobeRotator>()->startRotation();
    appSounds().playBgPopupSfx();

    mask_->killTweens();
    const auto grow = mask_->resizeTo(Vec2(coveringDiameter), circleSeconds).ease(Ease::InOutCubic);
    if (isJustLoader) return;
    cancelCalls(loadCall);
    loading_.stop();
    grow.onComplete(this, [this] { loadSceneNow(); });
}

void LoadingSceneController::loadSceneNow() {
    if (hub().sceneToLoad.empty()) {
        Log::info("Please set scene name to load!!");
        return;
    }
    if (SceneManager::activeScene() != Scenes::LOADING_SCREEN) {
        sceneLeft_ = SceneManager::activeScene();
    }
    SceneManager::load(Scenes::LOADING_SCREEN);
    after(hopSeconds, loadCall, [this] { loadRealScene(); });
}

void LoadingSceneController::loadRealScene() {
    hub().forgetScreen();
    object().setActive(true);
    loading_ = startRoutine(LoadAsyncScene());
}

Routine LoadingSceneController::LoadAsyncScene() {
    if (!SceneManager::hasScene(hub().sceneToLoad)) {
        Log::error("there is no scene '{}'; going back to '{}'", hub().sceneToLoad, sceneLeft_);
        hub().setSceneToLoad(sceneLeft_);
    }
    SceneManager::loadInBackground(hub().sceneToLoad);
    do {
        co_await nextFrame();
    } while (SceneManager::isLoading());
    appSounds().playBirdBgMusic();
    open(hideDelayAfterLoad, true);
}

void LoadingSceneController::onHide(float delay, bool playAnimation) {
    // A scene starts before its pictures are ready, and the load opens the circle when they are.
    if (!loading_.isRunning()) open(delay, playAnimation);
}

void LoadingSceneController::open(float delay, bool playAnimation) {
    mask_->killTweens();
    globe_->scaleTo(0, playAnimation ? globeShrinkSeconds : 0)
        .ease(Ease::InBack)
        .id(globeAndSpeakerTweenId);
    const auto shrink = mask_->resizeTo({}, playAnimation ? circleSeconds : 0)
                            .ease(Ease::InOutCubic)
                            .delay(std::max(0.f, delay - circleSeconds))
                            .onComplete(this, [this] { setInvisible(); });
    if (playAnimation) shrink.onStart(this, [] { appSounds().playBgPopupSfx(); });
}

void LoadingSceneController::setInvisible() {
    if (!hub().innerScreenPopup) hub().setPaused(false);
    hub().canAddNotificationPopup = true;
    object().setActive(false);
    hub().majorAnimationPlaying = false;
}

}  // namespace Nimbrook
