// The tagine kitchen, played by finger from the flight to the end screen, and again.
#include "app/SceneTable.h"
#include "core/AppManager.h"
#include "core/Scenes.h"
#include "games/cooking/kit/CookingTrackers.h"
#include "games/cooking/tagine/TagineParts.h"
#include "games/cooking/tagine/TaginePot.h"
#include "games/support/OnScreen.h"
#include "platform/device/Device.h"
#include "platform/render/Camera.h"
#include "support/Reported.h"

namespace Nimbrook {
namespace {

Tagine& pot() {
    return *SceneManager::root().getInChildren<Tagine>();
}

// A wait of the cooking, each 5 s, and a second on either side.
constexpr float cookingWait = 7.6f;

void liftCover(Visit& visit) {
    ASSERT_TRUE(visit.canTouch("cover", 3));
    visit.down("cover");
    visit.slide("spot", 0.4f);
    visit.up();
    visit.wait(1.2f);
    EXPECT_TRUE(pot().opened);
}

void closeCover(Visit& visit) {
    ASSERT_TRUE(visit.canTouch("cover", 3));
    visit.down("cover");
    visit.slide("tagine", 0.4f);
    visit.up();
    visit.wait(1.2f);
    EXPECT_FALSE(pot().opened);
}

// Drops a vegetable on the board, cuts it through, and tips it from the board into the pot.
void cutAndTipIn(Visit& visit, const std::string& vegetable, const std::string& command) {
    ASSERT_TRUE(visit.canTouch(vegetable, 3)) << vegetable;
    visit.drag(vegetable, "board");
    EXPECT_FALSE(visit.sees(vegetable)) << "taken while still held";
    const auto cut = "cut-" + vegetable;
    ASSERT_TRUE(visit.sees(cut));
    visit.wait(1.2f);
    visit.down(cut);
    for (int pass = 0; pass < 4; ++pass) {
        visit.move({640, 120});
        visit.move(cut);
    }
    visit.up();
    // The board carries the pieces over the pot and tilts there, waiting for a tap.
    ASSERT_TRUE(visit.waitUntil([] { return pot().maframehEntered; }, 4));
    if (!command.empty()) {
        EXPECT_TRUE(visit.hears(command)) << command;
    }
    visit.wait(0.5f);
    visit.tap("board");
    visit.wait(3.6f);
    EXPECT_TRUE(visit.sees("pile-" + vegetable)) << vegetable;
}

void hold(Visit& visit, const std::string& item, const std::string& onto, float seconds) {
    ASSERT_TRUE(visit.canTouch(item, 3)) << item;
    visit.down(item);
    visit.slide(onto, 0.3f);
    visit.wait(seconds);
    visit.up();
}

void stir(Visit& visit, int strokes) {
    ASSERT_TRUE(visit.canTouch("stirrer", 3));
    const Vec2 at = screenRect(visit["stirrer"]).centre();
    visit.down(at);
    for (int stroke = 0; stroke < strokes; ++stroke) {
        visit.move(at + Vec2(stroke % 2 == 0 ? 40.f : -40.f, 0));
        visit.wait(0.15f);
    }
    visit.up();
}

TEST(TagineGame, IsCookedByFingerFromTheFlightToTheTastingAndAgainWithoutItsTutorial) {
    Visit visit({.child = Child::girl});
    visit.open(Scenes::COOKING_GAME_TAJEEN);
    visit.wait(2);
    visit.snap("flight");
    EXPECT_TRUE(visit.hears("tagine/intro", 20));
    EXPECT_TRUE(visit.hears("tagine/light-girl", 4));
    ASSERT_TRUE(visit.canTouch("knob", 5));
    visit.snap("start");

    // The cover stays on until the fire is lit.
    visit.drag("cover", Vec2(300, 420));
    visit.wait(1);
    EXPECT_FALSE(pot().opened);

    visit.tap("knob");
    EXPECT_TRUE(visit.hears("tagine/knob"));
    EXPECT_TRUE(visit.hears("tagine/open-girl", 2));
    // Pressed again while it cooks, the knob keeps the fire.
    visit.forgetSounds();
    visit.tap("knob");
    EXPECT_FALSE(visit.hears("tagine/knob"));
    liftCover(visit);
    EXPECT_TRUE(visit.hears("tagine/oil-girl", 1));
    visit.wait(1);
    hold(visit, "oil", "tagine", 4);
    EXPECT_TRUE(visit.hears("tagine/onion-girl", 2));
    visit.wait(1.2f);
    visit.snap("oil");

    cutAndTipIn(visit, "onion", "tagine/tap-board-girl");
    visit.snap("onion");
    ASSERT_TRUE(visit.canTouch("btnDone0", 1));
    visit.tap("btnDone0");
    EXPECT_TRUE(visit.hears("tagine/meat-girl", 2));
    visit.wait(1.2f);

    // A second meat takes the place of the first, and asks for the cover only once.
    visit.forgetSounds();
    visit.drag("chicken", "tagine");
    hold(visit, "lamb", "tagine", 0.1f);
    visit.wait(0.5f);
    EXPECT_TRUE(visit.sees("in-pot-lamb"));
    EXPECT_FALSE(visit.sees("in-pot-chicken"));
    EXPECT_TRUE(visit.hears("tagine/cover-girl"));
    EXPECT_FALSE(visit.hears("tagine/spices-girl"));
    closeCover(visit);
    visit.wait(2.5f);
    visit.snap("cooking");
    ASSERT_TRUE(visit.hears("tagine/spices-girl", cookingWait - 2.5f));
    EXPECT_TRUE(visit.hears("cookware/ring"));
    visit.snap("first-wait");

    liftCover(visit);
    for (const char* spice : {"cumin", "cumin", "ras"}) {
        hold(visit, spice, "tagine", 0.2f);
        visit.wait(0.8f);
    }
    EXPECT_EQ(pot().flavours[0], 2);
    ASSERT_TRUE(visit.canTouch("btnDone1", 1));
    visit.tap("btnDone1");
    EXPECT_TRUE(visit.hears("tagine/water-girl", 2.5f));
    visit.wait(1);
    hold(visit, "water", "tagine", 1);
    EXPECT_TRUE(visit.hears("tagine/cover-again-girl", 4));
    closeCover(visit);
    ASSERT_TRUE(visit.hears("tagine/vegetables-girl", cookingWait));

    liftCover(visit);
    cutAndTipIn(visit, "carrot", "tagine/tap-board-again-girl");
    ASSERT_TRUE(visit.canTouch("btnDone4", 1));
    visit.tap("btnDone4");
    visit.wait(2.5f);
    visit.snap("stirring");
    stir(visit, 56);
    EXPECT_TRUE(visit.hears("tagine/cover-stirred-girl", 2));
    visit.wait(1);
    closeCover(visit);
    ASSERT_TRUE(visit.hears("tagine/garnish-girl", cookingWait));

    liftCover(visit);
    // The knob waits for a garnish.
    visit.forgetSounds();
    visit.tap("knob");
    EXPECT_FALSE(visit.hears("tagine/knob"));
    visit.drag("garnish-0", "tagine");
    visit.drag("garnish-8", "tagine");
    EXPECT_TRUE(visit.hears("tagine/oven-off-girl", 3));
    visit.snap("garnish");
    visit.tap("knob");
    EXPECT_TRUE(visit.hears("tagine/taste-girl", 3));
    ASSERT_TRUE(visit.canTouch("spoon", 5));
    visit.snap("tasting");
    visit.drag("spoon", "character");
    EXPECT_TRUE(visit.hears("salad/chew", 1));
    ASSERT_TRUE(visit.reachesEndScreen(10));
    visit.snap("end");

    visit.tap("btnReplay");
    ASSERT_TRUE(visit.waitUntil([&] { return isChangingScene(); }, 3));
    ASSERT_TRUE(visit.arrivesAt(Scenes::COOKING_GAME_TAJEEN));
    const auto events = sentEvents("Tajine_Game");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].keys(),
              "category userId deviceId sessionLength timestamp gameName offlineSession "
              "isCompleted isStarted isReplayed isNext gameExit isDemoCompleted homeButton "
              "exitApplication avatarGender numberOfAddedVegesToTagine numberofSpiceAdded "
              "meatAdded lemonSlicesAdded olivesAdded isOnionGarlicAdded parsleyAdded");
    expectIntegers(events[0], {{"isCompleted", 1},
                               {"isStarted", 1},
                               {"gameExit", 0},
                               {"isDemoCompleted", 1},
                               {"isReplayed", 1},
                               {"numberOfAddedVegesToTagine", 4},
                               {"numberofSpiceAdded", 2},
                               {"meatAdded", 1},
                               {"lemonSlicesAdded", 0},
                               {"olivesAdded", 1},
                               {"isOnionGarlicAdded", 1},
                               {"parsleyAdded", 1}});

    // Seen once: the first wait no longer counts as the tutorial. Offline, leaving queues it.
    ASSERT_TRUE(visit.canTouch("knob", 25));
    visit.tap("knob");
    liftCover(visit);
    hold(visit, "oil", "tagine", 4);
    visit.wait(1.2f);
    cutAndTipIn(visit, "garlic", "");
    visit.tap("btnDone0");
    visit.wait(2.2f);
    visit.drag("lamb", "tagine");
    visit.wait(0.5f);
    closeCover(visit);
    visit.wait(2);
    device().setOffline(true);
    visit.back();
    visit.wait(1);
    ASSERT_EQ(sentEvents("Tajine_Game").size(), 1u);
    const auto records = queuedRecords("Tajine_Game");
    ASSERT_EQ(records.size(), 1u);
    expectIntegers(records[0], {{"demoCompleted", 0},
                                {"isCompleted", 0},
                                {"gameExit", 1},
                                {"meatAdded", 1},
                                {"isOnionGarlicAdded", 1}});
}

TEST(TagineGame, EverythingToTouchIsInReachOnNarrowAndWideScreens) {
    for (const Vec2 size : {squareScreen, widestScreen}) {
        Visit visit({.size = size, .child = Child::boy});
        visit.open(Scenes::COOKING_GAME_TAJEEN);
        ASSERT_TRUE(visit.canTouch("knob", 25));
        EXPECT_TRUE(visit.hears("tagine/light-boy"));
        for (const auto* name : {"knob", "cover", "character"}) {
            EXPECT_TRUE(withinReach(visit, name, size)) << name << " at " << size.x;
        }
        visit.snap(fmt::format("{}x{}-start", size.x, size.y));
        visit.tap("knob");
        liftCover(visit);
        visit.wait(1);
        EXPECT_TRUE(withinReach(visit, "oil", size)) << size.x;
        hold(visit, "oil", "tagine", 4);
        visit.wait(1.5f);
        for (const auto* name : {"onion", "garlic", "board", "cover"}) {
            EXPECT_TRUE(withinReach(visit, name, size)) << name << " at " << size.x;
        }
        visit.snap(fmt::format("{}x{}-shelf", size.x, size.y));
    }
}

TEST(TagineGame, PepperMakesItHotWhateverElseAndTenShakesOfOneSpiceMakeItYucky) {
    using Taste = Tagine::Taste;
    struct Case {
        bool pepper;
        std::array<int, 4> flavours;
        Taste taste;
    };
    const Case cases[] = {
        {false, {0, 0, 0, 0}, Taste::normal}, {false, {9, 9, 9, 0}, Taste::normal},
        {false, {0, 10, 0, 0}, Taste::yucky}, {false, {3, 0, 0, 12}, Taste::yucky},
        {true, {15, 0, 0, 0}, Taste::hot},    {true, {0, 0, 0, 0}, Taste::hot},
    };
    for (const auto& test : cases) {
        Tagine tagine({});
        tagine.PepperAdded = test.pepper;
        tagine.flavours = test.flavours;
        EXPECT_EQ(tagine.taste(), test.taste) << test.pepper << " " << test.flavours[0];
    }
}

}  // namespace
}  // namespace Nimbrook
