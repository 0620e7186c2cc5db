// How a flick of the finger throws in the swipe-sorting games: up, long enough, and into one of
// three bands of angle.
#pragma once

#include <optional>

#include "platform/base/Math.h"

namespace Nimbrook {

struct Pointer;

enum class SwipeDirection { left, center, right };

// Where a drag from `from` to `to` throws, if anywhere yet: it must go up, be long enough once
// multiplied by `refactor`, and point into one of three bands of angle.
std::optional<SwipeDirection> swipeDirection(Vec2 from, Vec2 to, float refactor);
// Whether the side containers start further out: on screens wider than 4:3.
bool spreadsSideContainers(Vec2 screenPixels);
// How much further.
inline constexpr float sideContainerSpread = 1.4f;
// The screen's height in whole multiples of 1080 pixels, at least 1.
float swipeRefactor(Vec2 screenPixels);

// Follows the finger from its press. A drag throws once it reaches a band while throws are
// allowed; one that is refused for now may still throw later, while the finger is held.
class SwipeReader {
public:
    std::optional<SwipeDirection> follow(const Pointer& finger, bool canThrow, float refactor);
    // Forgets a drag under way.
    void drop() { swiping_ = false; }

private:
    Vec2 from_, to_;
    bool swiping_ = false;
};

}  // namespace Nimbrook
