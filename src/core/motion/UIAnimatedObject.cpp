/*
 * Turns a described animation into one tween of the object's place or scale, with an optional
 * sound, fade and callback. A play first settles its direction, and from that follow the sound,
 * the starting value, the target and the ease. Enabling can start a play, and disabling can kill
 * the object's tweens.
 */
#include "core/motion/UIAnimatedObject.h"

#include "core/motion/UIController.h"
#include "platform/Runtime.h"

namespace Nimbrook {
namespace {
constexpr float fadedAlpha = 0.5f;
}

UIAnimatedObject::UIAnimatedObject(Setup setup)
    : animationSettings(setup.animationSettings),
      timingSettings(setup.timingSettings),
      advanceOptions(std::move(setup.advanceOptions)),
      audioSettings(std::move(setup.audioSettings)) {}

void UIAnimatedObject::OnCreated() {
    if (animationSettings.prewarm) jumpTo(animationSettings.startValue);
}

void UIAnimatedObject::OnEnabled() {
    if (advanceOptions.hasOnEnableTrigger) PlayAnimation();
}

void UIAnimatedObject::OnDisabled() {
    if (advanceOptions.killOnDisable) object().killTweens();
}

void UIAnimatedObject::PlayAnimation() {
    const auto& settings = animationSettings;
    // With toggling on, the first play goes from start to end, the second from end to start with
    // `endSound` and `reverseEase`.
    const bool backwards = isToggled_ && settings.canToggle;
    playSound(backwards ? audioSettings.endSound : audioSettings.startSound);
    if (advanceOptions.replayOnEnable) StopAnimation();
    // Leaves before the toggle flips, so a Rotate keeps playing `startSound`.
    if (settings.animationType == AnimationType::Rotate) return;

    // Flips as the play begins, so one that is cut off still counts towards the direction of the
    // next.
    isToggled_ = !isToggled_;
    // The jump comes before the delay: the object waits at its starting value, not where it was.
    if (!settings.prewarm) jumpTo(backwards ? settings.endValue : settings.startValue);
    const Vec2 to = backwards ? settings.startValue : settings.endValue;
    const float duration = timingSettings.duration;
    const int legs = settings.loopAnimation ? Tween::forever : 1;
    const Tween tween = settings.animationType == AnimationType::Move
                            ? object().moveLocalTo(to, duration)
                            : object().scaleTo(to, duration);
    tween.ease(backwards ? advanceOptions.reverseEase : settings.ease)
        .delay(timingSettings.delay)
        .loops(legs)
        .onComplete(this, [this] { complete(); });

    const auto sprite = object().get<Sprite>();
    if (settings.fadeOutAtEnd && sprite) sprite->fadeTo(fadedAlpha, duration).loops(legs);
}

void UIAnimatedObject::jumpTo(Vec2 value) {
    // Rotate matches neither line, so a prewarmed one is left as it stands.
    if (animationSettings.animationType == AnimationType::Move) object().localPosition = value;
    if (animationSettings.animationType == AnimationType::Scale) object().scale = value;
}

void UIAnimatedObject::playSound(const AudioClip& clip) const {
    if (!audioSettings.hasAudioToPlay) return;
    if (const auto player = UIController::Instance()) {
        // The old sound is stopped before its clip is exchanged, and the new one starts last.
        player->StopUISound();
        player->ChangeUISound(clip);
        player->PlayUISound();
    }
}

void UIAnimatedObject::complete() const {
    if (!advanceOptions.hasCallbackFunction) return;
    if (!advanceOptions.callBackFunction) {
        Log::error("the callback of '{}' is empty: set callBackFunction in its scene",
                   object().path());
    }
    advanceOptions.callBackFunction();
}

}  // namespace Nimbrook
