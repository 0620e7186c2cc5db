/*
 * Plays lists of effects and moves the teaching hand through a named gesture. setTrigger ends
 * whatever the hand was doing and starts perform, which waits for the target to come into view,
 * repeats the motion for its rounds and fades out. hide breaks in the same way at any moment, so
 * perform sets scale and opacity afresh each time and does not rely on how the last gesture ended.
 */
#include "games/care/kit/CareKit.h"

#include "platform/Runtime.h"

namespace Nimbrook::Care {

void runAll(const Effects& effects) {
    for (const auto& effect : effects) effect();
}

void GestureHand::OnCreated() {
    // Taken before any gesture has scaled the hand. A tap cut off halfway leaves it at 0.8 of this
    // size, and perform needs the true one to return to.
    restScale_ = object().scale;
}

void GestureHand::setTrigger(const std::string& name, float delay) {
    Log::info("Playing hand animation for tutorial {}", name);
    // Stopping the routine ends the sequence, and killing the tweens ends the move it had under
    // way. Both are needed before a new gesture takes the hand.
    stopRoutines();
    object().killTweens();
    const auto found = gestures_.find(name);
    if (found == gestures_.end() || !found->second.at) {
        object().opacity = 0;
        showing_ = false;
        return;
    }
    showing_ = true;
    startRoutine(perform(found->second, delay));
}

void GestureHand::hide(float seconds) {
    stopRoutines();
    object().killTweens();
    showing_ = false;
    object().fadeTo(0, seconds);
}

// The gesture is taken by value because the routine lives on over many frames, after the caller's
// reference is gone.
Routine GestureHand::perform(Gesture gesture, float delay) {
    Object& hand = object();
    const Vec2 rest = restScale_;
    // The hand comes in from below and to the side of what it shows, at its own size.
    const Vec2 aside = Vec2(1.5f, -1.5f) * rest.x;
    hand.scale = rest;
    hand.opacity = 0;
    if (delay > 0) co_await seconds(delay);
    // What it shows may still be on its way into view, as a button coming down on its chain.
    co_await until([&gesture] {
        return !gesture.at || camera().visibleRect().contains(gesture.at->position());
    });
    // The wait above also ends when the target has disappeared, so the handle is checked again
    // before its position is read.
    if (!gesture.at) co_return;
    hand.setPosition(gesture.at->position() + aside);
    co_await hand.fadeTo(1, 0.25f);
    // The target's position is read anew in each round, so the hand follows a thing that moves
    // between rounds. With rounds at 0 the loop lasts until it is stopped or the target goes.
    for (int round = 0; (gesture.rounds == 0 || round < gesture.rounds) && gesture.at; ++round) {
        const Vec2 at = gesture.at->position();
        switch (gesture.kind) {
            case Kind::tap:
                co_await hand.moveTo(at, 0.35f).ease(Ease::OutCubic);
                co_await hand.scaleTo(rest * 0.8f, 0.15f);
                co_await hand.scaleTo(rest, 0.15f);
                co_await seconds(0.25f);
                break;
            case Kind::shakeSideways:
            case Kind::shakeUpAndDown: {
                const Vec2 swing =
                    (gesture.kind == Kind::shakeSideways ? Vec2(0.9f, 0) : Vec2(0, 0.8f)) * rest.x;
                co_await hand.moveTo(at, 0.3f);
                // Three swings of 0.28 seconds after the 0.3 second approach make a round of about
                // 1.14 seconds.
                for (int shake = 0; shake < 3; ++shake) {
                    co_await hand.moveTo(at + swing, 0.14f);
                    co_await hand.moveTo(at - swing, 0.14f);
                }
                break;
            }
            case Kind::drag:
                co_await hand.moveTo(at, 0.3f);
                co_await hand.scaleTo(rest * 0.85f, 0.12f);
                if (gesture.to)
                    co_await hand.moveTo(gesture.to->position(), 0.9f).ease(Ease::InOutCubic);
                co_await hand.scaleTo(rest, 0.12f);
                co_await seconds(0.2f);
                break;
            case Kind::rub: {
                co_await hand.moveTo(at, 0.3f);
                // Carried from `at` to `to` first when there is one: the towel to the hands.
                if (gesture.to) {
                    co_await hand.scaleTo(rest * 0.85f, 0.12f);
                    co_await hand.moveTo(gesture.to->position(), 0.7f).ease(Ease::InOutCubic);
                }
                const Vec2 centre = gesture.to ? gesture.to->position() : at;
                for (int circle = 0; circle < 6; ++circle) {
                    co_await hand.moveTo(centre + gesture.reach, 0.14f);
                    co_await hand.moveTo(centre - gesture.reach, 0.14f);
                }
                co_await hand.scaleTo(rest, 0.12f);
                break;
            }
        }
    }
    co_await hand.fadeTo(0, 0.3f);
    showing_ = false;
}

}  // namespace Nimbrook::Care
