// The sandwich counter, played by finger: a first visit with its hands, a wrong sandwich that
// brings one more customer, the end screen, and a second visit without the teaching.
#include "app/SceneTable.h"
#include "core/AppManager.h"
#include "core/Scenes.h"
#include "games/cooking/kit/CookingTrackers.h"
#include "games/cooking/sandwich/SandwichParts.h"
#include "games/support/CookingPlays.h"
#include "games/support/OnScreen.h"
#include "support/Reported.h"

namespace Nimbrook {
namespace {

using namespace SandwichPlay;

// The order read and readable, a bun on the dish, and on to the vegetables as soon as they can
// be taken.
void onToTheVegetables(Visit& visit, Vec2 size) {
    visit.open(Scenes::COOKING_GAME_SANDWICH);
    readTheOrder(visit);
    expectAReadableOrder(visit, size);
    ASSERT_TRUE(visit.canTouch("bun-bottom", 4));
    visit.drag("bun-bottom", "dish-area");
    visit.wait(0.7f);
    visit.tap("btnNextShelf");
    ASSERT_TRUE(visit.canTouch("lettuce", 4));
}

TEST(SandwichGame, ThreeRightSandwichesEndTheGameAndAWrongOneBringsAFourthCustomer) {
    Visit visit({.child = Child::girl});
    visit.open(Scenes::COOKING_GAME_SANDWICH);
    ASSERT_NO_FATAL_FAILURE(playSandwich(visit));

    visit.tap("btnReplay");
    ASSERT_TRUE(visit.waitUntil([&] { return isChangingScene(); }, 3));
    ASSERT_TRUE(visit.arrivesAt(Scenes::COOKING_GAME_SANDWICH));
    const auto events = sentEvents("Sandwich_Game");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].keys(),
              "category userId deviceId sessionLength timestamp gameName offlineSession "
              "isCompleted isStarted isNext gameExit isDemoCompleted homeButton exitApplication "
              "avatarGender numberOfAddedVegesToSandwich numberOfMeatAdded lowerSideBreadAdded "
              "upperSideBreadAdded numberOfFailOrders userUnderstandOrder feedAvatar receiveCash "
              "pressArrowToVeg pressArrowToMeat");
    expectIntegers(events[0], {{"isCompleted", 1},
                               {"isStarted", 1},
                               {"gameExit", 0},
                               {"isDemoCompleted", 1},
                               {"numberOfAddedVegesToSandwich", 8},
                               {"numberOfMeatAdded", 3},
                               {"lowerSideBreadAdded", 1},
                               {"upperSideBreadAdded", 1},
                               {"numberOfFailOrders", 1},
                               {"userUnderstandOrder", 1},
                               {"feedAvatar", 1},
                               {"receiveCash", 1},
                               {"pressArrowToVeg", 1},
                               {"pressArrowToMeat", 1}});

    // Seen once: no hands, the whole shelf at once, and going back is allowed.
    EXPECT_FALSE(visit.sees("bubble-hand", 7));
    ASSERT_TRUE(visit.canTouch("baguette-bottom", 2));
    visit.drag("baguette-bottom", "dish-area");
    visit.wait(0.7f);
    visit.tap("btnNextShelf");
    ASSERT_TRUE(visit.canTouch("olive", 4));
    visit.wait(1);
    visit.tap("btnPrevShelf");
    ASSERT_TRUE(visit.canTouch("bun-bottom", 4));
    // A tap on the dish takes the bread off again.
    visit.tap("dish-area");
    visit.wait(0.3f);
    EXPECT_FALSE(visit.sees("layer-baguette-bottom"));
    EXPECT_FALSE(visit.sees("hand"));
}

// A first game played as fast as the shelves come: each vegetable of the order is handed over in
// turn, the lettuce is not asked for twice, and the arrow leads on to the meats.
TEST(SandwichGame, TheFirstGameHandsOverEachVegetableOfTheOrderInTurn) {
    for (const Vec2 size : {squareScreen, wideScreen}) {
        Visit visit({.size = size, .child = Child::girl});
        ASSERT_NO_FATAL_FAILURE(onToTheVegetables(visit, size));
        visit.drag("lettuce", "dish-area");
        ASSERT_TRUE(visit.canTouch("tomato", 3)) << size.x;
        EXPECT_FALSE(visit.canTouch("lettuce", 1)) << "one lettuce is asked for, at " << size.x;
        visit.snap(fmt::format("tomato-{}x{}", size.x, size.y));
        visit.drag("tomato", "dish-area");
        visit.wait(0.7f);
        EXPECT_TRUE(visit.sees("layer-tomato")) << size.x;
        visit.tap("btnNextShelf");
        EXPECT_TRUE(visit.canTouch("patty", 4)) << size.x;
    }
}

// Out of the grill, the sandwich lies clear of the order card beside the customer: taken by its
// middle, it goes to the dish and does not open the order.
TEST(SandwichGame, TheGrilledSandwichIsTakenByItsMiddleOnEveryScreen) {
    for (const Vec2 size : {squareScreen, wideScreen, widestScreen}) {
        Visit visit({.size = size, .child = Child::boy});
        visit.open(Scenes::COOKING_GAME_SANDWICH);
        readTheOrder(visit);
        ASSERT_NO_FATAL_FAILURE(build(visit, requested(visit)));
        ASSERT_TRUE(visit.canTouch("grill", 3)) << size.x;
        visit.wait(0.6f);
        visit.tap(middleOf(visit, "grill"));
        visit.wait(0.5f);
        visit.drag(middleOf(visit, "sandwich"), "placeholder");
        visit.tap(middleOf(visit, "grill"));
        ASSERT_TRUE(visit.canTouch("sandwich", 4.5f)) << size.x;
        visit.snap(fmt::format("grilled-{}x{}", size.x, size.y));
        visit.drag(middleOf(visit, "sandwich"), "dish-area");
        visit.wait(1.3f);
        EXPECT_FALSE(visit["bubble"].get<OrderBubble>()->opened)
            << "the order stays closed, at " << size.x;
        EXPECT_FALSE(visit.sees("grill/glow")) << "the sandwich is out of the grill, at " << size.x;
        const Rect dish = screenRect(visit["dish-area"]);
        EXPECT_TRUE(dish.contains(screenRect(visit["sandwich"]).centre())) << size.x;
    }
}

TEST(SandwichGame, QueuesTheVisitWhenOfflineWithItsReplayFlag) {
    Visit visit({.child = Child::boy, .offline = true});
    visit.open(Scenes::COOKING_GAME_SANDWICH);
    readTheOrder(visit);
    visit.back();
    visit.wait(1);
    const auto records = queuedRecords("Sandwich_Game");
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].keys(),
              "category timestamp sessionLength isCompleted isStarted offlineSession userId "
              "deviceId gameName numberOfAddedVegesToSandwich numberOfMeatAdded "
              "lowerSideBreadAdded upperSideBreadAdded numberOfFailOrders userUnderstandOrder "
              "feedAvatar receiveCash pressArrowToVeg pressArrowToMeat isReplayed isNext "
              "homeButton gameExit demoCompleted exitApplication avatarGender");
    expectIntegers(records[0], {{"userUnderstandOrder", 1}, {"gameExit", 1}, {"isCompleted", 0}});
}

// The hand that shows a first game's child how to close the order leaves all of it in sight.
TEST(SandwichGame, TheHandThatClosesTheFirstOrderHidesNoneOfIt) {
    for (const Vec2 size : {squareScreen, wideScreen, widestScreen}) {
        Visit visit({.size = size, .child = Child::girl});
        visit.open(Scenes::COOKING_GAME_SANDWICH);
        ASSERT_NO_FATAL_FAILURE(expectTheHandBesideTheOpenOrder(visit, size));
    }
}

TEST(SandwichGame, EverythingToTouchIsInReachOnNarrowAndWideScreens) {
    for (const Vec2 size : {squareScreen, wideScreen, widestScreen}) {
        Visit visit({.size = size, .child = Child::boy});
        ASSERT_NO_FATAL_FAILURE(onToTheVegetables(visit, size));
        visit.wait(1);
        for (const auto* name : {"lettuce", "tomato", "cucumber", "onion", "pepper", "olive",
                                 "btnNextShelf", "btnPrevShelf", "bubble"}) {
            EXPECT_TRUE(withinReach(visit, name, size, {.fingerSized = false}))
                << name << " at " << size.x;
        }
        visit.snap(fmt::format("{}x{}", size.x, size.y));
    }
}

}  // namespace
}  // namespace Nimbrook
