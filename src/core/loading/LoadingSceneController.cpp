#include "core/loading/LoadingSceneController.h"

#include "core/AppManager.h"
#include "core/Scenes.h"
#include "core/loading/GlobeRotator.h"
#include "core/sound/SfxAppManager.h"
#include "platform/Runtime.h"

namespace Nimbrook {

namespace {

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

    if (isJustLoader && loadsNext()) return;
    changesScreen_ = !isJustLoader;
    hop_.kill();
    loading_.stop();
    mask_->killTweens();
    circle_ = mask_->resizeTo(Vec2(coveringDiameter), circleSeconds)
                  .ease(Ease::InOutCubic)
                  .onComplete(this, [this] { moveOn(); });
    enter(Phase::growing);
}

void LoadingSceneController::OnUpdate() {
    moveOn();
}

void LoadingSceneController::moveOn() {
    switch (phase_) {
        case Phase::growing:
            if (circle_.isRunning()) return;
            if (!changesScreen_) return enter(Phase::covering);
            return loadSceneNow();
        case Phase::hopping:
            if (!hop_.isRunning()) loadRealScene();
            return;
        case Phase::loading:
            if (!loading_.isRunning()) open(hideDelayAfterLoad, true);
            return;
        case Phase::closing:
            if (!circle_.isRunning()) setInvisible();
            return;
        case Phase::hidden:
        case Phase::covering:
            return;
    }
}

void LoadingSceneController::enter(Phase phase) {
    phase_ = phase;
    hub().majorAnimationPlaying = phase != Phase::hidden;
    if (phase != Phase::hidden) object().setActive(true);
}

void LoadingSceneController::loadSceneNow() {
    if (hub().sceneToLoad.empty()) {
        Log::info("Please set scene name to load!!");
        return enter(Phase::covering);
    }
    if (SceneManager::activeScene() != Scenes::LOADING_SCREEN) {
        sceneLeft_ = SceneManager::activeScene();
    }
    SceneManager::load(Scenes::LOADING_SCREEN);
    hop_ =
        Tweens::value(this, 0, 1, hopSeconds, [](float) {}).onComplete(this, [this] { moveOn(); });
    enter(Phase::hopping);
}

void LoadingSceneController::loadRealScene() {
    hub().forgetScreen();
    enter(Phase::loading);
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
    // What the screen being left still hides, as a film that has ended, leaves its change be.
    if (phase_ == Phase::hidden || loadsNext()) return;
    open(delay, playAnimation);
}

bool LoadingSceneController::loadsNext() const {
    // Without a target, as at the start, the next screen is loaded by whoever started the overlay.
    const bool hasTarget = !hub().sceneToLoad.empty();
    return (phase_ == Phase::growing && changesScreen_ && hasTarget) || phase_ == Phase::hopping ||
           phase_ == Phase::loading;
}

bool LoadingSceneController::changesScreen() const {
    return changesScreen_ && phase_ != Phase::hidden;
}

void LoadingSceneController::open(float delay, bool playAnimation) {
    mask_->killTweens();
    // The globe goes with the circle that holds it, so that the circle never closes empty over the
    // screen, however long the screen asks it to wait.
    const float wait = std::max(0.f, delay - circleSeconds);
    globe_->scaleTo(0, playAnimation ? globeShrinkSeconds : 0)
        .ease(Ease::InBack)
        .delay(wait + (playAnimation ? circleSeconds - globeShrinkSeconds : 0))
        .id(globeAndSpeakerTweenId);
    circle_ = mask_->resizeTo({}, playAnimation ? circleSeconds : 0)
                  .ease(Ease::InOutCubic)
                  .delay(wait)
                  .onComplete(this, [this] { moveOn(); });
    if (playAnimation) circle_.onStart(this, [] { appSounds().playBgPopupSfx(); });
    enter(Phase::closing);
}

void LoadingSceneController::setInvisible() {
    if (!hub().innerScreenPopup) hub().setPaused(false);
    // Whoever hears of the pause may have started the overlay again.
    if (phase_ != Phase::closing) return;
    hub().canAddNotificationPopup = true;
    enter(Phase::hidden);
    object().setActive(false);
}

}  // namespace Nimbrook
