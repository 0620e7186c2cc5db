/*
 * Exercises the pieces that guide a child through a tutorial: hands that tap or swipe, a spotlight
 * that darkens the rest of the scene, and a mask that lets presses through its clear pixels.
 * Results are read from positions, captured pixels and the touch area found at a point.
 */
#include "core/tutorial/RaycastMaskController.h"
#include "core/tutorial/TutorialProps.h"
#include "platform/render/Bitmap.h"
#include "support/Visit.h"

namespace Nimbrook {
namespace {

TEST(TutorialHand, FliesToItsTargetAndTapsUntilAnotherHandTakesOver) {
    auto visit = bareVisit([](Object& root) {
        root.child("shelf").at(1, 1);
        addTappingHand(root, "first").object().setActive(true);
        addTappingHand(root.canvas("canvas"), "second").object().setActive(true);
    });
    auto& first = visit["first"];
    first.get<HandTutorialController>()->moveTo({3, -2}, visit["shelf"], true);
    visit.wait(2);
    EXPECT_EQ(first.position(), Vec2(3, -2));
    EXPECT_TRUE(first.isWithin(visit["shelf"]));
    // Still moving long after its arrival, because the last argument asked for tapping; the second
    // hand is given false and comes to rest.
    EXPECT_TRUE(first.isTweening());

    visit["second"].get<HandTutorialController>()->moveTo({300, 100}, visit["canvas"], false);
    visit.wait(0.5f);
    EXPECT_EQ(visit["second"].localPosition, Vec2(300, 100));
    // Sending the second hand off has stopped the first one's tapping, although they are separate
    // objects with different parents.
    EXPECT_FALSE(first.isTweening());
    EXPECT_FALSE(visit["second"].isTweening());
}

TEST(TutorialHand, SwipesAcrossAndStaysWhenShownAgainWhileLeaving) {
    auto visit = bareVisit([](Object& root) { addSwipingHand(root, 2); });
    auto& hand = visit["hand"];
    const auto manager = hand.get<HandTutorialManager>();
    EXPECT_EQ(hand.scale.x, 0);
    manager->showHandTutorial(false);
    EXPECT_EQ(hand.position().x, -2);
    manager->swipeHandToRight();
    visit.wait(1);
    EXPECT_EQ(hand.position().x, 2);

    manager->hideHandTutorial();
    visit.wait(0.1f);
    // The hand is shown again while it is still shrinking away. The hiding must be called off, or
    // its end would deactivate the hand that was just shown.
    manager->showHandTutorial(true);
    visit.wait(0.5f);
    EXPECT_TRUE(hand.isActive());
    EXPECT_EQ(hand.scale.x, 1);
    manager->hideHandTutorial();
    visit.wait(0.5f);
    EXPECT_FALSE(hand.isActive());
}

TEST(Spotlight, DarkensAllButItsBreathingCircle) {
    auto visit = bareVisit([](Object& root) { addSpotlight(root, 2).light->at(3, 0); });
    const auto isLit = [](float worldX) {
        const auto pixel = camera().worldToScreen({worldX, 0});
        return Screen::capture().at(pixel.x, pixel.y).r > 0.9f;
    };
    EXPECT_TRUE(isLit(3));
    // The point 5.2 lies 2.2 from the light's centre at 3: dark at first, and lit once the circle
    // has widened.
    EXPECT_FALSE(isLit(5.2f));
    visit.wait(1.5f);
    EXPECT_TRUE(isLit(5.2f));
    EXPECT_FALSE(isLit(0));
}

TEST(RaycastMask, LetsPressesOnClearPixelsThroughToWhatLiesBehind) {
    auto visit = bareVisit([](Object& root) {
        auto& canvas = root.canvas("canvas");
        canvas.child("behind").stretched().touchable();
        canvas.child("disc").sized(600, 600).image("ui/disc").add<RaycastMaskController>();
    });
    const Vec2 middle = wideScreen / 2.f;
    EXPECT_EQ(touchAreaAt(middle)->object().name, "disc");
    // Adding 180 moves the point along both axes, to a spot where the disc's picture is clear, so
    // the press reaches the object added before it.
    EXPECT_EQ(touchAreaAt(middle + 180.f)->object().name, "behind");
    EXPECT_FALSE(
        visit["disc"].get<RaycastMaskController>()->IsRaycastLocationValid(middle + 180.f));
}

}  // namespace
}  // namespace Nimbrook
