// The salad kitchen, played by finger from the first visit's hand to the end screen, and again; and
// the hands that show the cut, the done button and the feeding, on the screen and on their things.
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

// Whether the hand shows wholly on the screen with its fingertip on what it points at.
::testing::AssertionResult pointsAt(Visit& visit, const char* hand, const Rect& target, Vec2 size) {
    if (!visit.sees(hand)) return ::testing::AssertionFailure() << "no " << hand;
    const Rect shown = shownRect(visit[hand]);
    const Vec2 tip = pixelsOf(visit[hand].worldMatrix(), {}).min;
    if (shown.min.x < 0 || shown.min.y < 0 || shown.max.x > size.x || shown.max.y > size.y)
        return ::testing::AssertionFailure()
               << hand << " shows from " << shown.min.x << "," << shown.min.y << " to "
               << shown.max.x << "," << shown.max.y;
    if (!target.contains(tip))
        return ::testing::AssertionFailure() << hand << " points at " << tip.x << "," << tip.y;
    return ::testing::AssertionSuccess();
}

TEST(SaladGame, TheHandsOfTheCutTheDoneButtonAndTheFeedingAreOnTheScreenAndOnTheirThings) {
    for (const Vec2 size : {squareScreen, wideScreen, widestScreen}) {
        const std::string where = fmt::format("at {}x{}", size.x, size.y);
        Visit visit({.size = size, .child = Child::girl});
        visit.open(Scenes::COOKING_GAME_SALAD);
        hub().setTutorialSeen(true);
        visit.open(Scenes::COOKING_GAME_SALAD);
        ASSERT_TRUE(visit.canTouch("tomato", 8));
        visit.wait(1);
        visit.drag("tomato", "board");
        // At once, and all along its stroke; and again when the child stops cutting.
        for (int look = 0; look < 6; ++look) {
            visit.wait(0.2f);
            EXPECT_TRUE(pointsAt(visit, "board-hand", screenRect(visit["cut-tomato"]), size))
                << where << " at first, look " << look;
        }
        visit.down("cut-tomato");
        visit.move({size.x / 2, 40});
        visit.up();
        EXPECT_FALSE(visit.sees("board-hand"));
        ASSERT_TRUE(visit.sees("board-hand", 1.5f)) << where;
        for (int look = 0; look < 3; ++look) {
            visit.wait(0.15f);
            EXPECT_TRUE(pointsAt(visit, "board-hand", screenRect(visit["cut-tomato"]), size))
                << where << " after a cut, look " << look;
        }
        ASSERT_FALSE(HasFailure());
        visit.down("cut-tomato");
        for (int pass = 0; pass < 4; ++pass) {
            visit.move({size.x / 2, 40});
            visit.move("cut-tomato");
        }
        visit.up();
        visit.wait(2.6f);
        visit.tap("board");
        visit.wait(2.6f);
        SaladPlay::makeSalad(visit, "cucumber");
        // The lemon on the juicer: the hand rubs it when the child stops; then it carries the
        // juicer to the bowl.
        visit.drag("lemon", "bowl");
        ASSERT_TRUE(visit.sees("lemon-half", 3)) << where;
        ASSERT_TRUE(visit.sees("rub-hand", 3)) << where;
        for (int look = 0; look < 3; ++look) {
            visit.wait(0.15f);
            EXPECT_TRUE(pointsAt(visit, "rub-hand", screenRect(visit["lemon-half"]), size))
                << where << " rubbing, look " << look;
        }
        visit.down({size.x / 2, 40});
        for (int rub = 0; rub < 10; ++rub) {
            visit.move("lemon-half");
            visit.move({size.x / 2, 40});
        }
        visit.up();
        ASSERT_TRUE(visit.sees("juicer-hand", 1)) << where;
        visit.wait(0.6f);
        EXPECT_TRUE(pointsAt(visit, "juicer-hand", screenRect(visit["juicer"]), size)) << where;
        EXPECT_TRUE(visit.waitUntil(
            [&] { return bool(pointsAt(visit, "juicer-hand", screenRect(visit["bowl"]), size)); },
            2))
            << where;
        SaladPlay::dragAndHold(visit, "salt", "bowl", 0.3f);
        ASSERT_TRUE(visit.sees("btnDone", 1)) << where;
        visit.wait(0.6f);
        EXPECT_TRUE(pointsAt(visit, "done-hand", screenRect(visit["btnDone"]), size)) << where;
        visit.tap("btnDone");
        EXPECT_FALSE(visit.sees("done-hand"));
        ASSERT_TRUE(visit.canTouch("spoon", 10)) << where;
        EXPECT_TRUE(pointsAt(visit, "spoon-hand", screenRect(visit["spoon"]), size)) << where;
        // The hand carries the spoon to the mouth; the spoon let go on the way shows it again.
        EXPECT_TRUE(visit.waitUntil(
            [&] {
                return bool(pointsAt(visit, "spoon-hand", screenRect(visit["character"]), size));
            },
            2))
            << where;
        visit.drag("spoon", Vec2(size.x / 2, size.y - 40));
        visit.wait(0.5f);
        EXPECT_TRUE(visit.sees("spoon-hand")) << where;
        visit.drag("spoon", "character");
        EXPECT_TRUE(visit.reachesEndScreen(10)) << where;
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
