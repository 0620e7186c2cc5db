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
#include "platform/render/Renderer.h"
#include "platform/ui/Controls.h"
#include "support/Reported.h"

namespace Nimbrook {
namespace {

// Presses a thing of the vegetable stand and lets go over the basket.
void carry(Visit& visit, const std::string& from, const Spot& to = "basket") {
    visit.down(from);
    visit.wait(0.4f);
    visit.slide(to, 0.3f);
    visit.up();
}

void waitForTheShop(Visit& visit) {
    // The door, the title, and the view widening from the child to the whole stand.
    ASSERT_TRUE(visit.sees("intro", 5));
    ASSERT_TRUE(visit.waitUntil(
        [] {
            return findActive("basket") && !findActive("intro") && !findActive("walker") &&
                   !findActive("zoomFader");
        },
        30));
    ASSERT_TRUE(visit.sees("btnToys", 3));
    visit.wait(0.5f);
}

bool ticked(Visit& visit, int row, float seconds) {
    return visit.waitUntil(
        [&] { return visit[fmt::format("row{}", row)].find("tick")->isActive(); }, seconds);
}

// Lifts a full scoop from a bin and tips it over the bag.
void scoop(Visit& visit, const std::string& bin) {
    visit.forgetSounds();
    visit.tap(bin);
    visit.wait(1.6f);
    visit.down("scoop");
    visit.slide("bag", 0.4f);
    visit.up();
}

// How often the light comes on within that time.
int flashes(Visit& visit, const std::string& name, float seconds) {
    int count = 0;
    bool lit = false;
    for (float waited = 0; waited < seconds; waited += 1.0f / 60) {
        visit.wait(1.0f / 60);
        const bool now = visit[name].opacity > 0.5f;
        if (now && !lit) ++count;
        lit = now;
    }
    return count;
}

CashSceneController& till() {
    return *SceneManager::root().getInChildren<CashSceneController>();
}

TEST(Supermarket, IsPlayedFromTheDoorToTheTillAndAgainWithoutHands) {
    Visit visit({.size = squareScreen, .child = Child::girl});
    visit.open(Scenes::SUPERMARKET_GAME);
    EXPECT_TRUE(visit.hears("supermarket/title", 3));
    visit.snap("door");
    waitForTheShop(visit);
    EXPECT_TRUE(visit.sees("handVegetables"));
    EXPECT_TRUE(breathes(visit, "cashier"));
    visit.snap("vegetables");

    // A wrong vegetable goes back to the stand; the cashier shakes her head kindly.
    visit.forgetSounds();
    carry(visit, "standTomato");
    EXPECT_TRUE(visit.hears("supermarket/wrong-girl", 1));
    EXPECT_TRUE(shakesItsHead(visit, "cashier"));
    visit.wait(0.6f);
    EXPECT_FALSE(visit.sees("vegetableTomato"));

    // The right one; while it flies in, the panel takes the child nowhere.
    visit.forgetSounds();
    carry(visit, "standPineApple");
    visit.wait(1.1f);
    visit.tap("btnToys");
    EXPECT_TRUE(visit.hears("supermarket/praise-girl", 1));
    ASSERT_TRUE(ticked(visit, 0, 1));
    visit.wait(0.6f);
    EXPECT_NEAR(visit["Vegetables"].position().x, 0, 0.01f);
    EXPECT_TRUE(visit["btnToys"].get<Button>()->isInteractable());
    EXPECT_FALSE(visit["btnVegetables"].get<Button>()->isInteractable());

    // At the scale: a wrong button flashes the alarm four times, then the board listens again.
    ASSERT_TRUE(visit.sees("weighing", 4));
    EXPECT_TRUE(visit.hears("supermarket/weigh", 1));
    visit.wait(1.5f);
    visit.snap("scale");
    visit.forgetSounds();
    visit.tap("lightTomato");
    EXPECT_EQ(flashes(visit, "alert", 1.8f), 4);
    EXPECT_TRUE(visit.hears("supermarket/wrong-girl", 0.5f));
    visit.forgetSounds();
    visit.tap("lightPineApple");
    EXPECT_TRUE(visit.hears("supermarket/praise-girl", 1));
    EXPECT_TRUE(visit.hears("supermarket/label-girl", 3));
    visit.down("label1");
    visit.slide("VegetablesBag", 0.4f);
    visit.up();
    EXPECT_TRUE(visit.hears("supermarket/basket-girl", 5));
    visit.snap("label");
    EXPECT_TRUE(visit["label1"].isWithin(visit["VegetablesBag"]));
    visit.down("VegetablesBag");
    visit.slide("basket", 0.4f);
    visit.up();
    ASSERT_TRUE(visit.waitUntil([] { return !findActive("weighing"); }, 4));
    ASSERT_TRUE(visit.sees("Vegetables", 1));
    visit.wait(1.5f);

    // A wrong candy: the bag drops away and comes back empty; meanwhile the bins wait.
    visit.forgetSounds();
    visit.tap("btnCandies");
    EXPECT_TRUE(visit.hears("supermarket/intro-candies", 1));
    visit.wait(1.5f);
    visit.snap("candies");
    const float bagY = visit["bag"].position().y;
    scoop(visit, "binCandy3");
    EXPECT_TRUE(visit.hears("supermarket/wrong-girl", 1));
    visit.wait(0.3f);
    const Vec2 scoopRests = visit["scoop"].position();
    visit.tap("binCandy2");
    visit.wait(1);
    EXPECT_LT(visit["bag"].position().y, bagY - 5);
    EXPECT_NEAR(glm::distance(visit["scoop"].position(), scoopRests), 0, 0.05f);
    ASSERT_TRUE(
        visit.waitUntil([&] { return std::abs(visit["bag"].position().y - bagY) < 0.05f; }, 2.5f));
    // It settles after its bounce.
    visit.wait(0.6f);
    scoop(visit, "binCandy2");
    EXPECT_TRUE(visit.hears("supermarket/praise-girl", 1.5f));
    ASSERT_TRUE(ticked(visit, 1, 1));
    ASSERT_TRUE(visit.waitUntil([&] { return visit["bag"].isWithin(visit["basket"]); }, 3));
    visit.wait(1.5f);

    // A wrong toy is flung away for good; the right one bobs and drops into the basket.
    visit.tap("btnToys");
    visit.wait(1.2f);
    visit.snap("toys");
    visit.tap("shelfToy5");
    EXPECT_FALSE(visit.sees("shelfToy5"));
    ASSERT_TRUE(visit.sees("Toy5"));
    visit.wait(2.1f);
    EXPECT_FALSE(visit.sees("Toy5"));
    visit.forgetSounds();
    visit.tap("shelfToy1");
    EXPECT_TRUE(visit.hears("supermarket/praise-girl", 1));
    ASSERT_TRUE(ticked(visit, 2, 5));

    // The till: three taps, three beeps, the total and the bill.
    ASSERT_TRUE(visit.sees("checkout", 4));
    EXPECT_TRUE(visit.hears("supermarket/pay", 1));
    EXPECT_FALSE(visit.sees("shoppingList"));
    visit.wait(0.3f);
    EXPECT_TRUE(breathes(visit, "tillCashier"));
    EXPECT_EQ(visit["price"].get<Text>()->text, "00.00");
    ASSERT_EQ(till().listItems().size(), 3u);
    visit.wait(0.6f);
    for (int tap = 0; tap < 3; ++tap) {
        visit.forgetSounds();
        visit.tap("basket");
        if (tap == 0) {
            // A second tap within the pause throws nothing more.
            visit.tap("basket");
            EXPECT_EQ(till().listItems().size(), 2u);
        }
        EXPECT_TRUE(visit.hears("supermarket/beep", 3)) << tap;
        if (tap == 1) visit.snap("belt");
        visit.wait(0.8f);
    }
    ASSERT_TRUE(visit.waitUntil([] { return till().scanItemsCount() == 3; }, 3));
    visit.wait(1);
    const std::string total = visit["price"].get<Text>()->text;
    EXPECT_TRUE(std::regex_match(total, std::regex(R"(\d\d\.\d\d)"))) << total;
    EXPECT_EQ(total, CashSceneController::priceText(till().total()));
    EXPECT_GE(till().total(), 4.5);
    EXPECT_LE(till().total(), 15.9);
    EXPECT_NEAR(visit["bill"].scale.y, 1.6f, 0.01f);
    visit.snap("bill");

    // Home with a full basket.
    ASSERT_TRUE(visit.sees("basketFull", 4));
    EXPECT_TRUE(visit.hears("supermarket/done", 1));
    visit.wait(2);
    visit.snap("home");
    ASSERT_TRUE(visit.reachesEndScreen(10));
    visit.snap("end");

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
        {0, "00.00"}, {4.5, "04.50"}, {9.996, "10.00"}, {15.9, "15.90"}, {3.14159, "03.14"}};
    for (const auto& [total, shown] : cases) {
        EXPECT_EQ(CashSceneController::priceText(total), shown) << total;
    }
}

}  // namespace
}  // namespace Nimbrook
