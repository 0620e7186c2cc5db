// The playroom, played by flicks from the first visit's lesson to the end screen, and again.
#include "app/SceneTable.h"
#include "core/AppManager.h"
#include "core/Scenes.h"
#include "games/learning/sorting/SortingEmotions.h"
#include "games/learning/sorting/SortingGamesAnalyticsTracker.h"
#include "games/support/LearningPlays.h"
#include "platform/render/Renderer.h"
#include "support/Reported.h"
#include "support/Visit.h"

namespace Nimbrook {
namespace {

using namespace Playroom;

// Follows one finished session through the replay button into its event, then checks that the
// second round opens without the lesson. Unlike the orchard's test, it does not leave that second
// round, so one event is all it reads.
TEST(SortingEmotions, IsPlayedFromTheLessonToTheEndAndAgainWithoutIt) {
    Visit visit({.child = Child::boy});
    visit.open(Scenes::SORTING_GAME_EMOTIONS);
    // The throws that play counts here must equal the correctAttempts of the event.
    int hits = 0;
    Playroom::play(visit, "boy", hits);
    ASSERT_FALSE(HasFailure());
    visit.snap("end");

    visit.tap("btnReplay");
    ASSERT_TRUE(visit.waitUntil([&] { return isChangingScene(); }, 3));
    ASSERT_TRUE(visit.arrivesAt(Scenes::SORTING_GAME_EMOTIONS));
    const auto events = sentEvents("Sort_Emotions_Game");
    ASSERT_EQ(events.size(), 1u);
    const auto& event = events[0];
    EXPECT_EQ(event.text("category"), "Feelings");
    EXPECT_EQ(event.text("gametype"), "SortEmotion");
    EXPECT_EQ(event.text("avatarGender"), "male");
    expectIntegers(
        event,
        {{"isDemoCompleted", 1}, {"isCompleted", 1}, {"isReplayed", 1}, {"correctAttempts", hits}});

    // Seen once, the lesson stays away.
    nextBall(visit);
    // Asked only after nextBall, when a missing hand means no lesson rather than a round that has
    // not begun.
    EXPECT_FALSE(visit.sees("hand", 1.5f));
    // By now the hand has had its time to appear, so the guide is checked at once.
    EXPECT_FALSE(visit.sees("guideCenter"));
}

}  // namespace
}  // namespace Nimbrook
