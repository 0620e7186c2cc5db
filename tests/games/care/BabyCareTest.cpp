// The baby's day, played by finger: a first visit led by the hand, and a second in free order.
#include "app/SceneTable.h"
#include "core/AppManager.h"
#include "core/Scenes.h"
#include "games/care/babycare/BabyAnalyticsTracker.h"
#include "games/support/CarePlays.h"
#include "games/support/OnScreen.h"
#include "platform/particles/Particles.h"
#include "support/Reported.h"

namespace Nimbrook {
namespace {

using namespace BabyCarePlay;

// The second half rests on the first: one guided visit, played to its end, makes the replayed
// scene offer all five needs at once instead of leading by the hand.
TEST(BabyCare, AFirstVisitIsLedByTheHandThroughEveryNeedAndASecondIsFree) {
    Visit visit({.child = Child::girl});
    visit.open(Scenes::BABY_CARE_GAME);
    // A fatal assertion inside a helper returns only from that helper. The wrapper ends this test
    // too, so btnReplay is not looked for on an end screen that was never reached.
    ASSERT_NO_FATAL_FAILURE(playBabyCare(visit));

    visit.tap("btnReplay");
    ASSERT_TRUE(visit.waitUntil([&] { return isChangingScene(); }, 3));
    ASSERT_TRUE(visit.arrivesAt(Scenes::BABY_CARE_GAME));
    // Counted after the new scene has arrived, so a second copy sent on the way out would show
    // here as a size of 2.
    const auto events = sentEvents("New_Baby_Game");
    ASSERT_EQ(events.size(), 1u);
    // keys() is compared as one string, so a key that is added, missing or merely moved fails the
    // test.
    EXPECT_EQ(events[0].keys(),
              "userId deviceId sessionLength timestamp gameName offlineSession isCompleted "
              "isStarted isNext gameExit category homeButton exitApplication avatarGender "
              "StartLightsoff FinishLightsoff StartDiaper FinishDiaper StartRattles FinishRattle "
              "StartFood FinishFood StartBath FinishBath");
    expectIntegers(events[0], {{"isCompleted", 1},
                               {"isStarted", 1},
                               {"gameExit", 0},
                               {"StartLightsoff", 1},
                               {"FinishLightsoff", 1},
                               {"StartDiaper", 1},
                               {"FinishDiaper", 1},
                               {"StartRattles", 1},
                               {"FinishRattle", 1},
                               {"StartFood", 1},
                               {"FinishFood", 1},
                               {"StartBath", 1},
                               {"FinishBath", 1}});
    EXPECT_EQ(events[0].text("offlineSession"), "false");

    // Seen once: every button that is not done drops in reach, and a hint names a need.
    visit.forgetSounds();
    // The name stops at the dash, because any need may be the one that is named.
    EXPECT_TRUE(visit.hears("babycare/hint-", 10));
    ASSERT_TRUE(visit.waitUntil([&] { return touchableNeeds(visit).size() == 5; }, 4));
    // The diaper first, let go away from the baby: it goes back to the pile, and nothing counts.
    visit.tap("btn-diaper");
    ASSERT_TRUE(visit.canTouch("diaper-pile", 2));
    // The world point (-7, 2) lies away from the baby, so this drop must not be taken as a changed
    // diaper.
    visit.drag("diaper-pile", world({-7, 2}), 0.4f);
    visit.wait(0.3f);
    EXPECT_TRUE(visit.sees("diaper-pile"));
    EXPECT_EQ(barSteps(), 0);
    doNeed(visit, "diaper");
    EXPECT_TRUE(visit.waitUntil([&] { return barSteps() == 1; }, 2));
    // One need of five is done, which leaves four buttons to touch. The long limit gives the
    // others time to come back after the diaper.
    ASSERT_TRUE(visit.waitUntil([&] { return touchableNeeds(visit).size() == 4; }, 10))
        << "a need done stays up";
    visit.back();
    visit.wait(1);
    // Index 0 is still the event of the replayed visit. Reading with at() makes a second event
    // that was never sent throw instead of reading past the end.
    const auto left = sentEvents("New_Baby_Game").at(1);
    // The diaper was taken up twice, once dropped aside and once put on, yet StartDiaper is 1. One
    // need of five does not complete the game.
    expectIntegers(left, {{"isCompleted", 0},
                          {"gameExit", 1},
                          {"homeButton", 1},
                          {"FinishDiaper", 1},
                          {"StartDiaper", 1},
                          {"FinishBath", 0}});
}

// The hands come in another order for each seed; the third gives the bottle before the bath.
// Whatever need came before, the button that the next hand shows, pressed at once, starts the
// next round.
TEST(BabyCare, AButtonPressedAsSoonAsItsHandShowsIsNeverLost) {
    // Both seeds start from a Visit of their own, which is gone before the next one is made.
    for (const unsigned seed : {3u, 4u}) {
        Visit visit({.child = Child::girl, .seed = seed});
        visit.open(Scenes::BABY_CARE_GAME);
        for (int round = 1; round <= 5; ++round) {
            // An empty result means that the round could not be played. The assertion stands in
            // the test body itself, so it ends the test before later rounds run on a stuck game.
            ASSERT_FALSE(playRound(visit, round).empty()) << "seed " << seed;
        }
        // There is one round for each need, so after the fifth the end screen must come with no
        // further touch.
        EXPECT_TRUE(visit.reachesEndScreen(10)) << "seed " << seed;
    }
}

TEST(BabyCare, TheFoamThickensWithTheScrubbingAndTheRattleFallsSilentOnceTheBabyLaughs) {
    Visit visit({.child = Child::boy});
    visit.open(Scenes::BABY_CARE_GAME);
    // Set between two openings, so that the second scene starts with every need free and the bath
    // can be chosen first.
    hub().setTutorialSeen(true);
    visit.open(Scenes::BABY_CARE_GAME);
    ASSERT_TRUE(visit.waitUntil([&] { return touchableNeeds(visit).size() == 5; }, 10));
    visit.tap("btn-bath");
    ASSERT_TRUE(visit.canTouch("soap", 4));
    // Reads the rate afresh at each call, so every scrub records its own value.
    const auto foam = [&] { return visit["foam-clouds"].get<Particles>()->setup.rate; };
    const Vec2 baby = visit["centre"].position();
    std::vector<float> rates;
    for (int scrub = 0; scrub < 3; ++scrub) {
        // Too short to finish the bath: the soap goes back, and the foam stays.
        visit.down("soap");
        // The soap must be over the baby before the shaking starts; the single shake is what keeps
        // the bath unfinished.
        visit.slide(world(baby), 0.2f);
        shake(visit, baby, {0.6f, 0.2f}, 1);
        visit.up();
        visit.wait(0.2f);
        rates.push_back(foam());
    }
    // The comparisons are strict: foam that began anew with each scrub would give three equal
    // rates and fail.
    EXPECT_GT(rates[0], 0);
    EXPECT_GT(rates[1], rates[0]);
    EXPECT_GT(rates[2], rates[1]);
    visit.snap("foam");
    doNeed(visit, "bath");
    ASSERT_TRUE(visit.waitUntil([&] { return barSteps() == 1; }, 2));

    ASSERT_TRUE(visit.waitUntil([&] { return visit.canTouch("btn-play"); }, 10));
    visit.tap("btn-play");
    ASSERT_TRUE(visit.canTouch("rattle", 3));
    const Handle<AudioSource> sound = visit["rattle"].get<AudioSource>();
    const auto rattling = [sound] { return sound->isPlaying(); };
    // Taken before the finger goes down, so the shaking swings about a fixed point although the
    // rattle follows the finger.
    const Vec2 at = visit["rattle"].position();
    visit.down("rattle");
    // One shake must start the sound without finishing the need; the seven that follow are to
    // finish it.
    shake(visit, at, {1.3f, 0}, 1);
    EXPECT_TRUE(rattling()) << "it rattles while it is shaken";
    shake(visit, at, {1.3f, 0}, 7);
    EXPECT_TRUE(visit.waitUntil([&] { return barSteps() == 2; }, 2));
    // The finger is still down here, so the silence comes from the finished need and not from
    // letting go.
    EXPECT_FALSE(rattling()) << "the baby has laughed";
    visit.up();
    visit.wait(0.3f);
    EXPECT_FALSE(rattling());
}

TEST(BabyCare, LeavingEarlyOfflineQueuesAVisitThatNeverStarted) {
    Visit visit({.child = Child::boy, .offline = true});
    visit.open(Scenes::BABY_CARE_GAME);
    // Nothing is touched in these two seconds, which is why isStarted is 0 below.
    visit.wait(2);
    visit.back();
    ASSERT_TRUE(visit.waitUntil([&] { return isChangingScene(); }, 3));
    const auto records = queuedRecords("New_Baby_Game");
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].keys(),
              "category timestamp sessionLength isCompleted isStarted isNext offlineSession "
              "userId deviceId avatarGender gameName NoSectionsChosen StartLightsoff StartDiaper "
              "StartRattles FinishLightsoff FinishDiaper FinishRattle StartFood FinishFood "
              "StartBath FinishBath isReplayed homeButton gameExit demoCompleted exitApplication");
    expectIntegers(records[0], {{"isStarted", 0}, {"isCompleted", 0}, {"gameExit", 1}});
    EXPECT_EQ(records[0].text("avatarGender"), "male");
}

TEST(BabyCare, TheBabyAndItsButtonsAreInReachOnNarrowAndWideScreens) {
    for (const Vec2 size : {squareScreen, widestScreen}) {
        Visit visit({.size = size, .child = Child::boy});
        visit.open(Scenes::BABY_CARE_GAME);
        // The cry marks that the baby is there; the wait after it lets the buttons arrive before
        // they are measured.
        ASSERT_TRUE(visit.hears("babycare/cry", 9));
        visit.wait(2.5f);
        visit.snap(fmt::format("{}x{}", size.x, size.y));
        for (const char* need : needNames) {
            const auto name = fmt::format("btn-{}", need);
            EXPECT_TRUE(withinReach(visit, name, size)) << name << " at " << size.x;
        }
        EXPECT_TRUE(withinReach(visit, "baby", size)) << size.x;
    }
}

}  // namespace
}  // namespace Nimbrook
