// The spring fair, reached by the globe and played by flicks: a won game and a lost one.
#include "app/SceneTable.h"
#include "core/AppManager.h"
#include "core/Scenes.h"
#include "games/support/LearningPlays.h"
#include "support/Reported.h"
#include "support/Visit.h"

namespace Nimbrook {
namespace {

using namespace SpringFair;

// Plays the fair once to a win and once to a loss, then checks what the session reported. The
// winning visit is online and its report is read from sentEvents; the losing one is offline and
// its report is read from queuedRecords. Both are read only after the child has left, by replay or
// by back.
TEST(SortingLanes, AFullFairIsWonAfterAMistake) {
    Visit visit({.child = Child::girl});
    visit.open(Scenes::COLOR_MATCHING_BUTTERFLY);
    int hits = 0;
    SpringFair::play(visit, hits);
    // A fatal assertion inside play returns from play alone, so this stops the test before it goes
    // on with a half-played fair.
    ASSERT_FALSE(HasFailure());
    EXPECT_TRUE(hub().isWon);
    visit.snap("end");

    visit.tap("btnReplay");
    ASSERT_TRUE(visit.waitUntil([&] { return isChangingScene(); }, 3));
    const auto event = sentEvents("Sort_Japan").at(0);
    EXPECT_EQ(event.text("category"), "Environment");
    EXPECT_EQ(event.text("gametype"), "SortJapan");
    EXPECT_EQ(event.integer("isCompleted"), 1);
    EXPECT_EQ(event.integer("isDemoCompleted"), 1);
    EXPECT_EQ(event.integer("correctAttempts"), hits);
}

TEST(SortingLanes, TheThirdMistakeLosesTheFair) {
    Visit visit({.child = Child::boy, .offline = true});
    visit.open(Scenes::COLOR_MATCHING_BUTTERFLY);
    arriveAndLearn(visit);
    for (int mistake = 1; mistake <= 3; ++mistake) {
        const auto [person, lane] = nextPerson(visit);
        // Lanes 0, 1 and 2 become 2, 0 and 1, so the flick never goes to the lane nextPerson gave.
        flickTo(visit, (lane + 2) % 3);
        EXPECT_TRUE(visit.sees(person + "/smoke", 0.3f)) << mistake;
    }
    // Nobody else comes, and the lost end screen opens about 3.5 s later.
    EXPECT_FALSE(visit.reachesEndScreen(3));
    EXPECT_FALSE(waitingPerson(visit));
    // The wait above has already used 3 s, so this allows about 4.5 s in all.
    ASSERT_TRUE(visit.reachesEndScreen(1.5f));
    EXPECT_FALSE(hub().isWon);
    visit.snap("lost");

    visit.back();
    visit.wait(1);
    const auto record = queuedRecords("Sort_Japan").at(0);
    EXPECT_EQ(record.keys(),
              "category timestamp sessionLength offlineSession userId deviceId homeButton "
              "exitApplication isReplayed isDemoCompleted gametype isCompleted correctAttempts "
              "wrongAttempts totalItemsCount avatarGender");
    // A lost fair counts as completed too; what sets it apart is wrongAttempts at 3.
    EXPECT_EQ(record.integer("isCompleted"), 1);
    EXPECT_EQ(record.integer("wrongAttempts"), 3);
    // The loop above only makes mistakes, so these three come from arriveAndLearn.
    EXPECT_EQ(record.integer("correctAttempts"), 3);
    EXPECT_EQ(record.integer("totalItemsCount"), 3);
    EXPECT_TRUE(record.boolean("offlineSession"));
}

}  // namespace
}  // namespace Nimbrook
