// The salad kitchen, played by finger from the first visit's hand to the end screen, and again.
#include "app/SceneTable.h"
#include "core/AppManager.h"
#include "core/Scenes.h"
#include "games/cooking/kit/CookingTrackers.h"
#include "games/support/OnScreen.h"
#include "platform/render/Camera.h"
#include "support/Reported.h"

namespace Nimbrook {
namespace {

using namespace std::string_literals;

// Drops a vegetable on the board, cuts it through and tips it into the bowl.
void makeSalad(Visit& visit, const std::string& vegetable) {
    ASSERT_TRUE(visit.canTouch(vegetable, 6)) << vegetable;
    visit.drag(vegetable, "board");
    EXPECT_FALSE(visit.sees(vegetable)) << "taken while still held";
    const auto cut = "cut-" + vegetable;
    ASSERT_TRUE(visit.sees(cut));
    visit.wait(0.8f);
    EXPECT_FLOAT_EQ(camera().size, 3) << "zoomed in on the board";
    visit.down(cut);
    for (int pass = 0; pass < 4; ++pass) {
        visit.move({640, 120});
        visit.move(cut);
    }
    visit.up();
    // The board carries the pieces over the bowl and tilts there, waiting for a tap.
    visit.wait(2.6f);
    visit.tap("board");
    visit.wait(2.6f);
    EXPECT_TRUE(visit.sees("pile-" + vegetable)) << vegetable;
}

void dragAndHold(Visit& visit, const std::string& item, const std::string& onto, float hold) {
    visit.down(item);
    visit.slide(onto, 0.3f);
    visit.wait(hold);
    visit.up();
    visit.wait(1);
}

TEST(SaladGame, IsPlayedFromTheHandToTheEndAndAgainWithoutIt) {
    Visit visit({.child = Child::girl});
    visit.open(Scenes::COOKING_GAME_SALAD);
    EXPECT_TRUE(visit.hears("salad/start-girl", 6));
    ASSERT_TRUE(visit.sees("hand", 3));
    visit.snap("start");

    // A vegetable let go away from the board goes home.
    const Vec2 home = visit["cucumber"].position();
    visit.drag("cucumber", Vec2(900, 200));
    visit.wait(1);
    EXPECT_EQ(visit["cucumber"].position(), home);
    EXPECT_FALSE(visit.sees("hand")) << "the first press ends the pointing";

    makeSalad(visit, "tomato");
    EXPECT_TRUE(visit.hears("salad/tip-in-girl"));
    EXPECT_FALSE(visit.canTouch("lemon")) << "the dressings wait for a second vegetable";
    visit.forgetSounds();
    makeSalad(visit, "cucumber");
    EXPECT_FALSE(visit.hears("salad/tip-in-girl")) << "said for the first vegetable only";
    EXPECT_TRUE(visit.hears("salad/dressing-girl", 1));
    ASSERT_TRUE(visit.canTouch("lemon", 8));
    visit.wait(3);
    visit.snap("dressings");

    // The lemon goes onto the juicer, is rubbed ten times and poured from the juicer.
    visit.drag("lemon", "bowl");
    ASSERT_TRUE(visit.sees("lemon-half", 3));
    visit.wait(0.5f);
    visit.down({640, 120});
    for (int rub = 0; rub < 10; ++rub) {
        visit.move("lemon-half");
        visit.move({640, 120});
    }
    visit.up();
    EXPECT_FALSE(visit.sees("lemon-half"));
    visit.wait(1);
    // Dipped and taken away at once: no juice runs onto the table.
    visit.down("juicer");
    visit.slide("bowl", 0.3f);
    visit.slide(Vec2(640, 120), 0.2f);
    visit.wait(0.6f);
    EXPECT_FALSE(visit.sees("juice"));
    EXPECT_EQ(trackerOf<SaladAnalyticsTracker>()->isLemonAdded, 0);
    visit.up();
    visit.wait(1);
    dragAndHold(visit, "juicer", "bowl", 0.8f);
    EXPECT_EQ(trackerOf<SaladAnalyticsTracker>()->isLemonAdded, 1);
    ASSERT_TRUE(visit.sees("btnDone", 1));
    dragAndHold(visit, "oil", "bowl", 0.5f);
    dragAndHold(visit, "salt", "bowl", 0.3f);
    visit.snap("dressed");

    visit.tap("btnDone");
    EXPECT_TRUE(visit.hears("salad/feed-girl", 3));
    ASSERT_TRUE(visit.canTouch("spoon", 10));
    visit.snap("feeding");
    visit.forgetSounds();
    visit.drag("spoon", "character");
    EXPECT_TRUE(visit.hears("salad/chew", 1));
    ASSERT_TRUE(visit.reachesEndScreen(10));
    visit.snap("end");

    visit.tap("btnReplay");
    ASSERT_TRUE(visit.waitUntil([&] { return isChangingScene(); }, 3));
    ASSERT_TRUE(visit.arrivesAt(Scenes::COOKING_GAME_SALAD));
    const auto events = sentEvents("Salad_Game");
    ASSERT_EQ(events.size(), 1u);
    const auto& event = events[0];
    expectIntegers(event, {{"isCompleted", 1},
                           {"isStarted", 1},
                           {"gameExit", 0},
                           {"isDemoCompleted", 1},
                           {"isReplayed", 1},
                           {"numberOfAddedVegesToBowl", 2},
                           {"isLemonAdded", 1},
                           {"isOilAdded", 1},
                           {"isSaltAdded", 1}});

    // Seen once: no hand, every dressing on the table from the start, and one dressing is enough.
    EXPECT_TRUE(visit.canTouch("oil", 6));
    EXPECT_FALSE(visit.sees("hand", 3));
    makeSalad(visit, "carrot");
    makeSalad(visit, "onion");
    dragAndHold(visit, "oil", "bowl", 0.4f);
    EXPECT_TRUE(visit.sees("btnDone", 1));
    // The salt rattles as it is shaken, whatever the effects switch says.
    hub().sfxMute = true;
    visit.forgetSounds();
    dragAndHold(visit, "salt", "bowl", 0.3f);
    EXPECT_TRUE(visit.hears("salad/shake"));
    visit.back();
    visit.wait(1);
    const auto left = sentEvents("Salad_Game").at(1);
    EXPECT_EQ(left.integer("gameExit") + left.integer("homeButton"), 2);
    EXPECT_EQ(left.integer("isSaltAdded") + left.integer("isOilAdded"), 2);
}

TEST(SaladGame, AChildWhoTakesAVegetableBeforeTheHandPointsIsNotLeftInTheDark) {
    Visit visit({.child = Child::boy});
    visit.open(Scenes::COOKING_GAME_SALAD);
    ASSERT_TRUE(visit.canTouch("pepper", 5));
    visit.drag("pepper", Vec2(900, 200));
    visit.wait(5);
    EXPECT_FALSE(visit.sees("hand"));
    EXPECT_EQ(visit["dimmer"].opacity, 0);
    makeSalad(visit, "pepper");
}

TEST(SaladGame, EverythingToTouchIsInReachOnNarrowAndWideScreens) {
    for (const Vec2 size : {squareScreen, widestScreen}) {
        Visit visit({.size = size, .child = Child::boy});
        visit.open(Scenes::COOKING_GAME_SALAD);
        ASSERT_TRUE(visit.canTouch("tomato", 6));
        visit.wait(3);
        for (const auto* name : {"tomato", "cucumber", "carrot", "pepper", "onion", "lettuce"}) {
            EXPECT_TRUE(withinReach(visit, name, size)) << name << " at " << size.x;
        }
        visit.snap(fmt::format("{}x{}", size.x, size.y));
    }
}

}  // namespace
}  // namespace Nimbrook
