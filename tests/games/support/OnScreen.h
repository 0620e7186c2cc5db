// What the play-throughs of the games ask of the screen: that a thing the child must touch lies in
// reach, and how far the header's star bar has come.
#pragma once

#include "core/AppManager.h"
#include "core/Look.h"
#include "core/header/HeaderGameProgressController.h"
#include "support/Visit.h"

namespace Nimbrook {

struct Reach {
    // Large enough for a finger; what is only looked at may be smaller.
    bool fingerSized = true;
    // An object of the scene that the thing must not overlap either, such as a strip.
    const char* clearOf = nullptr;
};

// Whether the screen rectangle lies wholly on a screen of that size, clear of the header's
// buttons, and of its bar while the bar shows.
inline bool clearOfTheHeader(const Rect& rect, Vec2 size) {
    const float unit = size.y / canvasHeight;
    const float buttonsDepth = HeaderArea::buttonsDepth * unit;
    const float buttonsReach = HeaderArea::buttonsReach * unit;
    const bool onScreen =
        rect.min.x >= 0 && rect.min.y >= 0 && rect.max.x <= size.x && rect.max.y <= size.y;
    const bool underButtons = rect.min.y < buttonsDepth &&
                              (rect.min.x < buttonsReach || rect.max.x > size.x - buttonsReach);
    const float barHalf = HeaderArea::barWidth / 2 * unit;
    const bool underBar = findActive("progressbarContainer") &&
                          rect.min.y < HeaderArea::barDepth * unit &&
                          rect.max.x > size.x / 2 - barHalf && rect.min.x < size.x / 2 + barHalf;
    return onScreen && !underButtons && !underBar;
}

// Whether the object lies wholly on screen, clear of the header, and is large enough for a finger.
inline ::testing::AssertionResult withinReach(const Visit& visit, const std::string& name,
                                              Vec2 size, Reach reach = {}) {
    const Rect rect = screenRect(visit[name]);
    const float finger = 120 * size.y / canvasHeight;
    const bool bigEnough =
        !reach.fingerSized || (rect.size().x >= finger && rect.size().y >= finger);
    bool overlaps = false;
    if (reach.clearOf) {
        const Rect other = screenRect(visit[reach.clearOf]);
        overlaps = rect.max.x > other.min.x && rect.min.x < other.max.x &&
                   rect.max.y > other.min.y && rect.min.y < other.max.y;
    }
    if (clearOfTheHeader(rect, size) && bigEnough && !overlaps) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << name << " at " << rect.min.x << "," << rect.min.y
                                         << " to " << rect.max.x << "," << rect.max.y;
}

// The steps that the header's star bar has come, or -1 without a bar.
inline int barSteps() {
    const auto bar = hub().progressBar;
    if (!bar) return -1;
    const auto controller = bar->get<HeaderGameProgressController>();
    return controller ? controller->currStep() : -1;
}

// From 0 to 1. The bar fills from the right.
inline float starShare(const Visit& visit) {
    return -visit["rail/star"].localPosition.x / visit["window"].size.x;
}

}  // namespace Nimbrook
