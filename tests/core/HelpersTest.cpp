/*
 * Runs the small screen helpers in bare scenes: the camera fitted around a box on two screen
 * shapes, a tapped object that rests for a while, and an object that hides itself.
 */
#include "core/helpers/AspectRatioManager.h"
#include "core/helpers/CameraTrackBounds.h"
#include "core/helpers/HideObject.h"
#include "core/helpers/InputBase.h"
#include "core/helpers/InputDelayController.h"
#include "support/Visit.h"

namespace Nimbrook {
namespace {

TEST(ScreenHelpers, TheCameraKeepsItsBoxInViewOnEveryShape) {
    // The box is 16 by 10. Size 5 is half its height, enough on the wide screen; the narrower one
    // needs 6, a view 12 high, which holds the width of 16 at 4:3.
    const struct {
        Vec2 screen;
        float aspect, cameraSize;
    } shapes[] = {{wideScreen, AspectRatioManager::HDResolution, 5},
                  {squareScreen, AspectRatioManager::NarrowWidthResolution, 6}};
    for (const auto& shape : shapes) {
        auto visit = bareVisit(
            [](Object&) {
                camera().object().add<CameraTrackBounds>(Rect::around({2, 1}, {16, 10}));
            },
            shape.screen);
        visit.frame();
        EXPECT_EQ(AspectRatioManager::GetCameraAspect(), shape.aspect);
        EXPECT_FLOAT_EQ(camera().size, shape.cameraSize);
        EXPECT_EQ(camera().object().position(), Vec2(2, 1));
    }
}

TEST(ScreenHelpers, ATappedObjectRestsAndAHiddenOneGoesOff) {
    auto visit = bareVisit([](Object& scene) {
        scene.child("toy").collider({2, 2}).add<InputDelayController>(0.5f);
        scene.child("flash").add<HideObject>();
        scene.child("input").add<TouchInput>();
    });
    EXPECT_TRUE(visit.sees("flash"));
    visit.tap("toy");
    EXPECT_TRUE(visit.logged("Point"));
    // The rest lasts 0.5 s: at 0.4 s the toy is still untouchable, and 0.2 s more passes the
    // limit.
    EXPECT_FALSE(visit.canTouch("toy", 0.4f));
    EXPECT_TRUE(visit.canTouch("toy", 0.2f));
    EXPECT_FALSE(visit.sees("flash"));
}

}  // namespace
}  // namespace Nimbrook
