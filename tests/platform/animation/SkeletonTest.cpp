/*
 * Poses a three-bone puppet by code and checks where its hand ends up and which slots are seen.
 * Animations lie on numbered tracks that combine, so most tests put one motion on track 0 and
 * another on track 1 and read the sum from the position of the hand. The fixture builds a fresh
 * puppet for each test, and time passes only through the visit.
 */
#include "platform/animation/Skeleton.h"

#include "support/Visit.h"

namespace Nimbrook {
namespace {

using testing::ElementsAre;

std::shared_ptr<Rig> puppetRig() {
    auto rig = std::make_shared<Rig>();
    // The bones lie in a row, 100 rig units apart, and 100 rig units are one scene unit, so the
    // hand rests at (2, 0).
    rig->bone("body").bone("arm", "body", {100, 0}).bone("hand", "arm", {100, 0});
    rig->slot("hand").on("hand", "ui/star");
    rig->slot("cape").inSkin("Hero").on("body", "ui/disc");
    // Needs both showSlot() and the cue to be seen, and then takes the place of what hangs on the
    // arm, the hand included.
    rig->slot("wing").hidden().onlyOnCue().replaces("arm").on("body", "ui/heart");
    rig->animation("lift").key("arm", Clip::rotation, {{0, 0}, {1, 90, Ease::Linear}});
    rig->animation("slide").key("body", Clip::x, {{0, 0}, {1, 100, Ease::Linear}});
    rig->animation("fly").cue("wing", 0.5f).lasting(1);
    // The same motion as slide, but ambient, so that the two differ in their pace of updates
    // alone.
    rig->animation("breathe").ambient().key("body", Clip::x, {{0, 0}, {1, 100, Ease::Linear}});
    return rig;
}

struct SkeletonTest : testing::Test {
    Visit visit = bareVisit([](Object& scene) { scene.child("it").add<Skeleton>(puppetRig()); });
    // Initialised from visit, which must therefore stay declared first.
    Skeleton& puppet = *visit["it"].get<Skeleton>();

    testing::AssertionResult handIsAt(Vec2 expected) const {
        const Vec2 hand = puppet.bonePosition("hand");
        if (glm::distance(hand, expected) < 0.04f) return testing::AssertionSuccess();
        return testing::AssertionFailure() << "it is at " << hand.x << ", " << hand.y;
    }

    int movesIn60Frames() {
        int moves = 0;
        for (int frame = 0; frame < 60; ++frame) {
            const Vec2 before = puppet.bonePosition("hand");
            visit.frame();
            // Compared exactly, so even the smallest shift counts as a move.
            moves += puppet.bonePosition("hand") != before;
        }
        return moves;
    }
};

TEST_F(SkeletonTest, TracksCombineAndHoldTheirLastPoseUntilEmptied) {
    puppet.setAnimation(0, "lift", false);
    puppet.setAnimation(1, "slide", false);
    visit.wait(2);
    // Lift turns the arm upright and puts the hand at (1, 1), and slide adds 1 to x. Both lasted 1
    // s and hold their ends.
    EXPECT_TRUE(handIsAt({2, 1}));
    EXPECT_EQ(puppet.currentAnimation(), "lift");

    puppet.setEmptyAnimation(0);
    EXPECT_TRUE(handIsAt({2, 1})) << "a change fades, and does not jump";
    visit.wait(0.3f);
    // Without lift the arm is level again, while track 1 still holds its slide: 2 + 1 = 3.
    EXPECT_TRUE(handIsAt({3, 0}));
    EXPECT_EQ(puppet.currentAnimation(), "");
}

TEST_F(SkeletonTest, TimeScaleAndPauseGovernThePace) {
    puppet.setAnimation(0, "slide", true);
    puppet.timeScale = 2;
    visit.wait(0.75f);
    // 0.75 s at double pace are one and a half rounds, so the second slide is half way.
    EXPECT_TRUE(handIsAt({2.5f, 0}));
    puppet.paused = true;
    visit.wait(0.2f);
    EXPECT_TRUE(handIsAt({2.5f, 0}));

    puppet.paused = false;
    puppet.timeScale = 0;
    puppet.setAnimation(0, "lift", false);
    visit.wait(1);
    EXPECT_TRUE(handIsAt({2, 0})) << "frozen, it still reaches the first pose";
}

// A breath moves on one frame in three, and a motion that is not ambient goes on every frame.
TEST_F(SkeletonTest, AnAmbientAnimationMovesAtTheAmbientStepsAlone) {
    puppet.setAnimation(0, "breathe", true);
    visit.wait(0.5f);
    EXPECT_NEAR(movesIn60Frames(), 20, 1);
    puppet.setAnimation(1, "lift", true);
    visit.wait(0.5f);
    EXPECT_EQ(movesIn60Frames(), 60);
}

// A small figure far away breathes by fractions of a pixel at each step: it moves once that shows.
TEST_F(SkeletonTest, ABreathTooSmallToSeeWaitsUntilItShows) {
    visit["it"].scale = Vec2(0.05f);
    puppet.setAnimation(0, "breathe", true);
    visit.wait(0.5f);
    const int moves = movesIn60Frames();
    EXPECT_GT(moves, 0);
    // At full size there would be about 20 moves, so some steps have been held back.
    EXPECT_LT(moves, 13);
    puppet.setAnimation(1, "lift", true);
    visit.wait(0.5f);
    EXPECT_EQ(movesIn60Frames(), 60) << "what is not ambient moves at every frame";
}

TEST_F(SkeletonTest, CompletionComesOnceARoundAndTheQueueFollows) {
    int rounds = 0;
    puppet.setAnimation(0, "lift", false).onComplete = {puppet, [&] { rounds += 100; }};
    // Replaces lift before it has run. Its callback would add 100, so a count of 2 also shows that
    // a replaced animation does not complete.
    puppet.setAnimation(0, "slide", true).onComplete = {puppet, [&] { ++rounds; }};
    visit.wait(2.5f);
    EXPECT_EQ(rounds, 2);

    // The round under way ends at 3 s and the delay adds 0.5 s, so the change comes at 3.5 s:
    // still slide at 3.4 s, lift at 3.6 s. The callback then empties the tracks and starts another
    // animation from inside the completion of its own.
    puppet.addAnimation(0, "lift", false, 0.5f).onComplete = {puppet, [&] {
                                                                  puppet.clearTracks();
                                                                  puppet.setAnimation(0, "fly",
                                                                                      true);
                                                              }};
    visit.wait(0.9f);
    EXPECT_EQ(puppet.currentAnimation(), "slide");
    visit.wait(0.2f);
    EXPECT_EQ(puppet.currentAnimation(), "lift");
    visit.wait(1);
    EXPECT_EQ(puppet.currentAnimation(), "fly");
    // The third round ended at 3 s, and the fourth was cut off half way and does not count.
    EXPECT_EQ(rounds, 3);
}

TEST_F(SkeletonTest, ASlotIsSeenOnlyIfItsColourSkinAndCueAllAllowIt) {
    EXPECT_THAT(puppet.visibleSlots(), ElementsAre("hand"));
    puppet.setSkin("Hero");
    puppet.showSlot("wing");
    puppet.setAnimation(0, "fly", false);
    // The skin lets the cape in, but the wing still waits for its cue at 0.5 s.
    EXPECT_THAT(puppet.visibleSlots(), ElementsAre("hand", "cape"));
    visit.wait(2);
    EXPECT_THAT(puppet.visibleSlots(), ElementsAre("cape", "wing"));
    puppet.setSlotsToSetupPose();
    visit.wait(0.1f);
    // The wing is hidden again and the hand returns, while the skin and its cape stay.
    EXPECT_THAT(puppet.visibleSlots(), ElementsAre("hand", "cape"));
}

}  // namespace
}  // namespace Nimbrook
