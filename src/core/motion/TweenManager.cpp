/*
 * Scales buttons in and out with tweens that overshoot a little. The two sub-category bounces
 * share one handler slot, which each call overwrites before it looks at the button.
 */
#include "core/motion/TweenManager.h"

#include "platform/scene/SceneManager.h"

namespace Nimbrook {
namespace {
constexpr float bounceHeight = 1.2f;
constexpr float settleSeconds = 0.1f;
}  // namespace

TweenManager& TweenManager::instance() {
    if (const auto existing = instanceOf<TweenManager>()) return *existing;
    return SceneManager::persistentRoot().child("TweenManager").add<TweenManager>();
}

void TweenManager::popUp(Object& btn, float delay, float duration, float initScale) {
    btn.scaled(initScale).scaleTo(1, duration).delay(delay).ease(Ease::OutBack);
}

void TweenManager::popUpSubCategoryButtonBounce(Handle<Object> btn, OnComplete handler, float delay,
                                                float duration, float initScale) {
    onComplete = std::move(handler);
    if (!btn) return;
    btn->scale.y = initScale;
    // Two tweens in turn: up to 1.2 over `duration`, then back to 1 in 0.1 seconds.
    btn->scaleYTo(bounceHeight, duration).delay(delay).ease(Ease::OutBack).onComplete(btn, [btn] {
        btn->scaleYTo(1, settleSeconds).ease(Ease::OutBack);
    });
}

void TweenManager::popDownSubCategoryButtonBounce(Handle<Object> btn, OnComplete handler,
                                                  float delay, float duration, float initScale) {
    onComplete = std::move(handler);
    if (!btn) return onComplete();
    btn->scale.y = initScale;
    // The handler is looked up when the tween ends, not when it starts, so a bounce begun
    // meanwhile changes what gets called.
    btn->scaleYTo(0, duration).delay(delay).ease(Ease::InBack).onComplete(this, [this] {
        onComplete();
    });
}

}  // namespace Nimbrook
