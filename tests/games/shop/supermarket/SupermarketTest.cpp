// The supermarket, played by finger from the door to the end screen: a wrong and a right choice in
// every section, the scale with its alarm and its label, the till, and a second visit without
// hands; then the session it reports, and the shop at its narrowest and widest.
#include <regex>

#include "app/SceneTable.h"
#include "core/AppManager.h"
#include "core/Scenes.h"
#include "games/shop/supermarket/SupermarketCheckout.h"
#include "games/support/OnScreen.h"
#include "games/support/Residents.h"
#include "games/support/ShopPlays.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Controls.h"
#include "support/Reported.h"

namespace Nimbrook {
namespace {

using namespace SupermarketPlay;

TEST(Supermarket, IsPlayedFromTheDoorToTheTillAndAgainWithoutHands) {
    Visit visit({.size = squareScreen, .child = Child::girl});
    visit.open(Scenes::SUPERMARKET_GAME);
    ASSERT_NO_FATAL_FAILURE(playSupermarket(visit));

    visit.tap("btnReplay");
    ASSERT_TRUE(visit.waitUntil([&] { return isChangingScene(); }, 3));
    ASSERT_TRUE(visit.arrivesAt(Scenes::SUPERMARKET_GAME));
    const auto events = sentEvents("Supermarket_Game");
    ASSERT_EQ(events.size(), 1u);
    const auto& event = events[0];
    EXPECT_EQ(event.keys(),
              "category userId deviceId sessionLength timestamp gameName offlineSession "
              "isCandiesSectionComplete isVegetableSectionComplete isToySectionComplete "
              "isCompleted isStarted isReplayed isNext gameExit isDemoCompleted homeButton "
              "avatarGender");
    EXPECT_EQ(event.text("category"), "Feelings");
    EXPECT_EQ(event.text("gameName"), "Supermarket_Game");
    EXPECT_EQ(event.text("avatarGender"), "female");
    expectIntegers(event, {{"isCandiesSectionComplete", 1},
                           {"isVegetableSectionComplete", 1},
                           {"isToySectionComplete", 1},
                           {"isCompleted", 1},
                           {"isStarted", 1},
                           {"gameExit", 0},
                           {"isDemoCompleted", 1},
                           {"isReplayed", 1}});

    // Seen once, the lesson is over: no hands, and the stand still answers.
    waitForTheShop(visit);
    visit.forgetSounds();
    visit.wait(1);
    EXPECT_FALSE(visit.sees("handVegetables"));
    // The list is drawn at random now, but never with the first candy.
    EXPECT_NE(showing(visit, "row1/picture"), "supermarket/Candy1");
    carry(visit,
          fmt::format("stand{}", visit["row0/picture"].get<Sprite>()->picture.name().substr(12)));
    EXPECT_TRUE(visit.hears("supermarket/praise-girl", 1.5f));
}

// Each thing to take, in every step, is taken at its middle: nothing lies over it.
TEST(Supermarket, IsPlayedAtTheMiddleOfWhatIsTakenOnWideScreens) {
    for (const Vec2 size : {wideScreen, widestScreen}) {
        Visit visit({.size = size, .child = Child::girl});
        visit.open(Scenes::SUPERMARKET_GAME);
        ASSERT_NO_FATAL_FAILURE(playSupermarket(visit)) << size.x;
    }
}

// While the scale shows, the shop's tabs and its cashier, which it covers, take no press; back in
// the store, the tabs take the child on. The cashier never takes one: nothing is asked of her.
TEST(Supermarket, TheScaleTakesThePressesMeantForWhatItCovers) {
    Visit visit({.child = Child::girl});
    visit.open(Scenes::SUPERMARKET_GAME);
    waitForTheShop(visit);
    carry(visit, "standPineApple");
    ASSERT_TRUE(visit.sees("weighing", 5));
    visit.wait(1);
    for (const char* covered : {"btnToys", "btnCandies", "shopFloor/cashier"}) {
        EXPECT_EQ(reachedAt(visit, covered), visit["weighing/backdrop"].path()) << covered;
    }
    visit.tap("btnToys");
    ASSERT_NO_FATAL_FAILURE(weigh(visit));
    EXPECT_NEAR(visit["Vegetables"].position().x, 0, 0.01f);
    EXPECT_NE(reachedAt(visit, "shopFloor/cashier"), visit["shopFloor/cashier"].path());
    visit.forgetSounds();
    visit.tap(middle(visit, "btnToys"));
    EXPECT_TRUE(visit.hears("supermarket/intro-toys", 1));
}

TEST(Supermarket, LeavingBeforeTheTillQueuesAnUnfinishedVisitWhenOffline) {
    Visit visit({.child = Child::boy, .offline = true});
    visit.open(Scenes::SUPERMARKET_GAME);
    waitForTheShop(visit);
    carry(visit, "standPineApple");
    EXPECT_TRUE(visit.hears("supermarket/praise-boy", 2));
    visit.wait(1);
    visit.back();
    ASSERT_TRUE(visit.waitUntil([&] { return isChangingScene(); }, 3));
    EXPECT_TRUE(sentEvents("Supermarket_Game").empty());
    const auto records = queuedRecords("Supermarket_Game");
    ASSERT_EQ(records.size(), 1u);
    expectIntegers(records[0], {{"isVegetableSectionComplete", 0},
                                {"isStarted", 1},
                                {"isCompleted", 0},
                                {"gameExit", 1},
                                {"demoCompleted", 1},
                                {"homeButton", 1},
                                {"wrongAttempts", 0}});
}

TEST(Supermarket, EverySectionIsInReachOnNarrowAndWideScreens) {
    for (const Vec2 size : {squareScreen, widestScreen}) {
        Visit visit({.size = size, .child = Child::boy});
        visit.open(Scenes::SUPERMARKET_GAME);
        waitForTheShop(visit);
        visit.wait(1);
        visit.snap(fmt::format("{}x{}", size.x, size.y));
        const auto reachable = [&](const std::vector<std::string>& names) {
            for (const auto& name : names) {
                EXPECT_TRUE(withinReach(visit, name, size)) << name << " " << size.x;
            }
        };
        reachable({"standPineApple", "standTomato", "standPepperRed", "btnVegetables", "btnToys",
                   "btnCandies", "cashier", "basket"});
        for (const char* row : {"row0", "row1", "row2"}) {
            EXPECT_TRUE(withinReach(visit, row, size, {.fingerSized = false})) << row;
        }
        EXPECT_TRUE(wholeInView(visit, "shopFloor/cashier", size)) << size.x;
        EXPECT_TRUE(wholeInView(visit, "basket", size)) << size.x;
        visit.tap("btnToys");
        visit.wait(1.5f);
        reachable({"shelfToy1", "shelfToy5", "shelfToy6", "shelfToy10"});
        visit.tap("btnCandies");
        visit.wait(1.5f);
        visit.snap(fmt::format("candies-{}x{}", size.x, size.y));
        reachable({"binCandy1", "binCandy3", "binCandy4", "binCandy6", "bag"});
    }
}

TEST(SupermarketTill, ShowsItsTotalWithTwoDigitsEachSideOfTheStop) {
    const std::pair<double, const char*> cases[] = {
        {0, "٠٠٫٠٠"}, {4.5, "٠٤٫٥٠"}, {9.996, "١٠٫٠٠"}, {15.9, "١٥٫٩٠"}, {3.14159, "٠٣٫١٤"}};
    for (const auto& [total, shown] : cases) {
        EXPECT_EQ(CashSceneController::priceText(total), shown) << total;
    }
}

}  // namespace
}  // namespace Nimbrook
