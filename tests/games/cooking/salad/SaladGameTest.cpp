// The salad kitchen, played by finger from the first visit's hand to the end screen, and again.
#include "app/SceneTable.h"
#include "core/AppManager.h"
#include "core/Scenes.h"
#include "games/cooking/kit/CookingTrackers.h"
#include "games/support/CookingPlays.h"
#include "games/support/OnScreen.h"
#include "platform/render/Camera.h"
#include "support/Reported.h"

namespace Nimbrook {
namespace {

using namespace SaladPlay;

TEST(SaladGame, IsPlayedFromTheHandToTheEndAndAgainWithoutIt) {
    Visit visit({.child = Child::girl});
    visit.open(Scenes::COOKING_GAME_SALAD);
    ASSERT_NO_FATAL_FAILURE(playSalad(visit));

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

// The vegetables pop in before the board slides in under them: one taken as soon as it can be
// is cut.
TEST(SaladGame, AVegetableTakenAsSoonAsItCanBeIsCut) {
    Visit visit({.child = Child::girl});
    visit.open(Scenes::COOKING_GAME_SALAD);
    ASSERT_TRUE(visit.canTouch("tomato", 8));
    visit.drag("tomato", "board");
    EXPECT_TRUE(visit.sees("cut-tomato")) << "taken at once by the board";
    EXPECT_FALSE(visit.sees("vegetables/tomato"));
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

TEST(SaladGame, TheCookStaysInSightFromTheFirstVegetableToTheFeedingOnEveryScreen) {
    for (const Vec2 size : {squareScreen, wideScreen, widestScreen}) {
        Visit visit({.size = size, .child = Child::girl});
        visit.open(Scenes::COOKING_GAME_SALAD);
        ASSERT_NO_FATAL_FAILURE(playSalad(visit));
    }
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
