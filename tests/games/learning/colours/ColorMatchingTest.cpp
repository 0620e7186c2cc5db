// The colouring studio, played by finger: the journey, the picker, the first visit's lesson, a
// wrong paint, the whole picture, the report; then a second visit that skips the intro.
#include "app/SceneTable.h"
#include "core/AppManager.h"
#include "core/Scenes.h"
#include "games/learning/colours/ColorMatchingScene.h"
#include "games/support/LearningPlays.h"
#include "platform/device/Preferences.h"
#include "platform/render/Renderer.h"
#include "support/Reported.h"
#include "support/Visit.h"

namespace Nimbrook {
namespace {

using namespace ColourStudio;

// The hull first, since it is the lesson's region.
const std::vector<std::pair<std::string, std::string>> boat = {{"hull", "jar0"}, {"sea", "jar3"},
                                                               {"sail", "jar1"}, {"jib", "jar2"},
                                                               {"flag", "jar2"}, {"fish", "jar0"}};

// One Visit carries both passes, so what the first one stored, such as the lesson having been
// seen, is what the second one starts from.
TEST(ColorMatching, IsColouredFromTheJourneyAndTheLessonToTheEndAndAgain) {
    Visit visit({.child = Child::girl});
    visit.open(Scenes::COLOR_MATCHING);
    ColourStudio::play(visit);
    ASSERT_FALSE(HasFailure());
    visit.snap("end");
    // The next picture is stored once.
    EXPECT_EQ(
        prefs().getInt(fmt::format("colorMatchingactiveImage_player_{}", hub().getActiveProfile())),
        1);

    visit.tap("btnReplay");
    ASSERT_TRUE(visit.waitUntil([&] { return isChangingScene(); }, 3));
    ASSERT_TRUE(visit.arrivesAt(Scenes::COLOR_MATCHING));
    const auto events = sentEvents("Matching_Drawing");
    ASSERT_EQ(events.size(), 1u);
    const auto& event = events[0];
    EXPECT_EQ(event.keys(),
              "category userId deviceId sessionLength timestamp offlineSession isCompleted "
              "isStarted isReplayed gametype isDemoCompleted avatarGender correctAttempsCount "
              "wrongAttempts totalItemsCount homeButton exitApplication");
    EXPECT_EQ(event.text("category"), "Environment");
    EXPECT_EQ(event.text("gametype"), "MatchingDrawing");
    EXPECT_EQ(event.text("avatarGender"), "female");
    EXPECT_EQ(event.text("offlineSession"), "false");
    // The double tap on the last region was judged once.
    expectIntegers(event, {{"isCompleted", 1},
                           {"isStarted", 1},
                           {"isReplayed", 1},
                           {"isDemoCompleted", 0},
                           {"wrongAttempts", 1},
                           {"correctAttempsCount", 6},
                           {"totalItemsCount", 6},
                           {"homeButton", 0},
                           {"exitApplication", 0}});

    // Seen once: no lesson, and a tap in the first intro line cuts the intro short.
    pick(visit, "sheet1");
    ASSERT_TRUE(visit.hears("colours/intro1-girl", 5));
    ASSERT_TRUE(visit.canTouch(region("sea"), 2));
    // The sea's paint is noted before the tap because the tap that ends the intro must not colour
    // anything; the same value is expected afterwards.
    const Color sea = paintOf(visit, "sea");
    visit.forgetSounds();
    visit.tap(region("sea"));
    visit.wait(0.8f);
    EXPECT_FALSE(hub().paused);
    EXPECT_EQ(paintOf(visit, "sea"), sea);
    EXPECT_FALSE(visit.hears("colours/intro2-girl", 1));
    EXPECT_FALSE(visit.sees("hand"));
    // The hull takes its right paint here and is the one correct attempt in the report read after
    // leaving.
    paint(visit, "hull", "jar0");
    // The voice answers every fourth wrong stroke, the plain sound the others.
    visit.tap("jar1");
    for (int stroke = 1; stroke <= 4; ++stroke) {
        // Without forgetting, the plain sound of stroke 1 would still be found at stroke 4, where
        // it has to be absent.
        visit.forgetSounds();
        visit.tap(region("sea"));
        // Comparing with stroke == 4 tests both ways: strokes 1 to 3 must leave the voice silent,
        // and stroke 4 must bring it while the plain sound stays away.
        EXPECT_EQ(visit.hears("colours/wrong-girl", 0.5f), stroke == 4) << stroke;
        EXPECT_EQ(visit.hears("fx/wrong"), stroke != 4) << stroke;
        visit.wait(2.5f);
    }
    visit.back();
    visit.wait(1);
    // Entry 0 is the finished first pass and entry 1 the one just left. If leaving had sent
    // nothing, at() would throw instead of reading past the end.
    const auto left = sentEvents("Matching_Drawing").at(1);
    EXPECT_EQ(left.integer("isCompleted"), 0);
    EXPECT_EQ(left.integer("homeButton"), 1);
    EXPECT_EQ(left.integer("correctAttempsCount"), 1);
    // The four strokes of jar1 on the sea, whose own paint is jar3. The tap that cut the intro
    // short is not among them, and the first pass's one mistake is not carried over.
    EXPECT_EQ(left.integer("wrongAttempts"), 4);
    EXPECT_EQ(left.integer("totalItemsCount"), 6);
}

TEST(ColorMatching, EveryPictureFitsNarrowAndWideScreens) {
    for (const Vec2 size : {squareScreen, widestScreen}) {
        Visit visit({.size = size, .child = Child::boy});
        visit.open(Scenes::COLOR_MATCHING);
        pick(visit, "sheet1");
        ASSERT_TRUE(visit.hears("colours/intro1-boy", 5));
        ASSERT_TRUE(visit.sees("hand", 10));
        visit.wait(1);
        visit.snap(fmt::format("{}x{}", size.x, size.y));
        // The regions are painted in the order of the list, because the hand's lesson is still
        // open and waits for the hull.
        for (const auto& [name, jar] : boat) {
            ASSERT_TRUE(visit.canTouch(jar)) << jar;
            const Rect rect = screenRect(visit[jar]);
            EXPECT_LE(rect.max.y, size.y) << jar;
            if (name != "flag") {
                paint(visit, name, jar);
                continue;
            }
            // The small flag takes a tap that lands just above it.
            visit.tap(jar);
            visit.wait(0.2f);
            // The offset is in the flag's own coordinates and toWorld carries it over, so the tap
            // keeps its place relative to the flag however large the picture is drawn on this
            // screen.
            visit.tap(Spot::inWorld(visit[region(name)].toWorld({0, 50})));
            visit.wait(0.45f);
            // A region counts as painted right when its colour equals that of the same region in
            // the model picture.
            EXPECT_EQ(paintOf(visit, name), modelOf(visit, name));
        }
        EXPECT_TRUE(visit.reachesEndScreen(5)) << size.x;
    }
}

// The breeze on the picker's sheets turns them by a fraction of a degree: drawn at every slow step,
// a whole sheet was redrawn to move it by a tenth of a pixel.
TEST(ColorMatching, ThePickersSheetsSwayByStepsThatShow) {
    Visit visit({.child = Child::girl});
    visit.open(Scenes::COLOR_MATCHING);
    ASSERT_TRUE(visit.sees("sheet0", 10));
    std::vector<float> turns(4);
    const auto sheet = [&](std::size_t index) -> Object& {
        return visit[fmt::format("sheet{}", index)];
    };
    // The starting angles are read from the sheets themselves, so a sheet that already hangs at an
    // angle is not counted as a step on the first frame.
    for (std::size_t index = 0; index < turns.size(); ++index) turns[index] = sheet(index).rotation;
    // Two sheets, each there and back again.
    int steps = 0;
    // At 60 frames a second, 10.4 s make 624 frames. With four sheets looked at in each, there are
    // 2496 chances to count a step.
    for (int frame = 0; frame < 10.4f * 60; ++frame) {
        visit.frame();
        for (std::size_t index = 0; index < turns.size(); ++index) {
            // The comparison adds 1 when the angle differs from the frame before and 0 when it
            // does not. Exact equality is meant: a sheet left alone keeps the very same value.
            steps += sheet(index).rotation != turns[index];
            turns[index] = sheet(index).rotation;
        }
    }
    // The lower bound is needed as much as the upper one, which sheets that never moved would also
    // satisfy.
    EXPECT_GT(steps, 12) << "they sway";
    EXPECT_LT(steps, 80) << "only by steps of half a pixel or more";
}

TEST(ColorMatching, QueuesItsSessionWhenTheAppQuitsMidPicture) {
    Visit visit({.child = Child::boy});
    visit.open(Scenes::COLOR_MATCHING);
    pick(visit, "sheet0");
    ASSERT_TRUE(visit.hears("colours/intro1-boy", 5));
    visit.wait(1);
    visit.quit();
    // A session cut off by quitting is looked for in the queue kept in the visit's own data
    // folder, not among the sent events, and it marks itself as offline.
    const auto records = queuedRecords("Matching_Drawing", visit.data().path());
    ASSERT_EQ(records.size(), 1u);
    // The queued record holds the same fields as the sent event but in another order, and its last
    // key is spelled IsStarted with a capital, which the lookup below has to match.
    EXPECT_EQ(records[0].keys(),
              "category timestamp sessionLength offlineSession userId deviceId homeButton "
              "exitApplication isReplayed isDemoCompleted gametype isCompleted "
              "correctAttempsCount wrongAttempts totalItemsCount avatarGender IsStarted");
    EXPECT_TRUE(records[0].boolean("offlineSession"));
    EXPECT_EQ(records[0].integer("exitApplication"), 1);
    EXPECT_EQ(records[0].integer("isCompleted"), 0);
    EXPECT_EQ(records[0].integer("totalItemsCount"), 6);
    EXPECT_EQ(records[0].integer("IsStarted"), 1);
    EXPECT_EQ(records[0].text("gametype"), "MatchingDrawing");
}

TEST(ColorMatching, TheButterflyGardenOpensItsPickerAndNamesThePicture) {
    const auto garden = [](Object& scene) { buildColouringStudio(scene, true); };
    // The visit is given its own builder for the butterfly scene: the same studio, built with its
    // second argument true.
    Visit visit({.child = Child::boy, .scenes = {{Scenes::COLOR_MATCHING_BUTTERFLY, garden}}});
    visit.open(Scenes::COLOR_MATCHING_BUTTERFLY);
    pick(visit, "sheet2");
    // The line heard after the choice is the picture's own, about the balloon, and the second
    // intro line follows it.
    EXPECT_TRUE(visit.hears("colours/about-balloon", 5));
    EXPECT_TRUE(visit.hears("colours/intro2-boy", 6));
    visit.wait(1);
    // From here on the layout of this form of the studio is pinned by exact values, so moving or
    // resizing the painting, the model or the jars means changing these numbers too.
    EXPECT_EQ(visit["painting"].scale, Vec2(1.4f));
    EXPECT_EQ(visit["model"].scale, Vec2(0.5f));
    EXPECT_EQ(visit["painting"].localPosition, Vec2(1170, -523));
    EXPECT_EQ(visit["jar0"].size, Vec2(167, 350));
    EXPECT_EQ(visit["jar0"].localPosition.y, -75);
}

}  // namespace
}  // namespace Nimbrook
