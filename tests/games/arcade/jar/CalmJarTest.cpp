// The calm jar, played by finger and by tilting: the lessons, the lid, the calm voice, the report.
#include "core/AppManager.h"
#include "core/Scenes.h"
#include "core/sound/MuteController.h"
#include "games/arcade/jar/JarParts.h"
#include "games/support/ArcadePlays.h"
#include "games/support/OnScreen.h"
#include "platform/device/Device.h"
#include "platform/physics/Collider.h"
#include "support/Reported.h"
#include "support/Visit.h"

namespace Nimbrook {
namespace {

// Averages the horizontal place of everything under "contents". Because it is a mean and not a
// sum, it can be compared before and after a tilt whatever the number of pieces. An empty jar
// gives 0 instead of a division by zero.
float middleOfContents(Visit& visit) {
    float sum = 0;
    const auto all = visit["contents"].children();
    for (const auto& each : all) sum += each->position().x;
    return all.empty() ? 0 : sum / static_cast<float>(all.size());
}

// The room reaches every edge: a wide screen shows the shelves beside the window with things on
// them, clear of the buttons; a narrow one has no room for them.
TEST(CalmJar, TheShelvesBesideTheWindowHoldThingsWhereAWideScreenShowsThem) {
    // The top shelf stands under the header's buttons: it stays bare.
    for (const auto& [size, things] : {std::pair{widestScreen, 4}, std::pair{squareScreen, 0}}) {
        // Each size gets a visit of its own, since the layout is judged from the moment the scene
        // opens on that screen.
        Visit visit({.size = size, .child = Child::girl});
        visit.open(Scenes::MASON_JAR);
        std::vector<Rect> shown;
        for (const auto& child : SceneManager::root().children()) {
            // The things on the shelves share one name, so they are gathered by walking the root's
            // children. Those switched off are left out, as a narrow screen may hold them without
            // showing them.
            if (child->name == "shelf-thing" && child->isActive()) {
                shown.push_back(screenRect(*child));
            }
        }
        // On the square screen this count is the whole check: with nothing shown, the loop below
        // has nothing to look at and passes.
        ASSERT_EQ(static_cast<int>(shown.size()), things) << size.x;
        for (const Rect& thing : shown) {
            EXPECT_TRUE(thing.min.x >= 0 && thing.max.x <= size.x) << size.x;
            EXPECT_TRUE(clearOfTheHeader(thing, size)) << size.x;
            for (const char* button :
                 {"btnWater", "btnStars", "btnMarbles", "btnGold", "btnPurple", "btnLid"}) {
                const Rect other = screenRect(visit[button]);
                // Two rectangles overlap only when their spans cross on both axes. The comparisons
                // are strict, so touching edges are allowed: a thing that ends at x = 20 beside a
                // button that starts at 20 gives 20 > 20, which is false.
                EXPECT_FALSE(thing.max.x > other.min.x && thing.min.x < other.max.x &&
                             thing.max.y > other.min.y && thing.min.y < other.max.y)
                    << button;
            }
        }
        visit.snap(fmt::format("{}x{}", size.x, size.y));
    }
}

TEST(CalmJar, IsTaughtThroughWaterStarsGlitterAndTheLidThenTiltedAndOpened) {
    Visit visit({.child = Child::girl});
    visit.open(Scenes::MASON_JAR);
    learnTheCalmJar(visit);
    // A fatal check inside a helper returns from the helper only. Asking here stops the test, so
    // the steps below do not run on a jar whose lessons were never finished.
    ASSERT_FALSE(HasFailure());
    LiquidObjectCreator& pouring = pouringOf(visit);
    // Taken with the lid already on, so that an equal count after the next pour shows that not one
    // drop was added.
    const int drops = pouring.GetLiquidCount();
    pour(visit, 0.5f, {3.6f, 2.2f});
    EXPECT_EQ(pouring.GetLiquidCount(), drops) << "nothing pours while the lid is on";
    EXPECT_FALSE(visit["jar"].get<LiquidCoverTrigger>()->isOpen) << "a press beside the jar";

    // Turned on its side, all slides to the right.
    const float before = middleOfContents(visit);
    // The wait gives the contents time to slide. Their middle must move by more than half a unit,
    // so a little jostling does not pass for a tilt.
    device().setAcceleration(Vec2(1, 0));
    visit.wait(1.5f);
    EXPECT_GT(middleOfContents(visit), before + 0.5f);
    visit.snap("tilted");
    // Upright again before the calm voice and the hint to turn the device are judged; the hint has
    // eight seconds to go away.
    device().setAcceleration(Vec2(0, -1));
    EXPECT_TRUE(visit.hears("jar/calm-1-girl", 10)) << "a calm line while it is closed";
    EXPECT_TRUE(visit.waitUntil([&] { return !visit.sees("turn-device"); }, 8));

    // Pressing the jar itself takes the lid off, where the press beside it did not. The lid must
    // have reached its raised place within half a second, and the marbles can be chosen again.
    visit.tap("jar");
    visit.wait(0.5f);
    EXPECT_NEAR(visit["lid"].localPosition.y, 5.5f, 1e-3f);
    EXPECT_TRUE(visit.canTouch("btnMarbles"));
    visit.tap("btnMarbles");
    pour(visit, 1);
    EXPECT_GT(pouring.GetMarbelsCount(), 0);

    visit.back();
    visit.wait(1);
    const auto event = sentEvents("Mason_Jar_Game").at(0);
    // The keys are compared as one string, so a key added, dropped, renamed or moved fails here.
    EXPECT_EQ(event.keys(),
              "userId deviceId sessionLength timestamp gameName category offlineSession "
              "homeButton exitApplication isCompleted isStarted isReplayed gameExit avatarGender "
              "wrongAttempts totalItemsCount AddsWater AddsPurpleGlitter AddsGoldGlitter "
              "AddsStars AddsRocks PutsLid RemovesLid LengthShake");
    EXPECT_EQ(event.text("gameName"), "Mason_Jar");
    EXPECT_EQ(event.text("category"), "Sharing");
    EXPECT_EQ(event.text("AddsWater"), "True");
    EXPECT_EQ(event.text("AddsRocks"), "True");
    EXPECT_EQ(event.text("AddsGoldGlitter"), "False");
    // One closing and one opening are counted for the whole visit; the press beside the jar adds
    // nothing to RemovesLid.
    expectIntegers(event, {{"isStarted", 1},
                           {"gameExit", 1},
                           {"PutsLid", 1},
                           {"RemovesLid", 1},
                           {"totalItemsCount", 6}});
    EXPECT_GT(event.number("LengthShake"), 3);
}

// As when the accelerometer stops answering in the middle of a tilt: the jar stands up again,
// instead of staying tilted for ever, and still pours; back leads home.
TEST(CalmJar, AnAccelerometerThatGoesLeavesTheJarStandingAndPouring) {
    Visit visit({.child = Child::girl});
    visit.open(Scenes::MASON_JAR);
    auto& pouring = pouringOf(visit);
    device().setAcceleration(Vec2(1, 0));
    pour(visit, 2);
    visit.wait(1);
    // Shows that the tilt has reached the physics. Without it, the upright gravity expected below
    // could simply be one that never changed.
    EXPECT_GT(Physics::gravity().x, 0);
    const int poured = pouring.GetLiquidCount();

    // No value at all means no reading, which is different from a reading of zero.
    device().setAcceleration(std::nullopt);
    visit.wait(0.5f);
    EXPECT_EQ(Physics::gravity(), Vec2(0, -9.81f));
    pour(visit, 1);
    EXPECT_GT(pouring.GetLiquidCount(), poured);
    visit.back();
    // Fatal, because the second step back only makes sense from the games screen.
    ASSERT_TRUE(visit.arrivesAt(Scenes::GAMES_NAVIGATOR_SCREEN));
    visit.back();
    EXPECT_TRUE(visit.arrivesAt(Scenes::HOME_SCREEN));
}

TEST(CalmJar, ATooEmptyJarWillNotCloseAndTheSwitchesHoldWhenTheirHandlersRunUnchanged) {
    Visit visit({.child = Child::boy});
    visit.open(Scenes::MASON_JAR);
    // The mark is set with the jar open and the scene is then opened again, so that the second
    // opening starts as a return visit. Seven seconds without the hand confirm it.
    hub().setTutorialSeen(true);
    visit.open(Scenes::MASON_JAR);
    visit.wait(1);
    EXPECT_FALSE(visit.sees("hand", 7)) << "seen before";
    // The button stays open to touch even though the jar is too empty. The refusal comes as an
    // answer to the tap: the alert sounds and coverOnCount stays false.
    ASSERT_TRUE(visit["btnLid"].get<Button>()->isInteractable());
    visit.forgetSounds();
    visit.tap("btnLid");
    EXPECT_TRUE(visit.hears("jar/jar-alert"));
    EXPECT_FALSE(visit["jar"].get<LiquidCoverTrigger>()->coverOnCount);

    // The settings call both handlers as they open, with nothing changed.
    const auto sounds = MuteController::Instance();
    ASSERT_TRUE(sounds);
    // Checked before the handlers run too, so that the same check afterwards proves that they left
    // the tune alone.
    EXPECT_TRUE(sounds->audioSource->isPlaying());
    sounds->OnMusicChangeState();
    sounds->onSfxSwitched();
    visit.wait(0.2f);
    EXPECT_TRUE(sounds->audioSource->isPlaying()) << "the tune goes on";
    visit.forgetSounds();
    pour(visit, 0.3f);
    EXPECT_TRUE(visit.hears("jar/jar-pour")) << "and the effects too";
}

}  // namespace
}  // namespace Nimbrook
