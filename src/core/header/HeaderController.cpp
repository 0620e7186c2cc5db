/*
 * Routes the header's clicks to popups or to the back handler, and animates the speaker icon.
 * Every button passes through takeClick, which turns clicks down while the overlay runs and
 * otherwise plays the sound.
 */
#include "core/header/HeaderController.h"

#include "core/AppManager.h"
#include "core/header/BackButtonManager.h"
#include "core/loading/LoadingSceneController.h"
#include "core/sound/SfxAppManager.h"
#include "platform/Runtime.h"

namespace Nimbrook {

namespace {

bool takeClick() {
    if (hub().majorAnimationPlaying) return false;
    appSounds().playButtonCategorySfx();
    return true;
}

void openPopup(Handle<Object> popup) {
    // The click is taken first, so its sound plays even when there is no popup; the pause is set
    // only when there is one to open.
    if (!takeClick() || !popup) return;
    hub().setPaused(true);
    popup->setActive(true);
}

}  // namespace

void HeaderController::OnStarted() {
    parts_.btnSettings->get<Button>()->onClick.add(this, [this] { showSettings(); });
    parts_.btnStickersBook->get<Button>()->onClick.add(this, [this] { showStickersbook(); });
    parts_.btnHome->get<Button>()->onClick.add(this, [this] { onBackClicked(); });
    hub().onOverlayShown.add(this, [this] {
        // The handle is filled in from outside and may still be empty.
        if (stickersBook) stickersBook->setActive(false);
    });
}

void HeaderController::showSettings() {
    openPopup(hub().settingsScreen);
}

void HeaderController::showStickersbook() {
    openPopup(stickersBook);
}

void HeaderController::onBackClicked() {
    if (takeClick()) object().getInParents<BackButtonManager>()->backButtonHandler();
}

void HeaderController::showAudioIcon() {
    // Also ends the endless wobble, which would otherwise go on scaling the icon against the new
    // tween. The overlay's globe scales under the same id, so this stops that too.
    Tweens::kill(globeAndSpeakerTweenId);
    const auto icon = parts_.audioIcon;
    icon->scaled(0).setActive(true);
    // Squat first, then swinging between squat and tall, which looks like speech.
    icon->scaleTo({1.05f, 0.9f}, 0.3f)
        .ease(Ease::OutBack)
        .id(globeAndSpeakerTweenId)
        .onComplete(this, [icon] {
            // It talks on for as long as the line does, in the slow steps of the scenery.
            icon->scaleTo({0.9f, 1.05f}, 0.6f)
                .ease(Ease::Linear)
                .loops(Tween::forever, Loop::yoyo)
                .ambient()
                .id(globeAndSpeakerTweenId);
        });
}

void HeaderController::hideAudioIcon(bool animate) {
    Tweens::kill(globeAndSpeakerTweenId);
    const auto icon = parts_.audioIcon;
    if (icon->scale.x == 0) return;
    // Without animation this is still a tween, of zero length, so that the same completion
    // switches the icon off.
    icon->scaleTo(0, animate ? 0.3f : 0)
        .ease(Ease::InBack)
        .id(globeAndSpeakerTweenId)
        .onComplete(this, [icon] { icon->setActive(false); });
}

}  // namespace Nimbrook
