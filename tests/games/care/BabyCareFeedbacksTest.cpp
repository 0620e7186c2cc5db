// The baby's answers that remember between runs: a sound in the girl's form, kept for once, silent
// through a lesson, never started over itself and faded in; and a colour that turns back and forth.
#include "core/AppManager.h"
#include "games/care/babycare/BabyCareFeedbacks.h"
#include "games/care/babycare/BabyCareTutorial.h"
#include "platform/Runtime.h"
#include "support/Visit.h"

namespace Nimbrook {
namespace {

using namespace BabyCare;

void soundScene(Object& scene) {
    scene.child("tutorial").add<BabyTutorialController>(BabyTutorialController::Setup{});
    const auto add = [&scene](const char* name, FeedbackSound::Setup setup) {
        auto& thing = scene.child(name);
        thing.add<AudioSource>();
        thing.add<FeedbackSound>(std::move(setup));
    };
    add("gendered", {.clip = "babycare/cry", .femaleClip = "babycare/giggle"});
    add("plain", {.clip = "babycare/cry"});
    add("once", {.clip = "babycare/pat", .isOneTime = true});
    add("taught", {.clip = "babycare/pat", .canStopByTutorial = true});
    add("looping", {.clip = "babycare/baby-loop", .loop = true});
    add("faded", {.fadeDown = 0.4f, .fadeUp = 0.4f, .clip = "babycare/baby-loop", .loop = true});
}

TEST(BabyCareFeedbacks, ASoundTakesTheGirlsFormPlaysOnceWhenKeptAndIsSilentThroughALesson) {
    Visit visit({.child = Child::girl, .scenes = {{"Test", soundScene}}});
    visit.open("Test");
    const auto run = [&](const char* name) {
        visit[name].get<FeedbackSound>()->RunFeedback();
        visit.wait(0.1f);
        return visit[name].get<AudioSource>();
    };
    EXPECT_EQ(run("gendered")->clip, AudioClip("babycare/giggle"));
    EXPECT_EQ(run("plain")->clip, AudioClip("babycare/cry"));

    EXPECT_TRUE(run("once")->isPlaying());
    visit["once"].get<AudioSource>()->stop();
    EXPECT_FALSE(run("once")->isPlaying()) << "kept for once a visit";

    EXPECT_FALSE(run("taught")->isPlaying()) << "a first visit is a lesson";

    // Run again while it plays, a loop goes on where it was.
    const auto looping = run("looping");
    visit.wait(1);
    const float at = looping->time();
    run("looping");
    EXPECT_GT(looping->time(), at);

    // The new clip comes in rising to full volume.
    const auto faded = visit["faded"].get<AudioSource>();
    faded->clip = "babycare/cry";
    faded->volume = 0.2f;
    faded->play();
    run("faded");
    EXPECT_EQ(faded->clip, AudioClip("babycare/baby-loop"));
    EXPECT_LT(faded->volume, 0.8f);
    visit.wait(0.5f);
    EXPECT_FLOAT_EQ(faded->volume, 1);

    // The lesson is over on the next visit, and the sound is heard.
    visit.wait(7);
    ASSERT_TRUE(hub().getTutorialSeen());
    visit.open("Test");
    EXPECT_TRUE(run("taught")->isPlaying());
}

TEST(BabyCareFeedbacks, ColourTogglesTurnBackFromWhereTheyStandAndLeaveEachOtherBe) {
    const Color red = Color::rgb(0xFF0000), blue = Color::rgb(0x0000FF);
    Visit visit = bareVisit([&](Object& scene) {
        for (const char* name : {"first", "second"}) {
            scene.child(name)
                .sprite("babycare/rug")
                .add<ColorToggle>(
                    {.duration = 1, .ease = Ease::Linear, .color1 = red, .color2 = blue});
        }
    });
    const auto toggle = [&](const char* name) { visit[name].get<ColorToggle>()->RunFeedback(); };
    const auto colour = [&](const char* name) { return visit[name].get<Sprite>()->color; };
    toggle("first");
    toggle("second");
    visit.wait(1.1f);
    EXPECT_EQ(colour("first"), blue);

    // Halfway back to red, the first turns to blue again; the second goes on to red.
    toggle("first");
    toggle("second");
    visit.wait(0.5f);
    const Color halfway = colour("first");
    EXPECT_GT(halfway.r, 0.3f);
    toggle("first");
    visit.wait(0.05f);
    EXPECT_LT(colour("first").r, halfway.r);
    visit.wait(1);
    EXPECT_EQ(colour("first"), blue);
    EXPECT_EQ(colour("second"), red);
}

TEST(BabyCareFeedbacks, ASoundToggleStartsAndStopsAndAStopLeavesTheSourceMuted) {
    const auto rattle = [](Object& scene) {
        auto& rattle = scene.child("rattle");
        rattle.add<AudioSource>({.clip = "babycare/pat"});
        rattle.add<SoundToggle>({.clip = "babycare/rattle"});
        rattle.add<SoundStop>(SoundStop::Setup{});
    };
    Visit visit({.child = Child::girl, .scenes = {{"Test", rattle}}});
    visit.open("Test");
    const auto source = visit["rattle"].get<AudioSource>();
    visit["rattle"].get<SoundToggle>()->RunFeedback();
    visit.wait(0.1f);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->clip, AudioClip("babycare/rattle"));
    EXPECT_TRUE(source->loop);
    visit["rattle"].get<SoundToggle>()->RunFeedback();
    visit.wait(0.1f);
    EXPECT_FALSE(source->isPlaying());

    visit["rattle"].get<SoundToggle>()->RunFeedback();
    visit.wait(0.1f);
    visit["rattle"].get<SoundStop>()->RunFeedback();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(source->mute);
}

}  // namespace
}  // namespace Nimbrook
