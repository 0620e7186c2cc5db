#include "platform/Witness.h"

namespace Nimbrook {
namespace {

TEST(Lifetime, AScenesComponentsWakeInOrderBeforeAnyStartsAndEndInOrderAtQuit) {
    std::string notes;
    auto visit = bareVisit([&](Object& scene) {
        scene.child("kept").keepAcrossScenes().add<Witness>(notes);
        scene.child("a").add<Witness>(notes);
        Object& late = scene.child("late");
        late.add<Witness>(notes);
        late.inactive();
    });
    EXPECT_EQ(take(notes), "kept:created kept:enabled a:created a:enabled kept:started a:started");

    const auto late = SceneManager::root().find("late");
    late->setActive(true);
    EXPECT_EQ(take(notes), "late:created late:enabled");
    late->setActive(false);
    visit.frame();
    EXPECT_EQ(take(notes), "late:disabled");

    visit.quit();
    EXPECT_EQ(
        take(notes),
        "kept:quit a:quit a:disabled a:destroyed late:destroyed kept:disabled kept:destroyed");
}

TEST(Lifetime, DestructionWaitsForTheEndOfTheFrameAndTakesLaterWorkWithIt) {
    std::string notes;
    auto visit =
        bareVisit([&](Object& scene) { scene.child("parent").child("a").add<Witness>(notes); });
    const Handle<Witness> witness = instanceOf<Witness>();
    witness->after(0.1f, [&] { notes += " call"; });
    visit["a"].moveTo({1, 1}, 0.1f).onComplete(camera(), [&] { notes += " own tween"; });
    camera().zoomTo(1, 0.1f).onComplete(witness, [&] { notes += " other tween"; });
    take(notes);

    visit["a"].destroy();
    visit["parent"].destroy();
    visit["parent"].destroy();
    EXPECT_TRUE(witness);
    visit.wait(1);
    EXPECT_EQ(notes, "a:disabled a:destroyed");
    EXPECT_FALSE(witness);
    EXPECT_FALSE(instanceOf<Witness>());
}

TEST(Lifetime, AMissingAssetOrAnEmptyHandleIsNamedAndTheAppPlaysOn) {
    auto visit = bareVisit([](Object& scene) {
        scene.child("a").sprite("nowhere/thing").add<AudioSource>().play("nowhere/tune");
    });
    bool wentOn = false;
    camera().after(0, [] { Handle<Sprite>()->flipX = true; });
    camera().after(0, [&] { wentOn = true; });
    visit.frame();
    EXPECT_TRUE(wentOn);
    for (const char* text : {"nowhere/thing", "nowhere/tune", "Handle<Nimbrook::Sprite>"}) {
        EXPECT_TRUE(visit.logged(text)) << text;
        visit.expectDefect(text);
    }
}

TEST(Space, ACanvasFollowsTheScreenAndSharesTheWorldsPositions) {
    for (const float fieldOfView : {0.f, 60.f}) {
        auto visit = bareVisit(
            [=](Object& scene) {
                camera().fieldOfView = fieldOfView;
                camera().object().at(3, 30).z = -35;
                scene.canvas("ui")
                    .child("corner")
                    .anchored(Anchor::topRight)
                    .at(-108, -54)
                    .sized(10, 10)
                    .touchable();
                scene.child("hand").sprite("prop/red-apple");
            },
            squareScreen);
        Object& hand = visit["hand"];
        hand.setPosition(visit["corner"].position());
        EXPECT_LT(
            glm::distance(camera().worldToScreen(hand.position()), {1024 - 76.8f, 768 - 38.4f}),
            0.1f);

        const Rect before = screenRect(hand);
        hand.setParent(visit["corner"]);
        EXPECT_LT(glm::distance(screenRect(hand).min, before.min) +
                      glm::distance(screenRect(hand).max, before.max),
                  0.1f);
        EXPECT_TRUE(visit.canTouch("corner"));
    }
}

}  // namespace
}  // namespace Nimbrook
