// The spring fair, reached by the globe and played by flicks: a won game and a lost one.
#include "app/SceneTable.h"
#include "core/AppManager.h"
#include "core/Scenes.h"
#include "games/learning/sorting/SortingGamesAnalyticsTracker.h"
#include "games/support/Residents.h"
#include "support/Reported.h"
#include "support/Visit.h"

namespace Nimbrook {
namespace {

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

std::pair<std::string, int> nextPerson(Visit& visit, float seconds = 6) {
    std::optional<std::pair<std::string, int>> person;
    if (!visit.waitUntil([&] { return (person = waitingPerson(visit)).has_value(); }, seconds)) {
        ADD_FAILURE() << "nobody came";
        return {"", -1};
    }
    return *person;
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

TEST(SortingLanes, AFullFairIsWonAfterAMistake) {
    Visit visit({.child = Child::girl});
    visit.open(Scenes::COLOR_MATCHING_BUTTERFLY);
    arriveAndLearn(visit);
    int hits = 3;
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
        flickTo(visit, (lane + 2) % 3);
        EXPECT_TRUE(visit.sees(person + "/smoke", 0.3f)) << mistake;
    }
    // Nobody else comes, and the lost end screen opens about 3.5 s later.
    EXPECT_FALSE(visit.reachesEndScreen(3));
    EXPECT_FALSE(waitingPerson(visit));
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
    EXPECT_EQ(record.integer("isCompleted"), 1);
    EXPECT_EQ(record.integer("wrongAttempts"), 3);
    EXPECT_EQ(record.integer("correctAttempts"), 3);
    EXPECT_EQ(record.integer("totalItemsCount"), 3);
    EXPECT_TRUE(record.boolean("offlineSession"));
}

}  // namespace
}  // namespace Nimbrook
