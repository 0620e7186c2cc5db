// The yogurt parlour, played by finger: a first visit with its hands, a wrong order on the way,
// the end screen after the third customer, and a second visit without the teaching.
#include "app/SceneTable.h"
#include "core/AppManager.h"
#include "core/Scenes.h"
#include "games/cooking/frozen/selling/FrozenSellingParts.h"
#include "games/support/OnScreen.h"
#include "support/Reported.h"

namespace Nimbrook {
namespace {

// By item id, as the parlour's shelves hold them.
const std::vector<std::string> names = {"cup-pink",
                                        "cup-blue",
                                        "cup-yellow",
                                        "cup-green",
                                        "strawberry-yogurt",
                                        "vanilla-yogurt",
                                        "chocolate-yogurt",
                                        "mango-yogurt",
                                        "pistachio-yogurt",
                                        "strawberry",
                                        "banana",
                                        "cherries",
                                        "kiwi",
                                        "blueberries",
                                        "sprinkles",
                                        "chocolate-chips",
                                        "peanuts",
                                        "cookie",
                                        "candy"};

int shelfOf(int id) {
    return id < 4 ? 0 : id < 9 ? 1 : id < 14 ? 2 : 3;
}

std::vector<int> requested(Visit& visit) {
    std::vector<int> ids;
    const auto& order = visit["bubble"].get<OrderBubble>()->SelectedLayers;
    for (int id = 0; id < static_cast<int>(order.size()); ++id) {
        if (order[static_cast<std::size_t>(id)] == 1) ids.push_back(id);
    }
    return ids;
}

void readTheOrder(Visit& visit) {
    ASSERT_TRUE(visit.canTouch("bubble", 8));
    visit.wait(0.6f);
    visit.tap("bubble");
    visit.wait(1.6f);
    visit.tap("bubble");
    visit.wait(1.4f);
}

// A cup and a flavour are tapped, a fruit and a topping dragged.
void add(Visit& visit, int id) {
    const auto& name = names[static_cast<std::size_t>(id)];
    ASSERT_TRUE(visit.canTouch(name, 4)) << name;
    if (shelfOf(id) <= 1) {
        visit.tap(name);
        // A flavour waits for the machine to pour and go up again.
        visit.wait(shelfOf(id) == 0 ? 0.7f : 2.2f);
    } else {
        visit.drag(name, "dish");
        visit.wait(0.7f);
    }
    EXPECT_TRUE(visit.sees("layer-" + name)) << name;
}

void goOn(Visit& visit, float settle) {
    visit.tap("btnNextShelf");
    visit.wait(settle);
}

void serve(Visit& visit, const std::vector<int>& ids) {
    for (int shelf = 0; shelf < 4; ++shelf) {
        add(visit, ids[static_cast<std::size_t>(shelf)]);
        goOn(visit, shelf < 3 ? 1.8f : 0.2f);
    }
}

TEST(SellingFrozenYogurt, ThreeCustomersAreServedAndTwoRightOrdersWin) {
    Visit visit({.child = Child::girl});
    visit.open(Scenes::FROZEN_YUGHORT_GAME);
    EXPECT_TRUE(visit.hears("parlour/opening-girl", 3));
    EXPECT_TRUE(visit.hears("parlour/greeting-girl", 8));
    ASSERT_TRUE(visit.sees("bubble-hand", 4));
    visit.snap("start");

    // The first order is the first of each shelf.
    readTheOrder(visit);
    EXPECT_EQ(requested(visit), (std::vector<int>{0, 4, 9, 14}));
    ASSERT_TRUE(visit.sees("hand", 2));
    EXPECT_FALSE(visit.canTouch("cup-blue")) << "the hand shows one cup";
    ASSERT_TRUE(visit.canTouch("cup-pink", 2));
    visit.tap("btnNextShelf");
    visit.wait(0.5f);
    EXPECT_TRUE(visit.canTouch("cup-pink")) << "nothing on the dish yet: the arrow waits";
    add(visit, 0);
    // Going back while the hand teaches would leave only a hidden cup: it does nothing.
    visit.tap("btnPrevShelf");
    goOn(visit, 2.7f);
    const float machineUp = visit["maker"].localPosition.y;
    ASSERT_TRUE(visit.canTouch("strawberry-yogurt"));
    visit.tap("strawberry-yogurt");
    visit.wait(0.5f);
    EXPECT_LT(visit["maker"].localPosition.y, machineUp - 3) << "down over the dish to pour";
    visit.wait(1.7f);
    EXPECT_FLOAT_EQ(visit["maker"].localPosition.y, machineUp);
    EXPECT_TRUE(visit.sees("layer-strawberry-yogurt"));
    visit.snap("flavour");
    goOn(visit, 2.7f);
    add(visit, 9);
    goOn(visit, 2.7f);
    add(visit, 14);
    goOn(visit, 0.2f);
    EXPECT_TRUE(visit.hears("fx/right", 1));
    EXPECT_TRUE(visit.hears("parlour/right-girl", 2));
    EXPECT_NEAR(starShare(visit), 1.f / 3, 0.02f);

    // The second customer gets another cup and another flavour: that is two wrong of four.
    readTheOrder(visit);
    const auto wish = requested(visit);
    const int otherCup = (wish[0] + 1) % 4, otherFlavour = 4 + (wish[1] - 4 + 1) % 5;
    add(visit, otherCup);
    goOn(visit, 1.8f);
    // A new shelf holds the arrow until something of it is on the dish.
    goOn(visit, 1.8f);
    EXPECT_TRUE(visit.canTouch(names[static_cast<std::size_t>(otherFlavour)]));
    add(visit, otherFlavour);
    goOn(visit, 1.8f);
    // Back from the fruits before adding any: the flavours must still answer, or the arrow
    // could never pass them again.
    visit.tap("btnPrevShelf");
    visit.wait(2.1f);
    add(visit, otherFlavour);
    goOn(visit, 1.8f);
    add(visit, wish[2]);
    goOn(visit, 1.8f);
    add(visit, wish[3]);
    goOn(visit, 0.2f);
    EXPECT_TRUE(visit.hears("parlour/wrong-girl", 2));
    EXPECT_NEAR(starShare(visit), 1.f / 3, 0.02f);

    readTheOrder(visit);
    serve(visit, requested(visit));
    EXPECT_TRUE(visit.hears("parlour/right-girl", 2));
    ASSERT_TRUE(visit.reachesEndScreen(12));
    EXPECT_TRUE(hub().isWon);
    visit.snap("end");

    visit.tap("btnReplay");
    ASSERT_TRUE(visit.waitUntil([&] { return isChangingScene(); }, 3));
    ASSERT_TRUE(visit.arrivesAt(Scenes::FROZEN_YUGHORT_GAME));
    const auto events = sentEvents("Selling_Frozen_Yogurt_Game");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].keys(),
              "category userId deviceId sessionLength timestamp gameName offlineSession "
              "isCompleted isStarted isReplayed isNext gameExit isDemoCompleted homeButton "
              "exitApplication avatarGender adsCup adsFlavor adsFruits adsSpinkles "
              "isOrderCorrect noCorrectOrders totalOrders");
    expectIntegers(events[0], {{"isCompleted", 1},
                               {"isStarted", 1},
                               {"isReplayed", 1},
                               {"gameExit", 0},
                               {"isDemoCompleted", 0},
                               {"adsCup", 1},
                               {"adsFlavor", 1},
                               {"adsFruits", 1},
                               {"adsSpinkles", 1},
                               {"isOrderCorrect", 1},
                               {"noCorrectOrders", 2},
                               {"totalOrders", 3}});

    // Seen once: no hands, and the first shelf says what to do.
    EXPECT_TRUE(visit.hears("parlour/cups-girl", 8));
    EXPECT_FALSE(visit.sees("bubble-hand"));
    ASSERT_TRUE(visit.canTouch("cup-green", 1));
    add(visit, 3);
    // A tap on the dish takes the cup off again, and the cup goes back to its shelf.
    visit.tap("dish");
    visit.wait(0.3f);
    EXPECT_FALSE(visit.sees("layer-cup-green"));
    EXPECT_TRUE(visit.canTouch("cup-green", 1));
}

TEST(SellingFrozenYogurt, QueuesTheVisitWhenOffline) {
    Visit visit({.child = Child::boy, .offline = true});
    visit.open(Scenes::FROZEN_YUGHORT_GAME);
    readTheOrder(visit);
    visit.back();
    visit.wait(1);
    const auto records = queuedRecords("Selling_Frozen_Yogurt_Game");
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].keys(),
              "category timestamp sessionLength isCompleted isStarted offlineSession userId "
              "deviceId gameName adsCup adsFlavor adsFruits adsSpinkles isOrderCorrect "
              "noCorrectOrders totalOrders isReplayed isNext homeButton gameExit demoCompleted "
              "exitApplication avatarGender");
    expectIntegers(records[0], {{"isStarted", 1}, {"gameExit", 1}});
}

TEST(SellingFrozenYogurt, EverythingToTouchIsInReachOnNarrowAndWideScreens) {
    for (const Vec2 size : {squareScreen, widestScreen}) {
        Visit visit({.size = size, .child = Child::boy});
        visit.open(Scenes::FROZEN_YUGHORT_GAME);
        readTheOrder(visit);
        add(visit, 0);
        goOn(visit, 2.7f);
        add(visit, 4);
        visit.snap(fmt::format("{}x{}", size.x, size.y));
        for (const auto* name :
             {"strawberry-yogurt", "vanilla-yogurt", "chocolate-yogurt", "mango-yogurt",
              "pistachio-yogurt", "btnNextShelf", "btnPrevShelf", "bubble", "dish"}) {
            EXPECT_TRUE(withinReach(visit, name, size, {.fingerSized = false}))
                << name << " at " << size.x;
        }
    }
}

}  // namespace
}  // namespace Nimbrook
