// What the play-throughs of the games ask of the screen: that a thing the child must touch lies in
// reach, and how far the header's star bar has come.
#pragma once

#include "support/Visit.h"

namespace Nimbrook {

// Whether the object lies wholly on screen, clear of the header's buttons and bar, and is large
// enough for a finger.
inline ::testing::AssertionResult withinReach(const Visit& visit, const std::string& name,
                                              Vec2 size) {
    const Rect rect = screenRect(visit[name]);
    const float unit = size.y / canvasHeight;
    const float headerButtons = 170 * unit, buttonsReach = 330 * unit, barDepth = 140 * unit;
    const float finger = 120 * unit;
    const bool onScreen =
        rect.min.x >= 0 && rect.min.y >= 0 && rect.max.x <= size.x && rect.max.y <= size.y;
    const bool underButtons = rect.min.y < headerButtons &&
                              (rect.min.x < buttonsReach || rect.max.x > size.x - buttonsReach);
    const bool bigEnough = rect.size().x >= finger && rect.size().y >= finger;
    if (onScreen && !underButtons && rect.min.y >= barDepth && bigEnough) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << name << " at " << rect.min.x << "," << rect.min.y
                                         << " to " << rect.max.x << "," << rect.max.y;
}

// From 0 to 1. The bar fills from the right.
inline float starShare(const Visit& visit) {
    return -visit["rail/star"].localPosition.x / visit["window"].size.x;
}

}  // namespace Nimbrook
