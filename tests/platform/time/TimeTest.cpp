/*
 * Drives delayed calls, routines, tweens, sounds and an animator through a simulated clock and
 * checks their state at chosen moments. Most tests share a fixture with two objects: one whose
 * component collects letters as its routine advances, and one that gets moved, scaled and turned.
 * Waits add up within a test, so an expected value depends on the sum of those before it.
 * Callbacks that must not run add 100 or a stray letter, so that a wrong run shows in the final
 * comparison.
 */
#include "platform/animation/Animator.h"
#include "support/Visit.h"

namespace Nimbrook {
namespace {

class Teller : public Component {
public:
    std::string told;

    // Writes "a" at once, "b" a frame after 0.5 seconds, and "c" when the walk of another 0.5 has
    // ended, a little after 1 second in all.
    Routine tell(Handle<Object> mover) {
        told += "a";
        co_await seconds(0.5f);
        co_await aside("b");
        co_await mover->moveTo({2, 0}, 0.5f).ease(Ease::Linear).id("walk");
        told += "c";
    }

    // The word is taken by value, so the coroutine owns it while it is suspended.
    Routine aside(std::string word) {
        co_await nextFrame();
        told += word;
    }
};

class Timing : public testing::Test {
protected:
    // Must stay the first member: the two references below are looked up in the scene it builds.
    Visit visit = bareVisit([](Object& scene) {
        scene.child("teller").add<Teller>();
        scene.child("thing");
    });
    Teller& teller = *instanceOf<Teller>();
    Object& thing = visit["thing"];
};

TEST_F(Timing, DelayedCallsStackCancelByNameAndStandStillWithTheClock) {
    teller.after(0, [&] { teller.told += "0"; });
    teller.after(1, "twice", [&] { teller.told += "1"; });
    teller.after(1, "twice", [&] { teller.told += "1"; });
    // Due at the same moment as the call it cancels, but requested earlier, so it gets there first
    // and no "x" is written.
    teller.after(0.5f, [&] { teller.cancelCalls("never"); });
    teller.after(0.5f, "never", [&] { teller.told += "x"; });
    teller.object().setActive(false);
    EXPECT_EQ(teller.told, "");

    // Stops one frame short of the calls due at 1 second. Five seconds at scale 0 must not bring
    // them on; the one frame after that must. The calls run although their object is inactive.
    visit.wait(1 - Remote::frameSeconds);
    Time::setScale(0);
    visit.wait(5);
    EXPECT_EQ(teller.told, "0");
    Time::setScale(1);
    visit.frame();
    EXPECT_EQ(teller.told, "011");
}

TEST_F(Timing, ARoutineRunsAtOnceAndOutlivesItsComponentBeingDisabled) {
    const RunningRoutine running = teller.startRoutine(teller.tell(thing));
    EXPECT_EQ(teller.told, "a");
    teller.setEnabled(false);
    visit.wait(0.9f);
    EXPECT_EQ(teller.told, "ab");
    visit.wait(0.2f);
    EXPECT_EQ(teller.told, "abc");
    EXPECT_FALSE(running.isRunning());
}

TEST_F(Timing, ARoutineEndsWithItsObjectItsOwnComponentOrTheTweenItAwaits) {
    teller.startRoutine(teller.tell(thing));
    // Unlike disabling the component, deactivating the object ends the routine, and activating it
    // again does not bring it back.
    teller.object().setActive(false);
    teller.object().setActive(true);
    visit.wait(2);
    EXPECT_EQ(std::exchange(teller.told, ""), "a");

    teller.startRoutine(teller.tell(thing));
    // At 0.8 seconds the routine is waiting for the walk, which runs from about 0.5 to 1. Killing
    // that tween ends the routine, so "c" is never written.
    visit.wait(0.8f);
    Tweens::kill("walk");
    visit.wait(2);
    EXPECT_EQ(teller.told, "ab");

    // The camera runs this routine, but it belongs to the teller and ends with it. The last wait
    // passes the times at which it would have written to the destroyed component.
    const RunningRoutine elsewhere = camera().startRoutine(teller.tell(thing));
    teller.destroy();
    visit.frame();
    EXPECT_FALSE(elsewhere.isRunning());
    visit.wait(2);
}

TEST_F(Timing, ATweenReadsItsStartAfterTheDelayAndLandsExactly) {
    thing.setActive(false);
    thing.moveLocalTo({0.3f, 7}, 1).delay(1).ease(Ease::Linear);
    visit.wait(0.5f);
    // Moved during the delay, so the tween must start from y = 3: at 1.5 seconds it is half way to
    // 7, at 5.
    thing.at(0.3f, 3);
    visit.wait(1);
    EXPECT_NEAR(thing.localPosition.y, 5, 0.01f);
    visit.wait(0.5f);
    EXPECT_EQ(thing.localPosition, Vec2(0.3f, 7));
    EXPECT_FALSE(thing.isTweening());
}

TEST_F(Timing, ALocalJumpArcsWithinAParentThatMoves) {
    auto& hopper = thing.child("hopper").at(1, 0);
    hopper.jumpLocalTo({3, 0}, 2, 2, 1);
    thing.moveTo({5, 5}, 1).ease(Ease::Linear);
    visit.wait(0.25f);
    // Half way through the first of two hops: at its top.
    EXPECT_NEAR(hopper.localPosition.x, 1.5f, 0.05f);
    EXPECT_NEAR(hopper.localPosition.y, 2, 0.05f);
    visit.wait(0.25f);
    // Half of the time is over, so the first hop has landed and the second is about to begin.
    EXPECT_NEAR(hopper.localPosition.y, 0, 0.05f);
    visit.wait(0.6f);
    EXPECT_EQ(hopper.localPosition, Vec2(3, 0));
    EXPECT_EQ(hopper.position(), Vec2(8, 5));
}

TEST_F(Timing, TheLaterTweenTakesAPropertyOverAndBothComplete) {
    int completed = 0;
    thing.moveTo({10, 10}, 2).onComplete(thing, [&] { ++completed; });
    visit.wait(0.5f);
    // Takes over x alone, and at once, while the first move goes on to carry y to 10. The shake
    // must leave no offset behind, as the position is compared exactly.
    thing.moveXTo(-1, 0).onComplete(thing, [&] { ++completed; });
    thing.scaleTo(3, 1).id("grow").onComplete(thing, [&] { completed += 100; });
    thing.shakePosition({.seconds = 1});
    Tweens::kill("");
    Tweens::kill("grow");
    visit.wait(2);
    EXPECT_EQ(thing.position(), Vec2(-1, 10));
    EXPECT_EQ(completed, 2);
}

TEST_F(Timing, CallbacksMayStartAndKillTweensAndTheEaseIsOutQuadUnlessSaid) {
    thing.moveLocalTo({1, 0}, 1);
    visit.wait(0.5f);
    // Half way in time, OutQuad gives 1 - 0.5 * 0.5 = 0.75; a linear move would be at 0.5.
    EXPECT_NEAR(thing.localPosition.x, 0.75f, 0.01f);
    visit.wait(0.5f);

    int completed = 0;
    thing.scaleTo(2, 0.5f).onComplete(thing, [&] {
        ++completed;
        // Kills a tween that is half way and starts another from inside a callback. The two
        // completions counted are the scaling and the move it starts.
        Tweens::kill("turn");
        thing.moveLocalTo({5, 0}, 0.5f).onComplete(thing, [&] { ++completed; });
    });
    thing.turnTo(90, 1).id("turn").onComplete(thing, [&] { completed += 100; });
    visit.wait(1.5f);
    EXPECT_EQ(completed, 2);
    EXPECT_EQ(thing.localPosition.x, 5);
    EXPECT_LT(thing.rotation, 90);
}

TEST_F(Timing, LoopsCountLegsAndTurnsComeInTwoKinds) {
    // From 350 to 10 the short way is 20 degrees through 360, so half way is at 0. The long way
    // would pass 180.
    thing.turned(350).turnTo(10, 1).ease(Ease::Linear);
    visit.wait(0.5f);
    EXPECT_NEAR(shortestTurn(thing.rotation, 0), 0, 0.1f);
    visit.wait(0.5f);
    // The spin goes from 10 to 370 without shortening, and its second leg adds the same 360 again:
    // 730. The yoyo spends its two legs on going to 2 and coming back to 1.
    thing.spinTo(370, 1).loops(2, Loop::incremental);
    thing.scaleTo(2, 1).loops(2, Loop::yoyo);
    visit.wait(3);
    EXPECT_FLOAT_EQ(thing.rotation, 730);
    EXPECT_EQ(thing.scale, Vec2(1));
}

TEST_F(Timing, AnEndlessLoopRestsBetweenRoundsWhereTheRoundEnded) {
    // A yoyo rests back at its start, a restarting loop at its end; both then go on as before.
    thing.scaleTo(2, 0.5f).ease(Ease::Linear).loops(Tween::forever, Loop::yoyo).rests(1);
    thing.moveLocalTo({4, 0}, 1).ease(Ease::Linear).loops(Tween::forever).rests(1);
    // Both rounds last 1 second and rest for 1, so the pattern repeats every 2: 0.25 and 2.25
    // agree, while 1.25, 1.75 and 3.5 fall into rests.
    const std::tuple<float, float, float> expected[] = {
        // seconds from the start, scale, x
        {0.25f, 1.5f, 1}, {0.5f, 2, 2},     {0.75f, 1.5f, 3}, {1.25f, 1, 4},
        {1.75f, 1, 4},    {2.25f, 1.5f, 1}, {2.5f, 2, 2},     {3.5f, 1, 4},
    };
    float now = 0;
    for (const auto& [at, scale, x] : expected) {
        visit.wait(at - now);
        now = at;
        EXPECT_NEAR(thing.scale.x, scale, 0.05f) << at;
        EXPECT_NEAR(thing.localPosition.x, x, 0.1f) << at;
    }
}

// Slow motions of the scenery hold between the clock's ambient steps, and still end on time.
TEST_F(Timing, AnAmbientTweenStepsTwentyTimesASecondAndLandsOnTime) {
    thing.moveLocalTo({6, 0}, 1).ease(Ease::Linear).ambient();
    int frames = 0, steps = 0;
    // The limit on frames keeps a tween that never ends from hanging the test.
    while (thing.isTweening() && frames < 120) {
        const float x = thing.localPosition.x;
        visit.frame();
        ++frames;
        // Counts the frames in which x changed at all, about one in three.
        steps += thing.localPosition.x != x;
    }
    EXPECT_NEAR(frames, 60, 1);
    EXPECT_NEAR(steps, 20, 2);
    EXPECT_EQ(thing.localPosition, Vec2(6, 0));
}

TEST(Ease, MatchesTheStandardCurves) {
    // The Back and Elastic curves leave the range from 0 to 1 on their way, so results must not be
    // clamped.
    const std::tuple<Ease, float, float> cases[] = {
        {Ease::OutQuad, 0.5f, 0.75f},     {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::OutBack, 0.5f, 1.0877f},   {Ease::InOutBack, 0.25f, -0.0997f},
        {Ease::OutBounce, 0.5f, 0.7656f}, {Ease::OutElastic, 0.5f, 1.0156f},
    };
    for (const auto& [ease, at, value] : cases) EXPECT_NEAR(eased(ease, at), value, 1e-3f);
}

TEST_F(Timing, AClipPlaysForItsLengthWhenMutedAndOneShotsAreCutByStop) {
    auto& source = thing.add<AudioSource>({.clip = "praise/1"});
    source.mute = true;
    source.play();
    visit.wait(source.clip.length() - 0.1f);
    EXPECT_TRUE(source.isPlaying());
    visit.wait(0.2f);
    EXPECT_FALSE(source.isPlaying());
    source.playOneShot("praise/2");
    EXPECT_TRUE(source.isPlaying());
    source.stop();
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(Timing, AnAnimatorUsesATriggerOnceAndGoesOnToTheNextState) {
    auto& animator =
        thing.add<Animator>()
            .state("rest", {})
            .state("hop", Clip().track(thing, Clip::y, {{0, 0}, {1, 4, Ease::Linear}}), "rest")
            .when("Hop", "hop");
    // At 1.5 seconds a trigger still set would have begun a second hop. "rest" has no tracks, so y
    // stays where the hop left it.
    animator.setTrigger("Hop");
    visit.wait(0.5f);
    EXPECT_NEAR(thing.localPosition.y, 2, 0.1f);
    visit.wait(1);
    EXPECT_EQ(animator.currentState(), "rest");
    EXPECT_EQ(thing.localPosition.y, 4);
}

}  // namespace
}  // namespace Nimbrook
