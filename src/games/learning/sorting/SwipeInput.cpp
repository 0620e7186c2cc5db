/*
 * Turns the pointer's state into throws for the swipe-sorting games. SwipeReader keeps where a
 * press began and, as follow is called, hands the drag so far to swipeDirection, so a throw comes
 * while the finger is still down, not as it lifts. swipeRefactor supplies the factor that shortens
 * the drag needed on tall screens.
 */
#include "games/learning/sorting/SwipeInput.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/input/Pointer.h"

namespace Nimbrook {

namespace {

constexpr float minimumSwipe = 2.5f;
constexpr float referenceHeight = 1080;
constexpr float spreadBelowHeightShare = 0.75f;

}  // namespace

std::optional<SwipeDirection> swipeDirection(Vec2 from, Vec2 to, float refactor) {
    // The arc cosine below gives the same angle for a drag up and its mirror image down, so
    // downward drags have to leave here.
    if (from.y > to.y) return std::nullopt;
    const Vec2 drag = to - from;
    const float length = glm::length(drag);
    if (length * refactor < minimumSwipe) return std::nullopt;
    if (length < 1e-15f) return std::nullopt;
    // Rounding can push the ratio just past 1, where acos would give NaN and no band would match.
    const float cosine = std::clamp(drag.x / length, -1.f, 1.f);
    const float angle = std::acos(cosine) * 180 / std::numbers::pi_v<float>;
    if (angle > 110 && angle <= 170) return SwipeDirection::left;
    if (angle >= 70 && angle <= 110) return SwipeDirection::center;
    if (angle > 10 && angle < 70) return SwipeDirection::right;
    return std::nullopt;
}

bool spreadsSideContainers(Vec2 screenPixels) {
    return screenPixels.y / screenPixels.x < spreadBelowHeightShare;
}

float swipeRefactor(Vec2 screenPixels) {
    // Integer division drops the remainder: a height of 2160 gives 2, so a drag of 1.25 is enough;
    // 1440 gives 1; 720 gives 0, which is raised to 1.
    const int whole = static_cast<int>(screenPixels.y) / static_cast<int>(referenceHeight);
    return whole == 0 ? 1.f : static_cast<float>(whole);
}

std::optional<SwipeDirection> SwipeReader::follow(const Pointer& finger, bool canThrow,
                                                  float refactor) {
    if (finger.pressed) {
        swiping_ = true;
        from_ = finger.world();
    } else if (finger.released) {
        swiping_ = false;
        to_ = finger.world();
    } else if (!finger.held) {
        // A pause drops the swipe under way.
        swiping_ = false;
    }
    if (swiping_) to_ = finger.world();
    if (!swiping_ || !canThrow) return std::nullopt;
    const auto direction = swipeDirection(from_, to_, refactor);
    // Ends the swipe, so that one press throws at most once.
    if (direction) swiping_ = false;
    return direction;
}

}  // namespace Nimbrook
