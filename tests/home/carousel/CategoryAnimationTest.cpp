/*
 * Checks how a section's figure turns requests into skeleton animations and speeds. A small rig
 * with one moving bone takes the place of the real art, so the tests can read the animation's
 * name, the time scale and the bone's position after a call to the player. A time scale of 0 means
 * that the figure stands still.
 */
#include "home/carousel/CategoryAnimationPlayer.h"
#include "platform/animation/Rig.h"
#include "support/Visit.h"

namespace Nimbrook {
namespace {

// A figure with every animation of a section button but the leftward lean.
Visit figureVisit() {
    return bareVisit([](Object& scene) {
        auto rig = std::make_shared<Rig>();
        rig->bone("root");
        for (const char* name : {"Defult", "Buildup", "Buildup_Reverse", "SwipeTo_R",
                                 "SwipeTo_R_Reverse", "SwipeTo_L_Reverse"}) {
            // The bone moves from 0 to 10 within one second, so its x tells how far an animation
            // has run.
            rig->animation(name).key("root", Clip::x, {{0, 0}, {1, 10}});
        }
        auto& figure = scene.child("figure");
        figure.add<Skeleton>(std::move(rig));
        figure.add<CategoryAnimationPlayer>();
    });
}

TEST(SectionFigure, PlaysItsAnimationsAtTheirSpeedsAndFallsBackToTheBuildUp) {
    auto visit = figureVisit();
    auto& player = *visit["figure"].get<CategoryAnimationPlayer>();
    auto& skeleton = *visit["figure"].get<Skeleton>();
    const std::vector<std::tuple<Animations, const char*, float>> cases{
        {Animations::Buildup_Reverse, "Buildup_Reverse", 1.2f},
        {Animations::Buildup, "Buildup", 1},
        {Animations::SwipeTo_L, "Buildup", 1},
    };
    // SwipeTo_L is not in the rig, so asking for it must end on Buildup at speed 1 instead of
    // failing.
    for (const auto& [animation, shown, speed] : cases) {
        player.Animate(animation, false);
        EXPECT_EQ(skeleton.currentAnimation(), shown);
        EXPECT_EQ(skeleton.timeScale, speed) << shown;
    }
    player.SetDefault();
    EXPECT_EQ(skeleton.currentAnimation(), "Defult");
    EXPECT_EQ(skeleton.timeScale, 0);
}

TEST(SectionFigure, LeansWithoutRestartingAndFreezesWhenTheFingerRests) {
    auto visit = figureVisit();
    auto& player = *visit["figure"].get<CategoryAnimationPlayer>();
    auto& skeleton = *visit["figure"].get<Skeleton>();
    player.PlaySwipeRight(0);
    EXPECT_EQ(skeleton.timeScale, 2);
    visit.wait(0.3f);
    const float leant = skeleton.bonePosition("root").x;
    EXPECT_GT(leant, 0.04f);
    // After 0.3 seconds at double speed the lean is about 0.6 of the way through. A restart would
    // be at only about 0.1 after the next 0.05 seconds, so a larger x shows that the second call
    // let it run on.
    player.PlaySwipeRight(0);
    visit.wait(0.05f);
    EXPECT_GT(skeleton.bonePosition("root").x, leant);

    player.playReverse(SwipeDirection::right, 0.15f);
    EXPECT_EQ(skeleton.currentAnimation(), "SwipeTo_R_Reverse");
    EXPECT_EQ(skeleton.timeScale, 2.5f);
    player.PlaySwipeRight(0);
    EXPECT_EQ(skeleton.currentAnimation(), "SwipeTo_R");

    player.playReverse(SwipeDirection::none, 0.15f);
    visit.wait(0.3f);
    EXPECT_EQ(skeleton.timeScale, 0);
    player.playIdle(SwipeDirection::right, 0.15f, true);
    player.playReverse(SwipeDirection::left, 0);
    player.PlaySwipeRight(0);
    // The wait outlasts the 0.15 handed to playIdle, so a freeze left over from that call would
    // show here as a time scale other than 2.
    visit.wait(0.3f);
    EXPECT_EQ(skeleton.timeScale, 2);
}

}  // namespace
}  // namespace Nimbrook
