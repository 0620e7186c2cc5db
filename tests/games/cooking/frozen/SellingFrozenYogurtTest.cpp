// The yogurt parlour, played by finger: a first visit with its hands, a wrong order on the way,
// the end screen after the third customer, and a second visit without the teaching.
#include "app/SceneTable.h"
#include "core/AppManager.h"
#include "core/Scenes.h"
#include "games/cooking/frozen/selling/FrozenSellingParts.h"
#include "games/support/CookingPlays.h"
#include "games/support/OnScreen.h"
#include "support/Reported.h"

namespace Nimbrook {
namespace {

using namespace SellingPlay;

TEST(SellingFrozenYogurt, ThreeCustomersAreServedAndTwoRightOrdersWin) {
    Visit visit({.child = Child::girl});
    visit.open(Scenes::FROZEN_YUGHORT_GAME);
    ASSERT_NO_FATAL_FAILURE(playSellingFrozenYogurt(visit));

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

// A bowl that a counter lets the child set on the dish stays there a second, and from then on the
// customer can be handed it.
TEST(SellingFrozenYogurt, ABowlSetOnTheDishIsForTheCustomer) {
    Visit visit({.child = Child::boy});
    visit.open(Scenes::FROZEN_YUGHORT_GAME);
    readTheOrder(visit);
    auto& counter = *visit["dish"].parent();
    auto& bowl = counter.child("bowl")
                     .at(visit["dish"].position() + Vec2(-2.6f, 0.4f))
                     .sprite("froyo/bowl-front");
    bowl.add<Collider>({.size = {2, 1}});
    bowl.add<MovableYogurt>({});
    visit.wait(0.6f);
    EXPECT_FALSE(visit["customer"].get<Collider>()->isEnabled());
    visit.drag("bowl", "dish");
    visit.wait(0.3f);
    EXPECT_EQ(visit["bowl"].position(), visit["dish"].position());
    EXPECT_TRUE(visit["customer"].get<Collider>()->isEnabled());
    EXPECT_FALSE(visit.canTouch("bowl")) << "held on the dish a moment";
    EXPECT_TRUE(visit.canTouch("bowl", 1.2f));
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

// The hand that shows a first game's child how to close the order leaves all of it in sight.
TEST(SellingFrozenYogurt, TheHandThatClosesTheFirstOrderHidesNoneOfIt) {
    for (const Vec2 size : {squareScreen, wideScreen, widestScreen}) {
        Visit visit({.size = size, .child = Child::girl});
        visit.open(Scenes::FROZEN_YUGHORT_GAME);
        ASSERT_NO_FATAL_FAILURE(expectTheHandBesideTheOpenOrder(visit, size));
    }
}

TEST(SellingFrozenYogurt, EverythingToTouchIsInReachOnNarrowAndWideScreens) {
    for (const Vec2 size : {squareScreen, wideScreen, widestScreen}) {
        Visit visit({.size = size, .child = Child::boy});
        visit.open(Scenes::FROZEN_YUGHORT_GAME);
        readTheOrder(visit);
        expectAReadableOrder(visit, size);
        EXPECT_TRUE(clearOfTheHeader(screenRect(visit["machine"]), size))
            << "the whole machine shows at " << size.x;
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
