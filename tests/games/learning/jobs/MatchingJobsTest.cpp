// The jobs street, played by finger from the first visit's hand to the end screen, and again.
#include "app/SceneTable.h"
#include "core/AppManager.h"
#include "core/Scenes.h"
#include "games/support/LearningPlays.h"
#include "games/support/MatchingEvent.h"
#include "games/support/OnScreen.h"

namespace Nimbrook {
namespace {

using namespace JobsStreet;

// Covers two sessions in one visit: a full first play, then a replay that is left early through
// the back button. The replay makes the first session report itself, so the finished event is read
// as number 0 and the abandoned one as number 1.
TEST(MatchingJobs, IsPlayedFromTheHandToTheEndAndAgainWithoutIt) {
    Visit visit({.child = Child::girl});
    visit.open(Scenes::MATCHING_GAME_JOBS);
    JobsStreet::play(visit);
    // A fatal assertion inside play returns only from play, so this check is what stops the test
    // there.
    ASSERT_FALSE(HasFailure());
    // The share is expected to be full although the session below holds one mistake.
    EXPECT_NEAR(starShare(visit), 1, 1e-3);
    visit.snap("end");

    // The replay leads to the same scene, so the start of the change is awaited first; the scene's
    // name alone could not tell the new round from the old.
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
    // The doctor goes first here, while a first visit begins with the chef's tool.
    visit.drag("doctor-tool", "doctor");
    expectPlaced(visit, "doctor");
    visit.back();
    visit.wait(1);
    // The finished session's event is still at index 0, so the abandoned one is at 1.
    const auto left = sentEvents("Matching_Jobs_Tools_Game").at(1);
    EXPECT_EQ(left.integer("gameExit"), 1);
    EXPECT_EQ(left.integer("homeButton"), 1);
    EXPECT_EQ(left.integer("correctAttempts"), 1);
}

TEST(MatchingJobs, EverySetIsInReachOnNarrowAndWideScreens) {
    // A new Visit for each size makes each round a first visit, hand included.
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
        // An EXPECT lets the loop go on to the other size after a failure here, where an ASSERT
        // would end the whole test.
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
    // The app has quit by now, so the queue is read by the path of the visit's data.
    const auto records = queuedRecords("Matching_Jobs_Tools_Game", visit.data().path());
    ASSERT_EQ(records.size(), 1u);
    // The keys are compared as one string, so a change in their order fails as well as a missing
    // key.
    EXPECT_EQ(records[0].keys(),
              "category timestamp sessionLength isCompleted isStarted offlineSession userId "
              "deviceId gameName levelReached correctAttempts wrongAttempts totalItemsCount "
              "isReplayed isNext homeButton gameExit demoCompleted exitApplication avatarGender");
    // Quitting counts as leaving the game too: both flags are set.
    EXPECT_EQ(records[0].integer("exitApplication"), 1);
    EXPECT_EQ(records[0].integer("gameExit"), 1);
    EXPECT_EQ(records[0].integer("correctAttempts"), 1);
    EXPECT_TRUE(records[0].boolean("offlineSession"));
    EXPECT_EQ(records[0].text("avatarGender"), "male");
}

}  // namespace
}  // namespace Nimbrook
