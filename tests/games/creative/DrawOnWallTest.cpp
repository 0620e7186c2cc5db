// The wall in the yard: the intro, three lit steps on a first visit, paint and prints, the rain
// that washes it twice a visit, and painting again at once.
#include "app/SceneTable.h"
#include "core/AppManager.h"
#include "core/Scenes.h"
#include "games/creative/decoration/DrawOnWallAnalyticsTracker.h"
#include "games/creative/decoration/Wall.h"
#include "games/support/CreativePlays.h"
#include "games/support/OnScreen.h"
#include "games/support/Residents.h"
#include "platform/render/Line.h"
#include "support/Reported.h"

namespace Nimbrook {
namespace {

using Decoration::DecorationTable;
using Decoration::LineCreator;
using Decoration::RainController;

DecorationTable& table() {
    return *DecorationTable::find();
}

RainController& rain() {
    return *SceneManager::root().getInChildren<RainController>(Search::includeInactive);
}

std::vector<Handle<Line>> drawn(Visit& visit) {
    std::vector<Handle<Line>> lines;
    for (const auto& line : visit["line-creator"].get<LineCreator>()->drawings()) {
        if (line->pointCount() >= 5) lines.push_back(line);
    }
    return lines;
}

// A zigzag across the wall, from the left.
void scribble(Visit& visit, Vec2 from) {
    visit.down(Spot::inWorld(from));
    for (int step = 1; step <= 6; ++step)
        visit.slide(Spot::inWorld(from + Vec2(0.6f * step, step % 2 ? -0.5f : 0.5f)), 0.08f);
    visit.up();
    visit.wait(0.1f);
}

void openTheWall(Visit& visit) {
    visit.open(Scenes::DECORATION_DRAW_ON_WALL_GAME);
    ASSERT_TRUE(visit.waitUntil([] { return DecorationTable::find() != nullptr; }, 5));
}

const Color green = Color::rgb(0x59C260);

TEST(DrawOnWall, IsTaughtThenPaintedStampedWashedByTheRainAndPaintedAgain) {
    Visit visit({.child = Child::girl});
    openTheWall(visit);
    learnTheWall(visit);
    ASSERT_FALSE(HasFailure());
    scribble(visit, {-2.5f, 2});
    ASSERT_EQ(drawn(visit).size(), 1u);
    EXPECT_FLOAT_EQ(drawn(visit)[0]->width(), 0.3f);
    // The widest brush, and a new bucket: the next stroke takes both.
    visit.tap("item3");
    visit.tap("bucket3");
    visit.wait(0.3f);
    scribble(visit, {-2.5f, -1.5f});
    ASSERT_EQ(drawn(visit).size(), 2u);
    EXPECT_FLOAT_EQ(drawn(visit)[1]->width(), 1.9f);
    EXPECT_EQ(drawn(visit)[1]->ink(), green);
    // A tap, then a stroke: each its own line, and the stroke starts where the finger went down.
    visit.down(Spot::inWorld({3, 2.5f}));
    visit.up();
    scribble(visit, {0, -2});
    ASSERT_EQ(drawn(visit).size(), 3u);
    const Line& stroke = *drawn(visit)[2];
    EXPECT_LT(glm::distance(stroke.object().toWorld(stroke.points().front()), Vec2(0, -2)), 0.1f);
    visit.snap("painted");
    // Erase takes the newest stroke back, and the next stroke draws at once.
    visit.tap("btnErase");
    visit.wait(0.7f);
    EXPECT_EQ(drawn(visit).size(), 2u);
    scribble(visit, {0, -2});
    ASSERT_EQ(drawn(visit).size(), 3u);

    // The rain comes with the finger on the wall, and washes the stroke it holds.
    visit.down(Spot::inWorld({1, 0}));
    ASSERT_TRUE(visit.waitUntil([] { return rain().isRaining(); }, 48));
    EXPECT_TRUE(visit.hears("yard/thunder", 1));
    EXPECT_TRUE(visit.sees("paperFaded", 1));
    visit.wait(1.5f);
    visit.snap("raining");
    ASSERT_TRUE(visit.waitUntil([&] { return drawn(visit).empty(); }, 3));
    visit.slide(Spot::inWorld({2, 1}), 0.2f);
    visit.up();
    EXPECT_TRUE(wallPrints().getPrints().empty());
    EXPECT_TRUE(visit.hears("wall/after-rain-girl", 3));
    ASSERT_TRUE(visit.waitUntil([] { return table().isRainedBefore; }, 8));
    EXPECT_EQ(wallTracker().totalWaterfalls, 1);
    visit.snap("washed");

    // The first stroke after the rain draws.
    scribble(visit, {-2, 1});
    EXPECT_EQ(drawn(visit).size(), 1u);
    EXPECT_FALSE(table().isRainedBefore);
    visit.tap("btnHandPrints");
    visit.wait(0.5f);
    visit.tap(Spot::inWorld({2, -1}));

    visit.back();
    ASSERT_TRUE(visit.waitUntil([] { return isChangingScene(); }, 3));
    const auto events = sentEvents("Drawing_Wall");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].keys(),
              "userId deviceId sessionLength timestamp offlineSession category isCompleted "
              "isStarted isReplayed isDemoCompleted avatarGender gameExit exitApplication "
              "brushUse handUse brushUseAfterWater handUseAfterWater actionAfterWater "
              "totalWaterfalls handUseCount brushUseCount colorUseCount homeButton");
    EXPECT_EQ(events[0].text("category"), "Feelings");
    EXPECT_EQ(events[0].text("actionAfterWater"), "Brush");
    EXPECT_EQ(events[0].text("avatarGender"), "female");
    EXPECT_EQ(events[0].text("offlineSession"), "false");
    expectIntegers(events[0], {{"colorUseCount", 3},
                               {"handUseCount", 3},
                               {"handUse", 1},
                               {"handUseAfterWater", 0},
                               {"brushUseAfterWater", 1},
                               {"totalWaterfalls", 1},
                               {"isDemoCompleted", 1},
                               {"isStarted", 1},
                               {"gameExit", 1},
                               {"homeButton", 1}});
    EXPECT_GE(events[0].integer("brushUseCount"), 6);
}

// The lesson ends with the press on the brushes: the rain is timed from there, as on a later visit
// from the start of play, and not from the end of the drawing hand and the your-turn line.
TEST(DrawOnWall, OnAFirstVisitTheRainIsTimedFromThePressThatEndsTheLesson) {
    Visit visit({.child = Child::girl, .seed = 3});
    openTheWall(visit);
    learnTheWall(visit);
    ASSERT_FALSE(HasFailure());
    // From a second after the press on the brushes.
    float clock = 1;
    const auto waitFor = [&](bool raining, float until) {
        for (; clock < until; clock += Remote::frameSeconds) {
            if (rain().isRaining() == raining) return true;
            visit.frame();
        }
        return rain().isRaining() == raining;
    };
    EXPECT_FALSE(waitFor(true, 36.9f));
    ASSERT_TRUE(waitFor(true, 46.1f));
    const float first = clock;
    ASSERT_TRUE(waitFor(false, first + 10));
    ASSERT_TRUE(waitFor(true, first + 131));
    EXPECT_NEAR(clock - first, 130, 0.05f);
}

TEST(DrawOnWall, AReturningChildPaintsAtOnceAndTheRainComesTwiceAMinuteApart) {
    Visit visit({.size = squareScreen, .child = Child::boy, .offline = true});
    openTheWall(visit);
    hub().setTutorialSeen(true);
    openTheWall(visit);
    EXPECT_TRUE(visit.hears("wall/intro", 2));
    ASSERT_TRUE(visit.waitUntil([] { return !hub().paused; }, 8));
    EXPECT_FALSE(visit.hears("wall/welcome-boy")) << "no welcome after the intro";

    // The prints are open and the first one marked, but nothing is armed.
    EXPECT_TRUE(visit.sees("handsPrintsContainer"));
    EXPECT_TRUE(visit.sees("handsPrintsContainer/item0/ring"));
    visit.tap(Spot::inWorld({0, 1}));
    EXPECT_TRUE(wallPrints().getPrints().empty());
    visit.tap("item3");
    for (const Vec2 at : {Vec2(-2, 1), Vec2(0, 2), Vec2(2, -1)}) visit.tap(Spot::inWorld(at));
    EXPECT_EQ(wallPrints().getPrints().size(), 3u);
    visit.snap("4x3");

    // No rain for 36 s after play begins; then one within ten seconds.
    EXPECT_FALSE(visit.waitUntil([] { return rain().isRaining(); }, 36));
    ASSERT_TRUE(visit.waitUntil([] { return rain().isRaining(); }, 10.5f));
    ASSERT_TRUE(visit.waitUntil([] { return table().isRainedBefore; }, 10));
    EXPECT_TRUE(wallPrints().getPrints().empty());
    // A print after the rain counts as the first thing done, and leaves the rain marked.
    visit.tap(Spot::inWorld({1, 0}));
    EXPECT_EQ(wallTracker().actionAfterWater, "Hand");
    EXPECT_TRUE(table().isRainedBefore);

    // The second rain, 130 s after the first, has its own thunder.
    EXPECT_FALSE(visit.waitUntil([] { return rain().isRaining(); }, 118));
    visit.forgetSounds();
    ASSERT_TRUE(visit.waitUntil([] { return rain().isRaining(); }, 4));
    EXPECT_TRUE(visit.hears("yard/thunder", 1));
    ASSERT_TRUE(visit.waitUntil([] { return table().isRainedBefore; }, 10));
    EXPECT_TRUE(wallPrints().getPrints().empty());

    // Back after a rain is what was done after it.
    visit.back();
    ASSERT_TRUE(visit.waitUntil([] { return isChangingScene(); }, 3));
    const auto records = queuedRecords("Drawing_Wall");
    ASSERT_FALSE(records.empty());
    const auto& record = records.back();
    EXPECT_EQ(record.keys(),
              "sessionLength offlineSession userId deviceId category homeButton exitApplication "
              "isReplayed isDemoCompleted isCompleted gameExit isStarted handUseCount "
              "brushUseCount colorUseCount timeStamp gameType screenName isStartedInt brushUse "
              "handUse brushUseAfterWater handUseAfterWater actionAfterWater totalWaterfalls "
              "avatarGender");
    EXPECT_EQ(record.text("actionAfterWater"), "HomeButton");
    EXPECT_EQ(record.text("gameType"), "");
    expectIntegers(record, {{"totalWaterfalls", 2},
                            {"handUseCount", 4},
                            {"handUseAfterWater", 1},
                            {"colorUseCount", 1},
                            {"isDemoCompleted", 0},
                            {"homeButton", 1},
                            {"isStartedInt", 0}});
}

TEST(DrawOnWall, QueuesTheVisitWhenTheAppQuitsWhileTheChildPaints) {
    Visit visit({.child = Child::girl});
    openTheWall(visit);
    hub().setTutorialSeen(true);
    openTheWall(visit);
    ASSERT_TRUE(visit.waitUntil([] { return !hub().paused; }, 8));
    visit.tap("btnBrushes");
    visit.wait(0.5f);
    scribble(visit, {-2, 0});
    visit.quit();
    const auto records = queuedRecords("Drawing_Wall", visit.data().path());
    ASSERT_EQ(records.size(), 1u);
    expectIntegers(records[0], {{"exitApplication", 1},
                                {"brushUseCount", 1},
                                {"brushUse", 1},
                                {"colorUseCount", 1},
                                {"totalWaterfalls", 0},
                                {"isDemoCompleted", 0}});
    EXPECT_EQ(records[0].text("actionAfterWater"), "HomeButton");
    EXPECT_EQ(records[0].text("avatarGender"), "female");
}

TEST(DrawOnWall, StandsNarrowerWithTheBucketsHigherOnScreensOfAbout4By3) {
    struct Shape {
        Vec2 size;
        bool aboutFourByThree;
    };
    // 1366x1024 is 0.7496 high for its width: 0.75 to two decimals. 1920x1200 is 0.62.
    const Shape shapes[] = {
        {wideScreen, false}, {{1920, 1200}, false}, {squareScreen, true}, {{1366, 1024}, true}};
    float wide = 0, wideBuckets = 0;
    for (const auto& [size, aboutFourByThree] : shapes) {
        Visit visit({.size = size, .child = Child::girl});
        visit.open(Scenes::DECORATION_DRAW_ON_WALL_GAME);
        visit.wait(1);
        const float width = visit["wall/plaster"].worldBounds().size().x;
        const float buckets = visit["buckets"].position().y;
        if (!aboutFourByThree) {
            if (wide > 0) {
                EXPECT_FLOAT_EQ(width, wide) << size.x;
            }
            wide = width;
            wideBuckets = buckets;
            continue;
        }
        EXPECT_NEAR(width / wide, 0.65f / 0.85f, 0.01f) << size.x;
        EXPECT_NEAR(buckets - wideBuckets, 0.27f, 0.01f) << size.x;
    }
}

TEST(DrawOnWall, EveryToolIsInReachOnTheWidestScreen) {
    Visit visit({.size = widestScreen, .child = Child::girl});
    openTheWall(visit);
    hub().setTutorialSeen(true);
    openTheWall(visit);
    visit.wait(5);
    visit.snap("19x9");
    for (const char* name : {"btnHandPrints", "btnBrushes", "btnErase", "btnSave", "bucket0",
                             "bucket7", "item0", "item3"}) {
        EXPECT_TRUE(withinReach(visit, name, widestScreen)) << name;
    }
}

}  // namespace
}  // namespace Nimbrook
