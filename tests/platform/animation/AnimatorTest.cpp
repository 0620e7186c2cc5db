/*
 * Runs small animators in a bare scene and reads the result from the rotation of the animated
 * object, the name of the current state and counters raised by clip events. Conditions choose the
 * state: a bool picks one for each of its values, and a trigger sends the animator on once. The
 * times waited are chosen to fall between events, so a frame more or less does not change a count.
 */
#include "platform/animation/Animator.h"

#include "support/Visit.h"

namespace Nimbrook {
namespace {

TEST(Animator, ABoolChoosesTheStateAndTheClipStandsStillWhileTheAnimatorIsOff) {
    Handle<Animator> animator;
    auto visit = bareVisit([&](Object& scene) {
        auto& jug = scene.child("jug");
        Clip rest, spill;
        rest.track(jug, Clip::rotation, {{0, 0}});
        spill.track(jug, Clip::rotation, {{0, 0}, {1, 90, Ease::Linear}});
        animator = &jug.add<Animator>()
                        .state("rest", rest)
                        .state("spill", spill)
                        .when("Spill", "spill", 1)
                        .when("Spill", "rest", 0);
    });
    auto& jug = visit["jug"];
    animator->setBool("Spill", true);
    visit.wait(0.5f);
    const float poured = jug.rotation;
    // Half of a linear second from 0 to 90 degrees. The tolerance of 3 degrees is a thirtieth of a
    // second of turning.
    EXPECT_NEAR(poured, 45, 3);
    animator->setEnabled(false);
    visit.wait(0.5f);
    EXPECT_EQ(jug.rotation, poured);
    animator->setEnabled(true);
    visit.wait(0.2f);
    // The clip goes on from where it stood.
    EXPECT_GT(jug.rotation, poured);
    animator->setBool("Spill", false);
    visit.wait(0.1f);
    EXPECT_EQ(animator->currentState(), "rest");
    // The single key of the rest clip sets the angle back to 0.
    EXPECT_EQ(jug.rotation, 0);
}

TEST(Animator, AClipCallsItsEventsOnEveryLapUntilItsStateIsLeft) {
    Handle<Animator> animator;
    int laps = 0;
    int rests = 0;
    auto visit = bareVisit([&](Object& scene) {
        auto& arm = scene.child("arm");
        auto& owner = scene.child("owner");
        Clip swing, rest;
        // The last key and the event both lie at 0.5 s, so a lap takes half a second and calls the
        // event at its end.
        swing.track(arm, Clip::rotation, {{0, 0}, {0.25f, 30}, {0.5f, 0}})
            .event(0.5f, {&owner,
                          [&] {
                              // The fourth lap stops the swing, as a hand that is done.
                              if (++laps == 4) animator->setTrigger("Stop");
                          }})
            .looping();
        rest.track(arm, Clip::rotation, {{0, 0}}).event(0.1f, {&owner, [&] { ++rests; }});
        animator = &arm.add<Animator>()
                        .state("idle", {})
                        .state("swing", swing)
                        .state("rest", rest)
                        .when("Swing", "swing")
                        .when("Stop", "rest");
    });
    visit.wait(0.3f);
    EXPECT_EQ(laps, 0);
    animator->setTrigger("Swing");
    visit.wait(1.1f);
    // Laps end at 0.5 and 1 s, and the third would end at 1.5 s.
    EXPECT_EQ(laps, 2);
    // Frozen, it reaches no moment.
    animator->speed = 0;
    visit.wait(1);
    EXPECT_EQ(laps, 2);
    animator->speed = 1;
    visit.wait(2);
    // Two more seconds had room for four laps, but the trigger set inside the event left the state
    // at the fourth in all.
    EXPECT_EQ(laps, 4);
    EXPECT_EQ(animator->currentState(), "rest");
    EXPECT_EQ(rests, 1) << "a clip that does not loop calls its events once";
}

}  // namespace
}  // namespace Nimbrook
