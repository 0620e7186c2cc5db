/*
 * Pops the speaker in, fades its waves up one by one, then clears them. Enabling resets the waves
 * first, because hiding stops their fades without changing their opacity.
 */
#include "core/header/AudioIndecatorController.h"

namespace Nimbrook {

namespace {

constexpr float popSeconds = 0.5f;
constexpr float waveFadeSeconds = 0.7f;

}  // namespace

void AudioIndecatorController::OnEnabled() {
    init();
    showSpeakerIndecator();
}

void AudioIndecatorController::init() {
    for (const auto& wave : listWaves_) wave->opacity = 0;
}

void AudioIndecatorController::showSpeakerIndecator() {
    // For three waves, a speaker starting from 0 begins them at 0, 1.5 and 3 seconds; otherwise at
    // 0, 2 and 4.
    const float step = mainContainer_->scale.x == 0 ? 1.5f : 2;
    // Also when it still has a size: it may be shrinking from the last narration.
    mainContainer_->scaleTo(1, popSeconds).ease(Ease::OutBack);

    Tween lastFade;
    float delay = 0;
    for (const auto& wave : listWaves_) {
        lastFade = wave->fadeTo(1, waveFadeSeconds).delay(delay);
        delay += step;
    }
    // The delays grow, so the last wave finishes last and its end can clear them all.
    lastFade.onComplete(this, [this] { init(); });
}

void AudioIndecatorController::hideSpeakerIndecator() {
    for (const auto& wave : listWaves_) wave->killTweens();
    mainContainer_->scaleTo(0, popSeconds).ease(Ease::OutBack);
}

}  // namespace Nimbrook
