// The sandwich counter, played by finger: a first visit with its hands, a wrong sandwich that
// brings one more customer, the end screen, and a second visit without the teaching.
#include "app/SceneTable.h"
#include "core/AppManager.h"
#include "core/Scenes.h"
#include "games/cooking/kit/CookingTrackers.h"
#include "games/cooking/sandwich/SandwichParts.h"
#include "games/support/OnScreen.h"
#include "support/Reported.h"

namespace Nimbrook {
namespace {

// By item id, as the counter's shelves hold them.
const std::vector<std::string> names = {"bun-bottom", "bread-bottom", "baguette-bottom", "lettuce",
                                        "tomato",     "cucumber",     "onion",           "pepper",
                                        "olive",      "patty",        "chicken",         "turkey",
                                        "bun-top",    "bread-top",    "baguette-top"};

std::vector<int> requested(Visit& visit) {
    std::vector<int> ids;
    const auto& order = visit["bubble"].get<OrderBubble>()->SelectedLayers;
    for (int id = 0; id < static_cast<int>(order.size()); ++id) {
        if (order[static_cast<std::size_t>(id)] == 1) ids.push_back(id);
    }
    return ids;
}

int shelfOf(int id) {
    return id < 3 ? 0 : id < 9 ? 1 : id < 12 ? 2 : 3;
}

// Lays the ingredients on the dish, shelf by shelf, going on with the arrow.
void build(Visit& visit, const std::vector<int>& ids) {
    for (int shelf = 0; shelf < 4; ++shelf) {
        for (const int id : ids) {
            if (shelfOf(id) != shelf) continue;
            const auto& name = names[static_cast<std::size_t>(id)];
            ASSERT_TRUE(visit.canTouch(name, 5)) << name;
            visit.drag(name, "dish-area");
            visit.wait(0.7f);
            EXPECT_TRUE(visit.sees("layer-" + name)) << name;
        }
        if (shelf < 3) {
            visit.tap("btnNextShelf");
            // The next shelf takes over once it has slid in.
            visit.wait(1.8f);
        }
    }
}

// From the dish into the grill, three seconds of toasting, back on the dish and to the customer.
void toastAndServe(Visit& visit) {
    ASSERT_TRUE(visit.canTouch("grill", 3));
    visit.wait(0.6f);
    visit.tap("grill");
    visit.wait(0.5f);
    visit.drag("sandwich", "placeholder");
    visit.wait(0.3f);
    EXPECT_FALSE(visit.canTouch("sandwich")) << "held by the grill";
    visit.tap("grill");
    visit.wait(1);
    EXPECT_FALSE(visit.sees("sandwich")) << "toasting under the lid";
    EXPECT_TRUE(visit.sees("grill/glow")) << "the plate glows while it toasts";
    visit.snap("grilling");
    ASSERT_TRUE(visit.canTouch("sandwich", 3));
    EXPECT_TRUE(visit.sees("smoke"));
    visit.drag("sandwich", "dish-area");
    visit.wait(1.3f);
    EXPECT_FALSE(visit.sees("grill/glow")) << "cooled once the sandwich is out";
    ASSERT_TRUE(visit.canTouch("sandwich"));
    visit.drag("sandwich", "customer/mouth");
    visit.wait(0.2f);
}

void payAndWait(Visit& visit) {
    ASSERT_TRUE(visit.canTouch("till", 8));
    visit.forgetSounds();
    visit.tap("till");
    EXPECT_TRUE(visit.hears("sandwich/till-open", 0.2f));
    EXPECT_TRUE(visit.hears("sandwich/coins", 2));
}

void readTheOrder(Visit& visit) {
    ASSERT_TRUE(visit.canTouch("bubble", 8));
    visit.wait(0.6f);
    visit.tap("bubble");
    visit.wait(1.6f);
    visit.snap("order");
    visit.tap("bubble");
    visit.wait(1.4f);
}

TEST(SandwichGame, ThreeRightSandwichesEndTheGameAndAWrongOneBringsAFourthCustomer) {
    Visit visit({.child = Child::girl});
    visit.open(Scenes::COOKING_GAME_SANDWICH);
    EXPECT_TRUE(visit.hears("sandwich/opening-girl", 3));
    EXPECT_TRUE(visit.hears("sandwich/greeting-girl", 8));
    ASSERT_TRUE(visit.sees("bubble-hand", 4));
    visit.snap("start");

    // The first order is always the same: a bun, lettuce and tomato, and a patty.
    readTheOrder(visit);
    EXPECT_EQ(requested(visit), (std::vector<int>{0, 3, 4, 9, 12}));
    ASSERT_TRUE(visit.sees("hand", 3));
    EXPECT_FALSE(visit.canTouch("bread-bottom")) << "the hand shows one bread at a time";
    ASSERT_TRUE(visit.canTouch("bun-bottom", 2));
    visit.drag("bun-bottom", "dish-area");
    visit.wait(0.7f);
    // Each shelf's hand comes a second after the shelf.
    visit.tap("btnNextShelf");
    visit.wait(2.7f);
    ASSERT_TRUE(visit.canTouch("lettuce"));
    EXPECT_FALSE(visit.canTouch("tomato")) << "the second vegetable waits for the first";
    // Going back while the hand teaches would leave nothing to take: it does nothing.
    visit.tap("btnPrevShelf");
    visit.wait(1.5f);
    EXPECT_TRUE(visit.canTouch("lettuce"));
    visit.drag("lettuce", "dish-area");
    ASSERT_TRUE(visit.canTouch("tomato", 2));
    visit.drag("tomato", "dish-area");
    visit.wait(0.7f);
    visit.snap("vegetables");
    visit.tap("btnNextShelf");
    visit.wait(2.7f);
    ASSERT_TRUE(visit.canTouch("patty"));
    visit.drag("patty", "dish-area");
    visit.wait(0.7f);
    visit.tap("btnNextShelf");
    visit.wait(2.7f);
    ASSERT_TRUE(visit.canTouch("bun-top"));
    visit.drag("bun-top", "dish-area");
    EXPECT_TRUE(visit.hears("sandwich/grill-girl", 1));
    EXPECT_TRUE(hub().getTutorialSeen());

    // Toasted, the sandwich keeps its top: a tap on the dish takes nothing off it.
    ASSERT_TRUE(visit.canTouch("grill", 3));
    visit.wait(0.6f);
    visit.tap("grill");
    visit.wait(0.5f);
    visit.drag("sandwich", "placeholder");
    visit.tap("grill");
    ASSERT_TRUE(visit.canTouch("sandwich", 4.5f));
    visit.tap("dish-area");
    visit.wait(0.3f);
    EXPECT_TRUE(visit.sees("layer-bun-top"));
    visit.snap("toasted");
    visit.drag("sandwich", "dish-area");
    visit.wait(1.3f);
    visit.drag("sandwich", "customer/mouth");
    EXPECT_TRUE(visit.hears("sandwich/chew", 0.3f));
    visit.wait(1);
    visit.snap("eating");
    EXPECT_TRUE(visit.hears("fx/right", 3));
    EXPECT_TRUE(visit.hears("sandwich/praise-girl", 2));
    payAndWait(visit);
    EXPECT_NEAR(starShare(visit), 1.f / 3, 0.02f);

    // A sandwich of the wrong bread is eaten with a pulled face, and the till opens by itself.
    readTheOrder(visit);
    const auto order = requested(visit);
    const int otherBread = (order[0] + 1) % 3;
    build(visit, {otherBread, otherBread + 12});
    toastAndServe(visit);
    visit.forgetSounds();
    EXPECT_TRUE(visit.hears("sandwich/wrong-girl", 4));
    EXPECT_TRUE(visit.hears("sandwich/till-open", 3));
    EXPECT_TRUE(visit.hears("fx/wrong", 2));
    EXPECT_NEAR(starShare(visit), 1.f / 3, 0.02f);

    for (int served = 2; served <= 3; ++served) {
        readTheOrder(visit);
        build(visit, requested(visit));
        toastAndServe(visit);
        EXPECT_TRUE(visit.hears("fx/right", 4)) << served;
        payAndWait(visit);
    }
    ASSERT_TRUE(visit.reachesEndScreen(10));
    visit.snap("end");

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

TEST(SandwichGame, EverythingToTouchIsInReachOnNarrowAndWideScreens) {
    for (const Vec2 size : {squareScreen, widestScreen}) {
        Visit visit({.size = size, .child = Child::boy});
        visit.open(Scenes::COOKING_GAME_SANDWICH);
        readTheOrder(visit);
        ASSERT_TRUE(visit.canTouch("bun-bottom", 3));
        visit.drag("bun-bottom", "dish-area");
        visit.wait(0.7f);
        visit.tap("btnNextShelf");
        ASSERT_TRUE(visit.canTouch("lettuce", 4));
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
