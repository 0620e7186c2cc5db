// The tagine kitchen, played by finger from the flight to the end screen, and again.
#include "app/SceneTable.h"
#include "core/AppManager.h"
#include "core/Scenes.h"
#include "games/cooking/kit/CookingTrackers.h"
#include "games/cooking/tagine/TagineParts.h"
#include "games/cooking/tagine/TaginePot.h"
#include "games/support/CookingPlays.h"
#include "games/support/OnScreen.h"
#include "platform/animation/Skeleton.h"
#include "platform/device/Device.h"
#include "platform/render/Camera.h"
#include "support/Reported.h"

namespace Nimbrook {
namespace {

using namespace TaginePlay;

// Cooks the tagine by touch through simulated visits and checks the reports, the cook's answers,
// the hint hands and the reach of the objects on different screens. Whole games go through
// playTagine or playTagineWith, while the other visits walk the opening steps in order: knob,
// cover, oil, then the chopping shelf. Sounds are remembered during a visit, so forgetSounds comes
// before a check that a line is spoken again. The last test needs no scene and asks a bare Tagine
// for its taste.
TEST(TagineGame, IsCookedByFingerFromTheFlightToTheTastingAndAgainWithoutItsTutorial) {
    Visit visit({.child = Child::girl});
    visit.open(Scenes::COOKING_GAME_TAJEEN);
    ASSERT_NO_FATAL_FAILURE(playTagine(visit));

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
    // The vegetables and spices are counts, here 4 and 2. An ingredient left out, such as the
    // lemon, is still reported, as 0.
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
    // Still the one event from the first game: the visit left offline adds nothing to the sent
    // list.
    ASSERT_EQ(sentEvents("Tajine_Game").size(), 1u);
    const auto records = queuedRecords("Tajine_Game");
    ASSERT_EQ(records.size(), 1u);
    // The queued record is read under demoCompleted, where the sent event has isDemoCompleted. It
    // is 0 because this second game ran without the tutorial.
    expectIntegers(records[0], {{"demoCompleted", 0},
                                {"isCompleted", 0},
                                {"gameExit", 1},
                                {"meatAdded", 1},
                                {"isOnionGarlicAdded", 1}});
}

TEST(TagineGame, TenDipsOfOneSpiceRattleOnceEachAndTheCookSaysYuckWithFaceAndHand) {
    Visit visit({.child = Child::girl});
    visit.open(Scenes::COOKING_GAME_TAJEEN);
    // Ten dips is the smallest number that spoils the dish; the table in the last test shows nine
    // of a spice still tasting normal.
    ASSERT_NO_FATAL_FAILURE(playTagineWith(visit, std::vector<std::string>(10, "paprika")));
    EXPECT_TRUE(visit.hears("tagine/yucky"));
}

TEST(TagineGame, AChildWhoOnlyTapsTheCookAndTheKnobIsAnsweredToldAgainAndShownTheWay) {
    Visit visit({.child = Child::girl});
    visit.open(Scenes::COOKING_GAME_TAJEEN);
    ASSERT_TRUE(visit.canTouch("knob", 25));
    visit.tap("knob");
    liftCover(visit);
    ASSERT_TRUE(visit.hears("tagine/oil-girl", 2));
    visit.wait(3);

    // The cook answers a tap at once, and says the step again.
    visit.forgetSounds();
    const auto& cook = *visit["character"].getInChildren<Skeleton>();
    // If the cook were already playing this animation, finding it after the tap would prove
    // nothing.
    ASSERT_NE(cook.currentAnimation(), "yes");
    visit.tap("character");
    visit.wait(0.1f);
    EXPECT_EQ(cook.currentAnimation(), "yes");
    EXPECT_TRUE(visit.hears("tagine/oil-girl", 1));

    // Taps on the lit knob move nothing on; the step comes again, with the hand that shows it.
    visit.wait(4);
    visit.forgetSounds();
    // Eight taps with 1.5 seconds after each cover at least 12 seconds, long enough for the step
    // to be repeated although the child keeps touching the screen.
    for (int tap = 0; tap < 8; ++tap) {
        visit.tap("knob");
        visit.wait(1.5f);
    }
    EXPECT_TRUE(visit.hears("tagine/oil-girl")) << "no silence while only the knob is tapped";
    EXPECT_TRUE(visit.sees("oil-hand"));

    // A shelf that waits for its button: a hand taps on it.
    hold(visit, "oil", "tagine", 4);
    ASSERT_TRUE(visit.hears("tagine/onion-girl", 2));
    visit.wait(1.2f);
    cutAndTipIn(visit, "onion", "tagine/tap-board-girl");
    ASSERT_TRUE(visit.canTouch("btnDone0", 1));
    // The hand must be absent when the button first becomes touchable and appear only after a
    // wait, so the two checks have to stay in this order.
    EXPECT_FALSE(visit.sees("done-hand"));
    EXPECT_TRUE(visit.sees("done-hand", 12));
    visit.tap("btnDone0");
    EXPECT_TRUE(visit.hears("tagine/meat-girl", 2));
    EXPECT_FALSE(visit.sees("done-hand", 1.5f));
}

TEST(TagineGame, TheKnobRestsOnceTurnedAndTheHintsCarryTheCoverFromThePotToItsRest) {
    Visit visit({.child = Child::girl});
    visit.open(Scenes::COOKING_GAME_TAJEEN);
    ASSERT_TRUE(visit.canTouch("knob", 25));
    // Reads the scale afresh at each call, so two calls with a wait between them show whether the
    // ring is moving.
    const auto breath = [&] { return visit["knob/ring"].scale.x; };
    const float before = breath();
    visit.wait(0.3f);
    EXPECT_NE(breath(), before) << "the ring breathes round the knob until it is turned";
    visit.tap("knob");
    visit.wait(0.8f);
    const float turned = breath();
    visit.wait(0.4f);
    // Exact equality is meant: a ring at rest keeps the very same scale, and even a slight breath
    // would change it.
    EXPECT_EQ(breath(), turned) << "and rests once it is";

    // The hand goes from the cover on the pot to where the cover rests, and over again.
    ASSERT_TRUE(visit.sees("cover-hand", 2));
    ASSERT_TRUE(visit.sees("spot", 2));
    const Rect onPot = screenRect(visit["cover"]);
    const float toRest = screenRect(visit["spot"]).centre().x - onPot.centre().x;
    // The cover's own rectangle moved sideways only, keeping its height and size. With the cover
    // centred at x 400 and the spot at 700, toRest is 300 and both corners move by 300.
    const Rect atRest{onPot.min + Vec2(toRest, 0), onPot.max + Vec2(toRest, 0)};
    bool startsOnTheCover = false, endsWhereItRests = false;
    // Ninety steps of a sixtieth of a second watch the hand for 1.5 seconds.
    for (int frame = 0; frame < 90; ++frame) {
        // The picture's origin, its fingertip.
        const Rect hand = screenRect(visit["cover-hand"]);
        // Scales the fingertip's place in the picture to the size on screen: a hand drawn 115 by
        // 125 has its fingertip 25 by 25 from the rectangle's min corner.
        const Vec2 fingertip = hand.min + (hand.max - hand.min) * Vec2(50 / 230.f, 50 / 250.f);
        // Once true, each flag stays true, so the hand may touch the two places in different
        // frames. Which comes first is not checked.
        startsOnTheCover = startsOnTheCover || onPot.contains(fingertip);
        endsWhereItRests = endsWhereItRests || atRest.contains(fingertip);
        visit.wait(1 / 60.f);
    }
    EXPECT_TRUE(startsOnTheCover);
    EXPECT_TRUE(endsWhereItRests);

    // Left alone, the cover asks to be pressed; a press puts that hint away.
    EXPECT_TRUE(visit.sees("cover-tap-hand", 12));
    // Pressed and held, not tapped: both hints must be gone while the finger is still down, and
    // the release follows the checks.
    visit.down("cover");
    visit.wait(0.1f);
    EXPECT_FALSE(visit.sees("cover-tap-hand"));
    EXPECT_FALSE(visit.sees("cover-hand"));
    visit.up();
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
        // The oil is checked only now, after the knob and the cover, and the shelf only after the
        // oil has been poured.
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
    // Each flavour is judged alone, not by the sum: 9, 9 and 9 make 27 and are still normal, while
    // a single 10 is yucky. Pepper is decided first, so 15 of one spice with pepper is hot.
    const Case cases[] = {
        {false, {0, 0, 0, 0}, Taste::normal}, {false, {9, 9, 9, 0}, Taste::normal},
        {false, {0, 10, 0, 0}, Taste::yucky}, {false, {3, 0, 0, 12}, Taste::yucky},
        {true, {15, 0, 0, 0}, Taste::hot},    {true, {0, 0, 0, 0}, Taste::hot},
    };
    for (const auto& test : cases) {
        // A new pot for each case, so no pepper or flavour carries over from the one before.
        Tagine tagine({});
        tagine.PepperAdded = test.pepper;
        tagine.flavours = test.flavours;
        // The message shows only the pepper and the first flavour, so the cases with no spice and
        // with 10 of the second both read "false 0"; the expected taste tells them apart.
        EXPECT_EQ(tagine.taste(), test.taste) << test.pepper << " " << test.flavours[0];
    }
}

}  // namespace
}  // namespace Nimbrook
