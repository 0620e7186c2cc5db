#include "games/support/LearningPlays.h"

#include <map>
#include <set>

#include "core/AppManager.h"
#include "games/learning/difference/StdGameController.h"
#include "games/learning/sorting/SortingEmotions.h"
#include "games/learning/sorting/SortingGamesAnalyticsTracker.h"
#include "games/support/MatchingEvent.h"
#include "games/support/OnScreen.h"
#include "games/support/Residents.h"
#include "support/Reported.h"
#include "support/ScreenBands.h"

namespace Nimbrook {
namespace {

// Waits until the next one to sort has come up, as `waiting` tells, and where it belongs.
std::pair<std::string, int> awaitNext(Visit& visit,
                                      std::optional<std::pair<std::string, int>> (*waiting)(Visit&),
                                      float seconds, const char* none) {
    std::optional<std::pair<std::string, int>> next;
    if (!visit.waitUntil([&] { return (next = waiting(visit)).has_value(); }, seconds)) {
        ADD_FAILURE() << none;
        return {"", -1};
    }
    return *next;
}

}  // namespace

namespace JobsStreet {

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

void play(Visit& visit) {
    EXPECT_TRUE(visit.hears("jobs/intro-girl", 2));
    ASSERT_TRUE(visit.sees("hand", 2));
    ASSERT_TRUE(visit.canTouch("doctor-tool", 3));
    visit.snap("start");

    // Only the tool that the hand carries moves: another wiggles where it lies, with a soft
    // oops, and the worker that it was taken to shakes its head.
    const Vec2 doctorToolHome = visit["doctor-tool"].position();
    visit.forgetSounds();
    visit.down("doctor-tool");
    EXPECT_TRUE(visit.hears("fx/wrong", 0.1f));
    EXPECT_TRUE(visit["doctor-tool"].isTweening());
    visit.slide("doctor", 0.3f);
    visit.up();
    EXPECT_TRUE(shakesItsHead(visit, "doctor/figure"));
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
}

}  // namespace JobsStreet

namespace Seaside {

using Set = std::vector<std::string>;
const std::vector<Set> sets = {
    {"crab", "boat"}, {"ball", "starfish", "dolphin"}, {"castle", "parasol", "kite", "float"}};

::testing::AssertionResult onScreen(const Visit& visit, const std::string& name, Vec2 size) {
    const Rect rect = screenRect(visit[name]);
    if (rect.min.x >= 0 && rect.min.y >= 0 && rect.max.x <= size.x && rect.max.y <= size.y)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << name << " at " << rect.min.x << "," << rect.min.y
                                         << " to " << rect.max.x << "," << rect.max.y;
}

void place(Visit& visit, const std::string& thing) {
    visit.drag(thing, thing + "-shadow");
    visit.wait(0.2f);
    EXPECT_EQ(visit[thing].position(), visit[thing + "-shadow"].position()) << thing;
}

void playSet(Visit& visit, const Set& set, Vec2 size) {
    for (const auto& thing : set) {
        ASSERT_TRUE(visit.canTouch(thing, 8)) << thing;
        visit.wait(0.5f);
        EXPECT_TRUE(onScreen(visit, thing, size));
        EXPECT_TRUE(onScreen(visit, thing + "-shadow", size));
    }
    for (const auto& thing : set) place(visit, thing);
}

void play(Visit& visit) {
    EXPECT_TRUE(visit.hears("beach/journey-girl", 1));
    visit.snap("globe");
    // Nothing of the game until the plane has landed.
    EXPECT_FALSE(visit.sees("crab") || visit.sees("progressBar") || visit.sees("hand"));
    EXPECT_FALSE(visit.hears("beach/intro"));
    ASSERT_TRUE(visit.canTouch("crab", 6));
    EXPECT_TRUE(visit.hears("beach/intro-girl"));
    EXPECT_TRUE(visit.sees("progressBar") && visit.sees("hand"));
    visit.wait(2);
    visit.snap("start");

    // During the hand's lesson only the crab moves, and only to its own shadow.
    const Vec2 boatHome = visit["boat"].position();
    visit.drag("boat", "boat-shadow");
    visit.wait(1);
    EXPECT_EQ(visit["boat"].position(), boatHome);
    const Vec2 crabHome = visit["crab"].position();
    visit.drag("crab", "boat-shadow");
    visit.wait(1);
    EXPECT_EQ(visit["crab"].position(), crabHome);
    EXPECT_FALSE(visit.sees("hand"));

    // The swimmer and the things on the towel breathe while nobody moves, and the swimmer
    // cheers the crab home on the spot.
    EXPECT_TRUE(breathes(visit, "swimmer"));
    EXPECT_TRUE(breathes(visit, "boat/art"));
    place(visit, "crab");
    EXPECT_TRUE(answersWith(visit, "swimmer", "townsfolk/swimmer-happy"));
    const Vec2 still = visit["crab/art"].localPosition;
    visit.wait(0.2f);
    EXPECT_NE(visit["crab/art"].localPosition, still);
    place(visit, "boat");

    // A wrong shadow shakes the ball off.
    ASSERT_TRUE(visit.canTouch("ball", 8));
    visit.wait(0.5f);
    const Vec2 ballHome = visit["ball"].position();
    visit.forgetSounds();
    visit.drag("ball", "starfish-shadow");
    EXPECT_TRUE(visit.hears("fx/wrong", 0.3f));
    EXPECT_TRUE(shakesItsHead(visit, "swimmer"));
    visit.wait(1);
    EXPECT_EQ(visit["ball"].position(), ballHome);
    playSet(visit, sets[1], wideScreen);
    visit.snap("mid-play");
    playSet(visit, sets[2], wideScreen);
    ASSERT_TRUE(visit.reachesEndScreen(10));
}

}  // namespace Seaside

namespace MessyRoom {

// Each thing, by its id, and where it belongs.
const std::pair<int, const char*> places[] = {{0, "bookshelf"}, {1, "bookshelf"}, {2, "bookshelf"},
                                              {3, "toy-chest"}, {4, "toy-chest"}, {5, "toy-chest"},
                                              {6, "basket"},    {7, "basket"},    {8, "basket"},
                                              {9, "shoe-rack"}, {10, "shoe-rack"}};

std::string thing(int id) {
    return fmt::format("thing{}", id);
}

void tidy(Visit& visit, int id, const char* place) {
    visit.drag(thing(id), place);
    EXPECT_TRUE(visit.waitUntil([&] { return !findActive(thing(id)); }, 2)) << id;
    EXPECT_TRUE(visit.sees(fmt::format("{}/tidy{}", place, id))) << id;
}

void play(Visit& visit) {
    EXPECT_TRUE(visit.hears("room/intro", 1));
    EXPECT_TRUE(visit.hears("room/tidy-girl", 4));
    ASSERT_TRUE(visit.sees("hand", 5));
    visit.wait(0.4f);
    visit.snap("start");

    // Refused, the teddy flies home and falls back onto the floor.
    const Vec2 teddyHome = visit[thing(3)].position();
    visit.forgetSounds();
    EXPECT_TRUE(breathes(visit, "cat"));
    visit.drag(thing(3), "bookshelf");
    EXPECT_FALSE(visit.sees("hand"));
    EXPECT_TRUE(shakesItsHead(visit, "cat"));
    EXPECT_TRUE(visit.hears("room/not-here-girl", 1));
    visit.wait(1.5f);
    EXPECT_LT(glm::distance(visit[thing(3)].position(), teddyHome), 0.05f);

    // Nothing is lost beyond a wall or under the floor.
    const float floorTop = visit["floor"].worldBounds().max.y;
    visit.down(thing(9));
    visit.slide(Vec2(1279, 719), 0.3f);
    EXPECT_GT(visit[thing(9)].worldBounds().min.y, floorTop - 0.01f);
    EXPECT_LT(visit[thing(9)].worldBounds().max.x, visit["rightWall"].worldBounds().min.x + 0.01f);
    visit.up();
    visit.wait(1);
    EXPECT_TRUE(withinReach(visit, thing(9), wideScreen));

    visit.forgetSounds();
    for (const auto& [id, place] : places) {
        tidy(visit, id, place);
        // The cat on the windowsill cheers each tidied thing.
        if (id == 0) {
            EXPECT_TRUE(answersWith(visit, "cat", "travel/cat-happy"));
        }
        if (id == 5) visit.snap("mid-play");
    }
    visit.wait(0.4f);
    visit.snap("tidy");
    EXPECT_TRUE(visit.hears("room/tidy-room-girl", 3));
    ASSERT_TRUE(visit.reachesEndScreen(8));
}

}  // namespace MessyRoom

namespace Orchard {

const std::vector<std::vector<std::string>> fruitsByBasket = {
    {"red-apple", "strawberry", "cherries", "tomato"},
    {"tangerine", "peach", "carrot", "mango"},
    {"green-apple", "pear", "kiwi-fruit", "avocado"},
    {"grapes", "eggplant", "blueberries"}};
const Vec2 fruitSpot{0, -3};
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

std::pair<std::string, int> nextFruit(Visit& visit, float seconds) {
    return awaitNext(visit, waitingFruit, seconds, "no fruit came");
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

void play(Visit& visit, int& hits) {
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
    hits = 3;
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
}

}  // namespace Orchard

namespace Playroom {

const std::vector<std::string> feelings = {"angry", "cry", "excited", "laugh", "worried"};
constexpr Vec2 ballSpot{0, -3.3f};
constexpr float restingScale = 0.7f;

// The ball that waits on the rug, once it has fully popped in.
std::string waitingBall(Visit& visit) {
    for (const auto& feeling : feelings) {
        const auto name = "ball_" + feeling;
        if (!visit.sees(name)) continue;
        const auto& ball = visit[name];
        if (glm::distance(ball.position(), ballSpot) < 0.01f &&
            std::abs(ball.scale.x - restingScale) < 1e-3f) {
            return feeling;
        }
    }
    return "";
}

std::string nextBall(Visit& visit, float seconds) {
    std::string feeling;
    if (!visit.waitUntil([&] { return !(feeling = waitingBall(visit)).empty(); }, seconds)) {
        ADD_FAILURE() << "no ball came";
    }
    return feeling;
}

std::string faceOn(Visit& visit, int chest) {
    const auto& face = visit[fmt::format("container{}/face", chest)];
    return emotionWord(face.get<Sprite>()->picture.id());
}

// The chest that shows the feeling, or, with `other`, one that does not.
int chestFor(Visit& visit, const std::string& feeling, bool other) {
    for (int chest = 1; chest <= 3; ++chest) {
        if ((faceOn(visit, chest) == feeling) != other) return chest;
    }
    return 0;
}

void flickTo(Visit& visit, int chest) {
    const Vec2 target = visit[fmt::format("container{}", chest)].position();
    visit.drag(Spot::inWorld(ballSpot), Spot::inWorld(ballSpot + (target - ballSpot) * 0.8f),
               0.25f);
}

bool hearsAnyoneFeel(Visit& visit, const std::string& feeling, float seconds) {
    return visit.waitUntil(
        [&] {
            return visit.hears("playroom/vesko-" + feeling) ||
                   visit.hears("playroom/mirel-" + feeling) ||
                   visit.hears("playroom/tarlo-" + feeling);
        },
        seconds);
}

void play(Visit& visit, const std::string& child, int& hits) {
    ASSERT_TRUE(visit.hears("playroom/tutorial-" + child, 2));
    auto feeling = nextBall(visit);
    std::set<std::string> faces;
    for (int chest = 1; chest <= 3; ++chest) faces.insert(faceOn(visit, chest));
    EXPECT_EQ(faces.size(), 3u);
    EXPECT_TRUE(faces.contains(feeling));
    visit.snap("start");

    // During the lesson another face does not take the ball.
    ASSERT_TRUE(visit.waitUntil(
        [&] {
            return visit.sees("guideLeft") || visit.sees("guideCenter") || visit.sees("guideRight");
        },
        6));
    visit.forgetSounds();
    flickTo(visit, chestFor(visit, feeling, true));
    visit.wait(1.5f);
    EXPECT_FALSE(visit.hears("fx/swipe"));
    EXPECT_EQ(waitingBall(visit), feeling);

    // Each of the set's three balls brings smoke and a child who feels the same.
    for (int guided = 0; guided < 3; ++guided) {
        feeling = nextBall(visit);
        visit.forgetSounds();
        flickTo(visit, chestFor(visit, feeling));
        EXPECT_TRUE(visit.sees("smoke", 1.2f)) << guided;
        EXPECT_TRUE(hearsAnyoneFeel(visit, feeling, 1.5f)) << feeling;
        if (guided == 0) visit.snap("reaction");
    }
    // Then new faces, with a sparkle, and the child's turn.
    EXPECT_TRUE(visit.sees("spark", 3));
    EXPECT_TRUE(visit.hears("app/your-turn", 4));
    EXPECT_FALSE(visit.sees("hand", 1));
    hits = 3;
    // The right answers that the game asks for.
    const int target = SortingGamesAnalyticsTracker::Instance()->totalItemsCount;

    // A wrong face says so, with no smoke and no step of the bar.
    feeling = nextBall(visit);
    const float barBefore = visit["rail/star"].localPosition.x;
    visit.forgetSounds();
    flickTo(visit, chestFor(visit, feeling, true));
    EXPECT_TRUE(visit.hears("playroom/wrong-" + child, 1.5f));
    EXPECT_FALSE(visit.sees("smoke", 0.3f));
    EXPECT_EQ(visit["rail/star"].localPosition.x, barBefore);

    while (!visit.sees("btnReplay")) {
        const auto waiting = waitingBall(visit);
        if (waiting.empty()) {
            visit.wait(0.1f);
            continue;
        }
        flickTo(visit, chestFor(visit, waiting));
        visit.wait(1);
        ++hits;
        if (hits == 7) visit.snap("mid-play");
        ASSERT_LE(hits, 19);
    }
    EXPECT_GE(hits, 12);
    // Won with the answer that fills the bar.
    EXPECT_EQ(hits, target);
    ASSERT_TRUE(visit.reachesEndScreen(6));
    EXPECT_TRUE(visit.hears("playroom/done"));
}

}  // namespace Playroom

namespace SpotTheDifference {

// The pairs of this picture that are differences: those whose spots are there.
std::vector<int> differences(Visit& visit, int level) {
    std::vector<int> pairs;
    for (int index = 0; index < candidates; ++index) {
        if (visit.sees(fmt::format("containerLeft/spot{}-{}", level, index)))
            pairs.push_back(index);
    }
    return pairs;
}

std::string spot(const char* copy, int level, int index) {
    return fmt::format("{}/spot{}-{}", copy, level, index);
}

int circlesIn(const Visit& visit, const char* copy) {
    int count = 0;
    for (const auto& child : visit[copy].children()) count += child->name == "circle";
    return count;
}

// Waits until the picture has slid in and its spots take taps.
void awaitPicture(Visit& visit, int level) {
    ASSERT_TRUE(visit.waitUntil(
        [&] {
            const auto pairs = differences(visit, level);
            return !pairs.empty() && visit.canTouch(spot("containerLeft", level, pairs[0])) &&
                   !visit["containerLeft"].isTweening();
        },
        12))
        << level;
}

void playTheShop(Visit& visit) {
    EXPECT_TRUE(visit.hears("differences/intro-shop", 2));

    const int sizes[] = {3, 4, 5};
    for (int level = 1; level <= 3; ++level) {
        awaitPicture(visit, level);
        auto pairs = differences(visit, level);
        ASSERT_EQ(static_cast<int>(pairs.size()), sizes[level - 1]) << level;
        // The spots that are not differences are gone from both copies.
        for (int index = 0; index < candidates; ++index) {
            EXPECT_EQ(visit.sees(spot("containerRight", level, index)),
                      std::ranges::count(pairs, index) == 1)
                << level << index;
        }
        if (level == 1) {
            visit.snap("start");
            EXPECT_TRUE(breathes(visit, "keeper"));
            // Past the intro, so that the voices that follow are heard.
            visit.wait(3);
        }
        for (std::size_t found = 0; found < pairs.size(); ++found) {
            const bool onTheLeft = found % 2 == 0;
            visit.forgetSounds();
            visit.tap(spot(onTheLeft ? "containerLeft" : "containerRight", level, pairs[found]));
            visit.wait(0.4f);
            EXPECT_EQ(circlesIn(visit, "containerLeft"), static_cast<int>(found) + 1);
            EXPECT_EQ(circlesIn(visit, "containerRight"), static_cast<int>(found) + 1);
            EXPECT_TRUE(visit.sees(fmt::format("lamp{}/lit", found)));
            EXPECT_TRUE(visit.hears("fx/sparkle"));
            if (level != 1 || found != 0) continue;

            EXPECT_TRUE(visit.hears("differences/praise", 1));
            // The shop's keeper beams at the find.
            EXPECT_EQ(showing(visit, "keeper"), "townsfolk/keeper-happy");
            visit.snap("first-find");
            // Found once, it is found: a second tap on its twin is a miss, as is a tap beside
            // every spot.
            visit.wait(2);
            visit.forgetSounds();
            visit.tap(spot("containerRight", level, pairs[0]));
            EXPECT_TRUE(visit.hears("differences/wrong-girl", 0.2f));
            EXPECT_TRUE(shakesItsHead(visit, "keeper"));
            visit.wait(0.4f);
            EXPECT_EQ(circlesIn(visit, "containerRight"), 1);
            visit.tap(Spot::inWorld(visit["containerLeft/picture"].toWorld({0, -280})));
            // Left alone for seven to ten seconds since the find, the game points at one still to
            // find, or says to keep looking.
            visit.forgetSounds();
            const auto hinted = [&] {
                return visit.hears("differences/hint") || visit.hears("differences/keep-looking");
            };
            EXPECT_FALSE(visit.waitUntil(hinted, 3));
            // Ten seconds at most since the find, which was more than three seconds ago.
            EXPECT_TRUE(visit.waitUntil(hinted, 4.5f));
        }
        EXPECT_TRUE(visit.hears("differences/picture-done-girl", 1)) << level;
        if (level == 2) visit.snap("mid-play");
    }
    ASSERT_TRUE(visit.reachesEndScreen(12));
}

void findEveryDifference(Visit& visit) {
    for (int level = 1; level <= StdGameController::gameLevelMax; ++level) {
        awaitPicture(visit, level);
        for (const int pair : differences(visit, level)) {
            visit.tap(spot("containerRight", level, pair));
            visit.wait(0.4f);
        }
    }
    EXPECT_TRUE(visit.reachesEndScreen(12));
}

}  // namespace SpotTheDifference

namespace HiddenThings {

const std::vector<std::string> bedroomThings = {
    "camera", "alarm-clock", "headphone",    "compass",         "toothbrush", "teddy-bear",
    "socks",  "world-map",   "running-shoe", "closed-umbrella", "billed-cap", "sunglasses"};

const std::vector<std::string> gardenThings = {
    "newspaper", "canned-food",   "cup-with-straw", "egg",     "lotion-bottle", "roll-of-paper",
    "package",   "shopping-bags", "banana",         "battery", "light-bulb",    "jar"};
const std::vector<std::string> cupboards = {"low-cupboard", "wall-cupboard", "corner-cupboard"};

const std::vector<std::string> hallThings = {"luggage", "backpack",   "handbag",     "wrapped-gift",
                                             "guitar",  "ticket",     "womans-hat",  "mobile-phone",
                                             "kite",    "skateboard", "soccer-ball", "scarf"};

const std::vector<std::string> gladeThings = {
    "owl",         "bird",     "nest-with-eggs", "butterfly",   "snail", "chipmunk",
    "lady-beetle", "hedgehog", "mushroom",       "fallen-leaf", "fox",   "rabbit"};
const Vec2 lensFromFinger{-1.1f, 1.3f};
const Vec2 nothingThere{-4.5f, 2.4f};

Spot fingerOver(Vec2 world) {
    return Spot::inWorld(world - lensFromFinger);
}

// What the strip shows, by the names of the things.
std::vector<std::string> wanted(const Visit& visit) {
    std::vector<std::string> names;
    for (int index = 0; index < requested; ++index) {
        const auto& picture =
            visit[fmt::format("frame{}/picture", index)].get<Image>()->picture.name();
        names.push_back(picture.substr(picture.find('/') + 1));
    }
    return names;
}

// The thing under the spotlight, if it is on.
std::string lit(Visit& visit, const std::vector<std::string>& things) {
    if (!visit.sees("spotlight")) return "";
    const Vec2 light = visit["spotlight"].position();
    for (const auto& thing : things) {
        if (visit.sees(thing) && glm::distance(visit[thing].position(), light) < 0.05f) {
            return thing;
        }
    }
    return "";
}

bool isWanted(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

void expectFound(Visit& visit, const std::string& thing) {
    EXPECT_TRUE(visit.hears("fx/sparkle", 1)) << thing;
    visit.wait(2.2f);
    EXPECT_FALSE(visit[thing].get<Sprite>()->isEnabled()) << thing;
}

// Takes up the lens where nothing is to be found, brings it over the thing and holds it there.
void holdLensOver(Visit& visit, const std::string& thing, float seconds) {
    visit.down(fingerOver(nothingThere));
    visit.wait(0.5f);
    visit.slide(fingerOver(visit[thing].position()), 0.3f);
    visit.wait(seconds);
    visit.up();
}

void take(Visit& visit, const std::string& thing) {
    if (visit.sees("lens")) {
        holdLensOver(visit, thing, 2);
    } else {
        visit.tap(thing);
    }
}

void findEveryThing(Visit& visit, const std::vector<std::string>& things) {
    // The glade's flight and the welcome come before the hand.
    ASSERT_TRUE(visit.sees("hand", 25));
    visit.wait(2);
    const auto names = wanted(visit);
    const auto first = lit(visit, things);
    ASSERT_TRUE(isWanted(names, first)) << first;
    take(visit, first);
    expectFound(visit, first);
    // Once something is found the cupboards open, and those with a thing inside stay open.
    for (const auto& cupboard : cupboards) {
        if (visit.sees(cupboard)) visit.tap(cupboard);
    }
    for (const auto& name : names) {
        if (name == first) continue;
        // The belt may have taken it behind a curtain; the lens finds what no finger touches.
        if (!visit.sees("lens")) {
            ASSERT_TRUE(visit.canTouch(name, 14)) << name;
        }
        take(visit, name);
        visit.wait(0.3f);
    }
    EXPECT_TRUE(visit.reachesEndScreen(20));
}

}  // namespace HiddenThings

namespace FeelingsGarden {

std::string cardName(int set, int card) {
    return fmt::format("set{}/card{}", set, card);
}

const Picture& faceOf(const Visit& visit, const std::string& card) {
    return visit[card + "/picture"].get<Sprite>()->picture;
}

bool isFaceUp(const Visit& visit, const std::string& card) {
    return !visit[card + "/cover"].get<Sprite>()->isEnabled();
}

// The cards of a set, two by two as their faces pair them. The child sees them as they turn.
std::vector<std::pair<std::string, std::string>> pairsOf(const Visit& visit, int set) {
    std::map<std::string, std::vector<std::string>> byFace;
    for (int card = 0; card < cardsPerSet; ++card) {
        byFace[faceOf(visit, cardName(set, card)).name()].push_back(cardName(set, card));
    }
    std::vector<std::pair<std::string, std::string>> pairs;
    for (const auto& [face, cards] : byFace) {
        EXPECT_EQ(cards.size(), 2u) << face;
        pairs.emplace_back(cards.at(0), cards.at(1));
    }
    return pairs;
}

int touchableCards(Visit& visit, int set) {
    int count = 0;
    for (int card = 0; card < cardsPerSet; ++card) count += visit.canTouch(cardName(set, card));
    return count;
}

void findPair(Visit& visit, const std::pair<std::string, std::string>& pair) {
    visit.tap(pair.first);
    visit.wait(flip);
    visit.tap(pair.second);
    visit.wait(afterPair);
}

// Finds every pair of a set that is still face down.
void playSet(Visit& visit, int set, Vec2 size) {
    for (const auto& pair : pairsOf(visit, set)) {
        if (isFaceUp(visit, pair.first)) continue;
        EXPECT_TRUE(withinReach(visit, pair.first, size));
        EXPECT_TRUE(withinReach(visit, pair.second, size));
        findPair(visit, pair);
        EXPECT_TRUE(isFaceUp(visit, pair.first) && isFaceUp(visit, pair.second)) << pair.first;
        // A found pair's faces fly away, and do not come back.
        visit.wait(0.3f);
        EXPECT_EQ(visit[pair.first + "/picture"].scale, Vec2(0)) << pair.first;
    }
}

void play(Visit& visit) {
    EXPECT_TRUE(visit.hears("memory/welcome-girl", 2));
    ASSERT_TRUE(visit.sees("spotlight", 3));
    visit.wait(1.2f);
    visit.snap("start");

    // The spotlight rests on the one card that takes a tap.
    std::string first;
    for (int card = 0; card < cardsPerSet; ++card) {
        if (visit.canTouch(cardName(0, card))) first = cardName(0, card);
    }
    ASSERT_EQ(touchableCards(visit, 0), 1);
    EXPECT_EQ(visit["spotlight"].position(), visit[first].position());
    std::string twin;
    for (const auto& [one, other] : pairsOf(visit, 0)) {
        if (one == first || other == first) twin = one == first ? other : one;
    }
    const std::string elsewhere = cardName(0, first == cardName(0, 0) ? 1 : 0);
    visit.tap(elsewhere);
    visit.wait(flip);
    EXPECT_FALSE(isFaceUp(visit, elsewhere));

    // Then on its twin, and the intro is cut short by the pair.
    visit.tap(first);
    visit.wait(1.2f);
    EXPECT_TRUE(isFaceUp(visit, first));
    EXPECT_EQ(visit["spotlight"].position(), visit[twin].position());
    ASSERT_EQ(touchableCards(visit, 0), 1);
    EXPECT_TRUE(visit.canTouch(twin));
    visit.forgetSounds();
    visit.tap(twin);
    EXPECT_TRUE(visit.hears("memory/match", flip));
    EXPECT_FALSE(visit.sees("spotlight", 0.6f + flip));
    EXPECT_EQ(touchableCards(visit, 0), 4);

    // Two unequal cards turn back, and a third is refused while they are up.
    const auto pairs = pairsOf(visit, 0);
    std::vector<std::pair<std::string, std::string>> apart;
    for (const auto& pair : pairs) {
        if (!isFaceUp(visit, pair.first)) apart.push_back(pair);
    }
    ASSERT_EQ(apart.size(), 2u);
    visit.tap(apart[0].first);
    visit.wait(flip);
    visit.forgetSounds();
    visit.tap(apart[1].first);
    visit.wait(0.1f);
    visit.tap(apart[1].second);
    EXPECT_TRUE(visit.hears("memory/miss", flip));
    visit.snap("wrong");
    EXPECT_FALSE(isFaceUp(visit, apart[1].second));
    visit.wait(flip + 0.3f);
    EXPECT_FALSE(isFaceUp(visit, apart[0].first));
    EXPECT_FALSE(isFaceUp(visit, apart[1].first));
    EXPECT_FALSE(isFaceUp(visit, apart[1].second));

    // A card that waits alone makes its twin sparkle after a while.
    visit.tap(apart[0].first);
    visit.wait(flip + 5);
    EXPECT_FALSE(visit.sees("hint"));
    ASSERT_TRUE(visit.sees("hint", 1.2f));
    EXPECT_TRUE(visit["hint"].isWithin(visit[apart[0].second]));
    visit.snap("hint");
    visit.tap(apart[0].second);
    visit.wait(flip);
    EXPECT_FALSE(visit.sees("hint"));
    // The lock opens a little after a pair is found.
    visit.wait(0.2f);
    EXPECT_EQ(starShare(visit), 0);

    // The next set comes a second after the last pair.
    visit.tap(apart[1].first);
    visit.wait(flip);
    visit.tap(apart[1].second);
    visit.wait(flip + 0.8f);
    EXPECT_FALSE(visit.sees("set1"));
    ASSERT_TRUE(visit.sees("set1", 0.4f));
    EXPECT_FALSE(visit.sees("set0"));

    for (int set = 1; set < setCount; ++set) {
        ASSERT_TRUE(visit.canTouch(cardName(set, cardsPerSet - 1), 2)) << set;
        visit.wait(0.3f);
        EXPECT_NEAR(starShare(visit), static_cast<float>(set) / setCount, 1e-3) << set;
        if (set == 2) visit.snap("winter");
        if (set == 1) {
            visit.tap(cardName(set, 0));
            visit.wait(flip);
            visit.snap("mid-play");
            visit.tap(cardName(set, 0));
            visit.wait(flip + 0.3f);
        }
        playSet(visit, set);
    }
    ASSERT_TRUE(visit.reachesEndScreen(6));
}

}  // namespace FeelingsGarden

namespace ColourStudio {

// The house: each region and the jar of its colour.
const std::vector<std::pair<std::string, std::string>> house = {
    {"sun", "jar1"}, {"grass", "jar3"}, {"wall", "jar1"}, {"windows", "jar2"}, {"door", "jar4"}};

std::string region(const std::string& name) {
    return "painting/drawing/" + name;
}

Color paintOf(const Visit& visit, const std::string& name) {
    return visit[region(name)].get<Image>()->color;
}

Color modelOf(const Visit& visit, const std::string& name) {
    return visit["model/drawing/" + name].get<Image>()->color;
}

void paint(Visit& visit, const std::string& name, const std::string& jar) {
    visit.tap(jar);
    visit.wait(0.2f);
    visit.tap(region(name));
    visit.wait(0.45f);
    EXPECT_EQ(paintOf(visit, name), modelOf(visit, name)) << name;
}

// Waits for the picker's sheets to settle, then picks one.
void pick(Visit& visit, const std::string& sheet) {
    ASSERT_TRUE(visit.canTouch("sheet3", 12));
    visit.wait(1.2f);
    visit.tap(sheet);
}

void play(Visit& visit) {
    EXPECT_TRUE(visit.hears("colours/journey-girl", 2));
    visit.wait(1.5f);
    visit.snap("journey");
    EXPECT_FALSE(visit.canTouch("sheet0"));

    ASSERT_TRUE(visit.canTouch("sheet3", 12));
    EXPECT_TRUE(visit.hears("colours/choose-girl", 1));
    // Too soon: the sheets are still coming.
    visit.tap("sheet1");
    visit.wait(0.5f);
    EXPECT_TRUE(visit.sees("bgChoseImage"));
    visit.snap("picker");
    pick(visit, "sheet0");
    // While the picture comes, Mirel is glad of the choice, then shows the easel.
    visit.wait(0.45f);
    EXPECT_TRUE(answersWith(visit, "mirel/figure", "cast/mirel-cheer"));
    visit.wait(1);
    EXPECT_TRUE(answersWith(visit, "mirel/figure", "cast/mirel-point"));
    EXPECT_TRUE(visit.hears("colours/intro1-girl", 5));
    ASSERT_TRUE(visit.canTouch(region("roof"), 3));

    // Only the first jar, then only its region, until the lesson's stroke is made.
    ASSERT_TRUE(visit.sees("hand", 10));
    EXPECT_TRUE(visit.hears("colours/tutorial1-girl", 1));
    EXPECT_EQ(visit["hand"].parent()->name, "jars");
    visit.snap("lesson-jar");
    const float restingY = visit["jar2"].localPosition.y;
    visit.tap("jar2");
    visit.wait(0.4f);
    EXPECT_EQ(visit["jar2"].localPosition.y, restingY);
    visit.tap("jar0");
    visit.wait(0.6f);
    EXPECT_EQ(visit["hand"].parent()->name, "drawing");
    EXPECT_GT(visit["jar0"].localPosition.y, restingY);
    visit.snap("lesson-roof");
    const Color unpainted = paintOf(visit, "wall");
    visit.tap(region("wall"));
    visit.wait(0.5f);
    EXPECT_EQ(paintOf(visit, "wall"), unpainted);
    EXPECT_TRUE(visit.sees("hand"));
    visit.forgetSounds();
    paint(visit, "roof", "jar0");
    EXPECT_TRUE(visit.hears("fx/right", 0.1f));
    EXPECT_FALSE(visit.sees("hand", 0.5f));
    EXPECT_TRUE(visit.hears("colours/tutorial2-girl", 2));

    // A wrong paint stays, and the picture shakes.
    visit.tap("jar2");
    visit.wait(0.2f);
    visit.forgetSounds();
    visit.tap(region("wall"));
    EXPECT_TRUE(visit.hears("fx/brush", 0.1f));
    EXPECT_TRUE(visit.hears("fx/wrong", 0.5f));
    visit.wait(0.2f);
    EXPECT_TRUE(visit["imageContainer"].isTweening());
    visit.snap("wrong");
    visit.wait(1);
    EXPECT_EQ(paintOf(visit, "wall"), modelOf(visit, "windows"));

    for (std::size_t index = 0; index < house.size(); ++index) {
        const auto& [name, jar] = house[index];
        if (index + 1 < house.size()) {
            paint(visit, name, jar);
            if (index == 2) visit.snap("mid-play");
            continue;
        }
        // A quick second tap on the last region finishes the picture only once.
        visit.tap(jar);
        visit.wait(0.2f);
        visit.tap(region(name));
        visit.wait(0.1f);
        visit.tap(region(name));
    }
    ASSERT_TRUE(visit.reachesEndScreen(5));
}

}  // namespace ColourStudio

namespace SpringFair {

const std::vector<std::string> people = {"boy", "girl", "grandpa", "woman", "kid"};
constexpr Vec2 personSpot{0, -4.35f};

// The newcomer on the stone once both of their things have popped in, and their lane.
std::optional<std::pair<std::string, int>> waitingPerson(Visit& visit) {
    for (int lane = 0; lane < 3; ++lane) {
        for (const auto& who : people) {
            const auto name = fmt::format("{}{}", who, lane);
            if (!visit.sees(name)) continue;
            const auto& person = visit[name];
            if (glm::distance(person.position(), personSpot) > 0.01f) continue;
            const auto pennant = person.find("pennant");
            if (pennant && pennant->isActive() && pennant->scale.x > 0.99f) {
                return std::pair{name, lane};
            }
        }
    }
    return std::nullopt;
}

std::pair<std::string, int> nextPerson(Visit& visit, float seconds) {
    return awaitNext(visit, waitingPerson, seconds, "nobody came");
}

void flickTo(Visit& visit, int lane) {
    const Vec2 target = visit[fmt::format("container{}", lane)].position();
    visit.drag(Spot::inWorld(personSpot), Spot::inWorld(personSpot + (target - personSpot) * 0.7f),
               0.25f);
}

void waitForTheGuide(Visit& visit) {
    ASSERT_TRUE(visit.waitUntil(
        [&] {
            return visit.sees("guideLeft") || visit.sees("guideCenter") || visit.sees("guideRight");
        },
        8));
}

// The travel globe, the welcome, and the three guided newcomers.
void arriveAndLearn(Visit& visit) {
    ASSERT_TRUE(visit.sees("travel", 1));
    EXPECT_FALSE(visit.sees("progressBar"));
    EXPECT_FALSE(waitingPerson(visit));
    visit.snap("globe");
    ASSERT_TRUE(visit.hears("festival/intro", 12));
    EXPECT_TRUE(visit.sees("progressBar"));
    auto [person, lane] = nextPerson(visit, 8);
    visit.snap("start");
    // The fair lives: the girl with the pinwheel breathes and the butterflies wander.
    const Vec2 flying = visit["butterfly0"].position();
    EXPECT_TRUE(breathes(visit, "fair-girl"));
    EXPECT_NE(visit["butterfly0"].position(), flying);

    waitForTheGuide(visit);
    flickTo(visit, (lane + 1) % 3);
    visit.wait(1);
    EXPECT_EQ(waitingPerson(visit)->first, person);

    for (int guided = 0; guided < 3; ++guided) {
        std::tie(person, lane) = nextPerson(visit);
        waitForTheGuide(visit);
        flickTo(visit, lane);
        visit.wait(0.4f);
        EXPECT_EQ(showing(visit, "fair-girl"), "townsfolk/fair-girl-happy") << person;
        // They stand at the end of their queue, without their things.
        EXPECT_FALSE(visit[person].find("balloon")->isActive()) << person;
        const Vec2 stands = visit[person].position();
        const Vec2 stall = visit[fmt::format("container{}", lane)].position();
        EXPECT_NEAR(stands.x, stall.x, 1.5f) << person;
        EXPECT_LT(stands.y, stall.y) << person;
        EXPECT_GT(stands.y, stall.y - 2.5f) << person;
    }
    EXPECT_TRUE(visit.hears("app/your-turn", 3));
}

void play(Visit& visit, int& hits) {
    arriveAndLearn(visit);
    hits = 3;
    // The right answers that the game asks for.
    const int target = SortingGamesAnalyticsTracker::Instance()->totalItemsCount;

    auto [person, lane] = nextPerson(visit);
    visit.forgetSounds();
    flickTo(visit, (lane + 1) % 3);
    EXPECT_TRUE(visit.sees(person + "/smoke", 0.3f));
    EXPECT_TRUE(visit.hears("festival/wrong-girl", 0.5f));
    EXPECT_TRUE(shakesItsHead(visit, "fair-girl"));
    visit.snap("wrong");
    EXPECT_TRUE(visit.waitUntil([&] { return !visit.sees(person); }, 2.5f));

    while (!visit.sees("btnReplay")) {
        const auto waiting = waitingPerson(visit);
        if (!waiting) {
            visit.wait(0.1f);
            continue;
        }
        flickTo(visit, waiting->second);
        const auto& person = visit[waiting->first];
        ASSERT_TRUE(
            visit.waitUntil([&] { return glm::distance(person.position(), personSpot) > 1; }, 0.5f))
            << waiting->first << " stayed after " << hits;
        ++hits;
        if (hits == 7) visit.snap("mid-play");
        ASSERT_LE(hits, 12);
    }
    EXPECT_GE(hits, 9);
    // The bar is full one right answer before the end.
    EXPECT_EQ(hits, target + 1);
    ASSERT_TRUE(visit.reachesEndScreen(6));
}

}  // namespace SpringFair

}  // namespace Nimbrook
