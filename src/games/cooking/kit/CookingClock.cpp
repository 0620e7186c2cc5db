/*
 * Moves a clock on and off the screen and runs its countdown. StartTimer waits out the slide,
 * starts the ticks and the hand together, then passes on to StopTimer, which rings, shakes, may
 * slide the clock out and calls `rung`. One audio source plays both sounds, so its loop flag
 * changes along with the clip.
 */
#include "games/cooking/kit/CookingClock.h"

#include "core/sound/Effects.h"
#include "platform/Runtime.h"

namespace Nimbrook {

namespace {

constexpr float slideSeconds = 1;
constexpr float settleSeconds = 1;
constexpr float pinTurn = -90;
constexpr Shake ringShake{
    .seconds = 1.4f, .strength = 1, .vibrato = 100, .randomness = 10, .fadeOut = true};
constexpr float leaveAfterRing = 1;
constexpr float rungAfterLeaving = 0.5f;

}  // namespace

void CookingClock::OnCreated() {
    audioSource_ = object().get<AudioSource>();
    if (!audioSource_) return;
    audioSource_->playOnEnable = false;
    audioSource_->stop();
    audioSource_->clip = setup_.ticksClip;
}

void CookingClock::SlideIn() {
    if (setup_.clockPin) setup_.clockPin->rotation = 0;
    object().moveLocalTo(setup_.insideScreenVal, slideSeconds);
}

void CookingClock::SlideOut() {
    object().moveLocalTo(setup_.outsideScreenVal, slideSeconds);
}

Routine CookingClock::StartTimer(float timerLength) {
    // As long as the slide, so a timer started together with SlideIn begins to tick when the clock
    // is in place.
    co_await seconds(settleSeconds);
    ticking_ = true;
    if (audioSource_) {
        audioSource_->clip = setup_.ticksClip;
        audioSource_->loop = true;
        startEffect(*audioSource_);
    }
    if (setup_.clockPin) setup_.clockPin->turnTo(pinTurn, timerLength);
    co_await seconds(timerLength);
    // Started on the clock itself, so the ring no longer depends on the object that ran
    // StartTimer.
    startRoutine(StopTimer());
}

Routine CookingClock::StopTimer() {
    ticking_ = false;
    if (audioSource_) {
        audioSource_->stop();
        audioSource_->loop = false;
        replaceEffect(*audioSource_, setup_.endClip);
    }
    PlayShakeAnim();
    if (setup_.leavesWhenRung) {
        // Counted from the ring, the slide begins at 1 s and `rung` comes at 1.5 s, halfway
        // through the one-second slide.
        co_await seconds(leaveAfterRing);
        SlideOut();
        co_await seconds(rungAfterLeaving);
    }
    if (setup_.rung) setup_.rung();
}

void CookingClock::PlayShakeAnim() {
    object().shakePosition(ringShake);
}

CookingClock& addCookingClock(Object& parent, CookingClock::Setup setup, std::string name) {
    auto& clock = parent.child(std::move(name)).at(setup.outsideScreenVal);
    clock.sprite("cookware/clock");
    auto& pin = clock.child("hand").sprite("cookware/clock-hand");
    clock.child("cap").sprite("cookware/clock-cap");
    // Added before the clock component, whose OnCreated looks for it.
    clock.add<AudioSource>();
    setup.clockPin = pin;
    return clock.add<CookingClock>(std::move(setup));
}

}  // namespace Nimbrook
