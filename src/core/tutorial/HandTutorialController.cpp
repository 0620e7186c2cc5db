#include "core/tutorial/HandTutorialController.h"

namespace Nimbrook {
namespace {
constexpr const char* flightId = "move";
constexpr const char* bounceId = "bounce";
constexpr float flightSeconds = 0.45f;
constexpr float pressSeconds = 0.2f;
constexpr float pressedScale = 0.85f;
// Between two presses of a hand that keeps showing where to tap.
constexpr float restSeconds = 1.2f;
}  // namespace

void HandTutorialController::moveTo(Vec2 destination, Object& container, bool autoBounce) {
    auto& hand = object();
    hand.setParent(container);
    rest();
    const Tween flight = hand.isOnCanvas() ? hand.moveLocalTo(destination, flightSeconds)
                                           : hand.moveTo(destination, flightSeconds);
    flight.id(flightId);
    if (autoBounce) flight.onComplete(this, [this] { bounce(true); });
}

void HandTutorialController::bounce(bool loop) {
    rest();
    object()
        .scaleTo(pressedScale, pressSeconds)
        .id(bounceId)
        .loops(loop ? Tween::forever : 1, Loop::yoyo)
        .rests(restSeconds)
        // In step with the breath of whoever stands near, so that both are drawn in one frame.
        .ambient();
}

void HandTutorialController::rest() {
    Tweens::kill(bounceId);
    Tweens::kill(flightId);
    object().scaled(1);
}

}  // namespace Nimbrook
