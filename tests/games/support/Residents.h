// What the play-throughs ask of whoever lives in a place: that it moves while nobody touches
// anything, and answers the child's move on the spot.
#pragma once

#include "platform/render/Renderer.h"
#include "support/Visit.h"

namespace Nimbrook {

// The picture that the object shows now.
inline std::string showing(const Visit& visit, const std::string& name) {
    return visit[name].get<Sprite>()->picture.name();
}

// Whether it moves within a moment while nobody touches anything: it breathes. A small figure's
// breath moves on only once it shows by half a pixel, which near the top of a breath takes a while.
inline ::testing::AssertionResult breathes(Visit& visit, const std::string& name) {
    const Vec2 before = visit[name].scale;
    const auto moved = [&] { return glm::distance(before, visit[name].scale) > 0.002f; };
    visit.wait(0.6f);
    if (moved() || visit.waitUntil(moved, 0.9f)) return ::testing::AssertionSuccess();
    const Vec2 after = visit[name].scale;
    return ::testing::AssertionFailure()
           << name << " stands still at " << after.x << "," << after.y;
}

// Whether it shows that picture within the next few frames.
inline ::testing::AssertionResult answersWith(Visit& visit, const std::string& name,
                                              const std::string& picture) {
    if (visit.waitUntil([&] { return showing(visit, name) == picture; }, 0.1f)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << name << " shows " << showing(visit, name);
}

// Whether it shakes its head within the next few frames: a kind answer to a wrong move.
inline ::testing::AssertionResult shakesItsHead(Visit& visit, const std::string& name) {
    if (visit.waitUntil([&] { return visit[name].isTweening(); }, 0.1f)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << name << " keeps still";
}

}  // namespace Nimbrook
