// The baby's day, played by finger: a first visit led by the hand, and a second in free order.
#include "app/SceneTable.h"
#include "core/AppManager.h"
#include "core/Scenes.h"
#include "games/care/babycare/BabyAnalyticsTracker.h"
#include "games/support/OnScreen.h"
#include "support/Reported.h"

namespace Nimbrook {
namespace {

using BabyCare::BabyAnalyticsTracker;

constexpr const char* needNames[] = {"sleep", "play", "eat", "diaper", "bath"};

Spot world(Vec2 at) {
    return Spot::inWorld(at);
}

// The needs whose buttons a finger would reach now.
std::vector<std::string> touchableNeeds(Visit& visit) {
    std::vector<std::string> found;
    for (const char* need : needNames) {
        if (visit.canTouch(fmt::format("btn-{}", need))) found.emplace_back(need);
    }
    return found;
}

// Shakes what is held from side to side, or up and down, about where it is.
void shake(Visit& visit, Vec2 at, Vec2 swing, int times) {
    for (int turn = 0; turn < times; ++turn) {
        visit.slide(world(at + swing), 0.08f);
        visit.slide(world(at - swing), 0.08f);
    }
}

// Carries out the need whose item is out.
void doNeed(Visit& visit, const std::string& need) {
    if (need == "sleep") {
        ASSERT_TRUE(visit.canTouch("light-switch", 3));
        visit.tap("light-switch");
    } else if (need == "play") {
        ASSERT_TRUE(visit.canTouch("rattle", 3));
        const Vec2 at = visit["rattle"].position();
        visit.down("rattle");
        shake(visit, at, {1.3f, 0}, 8);
        visit.up();
    } else if (need == "eat") {
        ASSERT_TRUE(visit.canTouch("bottle", 3));
        const Vec2 at = visit["bottle"].position();
        visit.down("bottle");
        shake(visit, at, {0, 1.1f}, 8);
        ASSERT_TRUE(visit.sees("drag-item")) << "the milk is ready to give";
        visit.slide("centre", 0.4f);
        visit.wait(0.1f);
        visit.up();
    } else if (need == "diaper") {
        ASSERT_TRUE(visit.canTouch("diaper-pile", 3));
        visit.drag("diaper-pile", "centre", 0.4f);
    } else if (need == "bath") {
        ASSERT_TRUE(visit.canTouch("soap", 3));
        const Vec2 baby = visit["centre"].position();
        visit.down("soap");
        visit.slide(world(baby), 0.3f);
        shake(visit, baby, {0.8f, 0.3f}, 8);
        visit.up();
    }
}

// One round: the buttons drop, the child picks one of those in reach and does it.
std::string playRound(Visit& visit, int round) {
    std::vector<std::string> reachable;
    EXPECT_TRUE(visit.waitUntil(
        [&] {
            reachable = touchableNeeds(visit);
            return !reachable.empty();
        },
        12))
        << "round " << round;
    if (reachable.empty()) return {};
    const std::string need = reachable.front();
    visit.tap(fmt::format("btn-{}", need));
    visit.wait(0.8f);
    EXPECT_TRUE(touchableNeeds(visit).empty()) << "the buttons go up once one is chosen";
    doNeed(visit, need);
    EXPECT_TRUE(visit.waitUntil([&] { return barSteps() == round; }, 2)) << need;
    visit.wait(0.6f);
    visit.snap("done-" + need);
    return need;
}

TEST(BabyCare, AFirstVisitIsLedByTheHandThroughEveryNeedAndASecondIsFree) {
    Visit visit({.child = Child::girl});
    visit.open(Scenes::BABY_CARE_GAME);
    visit.wait(4);
    EXPECT_TRUE(touchableNeeds(visit).empty()) << "the buttons wait out of reach";
    visit.snap("start");
    ASSERT_TRUE(visit.hears("babycare/cry", 4));
    visit.wait(1.5f);
    visit.snap("crying");

    // Only the button that the hand shows answers.
    std::vector<std::string> indicated;
    ASSERT_TRUE(visit.waitUntil(
        [&] {
            indicated = touchableNeeds(visit);
            return !indicated.empty();
        },
        4));
    ASSERT_EQ(indicated.size(), 1u);
    for (const char* other : needNames) {
        if (other == indicated.front()) continue;
        visit.tap(fmt::format("btn-{}", other));
    }
    visit.wait(0.5f);
    for (const char* item : {"light-switch", "rattle", "bottle", "diaper-pile", "soap"}) {
        EXPECT_FALSE(visit.sees(item)) << item;
    }

    std::set<std::string> done;
    for (int round = 1; round <= 5; ++round) {
        const auto need = playRound(visit, round);
        done.insert(need);
    }
    EXPECT_EQ(done.size(), 5u) << "each need once";
    EXPECT_TRUE(visit.hears("babycare/end-girl", 6));
    const auto tracker = trackerOf<BabyAnalyticsTracker>();
    ASSERT_TRUE(tracker);
    EXPECT_EQ(tracker->isCompleted, 1);
    ASSERT_TRUE(visit.reachesEndScreen(10));
    EXPECT_TRUE(hub().isWon);
    visit.snap("end");

    visit.tap("btnReplay");
    ASSERT_TRUE(visit.waitUntil([&] { return isChangingScene(); }, 3));
    ASSERT_TRUE(visit.arrivesAt(Scenes::BABY_CARE_GAME));
    const auto events = sentEvents("New_Baby_Game");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].keys(),
              "userId deviceId sessionLength timestamp gameName offlineSession isCompleted "
              "isStarted isNext gameExit category homeButton exitApplication avatarGender "
              "StartLightsoff FinishLightsoff StartDiaper FinishDiaper StartRattles FinishRattle "
              "StartFood FinishFood StartBath FinishBath");
    expectIntegers(events[0], {{"isCompleted", 1},
                               {"isStarted", 1},
                               {"gameExit", 0},
                               {"StartLightsoff", 1},
                               {"FinishLightsoff", 1},
                               {"StartDiaper", 1},
                               {"FinishDiaper", 1},
                               {"StartRattles", 1},
                               {"FinishRattle", 1},
                               {"StartFood", 1},
                               {"FinishFood", 1},
                               {"StartBath", 1},
                               {"FinishBath", 1}});
    EXPECT_EQ(events[0].text("offlineSession"), "false");

    // Seen once: every button that is not done drops in reach, and a hint names a need.
    visit.forgetSounds();
    EXPECT_TRUE(visit.hears("babycare/hint-", 10));
    ASSERT_TRUE(visit.waitUntil([&] { return touchableNeeds(visit).size() == 5; }, 4));
    // The diaper first, let go away from the baby: it goes back to the pile, and nothing counts.
    visit.tap("btn-diaper");
    ASSERT_TRUE(visit.canTouch("diaper-pile", 2));
    visit.drag("diaper-pile", world({-7, 2}), 0.4f);
    visit.wait(0.3f);
    EXPECT_TRUE(visit.sees("diaper-pile"));
    EXPECT_EQ(barSteps(), 0);
    doNeed(visit, "diaper");
    EXPECT_TRUE(visit.waitUntil([&] { return barSteps() == 1; }, 2));
    ASSERT_TRUE(visit.waitUntil([&] { return touchableNeeds(visit).size() == 4; }, 10))
        << "a need done stays up";
    visit.back();
    visit.wait(1);
    const auto left = sentEvents("New_Baby_Game").at(1);
    expectIntegers(left, {{"isCompleted", 0},
                          {"gameExit", 1},
                          {"homeButton", 1},
                          {"FinishDiaper", 1},
                          {"StartDiaper", 1},
                          {"FinishBath", 0}});
}

TEST(BabyCare, LeavingEarlyOfflineQueuesAVisitThatNeverStarted) {
    Visit visit({.child = Child::boy, .offline = true});
    visit.open(Scenes::BABY_CARE_GAME);
    visit.wait(2);
    visit.back();
    ASSERT_TRUE(visit.waitUntil([&] { return isChangingScene(); }, 3));
    const auto records = queuedRecords("New_Baby_Game");
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].keys(),
              "category timestamp sessionLength isCompleted isStarted isNext offlineSession "
              "userId deviceId avatarGender gameName NoSectionsChosen StartLightsoff StartDiaper "
              "StartRattles FinishLightsoff FinishDiaper FinishRattle StartFood FinishFood "
              "StartBath FinishBath isReplayed homeButton gameExit demoCompleted exitApplication");
    expectIntegers(records[0], {{"isStarted", 0}, {"isCompleted", 0}, {"gameExit", 1}});
    EXPECT_EQ(records[0].text("avatarGender"), "male");
}

TEST(BabyCare, TheBabyAndItsButtonsAreInReachOnNarrowAndWideScreens) {
    for (const Vec2 size : {squareScreen, widestScreen}) {
        Visit visit({.size = size, .child = Child::boy});
        visit.open(Scenes::BABY_CARE_GAME);
        ASSERT_TRUE(visit.hears("babycare/cry", 9));
        visit.wait(2.5f);
        visit.snap(fmt::format("{}x{}", size.x, size.y));
        for (const char* need : needNames) {
            const auto name = fmt::format("btn-{}", need);
            EXPECT_TRUE(withinReach(visit, name, size)) << name << " at " << size.x;
        }
        EXPECT_TRUE(withinReach(visit, "baby", size)) << size.x;
    }
}

}  // namespace
}  // namespace Nimbrook
