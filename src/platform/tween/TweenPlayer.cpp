/*
 * Owns the tweens and moves each on once per advance. A tween gathers time through its delay, then
 * begins: it takes its properties from older tweens on the same target and reads its start value.
 * From then on the elapsed time is turned into a leg and a place along it, eased and handed to
 * apply. Ended tweens are erased only after the pass, so handlers may start or kill others during
 * it.
 */
#include "platform/tween/TweenPlayer.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Guarded.h"
#include "platform/time/Time.h"

namespace Nimbrook {

void TweenPlayer::Playing::kill() {
    // Makes a second kill, or one after completion, do nothing.
    if (!isRunning()) return;
    *state = State::killed;
    // A shake that is cut short must not leave its object askew.
    if (apply && properties >= Tweened::shakenPosition) apply(1, properties);
}

Tween TweenPlayer::start(Owner target, unsigned properties, float seconds, Begin begin) {
    Playing& playing = *tweens_.emplace_back(std::make_unique<Playing>());
    playing.target = target;
    playing.properties = properties;
    playing.seconds = seconds;
    playing.begin = std::move(begin);
    // Lets advance leave out the frame in which the tween was made, whose time had passed before
    // it existed.
    playing.madeInFrame = clock_.frame;
    Tween tween;
    tween.record_ = playing;
    return tween;
}

std::vector<TweenPlayer::Playing*> TweenPlayer::of(Owner target) const {
    std::vector<Playing*> matches;
    for (const auto& tween : tweens_) {
        if (tween->target == target && tween->isRunning()) matches.push_back(tween.get());
    }
    return matches;
}

std::vector<TweenPlayer::Playing*> TweenPlayer::withId(std::string_view id) const {
    std::vector<Playing*> matches;
    for (const auto& tween : tweens_) {
        if (!id.empty() && tween->id == id && tween->isRunning()) matches.push_back(tween.get());
    }
    return matches;
}

void TweenPlayer::advance() {
    // Tweens started by handlers wait for the next pass. The index stays valid when they make the
    // vector grow.
    for (std::size_t index = 0, count = tweens_.size(); index < count; ++index) {
        Playing& tween = *tweens_[index];
        if (tween.isRunning() && !tween.paused && !guarded([&] { advance(tween); })) tween.kill();
    }
    std::erase_if(tweens_, [](const auto& tween) { return !tween->isRunning(); });
}

void TweenPlayer::advance(Playing& tween) {
    if (tween.madeInFrame != clock_.frame) {
        tween.elapsed += tween.realTime ? clock_.realDelta : clock_.delta;
    }
    const double time = tween.elapsed - tween.delay;
    if (time < -Clock::tolerance) return;

    // An empty apply means that the tween has not begun.
    if (!tween.apply) {
        // Comes before begin, so the handler can still change the start value, or kill the tween.
        tween.onStart();
        if (!tween.isRunning()) return;
        for (Playing* other : of(tween.target)) {
            // Skips tweens still in their delay, and this one itself, as its apply is still empty.
            if (!other->apply || !(other->properties & tween.properties)) continue;
            other->properties &= ~tween.properties;
            // Robbed of everything, the older tween still runs out its time and completes.
            if (other->properties == 0) other->apply = [](float, unsigned) {};
        }
        tween.apply = tween.begin();
    }

    // A tween of no length is never endless; it finishes after one leg.
    const bool endless = tween.legs < 0 && tween.seconds > 0;
    const int legs = std::max(tween.legs, 1);
    const bool finished = !endless && time >= double{tween.seconds} * legs - Clock::tolerance;
    double travelled = finished ? legs : std::max(time, 0.0) / std::max(tween.seconds, 1e-6f);
    // The last leg, not the one after it, so that along is exactly 1 at the end. After two yoyo
    // legs that is the start value again.
    int leg = finished ? legs - 1 : static_cast<int>(travelled);
    if (endless && tween.rest > 0) {
        // Each round moves for its legs, then holds where they ended.
        const int roundLegs = tween.loop == Loop::yoyo ? 2 : 1;
        const double moving = double{tween.seconds} * roundLegs;
        const double round = std::floor(std::max(time, 0.0) / (moving + tween.rest));
        const double within = std::max(time, 0.0) - round * (moving + tween.rest);
        // Kept just short of the full round so that the leg stays inside it. A yoyo with 1 s legs
        // and 2 s rest has 4 s rounds: at 7 s, within is 3, travelled 4 and leg 3, so it rests at
        // its start value.
        const double legsIn = std::min(within / tween.seconds, roundLegs - 1e-9);
        travelled = round * roundLegs + (within >= moving ? roundLegs : legsIn);
        leg =
            static_cast<int>(round) * roundLegs + std::min(static_cast<int>(legsIn), roundLegs - 1);
    }
    // The first and the last value are applied whether or not an ambient step falls in this frame.
    if (tween.ambient && tween.shown && !finished && !Time::ambientStep()) return;
    tween.shown = true;
    const auto along = static_cast<float>(travelled - leg);
    const bool backwards = tween.loop == Loop::yoyo && leg % 2 == 1;
    const float progress = eased(tween.ease, backwards ? 1 - along : along);
    // Incremental legs add up: halfway through the third, a linear tween passes 2.5.
    tween.apply(tween.loop == Loop::incremental ? leg + progress : progress, tween.properties);
    tween.onUpdate();

    // onUpdate may have killed the tween, which then must not complete.
    if (finished && tween.isRunning()) {
        *tween.state = Playing::State::completed;
        tween.onComplete();
    }
}

}  // namespace Nimbrook
