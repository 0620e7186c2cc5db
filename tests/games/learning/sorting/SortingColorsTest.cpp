// The orchard, played by flicks from the first visit's lesson to the end screen, and again.
#include "app/SceneTable.h"
#include "core/AppManager.h"
#include "core/Scenes.h"
#include "games/learning/sorting/SortingGamesAnalyticsTracker.h"
#include "games/learning/sorting/SwipeController.h"
#include "support/Reported.h"
#include "support/ScreenBands.h"
#include "support/Visit.h"

namespace Nimbrook {
namespace {

const std::vector<std::vector<std::string>> fruitsByBasket = {
    {"red-apple", "strawberry", "cherries", "tomato"},
    {"tangerine", "peach", "carrot", "mango"},
    {"green-apple", "pear", "kiwi-fruit", "avocado"},
    {"grapes", "eggplant", "blueberries"}};
constexpr Vec2 fruitSpot{0, -3};
constexpr float restingScale = 0.7f;

// The fruit that waits on the stump, once it has fully popped in, and its basket.
std::optional<std::pair<std::string, int>> waitingFruit(Visit& visit) {
    for (std::size_t basket = 0; basket < fruitsByBasket.size(); ++basket) {
        for (const auto& fruit : fruitsByBasket[basket]) {
            const auto name = fmt::format("{}{}", fruit, basket);
            if (!visit.sees(name)) continue;
            const auto& object = visit[name];
            if (glm::distance(object.position(), fruitSpot) < 0.01f &&
                std::abs(object.scale.x - restingScale) < 1e-3f) {
                return std::pair{name, static_cast<int>(basket)};
            }
        }
    }
    return std::nullopt;
}

std::pair<std::string, int> nextFruit(Visit& visit, float seconds = 6) {
    std::optional<std::pair<std::string, int>> fruit;
    if (!visit.waitUntil([&] { return (fruit = waitingFruit(visit)).has_value(); }, seconds)) {
        ADD_FAILURE() << "no fruit came";
        return {"", -1};
    }
    return *fruit;
}

Vec2 basketAt(Visit& visit, int basket) {
    return visit[fmt::format("container{}", basket)].position();
}

// Any basket in play other than that one.
int anotherBasket(Visit& visit, int basket) {
    for (int other = 0; other < static_cast<int>(fruitsByBasket.size()); ++other) {
        if (other != basket && visit.sees(fmt::format("container{}", other))) return other;
    }
    return -1;
}

void flickTo(Visit& visit, Vec2 target) {
    visit.drag(Spot::inWorld(fruitSpot), Spot::inWorld(fruitSpot + (target - fruitSpot) * 0.8f),
               0.25f);
}

TEST(SwipeSorting, FlicksThrowByTheirAngleAndLength) {
    const Vec2 from{0, -3};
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
    for (const auto& each : cases) {
        EXPECT_EQ(swipeDirection(from, toward(each.degrees, each.length), each.refactor),
                  each.direction)
            << each.degrees << "° over " << each.length;
    }
    EXPECT_EQ(swipeRefactor({1280, 720}), 1);
    EXPECT_EQ(swipeRefactor({3840, 2160}), 2);
    EXPECT_EQ(swipeRefactor({2560, 1600}), 1);
}

TEST(SortingColors, IsPlayedFromTheLessonToTheEndAndAgainWithoutIt) {
    Visit visit({.child = Child::girl});
    visit.open(Scenes::SORTING_GAME_COLORS);
    ASSERT_TRUE(visit.hears("orchard/tutorial-girl", 2));
    auto [fruit, basket] = nextFruit(visit);
    visit.snap("start");

    // During the lesson a wrong basket does not take the fruit.
    ASSERT_TRUE(visit.waitUntil(
        [&] {
            return visit.sees("guideLeft") || visit.sees("guideCenter") || visit.sees("guideRight");
        },
        6));
    EXPECT_TRUE(visit.sees("hand"));
    visit.snap("lesson");
    visit.forgetSounds();
    flickTo(visit, basketAt(visit, anotherBasket(visit, basket)));
    visit.wait(1.5f);
    EXPECT_FALSE(visit.hears("fx/swipe"));
    EXPECT_EQ(waitingFruit(visit)->first, fruit);

    // Three guided throws, then it is the child's turn.
    for (int guided = 0; guided < 3; ++guided) {
        std::tie(fruit, basket) = nextFruit(visit);
        visit.forgetSounds();
        flickTo(visit, basketAt(visit, basket));
        EXPECT_TRUE(visit.hears("fx/swipe", 0.2f)) << guided;
        EXPECT_TRUE(visit.hears("orchard/basket", 1.5f)) << guided;
        // A right answer is a joy: the basket glows and a happy sound rings.
        EXPECT_TRUE(visit.hears("fx/sparkle", 0.3f)) << guided;
        EXPECT_GT(visit[fmt::format("container{}/glow", basket)].opacity, 0.2f) << guided;
        if (guided == 0) visit.snap("right");
    }
    EXPECT_TRUE(visit.hears("app/your-turn", 3));
    EXPECT_FALSE(visit.sees("hand", 1));
    int hits = 3;
    // The right answers that the game asks for.
    const int target = SortingGamesAnalyticsTracker::Instance()->totalItemsCount;

    // A wrong basket brings the monkey, who throws the fruit back.
    std::tie(fruit, basket) = nextFruit(visit);
    const int wrong = anotherBasket(visit, basket);
    visit.forgetSounds();
    flickTo(visit, basketAt(visit, wrong));
    ASSERT_TRUE(visit.sees("monkey/figure", 1.5f));
    EXPECT_TRUE(visit.hears("orchard-fx/monkey"));
    EXPECT_TRUE(visit.hears("orchard/wrong-girl", 1));
    // The throw bumps the view, and the orchard still reaches every edge.
    int bare = 0;
    for (int step = 0; step < 40 && !visit.sees("splash"); ++step) {
        visit.wait(0.05f);
        bare = std::max(bare, barePixels());
        if (step == 17) visit.snap("monkey");
    }
    EXPECT_EQ(bare, 0);
    EXPECT_TRUE(visit.sees("splash", 1));
    visit.wait(0.12f);
    visit.snap("splash");
    EXPECT_TRUE(visit.hears("fx/splat"));
    EXPECT_TRUE(visit.waitUntil([&] { return !visit.sees("monkey/figure"); }, 2));
    EXPECT_FALSE(visit.sees("splash"));

    // Every third hit the baskets pop up again, in the three places of the narrow screen.
    const std::vector<float> places = {-4, 0, 4};
    while (!visit.sees("btnReplay")) {
        const auto waiting = waitingFruit(visit);
        if (!waiting) {
            visit.wait(0.1f);
            continue;
        }
        flickTo(visit, basketAt(visit, waiting->second));
        visit.wait(1.1f);
        ++hits;
        if (hits % 3 == 0 && !visit.sees("btnReplay")) {
            visit.wait(0.5f);
            // Each in a place of its own, and each grown back to full size.
            std::set<float> taken;
            for (int each = 0; each < 4; ++each) {
                const auto name = fmt::format("container{}", each);
                if (!visit.sees(name)) continue;
                EXPECT_THAT(places, ::testing::Contains(visit[name].position().x)) << hits;
                EXPECT_EQ(visit[name].scale, Vec2(1)) << name << " after " << hits;
                taken.insert(visit[name].position().x);
            }
            EXPECT_EQ(taken.size(), 3u) << hits;
        }
        if (hits == 8) visit.snap("mid-play");
        ASSERT_LE(hits, 20);
    }
    EXPECT_GE(hits, 13);
    // The bar is full one right answer before the end.
    EXPECT_EQ(hits, target + 1);
    ASSERT_TRUE(visit.reachesEndScreen(6));
    EXPECT_TRUE(visit.hears("orchard/done"));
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
    flickTo(visit, basketAt(visit, anotherBasket(visit, basket)));
    EXPECT_TRUE(visit.sees("monkey/figure", 1.5f));
    visit.back();
    visit.wait(1);
    const auto left = sentEvents("Sort_Fruits_Game").at(1);
    EXPECT_EQ(left.integer("homeButton"), 1);
    EXPECT_EQ(left.integer("isCompleted"), 0);
    EXPECT_EQ(left.integer("isDemoCompleted"), 0);
    EXPECT_EQ(left.integer("correctAttempts"), 0);
}

}  // namespace
}  // namespace Nimbrook
