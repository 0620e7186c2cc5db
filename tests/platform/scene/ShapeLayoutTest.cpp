// A change of the window's size lays the open scene out again for the new shape: once, after the
// camera has been fitted, also where nothing is active, and without yanking what moves.
#include "platform/scene/ShapeLayout.h"
#include "support/Visit.h"

namespace Nimbrook {
namespace {

// Half a unit in from the left edge of what the camera shows.
void holdAtLeftEdge(Object& object, int& layouts) {
    layOutByShape(object, [&object, &layouts] {
        ++layouts;
        object.localPosition.x = camera().visibleRect().min.x + 0.5f;
    });
}

TEST(ShapeLayout, LaysOutAgainOnceForEachChangeOfSizeAfterTheCameraIsFitted) {
    int shown = 0, hidden = 0;
    auto visit = bareVisit([&](Object& scene) {
        // 13.4 wide at 4:3, and 10 high from 4:3 up.
        camera().keepVisible(Rect::around({0, 0}, {13.4f, 10}));
        holdAtLeftEdge(scene.child("rack"), shown);
        holdAtLeftEdge(scene.child("later").inactive().child("rack"), hidden);
    });
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(hidden, 1);
    const float wideX = visit["rack"].position().x;
    EXPECT_FLOAT_EQ(wideX, -5 * 16.f / 9 + 0.5f);

    visit.resize(squareScreen);
    EXPECT_EQ(shown, 2);
    // What shows later is laid out meanwhile too.
    EXPECT_EQ(hidden, 2);
    EXPECT_FLOAT_EQ(visit["rack"].position().x, -6.2f);
    EXPECT_FLOAT_EQ(SceneManager::root().find("later/rack")->position().x, -6.2f);

    visit.resize(squareScreen);
    visit.wait(0.1f);
    EXPECT_EQ(shown, 2) << "the same size again";
    visit.resize(wideScreen);
    EXPECT_EQ(shown, 3);
    EXPECT_FLOAT_EQ(visit["rack"].position().x, wideX);
}

// A drawer slides out of a rack held at the edge, and the shape changes on its way: it lands
// where it would have landed had the screen had that shape all along.
TEST(ShapeLayout, WhatMovesWithinWhatIsLaidOutLandsWhereItNowWould) {
    int layouts = 0;
    auto visit = bareVisit([&](Object& scene) {
        camera().keepVisible(Rect::around({0, 0}, {13.4f, 10}));
        holdAtLeftEdge(scene.child("rack"), layouts);
        scene.find("rack")->child("drawer").at(0, 1);
    });
    visit["drawer"].moveLocalXTo(2, 1);
    visit.wait(0.5f);
    visit.resize(squareScreen);
    visit.wait(0.6f);
    EXPECT_LT(glm::distance(visit["drawer"].position(), Vec2(-6.2f + 2, 1)), 1e-4f);
}

}  // namespace
}  // namespace Nimbrook
