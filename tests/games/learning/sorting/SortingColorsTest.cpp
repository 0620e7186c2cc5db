// The orchard, played by flicks from the first visit's lesson to the end screen, and again.
#include "app/SceneTable.h"
#include "core/AppManager.h"
#include "core/Scenes.h"
#include "games/learning/sorting/SortingGamesAnalyticsTracker.h"
#include "games/learning/sorting/SwipeController.h"
#include "games/support/LearningPlays.h"
#include "support/Reported.h"
#include "support/ScreenBands.h"
#include "support/Visit.h"

namespace Nimbrook {
namespace {

using namespace Orchard;

// Checks the direction rule on its own, without a scene. Angles run counterclockwise from the
// right, and the cases stand close to the borders: 9.5° is no throw while 10.5° goes right, 110°
// is still center while 120° goes left, and 175° is nothing again.
TEST(SwipeSorting, FlicksThrowByTheirAngleAndLength) {
    const Vec2 from{0, -3};
    // Gives the end point of a flick: 90° over 3 from (0, -3) ends at (0, 0).
    const auto toward = [&](float degrees, float length) {
        const float radians = glm::radians(degrees);
        return from + Vec2(std::cos(radians), std::sin(radians)) * length;
    };
    using enum SwipeDirection;
    const struct {
        float degrees, length, refactor;
        std::optional<SwipeDirection> direction;
    } cases[] = {
        {70, 3, 1, center},          {110, 3, 1, center},         {90, 3, 1, center},
        {170, 3, 1, left},           {120, 3, 1, left},           {9.5f, 3, 1, std::nullopt},
        {10.5f, 3, 1, right},        {30, 3, 1, right},           {175, 3, 1, std::nullopt},
        {-90, 8, 1, std::nullopt},   {90, 2.4f, 1, std::nullopt}, {90, 1.25f, 2, center},
        {90, 1.2f, 2, std::nullopt},
    };
    // The last three cases show that the factor lowers the length needed: 1.25 with factor 2
    // passes, since 1.25 * 2 = 2.5, while 1.2 * 2 = 2.4 falls short, just as 2.4 does with factor
    // 1. Downward, even a length of 8 throws nothing.
    for (const auto& each : cases) {
        EXPECT_EQ(swipeDirection(from, toward(each.degrees, each.length), each.refactor),
                  each.direction)
            << each.degrees << "° over " << each.length;
    }
    EXPECT_EQ(swipeRefactor({1280, 720}), 1);
    EXPECT_EQ(swipeRefactor({3840, 2160}), 2);
    // More pixels than 1280x720 do not by themselves raise the factor.
    EXPECT_EQ(swipeRefactor({2560, 1600}), 1);
}

// Plays the lesson and the whole orchard, then replays and makes one wrong throw before leaving,
// to compare a finished session with one that scored nothing.
TEST(SortingColors, IsPlayedFromTheLessonToTheEndAndAgainWithoutIt) {
    Visit visit({.child = Child::girl});
    visit.open(Scenes::SORTING_GAME_COLORS);
    // Filled by play through a reference, then compared with the count that the event reports.
    int hits = 0;
    Orchard::play(visit, hits);
    ASSERT_FALSE(HasFailure());
    std::string fruit;
    int basket = 0;
    visit.snap("end");

    visit.tap("btnReplay");
    ASSERT_TRUE(visit.waitUntil([&] { return isChangingScene(); }, 3));
    ASSERT_TRUE(visit.arrivesAt(Scenes::SORTING_GAME_COLORS));
    const auto events = sentEvents("Sort_Fruits_Game");
    ASSERT_EQ(events.size(), 1u);
    const auto& event = events[0];
    EXPECT_EQ(event.keys(),
              "category userId deviceId sessionLength timestamp offlineSession homeButton "
              "exitApplication isDemoCompleted isCompleted isReplayed gametype avatarGender "
              "correctAttempts");
    EXPECT_EQ(event.text("category"), "Gardening");
    EXPECT_EQ(event.text("gametype"), "SortFruit");
    EXPECT_EQ(event.text("avatarGender"), "female");
    EXPECT_EQ(event.text("offlineSession"), "false");
    expectIntegers(event, {{"isDemoCompleted", 1},
                           {"isCompleted", 1},
                           {"isReplayed", 1},
                           {"homeButton", 0},
                           {"correctAttempts", hits}});

    // Seen once, the lesson stays away, and a wrong basket takes the fruit at once.
    std::tie(fruit, basket) = nextFruit(visit);
    EXPECT_FALSE(visit.sees("hand", 1.5f));
    // The flick is aimed at a basket other than the one nextFruit named for this fruit.
    flickTo(visit, basketAt(visit, anotherBasket(visit, basket)));
    EXPECT_TRUE(visit.sees("monkey/figure", 1.5f));
    visit.back();
    visit.wait(1);
    const auto left = sentEvents("Sort_Fruits_Game").at(1);
    EXPECT_EQ(left.integer("homeButton"), 1);
    EXPECT_EQ(left.integer("isCompleted"), 0);
    EXPECT_EQ(left.integer("isDemoCompleted"), 0);
    // The only throw of this session was wrong. The event has no key for wrong attempts, so the
    // miss shows just as a count that stays at 0.
    EXPECT_EQ(left.integer("correctAttempts"), 0);
}

}  // namespace
}  // namespace Nimbrook
