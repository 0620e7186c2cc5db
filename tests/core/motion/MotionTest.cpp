/*
 * Plays the motion helpers frame by frame and compares positions, scales, colours and sounds at
 * chosen moments. One group covers motions that are started by a call and come to an end, with
 * their callbacks; the other covers ambient motion such as bobbing, breathing and blinking, which
 * goes on by itself. The waits are chosen to fall before, during or after a motion, so a changed
 * duration or delay in a setup needs its waits changed too.
 */
#include "core/AppManager.h"
#include "core/motion/CastMember.h"
#include "core/motion/Liveliness.h"
#include "core/motion/Resident.h"
#include "core/motion/SceneFader.h"
#include "core/motion/TweenManager.h"
#include "core/motion/TweenUtils.h"
#include "core/motion/UIAnimatedObject.h"
#include "core/motion/UIController.h"
#include "platform/render/Bitmap.h"
#include "platform/render/Camera.h"
#include "platform/render/Damage.h"
#include "support/Visit.h"

namespace Nimbrook {
namespace {

TEST(TweenManager, BouncesAButtonUpAndReportsOnlyItsWayDown) {
    auto visit = bareVisit([](Object& root) { root.child("button"); });
    auto& button = visit["button"];
    int ups = 0, downs = 0;

    TweenManager::instance().popUpSubCategoryButtonBounce(button, {button, [&] { ++ups; }}, 0, 0.3f,
                                                          0);
    // The button is flattened within the call itself, before any frame is played, so it does not
    // flash up at full size.
    EXPECT_EQ(button.scale, Vec2(1, 0));
    visit.wait(0.3f);
    // The bounce carries the height past 1 before it settles there, so this moment must lie inside
    // the overshoot.
    EXPECT_GT(button.scale.y, 1.1f);
    visit.wait(0.2f);
    EXPECT_EQ(button.scale, Vec2(1, 1));

    TweenManager::instance().popDownSubCategoryButtonBounce(button, {button, [&] { ++downs; }}, 0,
                                                            0.3f, 1.2f);
    EXPECT_EQ(downs, 0);
    visit.wait(0.4f);
    EXPECT_EQ(button.scale, Vec2(1, 0));
    // The way up takes a callback but does not run it, even after the button has settled.
    EXPECT_EQ(ups, 0);
    EXPECT_EQ(downs, 1);

    // Without an object there is nothing to animate, and the callback runs at once, inside the
    // call. A caller waiting for the end is therefore not left hanging.
    TweenManager::instance().popDownSubCategoryButtonBounce(nullptr, {button, [&] { ++downs; }}, 0,
                                                            0.3f, 1.2f);
    EXPECT_EQ(downs, 2);
}

TEST(TweenUtils, MovesAGroupInTheWorldOrWithinItsParentsWhileTheSceneFades) {
    auto visit = bareVisit([](Object& root) {
        auto& shelf = root.child("shelf").at(2, 0);
        shelf.child("cup");
        shelf.child("jug");
        root.child("cover").sized(30, 10).fill({0, 0, 0, 0}).add<SceneFader>();
    });
    using enum TweenUtils::TweenType;
    // Both get the target (1, 1), and the last argument decides how it is read. The cup takes it
    // within the shelf at (2, 0) and ends at (3, 1) in the world; the jug takes it as a world
    // position and ends at (1, 1).
    TweenUtils::TweenGroupOfTransforms({visit["cup"]}, Move, {1, 1}, 0.2f, Ease::Linear, true);
    TweenUtils::TweenGroupOfTransforms({visit["jug"]}, Move, {1, 1}, 0.2f, Ease::Linear, false);
    SceneFader::Instance()->FadeOut();
    visit.wait(0.5f);
    EXPECT_EQ(visit["cup"].position(), Vec2(3, 1));
    EXPECT_EQ(visit["jug"].position(), Vec2(1, 1));
    EXPECT_EQ(visit["cover"].get<Image>()->color.a, 1);
}

TEST(AnimatedObject, TogglesBackAndForthWithItsSoundsAndReportsEachEnd) {
    Visit visit({.scenes = {{"Test", [](Object&) {}}}});
    visit.open("Test");
    auto& root = SceneManager::root();
    root.add<AudioSource>();
    root.add<UIController>();
    int ends = 0;
    auto& door = root.child("door");
    auto& animated = door.add<UIAnimatedObject>(
        {.animationSettings = {.startValue = {1, 0}, .endValue = {3, 0}, .canToggle = true},
         .timingSettings = {.duration = 0.2f, .delay = 0.5f},
         .advanceOptions = {.hasCallbackFunction = true,
                            .callBackFunction = {door, [&] { ++ends; }}},
         .audioSettings = {"fx/door", "fx/boing", true}});

    animated.PlayAnimation();
    // The sound does not wait for the delay of 0.5 s: it is heard within the first 0.1 s, while
    // the door still stands at its start value.
    EXPECT_TRUE(visit.hears("fx/door", 0.1f));
    EXPECT_EQ(door.localPosition.x, 1);
    visit.wait(0.8f);
    EXPECT_EQ(door.localPosition.x, 3);

    // With canToggle the second run goes back from 3 to 1. Delay and duration add up to 0.7 s, so
    // each wait of 0.8 s sees a run through to its end.
    animated.PlayAnimation();
    visit.wait(0.8f);
    EXPECT_TRUE(visit.hears("fx/boing"));
    EXPECT_EQ(door.localPosition.x, 1);
    EXPECT_EQ(ends, 2);

    // The door's sound from the earlier runs has to be forgotten, or it would be found again
    // although the effects are now switched off.
    visit.forgetSounds();
    hub().setSfxButtonState(false);
    animated.PlayAnimation();
    EXPECT_FALSE(visit.hears("fx/door", 0.3f));
}

TEST(AnimatedObject, LoopsFromItsEnablingAndStopsWithoutItsFade) {
    auto visit = bareVisit([](Object& root) {
        root.child("hint").sprite("ui/star").add<UIAnimatedObject>(
            {.animationSettings = {.animationType = AnimationType::Scale,
                                   .startValue = {1, 1},
                                   .endValue = {2, 2},
                                   .loopAnimation = true,
                                   .fadeOutAtEnd = true},
             .advanceOptions = {.hasOnEnableTrigger = true, .killOnDisable = true}});
    });
    auto& hint = visit["hint"];
    visit.wait(1.25f);
    EXPECT_NEAR(hint.scale.x, 1.5f, 0.15f);

    // Disabling kills the scaling where it stands, in the middle of a loop, while the alpha goes
    // on falling afterwards.
    hint.get<UIAnimatedObject>()->setEnabled(false);
    const auto scale = hint.scale;
    const float alpha = hint.get<Sprite>()->color.a;
    visit.wait(0.1f);
    EXPECT_EQ(hint.scale, scale);
    EXPECT_LT(hint.get<Sprite>()->color.a, alpha);
}

// A scene where only a breath and a bobbing cloud move is drawn on one frame in three, and
// nothing moves while the clock stands still.
TEST(Liveliness, StepsTwentyTimesASecondAndHoldsBetween) {
    auto visit = bareVisit([](Object& root) {
        Liveliness::bob(root.child("cloud").sized(2, 1).fill({1, 1, 1, 1}), 0.5f, 8);
        root.child("cat")
            .sized(1, 1)
            .fill({1, 0.5f, 0, 1})
            .add<Resident>(Resident::Setup{.picture = "cat"});
    });
    visit.frame();
    int moved = 0, drawn = 0;
    for (int frame = 0; frame < 60; ++frame) {
        const float cloud = visit["cloud"].localPosition.y;
        const Vec2 cat = visit["cat"].scale;
        visit.frame();
        const bool steps = visit["cloud"].localPosition.y != cloud;
        // The breath and the bob must change in the same frames. If each kept its own beat, their
        // steps would fall on different frames and more of them would have to be drawn.
        EXPECT_EQ(visit["cat"].scale != cat, steps) << frame;
        moved += steps;
        Screen::capture();
        // A frame counts as drawn when some share of the screen was painted anew; a frame in which
        // nothing moved should have a share of zero.
        drawn += lastDrawnFrame().share > 0;
    }
    EXPECT_NEAR(moved, 20, 1);
    EXPECT_NEAR(drawn, 20, 1);

    Time::setScale(0);
    const float cloud = visit["cloud"].localPosition.y;
    visit.wait(1);
    EXPECT_EQ(visit["cloud"].localPosition.y, cloud);
    // The scale is put back so that the clock does not stay stopped after this test.
    Time::setScale(1);
}

// A motion too slight to show in a twentieth of a second waits until it has moved half a pixel on
// the screen: a small thing's breath is not drawn again for nothing.
TEST(Liveliness, HoldsAStepThatWouldNotShow) {
    auto visit = bareVisit([](Object& root) {
        Liveliness::bob(root.child("pebble").sized(0.2f, 0.2f).fill({1, 1, 1, 1}), 0.03f, 4);
        Liveliness::breathe(root.child("mouse").sized(1, 1).fill({1, 1, 1, 1}), 3);
    });
    visit.frame();
    // Both corners are followed on the screen, because a breath changes the size and may shift one
    // corner more than the other.
    const auto onScreen = [&](const char* name) {
        const Rect bounds = visit[name].worldBounds();
        return std::pair(camera().worldToScreen(bounds.min), camera().worldToScreen(bounds.max));
    };
    for (const char* name : {"pebble", "mouse"}) {
        int steps = 0;
        auto shown = onScreen(name);
        for (int frame = 0; frame < 4 * 60; ++frame) {
            visit.frame();
            const auto now = onScreen(name);
            // The last shown place is kept while nothing changes, so the distance below spans one
            // whole step, however many frames it was held back.
            if (now == shown) continue;
            ++steps;
            const float moved = std::max(glm::length(now.first - shown.first),
                                         glm::length(now.second - shown.second));
            // The limit lies slightly under half a pixel to leave room for rounding.
            EXPECT_GE(moved, 0.49f) << name << " at frame " << frame;
            shown = now;
        }
        EXPECT_GE(steps, 4) << name << " still moves";
        // Four seconds at twenty steps a second would make 80 steps; at least half of them must
        // have been held back.
        EXPECT_LE(steps, 40) << name << " against 80 ambient steps";
    }
}

TEST(CastMember, BlinksAndReturnsToItsPoseAfterAReaction) {
    auto visit = bareVisit([](Object& root) { addCastMember(root, "mirel", "wave"); });
    const auto shows = [&](std::string picture, float seconds) {
        return visit.waitUntil(
            [&] { return visit["figure"].get<Sprite>()->picture.id() == picture; }, seconds);
    };
    EXPECT_TRUE(shows("mirel-wave-blink", 6));
    // The reaction is asked to last 6 s: it still shows after 5.5 s, and the pose from the start
    // is back within about a second more.
    visit["mirel"].get<CastMember>()->react("laugh", 6);
    visit.wait(5.5f);
    EXPECT_TRUE(shows("mirel-laugh", 0.1f));
    EXPECT_TRUE(shows("mirel-wave", 1));
}

}  // namespace
}  // namespace Nimbrook
