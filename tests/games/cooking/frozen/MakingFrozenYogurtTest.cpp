// The frozen-yogurt kitchen, played by finger from the globe to the end screen: once with the
// blender's lid closed, once with it open and the screen wiped clean.
#include "app/SceneTable.h"
#include "core/AppManager.h"
#include "core/Scenes.h"
#include "games/cooking/frozen/common/FrozenGrill.h"
#include "games/cooking/frozen/making/FrozenBlender.h"
#include "games/cooking/kit/CookingTrackers.h"
#include "games/support/CookingPlays.h"
#include "games/support/OnScreen.h"
#include "platform/render/Camera.h"
#include "support/Reported.h"

namespace Nimbrook {
namespace {

using namespace FrozenMakingPlay;

// The start sound has to match the child of the visit, froyo/start-girl or froyo/start-boy.
void arrive(Visit& visit, const std::string& start) {
    visit.open(Scenes::MAKING_FROZEN_YUGHORT_GAME);
    begin(visit, start);
}

TEST(MakingFrozenYogurt, IsMadeWithTheLidClosedAndSentOnceOnReplay) {
    Visit visit({.child = Child::girl});
    visit.open(Scenes::MAKING_FROZEN_YUGHORT_GAME);
    // Everything below needs the end screen, so a failure inside the play must end this test as
    // well.
    ASSERT_NO_FATAL_FAILURE(playMakingFrozenYogurt(visit));

    // froyo/start-girl was already heard in the first visit; unless it is forgotten here, the
    // check after the replay could pass on the old sound.
    visit.forgetSounds();
    visit.tap("btnReplay");
    ASSERT_TRUE(visit.waitUntil([&] { return isChangingScene(); }, 3));
    ASSERT_TRUE(visit.arrivesAt(Scenes::MAKING_FROZEN_YUGHORT_GAME));
    const auto events = sentEvents("Making_Frozen_Yogurt_Game");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].keys(),
              "category userId deviceId sessionLength timestamp gameName offlineSession "
              "isCompleted isStarted isReplayed isNext gameExit isDemoCompleted homeButton "
              "exitApplication avatarGender addsCranberries addsHoney addsIce addsLemon "
              "addsYogurt feedAvatar makesIceCream poursBlender putsFreezer");
    // Two texts in one comparison: "Cooking" followed by "female".
    EXPECT_EQ(events[0].text("category") + events[0].text("avatarGender"), "Cookingfemale");
    // Leaving by replay sets isReplayed and leaves gameExit at 0. Each step of the recipe, from
    // the yogurt to the feeding, reports 1.
    expectIntegers(events[0], {{"isCompleted", 1},
                               {"isStarted", 1},
                               {"isReplayed", 1},
                               {"gameExit", 0},
                               {"isDemoCompleted", 0},
                               {"addsYogurt", 1},
                               {"addsCranberries", 1},
                               {"addsIce", 1},
                               {"addsHoney", 1},
                               {"addsLemon", 1},
                               {"poursBlender", 1},
                               {"makesIceCream", 1},
                               {"putsFreezer", 1},
                               {"feedAvatar", 1}});

    // A second visit plays as the first: the hand still shows the first yogurt the way.
    ASSERT_TRUE(visit.hears("froyo/start-girl", 20));
    EXPECT_TRUE(visit.sees("hand", 3));
}

TEST(MakingFrozenYogurt, AnOpenBlenderSplashesTheScreenUntilItIsWipedAndQueuesOffline) {
    Visit visit({.child = Child::boy, .offline = true});
    arrive(visit, "froyo/start-boy");
    fillTheBowl(visit, "boy");
    openAndPourIn(visit, "boy");
    ASSERT_TRUE(visit.canTouch("button"));
    // The lid has not been closed before this press, and that is what brings the splash instead of
    // a quiet mix.
    visit.tap("button");
    EXPECT_TRUE(visit.hears("froyo/splash-boy", 3));
    ASSERT_TRUE(visit.sees("splash", 1.5f));
    visit.wait(4.5f);
    visit.snap("splash");
    // A reference into the running kitchen, so it may be used only while this scene is open.
    auto& splash = *kitchen().setup.screenMoldFrames;
    const Spot aside = Spot::inWorld({-7.5f, -4});
    // One wipe starts beside the splash, crosses into it and leaves again, so it enters the splash
    // once. The pause of 1.1 seconds at the end keeps the strokes apart and makes them slow.
    const auto wipe = [&] {
        visit.down(aside);
        visit.slide("splash", 0.15f);
        visit.slide(aside, 0.15f);
        visit.up();
        visit.wait(1.1f);
    };
    for (int stroke = 0; stroke < 9; ++stroke) wipe();
    // Nine strokes must count as exactly nine: a stroke counted on both entering and leaving would
    // give 18 and clear the screen too early.
    EXPECT_EQ(splash.wipes, 9);
    EXPECT_TRUE(visit.sees("splash")) << "nine slow strokes leave some";
    // The tray has to stay out while the screen is dirty, or the freezing could start behind the
    // splash.
    EXPECT_FALSE(kitchen().setup.tray->isInsideScreen);
    wipe();
    EXPECT_FALSE(visit.sees("splash")) << "the tenth clears the screen";
    EXPECT_TRUE(visit.hears("froyo/mixed-boy", 3));
    ASSERT_TRUE(visit.canTouch("tray", 2)) << "the lid stayed open: the cups come at once";
    EXPECT_TRUE(kitchen().setup.cover->freeze) << "the lid stays aside now";
    freezeAndFeed(visit, "boy");

    visit.back();
    visit.wait(1);
    // Offline, the finished visit must be found in the queue and not among the sent events.
    EXPECT_TRUE(sentEvents("Making_Frozen_Yogurt_Game").empty());
    const auto records = queuedRecords("Making_Frozen_Yogurt_Game");
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].keys(),
              "category timestamp sessionLength isCompleted isStarted offlineSession userId "
              "deviceId gameName addsYogurt addsCranberries addsIce addsHoney addsLemon "
              "poursBlender makesIceCream putsFreezer feedAvatar isReplayed isNext homeButton "
              "gameExit demoCompleted exitApplication avatarGender");
    // Left by the back button, but after the end: with isCompleted at 1, gameExit stays 0.
    expectIntegers(records[0], {{"isCompleted", 1}, {"feedAvatar", 1}, {"gameExit", 0}});
}

// Soon after the globe has landed the cook and the first cup are there, the recipe's pictures
// large, and the arrow shows only when it can be pressed, on every screen.
TEST(MakingFrozenYogurt, OpensOnTheCookTheCupAndTheRecipeWithNoArrowThatCannotBePressed) {
    // Each screen shape gets a Visit of its own, so the recipe starts from an empty bowl every
    // time.
    for (const Vec2 size : {squareScreen, wideScreen, widestScreen}) {
        Visit visit({.size = size, .child = Child::girl});
        arrive(visit, "froyo/start-girl");
        // The cook slides in a second after the landing.
        EXPECT_TRUE(visit.waitUntil([&] { return wholeInView(visit, "character", size); }, 2.5f))
            << wholeInView(visit, "character", size);
        visit.snap(fmt::format("start-{}x{}", size.x, size.y));
        EXPECT_TRUE(wholeInView(visit, "recipe", size)) << size.x;
        // Five pictures in a row, each as large as the cups on the shelf.
        EXPECT_GE(screenRect(visit["recipe"]).size().x / 5,
                  screenRect(visit["yogurt-1"]).size().x * 0.75f)
            << size.x;
        // Opacity and touch are checked apart, since an arrow that is merely transparent could
        // still take a press.
        EXPECT_EQ(visit["btnNext"].opacity, 0) << size.x;
        EXPECT_FALSE(visit.canTouch("btnNext")) << "unseen, it takes no press";
        // The place is kept so that the finger can press where the arrow will be while there is no
        // arrow to touch.
        const Spot nextSpot = Spot::inWorld(visit["btnNext"].position());
        for (const auto* cup : {"yogurt-1", "yogurt-2"}) {
            ASSERT_TRUE(visit.canTouch(cup, 3)) << cup;
            visit.drag(cup, "bowl");
            // Long enough for the cup to be poured and for the arrow to appear if this cup was the
            // one it waited for.
            visit.wait(4.5f);
            // Once the arrow shows, the checks for a hidden one no longer hold. While it is
            // hidden, a press on its place must leave the kitchen on shelf 0.
            if (visit["btnNext"].opacity > 0) continue;
            EXPECT_FALSE(visit.canTouch("btnNext")) << size.x;
            visit.tap(nextSpot);
            visit.wait(1);
            EXPECT_EQ(kitchen().currentShelf(), 0) << size.x;
        }
        // Full opacity is asked for, so an arrow still fading in has up to a second to finish.
        EXPECT_TRUE(visit.waitUntil([&] { return visit["btnNext"].opacity == 1; }, 1)) << size.x;
        EXPECT_TRUE(visit.canTouch("btnNext")) << size.x;
        EXPECT_TRUE(withinReach(visit, "btnNext", size)) << size.x;
        visit.tap("btnNext");
        EXPECT_TRUE(visit.hears("froyo/cranberries-girl", 2)) << size.x;
    }
}

// A cup taken the moment it can be, while its shelf still slides in, is poured once: the bowl
// still asks for a second yogurt before the cranberries.
TEST(MakingFrozenYogurt, AYogurtTakenWhileItsShelfArrivesIsPouredOnce) {
    Visit visit({.child = Child::girl});
    arrive(visit, "froyo/start-girl");
    // From here the pours are counted from zero.
    visit.forgetSounds();
    // No wait comes before this drag: the cup is to be caught while its shelf is still moving.
    visit.drag("yogurt-1", "bowl");
    visit.wait(4.5f);
    // Checked after 4.5 seconds, so that a second pour started by the arriving shelf would have
    // been heard as well.
    EXPECT_EQ(visit.timesHeard("froyo/pour"), 1);
    visit.tap("btnNext");
    visit.wait(1.8f);
    // Had the cup been counted twice, the arrow would have led on to shelf 1 here.
    EXPECT_EQ(kitchen().currentShelf(), 0) << "one yogurt is not enough";
    visit.drag("yogurt-2", "bowl");
    visit.wait(4.5f);
    // The count runs on from the first cup: one pour each, two together.
    EXPECT_EQ(visit.timesHeard("froyo/pour"), 2);
    visit.tap("btnNext");
    EXPECT_TRUE(visit.hears("froyo/cranberries-girl", 2));
}

// The rubbing hand comes in with the lemon's shelf and rubs on the lemon, on every screen; ten rubs
// later the cup goes into the bowl.
TEST(MakingFrozenYogurt, TheRubbingHandRubsOnTheLemonWhereverItsShelfStops) {
    for (const Vec2 size : {squareScreen, wideScreen, widestScreen}) {
        Visit visit({.size = size, .child = Child::girl});
        arrive(visit, "froyo/start-girl");
        // toTheLemon holds fatal assertions of its own; without the wrapper a failed step would
        // leave the loop looking for a lemon that never came.
        ASSERT_NO_FATAL_FAILURE(toTheLemon(visit));
        ASSERT_TRUE(visit.sees("rub-hand", 3)) << size.x;
        visit.snap(fmt::format("rubbing-{}x{}", size.x, size.y));
        expectHintsOnScreen("the lemon's shelf");
        // Measured once, after the hand has shown, because the lemon is expected to lie still
        // while the hand moves over it.
        const Rect lemon = screenRect(visit["lemon-half"]);
        // Four looks, 0.3 seconds apart, catch the hand at different points of its rubbing and not
        // only where it starts.
        for (int look = 0; look < 4; ++look) {
            const Rect hand = shownRect(visit["rub-hand"]);
            // The hand's own position is taken as its tip and turned into pixels, to be compared
            // with the lemon's rectangle on the screen. The whole drawn hand is only asked to keep
            // clear of the header.
            const Vec2 tip = Spot::inWorld(visit["rub-hand"].position()).pixels();
            EXPECT_TRUE(clearOfTheHeader(hand, size))
                << size.x << ": the hand shows at " << hand.min.x << "," << hand.min.y;
            EXPECT_TRUE(lemon.contains(tip))
                << size.x << ": its tip at " << tip.x << "," << tip.y << ", the lemon at "
                << lemon.centre().x << "," << lemon.centre().y;
            visit.wait(0.3f);
        }
        const Spot aside = Spot::inWorld({2, 3});
        // The finger goes down beside the lemon and stays down. Each turn of the loop moves onto
        // the lemon and off again, so ten turns make ten rubs.
        visit.down(aside);
        for (int rub = 0; rub < 10; ++rub) {
            visit.move("lemon-half");
            visit.move(aside);
        }
        visit.up();
        // The hint must be gone once the rubbing is done, or it would cover the cup that comes
        // next.
        EXPECT_FALSE(visit.sees("rub-hand")) << size.x;
        ASSERT_TRUE(visit.canTouch("lemon", 1)) << size.x;
        visit.drag("lemon", "bowl");
        // The pouring has to end before the juice in the dish is read.
        visit.wait(5.5f);
        EXPECT_EQ(kitchen().setup.frozenDish->lemonJuiceAmount, 1) << size.x;
    }
}

TEST(MakingFrozenYogurt, EverythingToTouchIsInReachOnNarrowAndWideScreens) {
    for (const Vec2 size : {squareScreen, widestScreen}) {
        Visit visit({.size = size, .child = Child::boy});
        arrive(visit, "froyo/start-boy");
        // The shelf and the recipe need time to come to rest; measured sooner, they could still be
        // off the screen.
        visit.wait(2);
        for (const auto* name : {"yogurt-1", "yogurt-2", "btnNext", "bowl", "recipe"}) {
            EXPECT_TRUE(withinReach(visit, name, size)) << name << " at " << size.x;
        }
        visit.snap(fmt::format("{}x{}", size.x, size.y));
    }
}

// The fridge's own button sends it away, but not while the fridge is waiting for the tray.
TEST(MakingFrozenYogurt, TheFridgeButtonLeavesAFridgeThatIsWanted) {
    // Declared outside the builder, which fills it in, so that the test can drive the fridge
    // directly afterwards.
    Handle<FrozenFridge> fridge;
    auto visit = bareVisit([&](Object& scene) {
        auto& body = scene.child("fridge").at(0, -8).sprite("froyo/fridge");
        // The fridge is built at (0, -8), the same place as its outsideScreenValue, so it starts
        // out of view.
        body.add<AnimateObject>(
            {.insideScreenValue = {0, 0}, .outsideScreenValue = {0, -8}, .animateSpeed = 0.3f});
        fridge = &body.add<FrozenFridge>({});
        // A child of the fridge, so it travels along: with the fridge at (0, 0) the button lies at
        // (0, -1.5) and can be tapped.
        auto& button = body.child("fridge-button").at(0, -1.5f).sprite("froyo/button");
        button.add<Collider>({.size = {1, 1}});
        button.add<FrozenShelfButton>();
    });
    visit.frame();
    fridge->SlideIn();
    visit.wait(1);
    visit.tap("fridge-button");
    visit.wait(1);
    // The position is compared exactly, so a fridge that had only begun to leave would fail too.
    EXPECT_EQ(visit["fridge"].position(), Vec2(0, 0)) << "it waits for the tray";
    // Set by hand in place of a real tray. It is the only thing changed between the two taps, so
    // it alone decides whether the button works.
    fridge->trayPlaced = true;
    visit.tap("fridge-button");
    visit.wait(1);
    EXPECT_EQ(visit["fridge"].position(), Vec2(0, -8));
}

// The bowl's grill: shut, it takes nothing; open, it takes the bowl, and closed over it, it warms
// it and gives it back steaming, with the dish open to take it again.
TEST(MakingFrozenYogurt, TheGrillWarmsTheBowlOnlyWhenItIsOpenedAndClosedOverIt) {
    // Filled in by the builder below and used afterwards to ask the grill for its state.
    Handle<FrozenGrill> grill;
    auto visit = bareVisit([&](Object& scene) {
        // The dish lies exactly under the bowl but takes no touches, so the finger picks up the
        // bowl. As a trigger it can still notice what is laid on it.
        auto& dish = scene.child("dish").at(-3, -2);
        dish.add<Collider>({.size = {2, 1}, .isTrigger = true, .takesTouches = false});
        auto& bowl = scene.child("bowl").at(-3, -2).sprite("froyo/bowl-front");
        bowl.add<Collider>({.size = {2, 1}});
        // Starts inactive; the grill has to switch it on, which is how the test knows that the
        // bowl was warmed.
        auto& steam = bowl.child("steam").inactive();
        const Handle<MovableYogurt> yogurt(&bowl.add<MovableYogurt>({}));
        auto& body = scene.child("grill").at(3, 0).sprite("sandwich/grill");
        body.add<Collider>({.size = {2.6f, 1.6f}, .isTrigger = true});
        body.add<AudioSource>();
        // The spot lies at (0, 0.4) within the grill, and the grill at (3, 0), so a bowl that is
        // taken must come to rest at (3, 0.4).
        grill = &body.add<FrozenGrill>({.sandwichPlaceholder = body.child("spot").at(0, 0.4f),
                                        .grillSfx = "sandwich/sizzle",
                                        .grillDoneSfx = "sandwich/ding",
                                        .dish = dish,
                                        .food = yogurt,
                                        .steam = steam});
    });
    visit.wait(0.5f);
    visit.drag("bowl", "grill");
    visit.wait(1);
    EXPECT_FALSE(grill->isFilled()) << "a shut grill takes nothing";
    // Refused, the bowl must be back at exactly the place it was taken from.
    EXPECT_EQ(visit["bowl"].position(), Vec2(-3, -2));
    visit.tap("grill");
    EXPECT_TRUE(grill->isOpen());
    // With its collider off the dish cannot claim the bowl, so the open grill is the only place
    // that takes it.
    EXPECT_FALSE(visit["dish"].get<Collider>()->isEnabled()) << "the dish waits meanwhile";
    visit.drag("bowl", "grill");
    visit.wait(0.5f);
    ASSERT_TRUE(grill->isFilled());
    EXPECT_EQ(visit["bowl"].position(), Vec2(3, 0.4f));
    // The same tap that opened the grill now closes it, because it is open and filled.
    visit.tap("grill");
    visit.wait(0.5f);
    EXPECT_FALSE(visit.sees("bowl")) << "warming under the lid";
    // Half a second has passed since the lid closed, and this watches 2.5 more: for three seconds
    // in all the bowl must stay out of reach. The next line then allows half a second for it to
    // come back.
    EXPECT_FALSE(visit.canTouch("bowl", 2.5f));
    ASSERT_TRUE(visit.canTouch("bowl", 0.5f)) << "given back after three seconds";
    EXPECT_TRUE(visit.sees("bowl/steam"));
    // The dish must work again, or the warmed bowl would have nowhere to be put down.
    EXPECT_TRUE(visit["dish"].get<Collider>()->isEnabled());
}

}  // namespace
}  // namespace Nimbrook
