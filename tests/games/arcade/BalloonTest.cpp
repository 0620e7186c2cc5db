// The balloon, blown up by the microphone's twin from the first breath to the fifth burst.
#include <set>

#include "app/SceneTable.h"
#include "avatar/AvatarHeadController.h"
#include "core/Scenes.h"
#include "games/arcade/balloon/BalloonParts.h"
#include "games/support/OnScreen.h"

namespace Nimbrook {
namespace {

BallonMicController& balloon() {
    return *findActive("game")->get<BallonMicController>();
}

float balloonScale(const Visit& visit) {
    return visit["balloon"].scale.x;
}

TEST(BalloonGame, EachLongBreathBlowsABalloonUpUntilItBurstsAndFiveBurstsEndTheGame) {
    Visit visit({.child = Child::girl});
    visit.open(Scenes::BLOW_THE_BALLOON_GAME);
    visit.wait(1);
    visit.snap("start");
    EXPECT_FLOAT_EQ(balloonScale(visit), 0.2f);

    // A soft breath, below an amplitude of about 0.55, does nothing.
    visit.blow(0.5f, 5);
    EXPECT_FLOAT_EQ(balloonScale(visit), 0.2f);
    EXPECT_FLOAT_EQ(balloon().currentScale(), 0.2f);

    // A full breath raises the level by 0.05 a second: four seconds before it shows.
    visit.forgetSounds();
    visit.blow(1, 3.9f);
    EXPECT_FLOAT_EQ(balloonScale(visit), 0.2f);
    visit.blow(1, 7);
    EXPECT_NEAR(balloonScale(visit), 0.55f, 0.01f);
    EXPECT_TRUE(visit.hears("balloon/fill-air"));
    EXPECT_TRUE(balloon().isShaking()) << "it wobbles past half its size";
    visit.snap("wobbling");

    // A pause of less than two seconds keeps its size.
    visit.wait(1.5f);
    EXPECT_NEAR(balloonScale(visit), 0.55f, 0.01f);
    visit.wait(4);
    EXPECT_LT(balloonScale(visit), 0.5f) << "it shrinks slowly after two seconds";
    EXPECT_GT(balloonScale(visit), 0.45f);
    EXPECT_FALSE(balloon().isShaking()) << "below half again: the wobble stopped";
    EXPECT_EQ(visit["balloon"].rotation, 0);

    visit.forgetSounds();
    visit.blow(1, 9);
    ASSERT_TRUE(balloon().wasExploded());
    EXPECT_TRUE(visit.hears("balloon/pop"));
    EXPECT_FALSE(visit.sees("balloon")) << "the balloon is gone";
    EXPECT_EQ(findActive("avatar")->get<AvatarHeadController>()->skeleton().currentAnimation(),
              "yes");
    visit.wait(0.3f);
    EXPECT_NEAR(starShare(visit), 0.2f, 0.01f);
    visit.snap("burst");

    // Blowing meanwhile changes nothing; the button brings the next balloon, from nothing.
    visit.blow(1, 2);
    EXPECT_FALSE(visit.sees("balloon"));
    visit.forgetSounds();
    visit.tap("btnNewBalloon");
    EXPECT_TRUE(visit.hears("balloon/fill-start"));
    visit.wait(1.7f);
    EXPECT_FLOAT_EQ(balloonScale(visit), 0.2f);
    EXPECT_FALSE(balloon().wasExploded());

    for (int pop = 2; pop <= BallonMicController::pops; ++pop) {
        visit.blow(1, 19);
        ASSERT_TRUE(balloon().wasExploded()) << pop;
        if (pop == BallonMicController::pops) break;
        EXPECT_NEAR(starShare(visit), static_cast<float>(pop) / 5, 0.01f);
        visit.tap("btnNewBalloon");
        visit.wait(1.7f);
    }
    ASSERT_TRUE(visit.reachesEndScreen(5));
    visit.snap("end");
}

// Every balloon is drawn in its colour, shaded, with a knot of the same colour, and none is tinted
// over; a new one may come in another shape and colour.
TEST(BalloonGame, EachBalloonIsADrawnShadedBalloonWithItsKnot) {
    Visit visit({.child = Child::girl});
    visit.open(Scenes::BLOW_THE_BALLOON_GAME);
    std::set<std::string> seen;
    for (int balloonShown = 0; balloonShown < BallonMicController::pops; ++balloonShown) {
        if (balloonShown > 0) {
            visit.blow(1, 21);
            ASSERT_TRUE(balloon().wasExploded());
            visit.tap("btnNewBalloon");
            visit.wait(1.7f);
        }
        const Sprite& body = *visit["body"].get<Sprite>();
        const Sprite& knot = *visit["knot"].get<Sprite>();
        const std::string name = body.picture.name();
        const std::string colour = name.substr(name.rfind('-') + 1);
        EXPECT_EQ(knot.picture.name(), "balloon/knot-" + colour) << name;
        EXPECT_EQ(body.color, Color::rgb(0xFFFFFF)) << name;
        EXPECT_EQ(knot.color, Color::rgb(0xFFFFFF)) << name;
        seen.insert(name);
    }
    EXPECT_GT(seen.size(), 1u);
}

TEST(BalloonGame, TheButtonAndTheBalloonFitNarrowAndWideScreens) {
    for (const Vec2 size : {squareScreen, widestScreen}) {
        Visit visit({.size = size, .child = Child::boy});
        visit.open(Scenes::BLOW_THE_BALLOON_GAME);
        visit.blow(1, 21);
        EXPECT_TRUE(withinReach(visit, "btnNewBalloon", size));
        visit.tap("btnNewBalloon");
        visit.wait(1.7f);
        visit.blow(1, 17.5f);
        ASSERT_FALSE(balloon().wasExploded());
        EXPECT_TRUE(withinReach(visit, "body", size, {.fingerSized = false}));
        visit.snap(fmt::format("{}x{}", size.x, size.y));
    }
}

}  // namespace
}  // namespace Nimbrook
