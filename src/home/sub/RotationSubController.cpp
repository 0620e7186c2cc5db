/*
 * Adapts the shared wheel to one turn at a time. A press sets `isAnimating_`, and further presses
 * are refused until a tap, a pause or `resetAnimation` clears it. A release is judged by where on
 * the screen it lands, while `onSample` keeps the finger's latest direction, which the idle
 * animation gets after a spring back.
 */
#include "home/sub/RotationSubController.h"

#include <cmath>

#include "core/AppManager.h"
#include "core/Scenes.h"
#include "home/carousel/CategoryAnimationPlayer.h"
#include "home/games/GameButtonController.h"

namespace Nimbrook {
namespace {

constexpr float settleSeconds = 0.4f;
constexpr float freezeDelay = 0.15f;
constexpr float swipeNoise = 0.01f;
// Of the screen's width in pixels, on the scale of `pointerX`.
constexpr double swipeSampleShare = 0.003 / 100;

}  // namespace

// `buttons` is copied into the base and not moved, because its size is read in the same argument
// list, whose order of evaluation is not fixed.
RotationSubController::RotationSubController(WheelParts parts, std::vector<WheelButton> buttons)
    : Wheel(parts, buttons,
            {.places = static_cast<int>(buttons.size()),
             .radius = radiusToHold(static_cast<int>(buttons.size())),
             .buildInterval = std::nullopt,
             .swapDelay = 0.2f,
             .swipeSound = false}) {}

void RotationSubController::OnUpdate() {
    // The base drops the press during a pause, so no turn would end to clear the flag, and the
    // wheel would go on refusing presses.
    if (AppManager::instance && hub().paused) isAnimating_ = false;
    // At once, without the overlay.
    if (backKeyReleased()) SceneManager::load(Scenes::NAVIGATION_SCREEN);
    Wheel::OnUpdate();
}

// The wheel's present angle, brought into the range from -180 to 180: 350 degrees counts as -10.
float RotationSubController::angleAtPress() const {
    const float radians = glm::radians(wheel().rotation);
    return glm::degrees(std::atan2(std::sin(radians), std::cos(radians)));
}

void RotationSubController::onTap() {
    Log::info("USER CLICK!");
    onCenterTapped();
    // A tap starts no turn, and a game that is not there leaves the wheel as it was.
    isAnimating_ = false;
}

void RotationSubController::onCenterTapped() {
    if (auto game = centeredButton().get<GameButtonController>()) game->onClick(0);
}

void RotationSubController::checkRotation() {
    // A drag from -0.9 released at 0.2 springs back; one from 0.9 released at 0.5 steps left.
    if (std::abs(pointerX()) < deadBand) {
        springBack();
    } else {
        turnOneStep(pointerX() > pressX() ? SwipeDirection::right : SwipeDirection::left);
    }
}

void RotationSubController::resetAnimation() {
    after(settleSeconds, "onAnimationCompleted", [this] { isAnimating_ = false; });
    if (auto player = centeredButton().getInChildren<CategoryAnimationPlayer>()) {
        player->playIdle(swipeDirection(), freezeDelay, true);
    }
}

void RotationSubController::onSample() {
    const float x = pointerX();
    if (!isFollowingPress() || std::abs(x - pressX()) <= swipeNoise) return;
    // `posX_` moves only on a sample that counts, so a slow drift adds up until it passes the
    // threshold: 0.0324 on a screen 1080 pixels wide, about 17 pixels.
    if (std::abs(x - posX_) <= Screen::size().x * swipeSampleShare) return;
    setSwipeDirection(x < posX_ ? SwipeDirection::left : SwipeDirection::right);
    posX_ = x;
}

}  // namespace Nimbrook
