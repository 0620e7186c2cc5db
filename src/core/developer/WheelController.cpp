/*
 * Turns the shown wheel by swipes and slides wheels in and out vertically. Pressing records where
 * and when the swipe began, and releasing turns its length and speed into steps. Only one wheel is
 * current, and its angle and step size are reset whenever another takes over.
 */
#include "core/developer/WheelController.h"

#include <cmath>

#include "platform/Runtime.h"

namespace Nimbrook::Demo {
namespace {
constexpr float narrowStep = 30;
constexpr float shownY = -3320;
constexpr float hiddenY = -4450;
constexpr float slideSeconds = 1;
constexpr float twoStepPixels = 800;
constexpr float threeStepPixels = 1200;
constexpr float longestFastSwipe = 0.5f;
constexpr float fastTurnSeconds = 0.8f;
}  // namespace

void WheelController::OnPressed() {
    pressX_ = pointer().position.x;
    pressTime_ = Time::now();
    canClick_ = true;
}

void WheelController::OnReleased() {
    const float travel = pointer().position.x - pressX_;
    const float distance = std::abs(travel);
    // A shorter movement counts as a tap: canClick_ stays true and the click can open a sub-wheel.
    if (distance < setup_.minimumSwipe) return;

    const bool fast = distance >= twoStepPixels && Time::now() - pressTime_ <= longestFastSwipe;
    // With the main wheel's step of 90 degrees, 900 pixels in 0.4 s is fast and turns two steps,
    // 180 degrees. The same distance in 0.6 s turns only one.
    const int steps = !fast ? 1 : distance >= threeStepPixels ? 3 : 2;
    const float duration = fast ? fastTurnSeconds : setup_.animDuration;
    currentRotateAngle_ += std::copysign(steps * stepValue_, travel);
    setup_.objectToShow[currentWheelId_]
        ->turnTo(-currentRotateAngle_, duration)
        .ease(fast ? Ease::OutQuad : setup_.animationCurve);
    canClick_ = false;
    after(duration, [this] { canClick_ = true; });
}

void WheelController::OnClicked(int id) {
    if (!canClick_) return;
    Log::info("Clicked");
    if (id != 0 && id != 1) return;
    const auto mainWheel = setup_.objectToShow[0];
    // The rotation is reset only once the wheel has slid away, so the jump does not show.
    mainWheel->moveLocalYTo(hiddenY, slideSeconds)
        .ease(Ease::InOutBack)
        .onComplete(mainWheel, [mainWheel] { mainWheel->rotation = 0; });
    changeWheel(id + 1, id == 1 ? narrowStep : stepValue_);
}

void WheelController::OnBackClicked() {
    if (currentWheelId_ == 0) return;
    setup_.objectToShow[currentWheelId_]->moveLocalYTo(hiddenY, slideSeconds).ease(Ease::InOutBack);
    changeWheel(0, wideStep);
}

void WheelController::changeWheel(int wheelId, float step) {
    currentWheelId_ = wheelId;
    currentRotateAngle_ = 0;
    stepValue_ = step;
    setup_.objectToShow[wheelId]
        ->turned(0)
        .moveLocalYTo(shownY, slideSeconds)
        .ease(Ease::InOutBack);
}

}  // namespace Nimbrook::Demo
