/*
 * Builds small scenes, lets frames pass and compares what happened with what is expected, to pin
 * down when components wake, run and end, and where objects appear on the screen. The lifetime
 * tests mostly read one string: components append a word for what happens to them, and the test
 * empties it between steps, so each comparison covers just the latest step. Time moves when the
 * test asks for a frame or a wait, which makes the order of those calls part of what is tested.
 */
#include "platform/Witness.h"
#include "platform/render/Bitmap.h"

namespace Nimbrook {
namespace {

TEST(Lifetime, AScenesComponentsWakeInOrderBeforeAnyStartsAndEndInOrderAtQuit) {
    std::string notes;
    auto visit = bareVisit([&](Object& scene) {
        scene.child("kept").keepAcrossScenes().add<Witness>(notes);
        scene.child("a").add<Witness>(notes);
        // The witness is added while its object is still active, yet it leaves no note below:
        // waking waits until the scene has been built, and by then the object is inactive.
        Object& late = scene.child("late");
        late.add<Witness>(notes);
        late.inactive();
    });
    EXPECT_EQ(take(notes), "kept:created kept:enabled a:created a:enabled kept:started a:started");

    const auto late = SceneManager::root().find("late");
    late->setActive(true);
    EXPECT_EQ(take(notes), "late:created late:enabled");
    // Switched off again before a frame has passed, so the frame brings no "late:started".
    late->setActive(false);
    visit.frame();
    EXPECT_EQ(take(notes), "late:disabled");

    // The inactive object was created earlier, so it is destroyed, but it gets neither a quit nor
    // a second disabled note. The kept object is told of the quit first and goes last.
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
    // Three pieces of work tied to the witness or its object in different ways: a call of its own,
    // a tween that moves its object, and a camera tween whose callback names it as owner. All
    // would be due within the wait of 1 second.
    witness->after(0.1f, [&] { notes += " call"; });
    visit["a"].moveTo({1, 1}, 0.1f).onComplete(camera(), [&] { notes += " own tween"; });
    camera().zoomTo(1, 0.1f).onComplete(witness, [&] { notes += " other tween"; });
    take(notes);

    visit["a"].destroy();
    // The parent takes the child along, and asking again for what is already going adds no second
    // pair of notes.
    visit["parent"].destroy();
    visit["parent"].destroy();
    EXPECT_TRUE(witness);
    visit.wait(1);
    EXPECT_EQ(notes, "a:disabled a:destroyed");
    EXPECT_FALSE(witness);
    EXPECT_FALSE(instanceOf<Witness>());
}

TEST(Lifetime, ACopyWakesWithinTheCallAndStartsOnlyWhileActive) {
    std::string notes;
    auto visit = bareVisit([](Object& scene) { scene.child("shelf"); });
    const Template jar = [&](Object& jar) { jar.child("lid").add<Witness>(notes); };

    visit["shelf"].instantiate("jar", jar);
    EXPECT_EQ(take(notes), "lid:created lid:enabled");
    Object& shut = visit["shelf"].instantiate("shut", jar);
    // Both copies hold a "lid", so their notes look alike. The single "lid:started" below comes
    // from the first jar; this one is disabled before its first frame and starts after it is
    // active again.
    shut.setActive(false);
    visit.frame();
    EXPECT_EQ(take(notes), "lid:created lid:enabled lid:disabled lid:started");
    visit.wait(1);
    shut.setActive(true);
    EXPECT_EQ(take(notes), "lid:enabled");
    visit.frame();
    EXPECT_EQ(take(notes), "lid:started");
}

TEST(Lifetime, SearchesGoDepthFirstAndSelfFirst) {
    std::string notes;
    auto visit = bareVisit([&](Object& scene) {
        Object& a = scene.child("a");
        a.add<Witness>(notes);
        a.child("b").child("x").add<Witness>(notes);
        a.child("x").add<Witness>(notes);
    });
    Object& a = visit["a"];
    // "a/x" is the nearer match, but "b" was added before it and its branch is searched to the
    // bottom first.
    EXPECT_EQ(a.find("x")->path(), "a/b/x");
    EXPECT_EQ(&a.getInChildren<Witness>()->object(), &a);
    std::string order;
    for (const auto& found : a.getAllInChildren<Witness>()) order += found->object().path() + " ";
    EXPECT_EQ(order, "a a/b/x a/x ");
}

// Notes the steps of a frame in the order in which they come.
class Steps : public Component {
public:
    std::string notes;
    bool armed = false;

    void OnFixedUpdate() override { note("fixed"); }
    void OnUpdate() override {
        note("update");
        // Arms one frame only: the flag is cleared as it is read. The routine runs at once up to
        // its first wait, so its note comes before that of the call, although the call was
        // requested earlier.
        if (!std::exchange(armed, false)) return;
        after(0, [this] { note("call"); });
        startRoutine(waits());
        object().moveTo({1, 0}, 0).onComplete(*this, [this] { note("tween"); });
    }
    void OnLateUpdate() override { note("late"); }

private:
    Routine waits() {
        note("routine");
        co_await nextFrame();
        note("routine");
        co_await endOfFrame();
        note("end");
    }
    void note(const char* step) { notes += (notes.empty() ? "" : " ") + std::string(step); }
};

TEST(Lifetime, AFrameRunsItsStepsInOrder) {
    auto visit = bareVisit([](Object& scene) { scene.child("steps").add<Steps>(); });
    Steps& steps = *instanceOf<Steps>();
    visit.wait(1);
    steps.notes.clear();
    const auto frame = [&] {
        visit.frame();
        auto notes = std::exchange(steps.notes, {});
        // A frame may or may not contain a fixed step, so a leading one is cut off to make the
        // rest comparable.
        return notes.starts_with("fixed ") ? notes.substr(6) : notes;
    };
    steps.armed = true;
    EXPECT_EQ(frame(), "update routine call tween late");
    EXPECT_EQ(frame(), "update routine late end");

    visit.wait(1);
    steps.notes.clear();
    visit.wait(0.5f);
    // Of the words noted, only "fixed" contains an "f", so counting that letter counts the fixed
    // steps.
    const auto fixedSteps = std::ranges::count(steps.notes, 'f');
    EXPECT_NEAR(fixedSteps, 0.5f / Time::fixedStep, 1);
}

TEST(Lifetime, AMissingAssetOrAnEmptyHandleIsNamedAndTheAppPlaysOn) {
    auto visit = bareVisit([](Object& scene) {
        scene.child("a").sprite("nowhere/thing").add<AudioSource>().play("nowhere/tune");
    });
    bool wentOn = false;
    // Writes through an empty handle. The other call must still run within the same frame.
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
        // The expected point implies a canvas unit of 768 / 1080 = 0.711 pixels: 108 units in from
        // the right are 76.8 pixels, 54 down from the top are 38.4.
        EXPECT_LT(
            glm::distance(camera().worldToScreen(hand.position()), {1024 - 76.8f, 768 - 38.4f}),
            0.1f);

        const Rect before = screenRect(hand);
        // The new parent lives on the canvas, yet both corners of the picture must stay put, which
        // covers size as well as place.
        hand.setParent(visit["corner"]);
        EXPECT_LT(glm::distance(screenRect(hand).min, before.min) +
                      glm::distance(screenRect(hand).max, before.max),
                  0.1f);
        EXPECT_TRUE(visit.canTouch("corner"));
    }
}

TEST(Space, AWindowBeyondTheLandscapesGetsBarsAndTheCameraKeepsItsHeight) {
    // The first two shapes fill their window. 2560x720 is too wide and is cut to 1584 / 720 = 2.2;
    // 1000x1000 is too tall and is cut to 4:3.
    const std::pair<Vec2, Vec2> windowsAndScreens[] = {{wideScreen, wideScreen},
                                                       {squareScreen, squareScreen},
                                                       {{2560, 720}, {1584, 720}},
                                                       {{1000, 1000}, {1000, 750}}};
    for (const auto& [window, screen] : windowsAndScreens) {
        auto visit = bareVisit([](Object&) {}, window);
        EXPECT_EQ(Screen::size(), screen) << window.x << "x" << window.y;
        EXPECT_NEAR(camera().visibleRect().size().y, 10, 1e-4f);
        EXPECT_EQ(Screen::capture().width, screen.x);
    }
}

}  // namespace
}  // namespace Nimbrook
