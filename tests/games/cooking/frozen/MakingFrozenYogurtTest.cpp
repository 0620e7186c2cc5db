// The frozen-yogurt kitchen, played by finger from the globe to the end screen: once with the
// blender's lid closed, once with it open and the screen wiped clean.
#include "app/SceneTable.h"
#include "core/AppManager.h"
#include "core/Scenes.h"
#include "games/cooking/frozen/making/FrozenBlender.h"
#include "games/cooking/kit/CookingTrackers.h"
#include "games/support/OnScreen.h"
#include "platform/render/Camera.h"
#include "support/Reported.h"

namespace Nimbrook {
namespace {

FrozenYogurtMakingLevelController& kitchen() {
    return *FrozenYogurtMakingLevelController::Instance();
}

Spot onJug(Vec2 offset) {
    return Spot::inWorld(kitchen().setup.frozenIcecreamMixer->object().position() + offset);
}

const Vec2 lidOnTop{0, 1.75f}, lidAside{2.3f, -2.15f};

// Drags an ingredient into the bowl and waits for its pour to end.
void pour(Visit& visit, const std::string& item) {
    ASSERT_TRUE(visit.canTouch(item, 3)) << item;
    visit.drag(item, "bowl");
    visit.wait(4.2f);
}

void next(Visit& visit) {
    visit.tap("btnNext");
    visit.wait(1.8f);
}

void arrive(Visit& visit, const std::string& start) {
    visit.open(Scenes::MAKING_FROZEN_YUGHORT_GAME);
    ASSERT_TRUE(visit.hears(start, 20)) << "the game starts when the globe has landed";
    ASSERT_TRUE(visit.canTouch("yogurt-1", 3));
}

// From the first yogurt to the blender on the counter, checking the gates on the way.
void fillTheBowl(Visit& visit, const std::string& voice) {
    auto& dish = *kitchen().setup.frozenDish;
    visit.tap("btnNext");
    visit.wait(1);
    EXPECT_EQ(kitchen().currentShelf(), 0) << "an empty bowl goes nowhere";
    pour(visit, "yogurt-1");
    next(visit);
    EXPECT_EQ(kitchen().currentShelf(), 0) << "one yogurt is not enough";
    const Vec2 usedUp = visit["yogurt-1"].position();
    visit.drag("yogurt-1", "bowl");
    visit.wait(1);
    EXPECT_EQ(visit["yogurt-1"].position(), usedUp) << "a poured cup stays put";
    EXPECT_EQ(dish.yogurtAmount, 1);
    pour(visit, "yogurt-2");
    EXPECT_TRUE(visit.sees("tick-yogurt"));
    next(visit);
    EXPECT_TRUE(visit.hears("froyo/cranberries-" + voice));
    pour(visit, "cranberries-1");
    pour(visit, "cranberries-2");
    next(visit);
    pour(visit, "ice");
    next(visit);
    EXPECT_TRUE(visit.hears("froyo/honey-" + voice));
    for (int spoon = 0; spoon < 3; ++spoon) {
        EXPECT_FALSE(visit.sees("tick-honey")) << spoon;
        pour(visit, "honey");
    }
    EXPECT_EQ(dish.honeyAmount, 3);
    EXPECT_TRUE(visit.sees("tick-honey"));
    next(visit);
    ASSERT_EQ(kitchen().currentShelf(), 4);

    // The lemon cup waits for ten rubs of the lemon half.
    visit.drag("lemon", "bowl");
    visit.wait(1);
    EXPECT_EQ(dish.lemonJuiceAmount, 0);
    visit.down(Spot::inWorld({2, 3}));
    for (int rub = 0; rub < 9; ++rub) {
        visit.move("lemon-half");
        visit.move(Spot::inWorld({2, 3}));
    }
    visit.up();
    EXPECT_TRUE(visit.sees("lemon-half")) << "nine rubs are not enough";
    visit.down(Spot::inWorld({2, 3}));
    visit.move("lemon-half");
    visit.move(Spot::inWorld({2, 3}));
    visit.up();
    EXPECT_FALSE(visit.sees("lemon-half"));
    visit.snap("lemon");
    pour(visit, "lemon");
    visit.wait(1);
    EXPECT_EQ(kitchen().setup.recipe->counter, 5);
    EXPECT_EQ(dish.yogurtAmount * 10000 + dish.cherryAmount * 1000 + dish.iceAmount * 100 +
                  dish.honeyAmount * 10 + dish.lemonJuiceAmount,
              22131);
    next(visit);
    EXPECT_TRUE(visit.hears("froyo/blender-" + voice));
    EXPECT_EQ(kitchen().currentShelf(), 4);
    visit.wait(1);
}

// Lid aside; the bowl goes into the jug.
void openAndPourIn(Visit& visit, const std::string& voice) {
    // Closed over nothing, the bowl cannot be carried yet.
    visit.drag("bowl", "blender");
    visit.wait(0.5f);
    EXPECT_FALSE(kitchen().setup.frozenIcecreamMixer->contentAdded);
    visit.drag("cover", onJug(lidAside));
    visit.wait(1);
    EXPECT_FALSE(kitchen().setup.cover->coverClosedState);
    ASSERT_TRUE(visit.sees("bowl-hand"));
    // Open and empty, the lid stays where it is.
    visit.drag("cover", onJug(lidOnTop));
    visit.wait(1);
    EXPECT_FALSE(kitchen().setup.cover->coverClosedState);
    visit.drag("bowl", "blender", 0.5f);
    EXPECT_TRUE(visit.hears("froyo/button-" + voice, 5));
    EXPECT_TRUE(kitchen().setup.frozenIcecreamMixer->contentAdded);
    EXPECT_EQ(trackerOf<FrozenMakingAnalyticsController>()->poursBlender, 1);
    visit.wait(1);
}

// The jug over the tray, the tray into the fridge, ten seconds, and a cup for the avatar.
void freezeAndFeed(Visit& visit, const std::string& voice) {
    ASSERT_TRUE(visit.canTouch("blender", 2));
    visit.drag("blender", "tray", 0.5f);
    EXPECT_TRUE(visit.hears("froyo/fridge-" + voice, 8));
    for (const auto* filled : {"cup-1/filling", "cup-2/filling", "cup-3/filling"}) {
        EXPECT_TRUE(visit.sees(filled)) << filled;
    }
    visit.wait(1.5f);
    visit.snap("fridge");
    // Let go away from the fridge, the tray goes back.
    const Vec2 home = visit["tray"].position();
    visit.drag("tray", Spot::inWorld({-5, 2}));
    visit.wait(1);
    EXPECT_EQ(visit["tray"].position(), home);
    visit.drag("tray", "fridge", 0.5f);
    ASSERT_TRUE(visit.sees("clock", 3));
    visit.wait(4);
    visit.snap("clock");
    EXPECT_FALSE(visit.hears("froyo/feed-" + voice, 6));
    EXPECT_TRUE(visit.hears("froyo/feed-" + voice, 6)) << "the clock runs ten seconds";
    ASSERT_TRUE(visit.canTouch("frozen-cup-2", 2));
    visit.wait(1);
    visit.snap("feeding");
    visit.drag("frozen-cup-2", Spot::inWorld({-3, 3}));
    visit.wait(1);
    EXPECT_TRUE(visit.canTouch("frozen-cup-2")) << "a cup let go elsewhere goes back";
    visit.drag("frozen-cup-2", "character", 0.5f);
    visit.wait(1);
    visit.snap("eating");
    EXPECT_TRUE(visit.hears("froyo/yummy-" + voice, 3));
    ASSERT_TRUE(visit.reachesEndScreen(6));
}

TEST(MakingFrozenYogurt, IsMadeWithTheLidClosedAndSentOnceOnReplay) {
    Visit visit({.child = Child::girl});
    arrive(visit, "froyo/start-girl");
    EXPECT_TRUE(hub().getTutorialSeen()) << "marked when the kitchen opens";
    EXPECT_TRUE(visit.sees("hand", 3));
    visit.snap("start");
    fillTheBowl(visit, "girl");
    visit.snap("blender");
    openAndPourIn(visit, "girl");

    // The lid back on, the button, seven quiet seconds.
    visit.drag("cover", onJug(lidOnTop));
    visit.wait(1);
    EXPECT_TRUE(kitchen().setup.cover->coverClosedState);
    visit.drag("cover", onJug(lidAside));
    visit.wait(0.6f);
    EXPECT_TRUE(kitchen().setup.cover->coverClosedState) << "closed over what is not yet mixed";
    ASSERT_TRUE(visit.canTouch("button"));
    visit.tap("button");
    visit.wait(3.5f);
    EXPECT_FALSE(visit.sees("splash"));
    visit.snap("mixing");
    EXPECT_FALSE(visit.sees("lemon-cup-hand")) << "the lemon's hint goes with the lemon";
    EXPECT_TRUE(visit.hears("froyo/mixed-girl", 4.5f));
    visit.drag("cover", onJug(lidAside));
    ASSERT_TRUE(visit.sees("tray", 2));
    visit.wait(1);
    freezeAndFeed(visit, "girl");
    visit.snap("end");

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
    EXPECT_EQ(events[0].text("category") + events[0].text("avatarGender"), "Cookingfemale");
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
    visit.tap("button");
    EXPECT_TRUE(visit.hears("froyo/splash-boy", 3));
    ASSERT_TRUE(visit.sees("splash", 1.5f));
    visit.wait(4.5f);
    visit.snap("splash");
    auto& splash = *kitchen().setup.screenMoldFrames;
    const Spot aside = Spot::inWorld({-7.5f, -4});
    const auto wipe = [&] {
        visit.down(aside);
        visit.slide("splash", 0.15f);
        visit.slide(aside, 0.15f);
        visit.up();
        visit.wait(1.1f);
    };
    for (int stroke = 0; stroke < 9; ++stroke) wipe();
    EXPECT_EQ(splash.wipes, 9);
    EXPECT_TRUE(visit.sees("splash")) << "nine slow strokes leave some";
    EXPECT_FALSE(kitchen().setup.tray->isInsideScreen);
    wipe();
    EXPECT_FALSE(visit.sees("splash")) << "the tenth clears the screen";
    EXPECT_TRUE(visit.hears("froyo/mixed-boy", 3));
    ASSERT_TRUE(visit.canTouch("tray", 2)) << "the lid stayed open: the cups come at once";
    EXPECT_TRUE(kitchen().setup.cover->freeze) << "the lid stays aside now";
    freezeAndFeed(visit, "boy");

    visit.back();
    visit.wait(1);
    EXPECT_TRUE(sentEvents("Making_Frozen_Yogurt_Game").empty());
    const auto records = queuedRecords("Making_Frozen_Yogurt_Game");
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].keys(),
              "category timestamp sessionLength isCompleted isStarted offlineSession userId "
              "deviceId gameName addsYogurt addsCranberries addsIce addsHoney addsLemon "
              "poursBlender makesIceCream putsFreezer feedAvatar isReplayed isNext homeButton "
              "gameExit demoCompleted exitApplication avatarGender");
    expectIntegers(records[0], {{"isCompleted", 1}, {"feedAvatar", 1}, {"gameExit", 0}});
}

TEST(MakingFrozenYogurt, EverythingToTouchIsInReachOnNarrowAndWideScreens) {
    for (const Vec2 size : {squareScreen, widestScreen}) {
        Visit visit({.size = size, .child = Child::boy});
        arrive(visit, "froyo/start-boy");
        visit.wait(2);
        for (const auto* name : {"yogurt-1", "yogurt-2", "btnNext", "bowl", "recipe"}) {
            EXPECT_TRUE(withinReach(visit, name, size)) << name << " at " << size.x;
        }
        visit.snap(fmt::format("{}x{}", size.x, size.y));
    }
}

// The fridge's own button sends it away, but not while the fridge is waiting for the tray.
TEST(MakingFrozenYogurt, TheFridgeButtonLeavesAFridgeThatIsWanted) {
    Handle<FrozenFridge> fridge;
    auto visit = bareVisit([&](Object& scene) {
        auto& body = scene.child("fridge").at(0, -8).sprite("froyo/fridge");
        body.add<AnimateObject>(
            {.insideScreenValue = {0, 0}, .outsideScreenValue = {0, -8}, .animateSpeed = 0.3f});
        fridge = &body.add<FrozenFridge>({});
        auto& button = body.child("fridge-button").at(0, -1.5f).sprite("froyo/button");
        button.add<Collider>({.size = {1, 1}});
        button.add<FrozenShelfButton>();
    });
    visit.frame();
    fridge->SlideIn();
    visit.wait(1);
    visit.tap("fridge-button");
    visit.wait(1);
    EXPECT_EQ(visit["fridge"].position(), Vec2(0, 0)) << "it waits for the tray";
    fridge->trayPlaced = true;
    visit.tap("fridge-button");
    visit.wait(1);
    EXPECT_EQ(visit["fridge"].position(), Vec2(0, -8));
}

}  // namespace
}  // namespace Nimbrook
