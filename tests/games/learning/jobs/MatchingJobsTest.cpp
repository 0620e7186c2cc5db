// The jobs street, played by finger from the first visit's hand to the end screen, and again.
#include "app/SceneTable.h"
#include "core/AppManager.h"
#include "core/Scenes.h"
#include "games/support/MatchingEvent.h"
#include "games/support/OnScreen.h"

namespace Nimbrook {
namespace {

using Set = std::vector<std::string>;
// In the order of play: on a first visit the hand shows the chef's tool first.
const std::vector<Set> sets = {{"chef", "doctor"},
                               {"firefighter", "farmer", "painter"},
                               {"carpenter", "teacher", "astronaut", "fisherman"}};

void expectPlaced(Visit& visit, const std::string& job) {
    visit.wait(0.2f);
    EXPECT_EQ(visit[job + "-tool"].position(), visit[job].position()) << job;
}

void playSet(Visit& visit, const Set& set, Vec2 size) {
    for (const auto& job : set) {
        ASSERT_TRUE(visit.canTouch(job + "-tool", 8)) << job;
        // The tools may still be growing in.
        EXPECT_TRUE(withinReach(visit, job + "-tool", size, {.fingerSized = false}));
        EXPECT_TRUE(withinReach(visit, job, size));
    }
    for (const auto& job : set) {
        visit.drag(job + "-tool", job);
        expectPlaced(visit, job);
    }
}

TEST(MatchingJobs, IsPlayedFromTheHandToTheEndAndAgainWithoutIt) {
    Visit visit({.child = Child::girl});
    visit.open(Scenes::MATCHING_GAME_JOBS);
    EXPECT_TRUE(visit.hears("jobs/intro-girl", 2));
    ASSERT_TRUE(visit.sees("hand", 2));
    ASSERT_TRUE(visit.canTouch("doctor-tool", 3));
    visit.snap("start");

    // Only the tool that the hand carries moves.
    const Vec2 doctorToolHome = visit["doctor-tool"].position();
    visit.drag("doctor-tool", "doctor");
    visit.wait(1);
    EXPECT_EQ(visit["doctor-tool"].position(), doctorToolHome);
    EXPECT_TRUE(visit.sees("hand"));

    // The wrong worker shakes it off, and it goes home.
    const Vec2 chefToolHome = visit["chef-tool"].position();
    visit.forgetSounds();
    visit.down("chef-tool");
    EXPECT_FALSE(visit.sees("hand"));
    visit.slide("doctor", 0.3f);
    visit.up();
    EXPECT_TRUE(visit.hears("fx/wrong", 0.3f));
    visit.wait(0.2f);
    visit.snap("wrong");
    EXPECT_TRUE(visit["chef-tool"].isTweening());
    visit.wait(1);
    EXPECT_EQ(visit["chef-tool"].position(), chefToolHome);

    visit.drag("chef-tool", "chef");
    EXPECT_TRUE(visit.hears("fx/right", 0.3f));
    expectPlaced(visit, "chef");
    EXPECT_EQ(starShare(visit), 0);
    visit.drag("doctor-tool", "doctor");
    expectPlaced(visit, "doctor");
    visit.snap("first-set-done");

    for (std::size_t set = 1; set < sets.size(); ++set) {
        ASSERT_TRUE(visit.canTouch(sets[set][0] + "-tool", 6));
        EXPECT_NEAR(starShare(visit), set / 3.f, 1e-3) << set;
        EXPECT_FALSE(visit.sees(sets[set - 1][0]));
        playSet(visit, sets[set], wideScreen);
        if (set == 1) visit.snap("mid-play");
    }
    ASSERT_TRUE(visit.reachesEndScreen(10));
    EXPECT_NEAR(starShare(visit), 1, 1e-3);
    visit.snap("end");

    visit.tap("btnReplay");
    ASSERT_TRUE(visit.waitUntil([&] { return isChangingScene(); }, 3));
    ASSERT_TRUE(visit.arrivesAt(Scenes::MATCHING_GAME_JOBS));
    const auto events = sentEvents("Matching_Jobs_Tools_Game");
    ASSERT_EQ(events.size(), 1u);
    const auto& event = events[0];
    expectFinishedWithOneMistake(event);
    EXPECT_EQ(event.text("gameName"), "Matching_Jobs_Tools_Game");
    EXPECT_EQ(event.text("avatarGender"), "female");

    // Seen once, the hand stays away and any tool can go first.
    ASSERT_TRUE(visit.canTouch("doctor-tool", 3));
    EXPECT_FALSE(visit.sees("hand", 1));
    visit.drag("doctor-tool", "doctor");
    expectPlaced(visit, "doctor");
    visit.back();
    visit.wait(1);
    const auto left = sentEvents("Matching_Jobs_Tools_Game").at(1);
    EXPECT_EQ(left.integer("gameExit"), 1);
    EXPECT_EQ(left.integer("homeButton"), 1);
    EXPECT_EQ(left.integer("correctAttempts"), 1);
}

TEST(MatchingJobs, EverySetIsInReachOnNarrowAndWideScreens) {
    for (const Vec2 size : {squareScreen, widestScreen}) {
        Visit visit({.size = size, .child = Child::boy});
        visit.open(Scenes::MATCHING_GAME_JOBS);
        EXPECT_TRUE(visit.hears("jobs/intro-boy", 2));
        // The first tool that the hand shows.
        ASSERT_TRUE(visit.canTouch("chef-tool", 3));
        for (std::size_t set = 0; set < sets.size(); ++set) {
            ASSERT_TRUE(visit.canTouch(sets[set][0] + "-tool", 8));
            visit.wait(0.6f);
            visit.snap(fmt::format("{}x{}-set{}", size.x, size.y, set));
            playSet(visit, sets[set], size);
        }
        EXPECT_TRUE(visit.reachesEndScreen(10)) << size.x;
    }
}

TEST(MatchingJobs, QueuesItsSessionWhenTheAppQuitsMidGame) {
    Visit visit({.child = Child::boy});
    visit.open(Scenes::MATCHING_GAME_JOBS);
    ASSERT_TRUE(visit.canTouch("chef-tool", 3));
    visit.drag("chef-tool", "chef");
    visit.wait(0.3f);
    visit.quit();
    const auto records = queuedRecords("Matching_Jobs_Tools_Game", visit.data().path());
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].keys(),
              "category timestamp sessionLength isCompleted isStarted offlineSession userId "
              "deviceId gameName levelReached correctAttempts wrongAttempts totalItemsCount "
              "isReplayed isNext homeButton gameExit demoCompleted exitApplication avatarGender");
    EXPECT_EQ(records[0].integer("exitApplication"), 1);
    EXPECT_EQ(records[0].integer("gameExit"), 1);
    EXPECT_EQ(records[0].integer("correctAttempts"), 1);
    EXPECT_TRUE(records[0].boolean("offlineSession"));
    EXPECT_EQ(records[0].text("avatarGender"), "male");
}

}  // namespace
}  // namespace Nimbrook
