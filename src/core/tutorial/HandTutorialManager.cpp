/*
 * Pops a hand in and out by its scale and swipes it by its x position, with tweens on the one
 * object.
 */
#include "core/tutorial/HandTutorialManager.h"

namespace Nimbrook {
namespace {
constexpr float popSeconds = 0.35f;
constexpr float windUpSeconds = 0.13f;
constexpr float swipeSeconds = 0.75f;
}  // namespace

void HandTutorialManager::OnCreated() {
    // A hand found at scale 0 does not overwrite the size kept for popping in.
    if (object().scale.x > 0) defScale_ = object().scale;
    object().scaled(0);
}

void HandTutorialManager::showHandTutorial(bool showInCenter) {
    // A hide that is still under way would switch the hand off again.
    object().killTweens();
    object().setPosition({showInCenter ? 0 : -reach_, object().position().y});
    object().setActive(true);
    object().scaleTo(defScale_, popSeconds).ease(Ease::OutBack);
}

void HandTutorialManager::swipeHandToRight() {
    // With a reach of 25 the hand draws back to -25 in 0.13 s, and only then sweeps to 25 in 0.75
    // s.
    object().moveXTo(-reach_, windUpSeconds).onComplete(this, [this] {
        object().moveXTo(reach_, swipeSeconds).ease(Ease::InOutCubic);
    });
}

void HandTutorialManager::hideHandTutorial() {
    object().killTweens();
    object().scaleTo(0, popSeconds).ease(Ease::InBack).onComplete(this, [this] {
        object().setActive(false);
    });
}

}  // namespace Nimbrook
