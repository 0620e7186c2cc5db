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
    EXPECT_NEAR(poured, 45, 3);
    animator->setEnabled(false);
    visit.wait(0.5f);
    EXPECT_EQ(jug.rotation, poured);
    animator->setEnabled(true);
    visit.wait(0.2f);
    EXPECT_GT(jug.rotation, poured);
    animator->setBool("Spill", false);
    visit.wait(0.1f);
    EXPECT_EQ(animator->currentState(), "rest");
    EXPECT_EQ(jug.rotation, 0);
}

}  // namespace
}  // namespace Nimbrook
