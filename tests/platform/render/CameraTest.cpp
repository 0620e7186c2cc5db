// The camera that keeps a rectangle of the world in view, and the backdrop that covers all that it
// sees, on screens from 4:3 to the widest.
#include "platform/render/Backdrop.h"
#include "support/ScreenBands.h"
#include "support/Visit.h"

namespace Nimbrook {
namespace {

const Vec2 screens[] = {squareScreen, {1152, 720}, wideScreen, {1440, 720}, widestScreen};

bool encloses(const Rect& outer, const Rect& inner) {
    constexpr float slack = 1e-3f;
    return outer.min.x <= inner.min.x + slack && outer.min.y <= inner.min.y + slack &&
           outer.max.x >= inner.max.x - slack && outer.max.y >= inner.max.y - slack;
}

TEST(Camera, KeepsTheWholeRectangleInViewAndCentredOnEveryScreen) {
    // As wide as 2:1, and a wide strip and a tall one, off the origin.
    const Rect rectangles[] = {Rect::around({0, 0}, {20, 10}), Rect::around({3, -1}, {30, 8}),
                               Rect::around({-2, 4}, {8, 12})};
    for (const Vec2 screen : screens) {
        auto visit = bareVisit([](Object&) {}, screen);
        for (const Rect& rectangle : rectangles) {
            camera().keepVisible(rectangle);
            const Rect view = camera().visibleRect();
            EXPECT_TRUE(encloses(view, rectangle)) << screen.x << " " << rectangle.size().x;
            // Tight on one side or the other: nothing is shown smaller than it must be.
            const bool tight = std::abs(view.size().x - rectangle.size().x) < 1e-3f ||
                               std::abs(view.size().y - rectangle.size().y) < 1e-3f;
            EXPECT_TRUE(tight) << screen.x << " " << rectangle.size().x;
            EXPECT_NEAR(glm::distance(view.centre(), rectangle.centre()), 0, 1e-4f);
        }
    }
    // On a screen of the rectangle's own shape, exactly half its height.
    auto visit = bareVisit([](Object&) {}, {1440, 720});
    EXPECT_FLOAT_EQ(camera().sizeToShow(rectangles[0]), 5);
}

TEST(Camera, FitsAgainWhenTheScreenChangesShapeAndHoldsAZoomUntilThen) {
    auto visit = bareVisit([](Object&) {});
    const Rect glade = Rect::around({0, 0}, {25, 11.6f});
    camera().keepVisible(glade);
    camera().size = 3;
    visit.wait(0.1f);
    EXPECT_EQ(camera().size, 3);
    for (const Vec2 screen : {squareScreen, widestScreen}) {
        visit.resize(screen);
        visit.wait(0.1f);
        EXPECT_TRUE(encloses(camera().visibleRect(), glade)) << screen.x;
        EXPECT_FLOAT_EQ(camera().size, camera().sizeToShow(glade)) << screen.x;
    }
}

TEST(Backdrop, KeepsItsOwnSizeWhileThatCoversTheViewAndGrowsAboutItsPivotBeyond) {
    for (const Vec2 screen : screens) {
        auto visit = bareVisit(
            [](Object& scene) { scene.child("street").at(0, -1).add<Backdrop>("jobs/street"); },
            screen);
        const Object& street = visit["street"];
        const Rect own = street.get<Backdrop>()->picture.box();
        // The street is 26.4 by 12.2 units: at size 5 it is wide enough for every screen.
        EXPECT_EQ(street.worldBounds(),
                  Rect::around({0, -1 + own.centre().y / 100}, own.size() / 100.f))
            << screen.x;
        EXPECT_EQ(barePixels(), 0) << screen.x;
        for (const float size : {8.f, 14.f}) {
            camera().size = size;
            camera().object().setPosition({2, 1});
            visit.wait(0.1f);
            EXPECT_TRUE(encloses(street.worldBounds(), camera().visibleRect())) << screen.x;
            EXPECT_EQ(barePixels(), 0) << screen.x << " at " << size;
        }
    }
}

}  // namespace
}  // namespace Nimbrook
