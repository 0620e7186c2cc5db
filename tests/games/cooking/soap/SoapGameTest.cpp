// The soap workshop, made by finger from the flight to the sixth wrapped slice.
#include "app/SceneTable.h"
#include "core/AppManager.h"
#include "core/Scenes.h"
#include "games/cooking/soap/SoapParts.h"
#include "games/cooking/soap/SoapTracker.h"
#include "games/support/CookingPlays.h"
#include "games/support/OnScreen.h"
#include "platform/animation/Animator.h"
#include "platform/device/Device.h"
#include "platform/render/Camera.h"
#include "platform/ui/Controls.h"
#include "support/Reported.h"

namespace Nimbrook {
namespace {

using namespace SoapPlay;

// Plays the soap workshop by touch and then reads back what the app reports about the visit. A
// finished game is left by replay and must have sent one event, while a game broken off with the
// device offline must leave one queued record instead. The full play lives in playSoap, which runs
// inside ASSERT_NO_FATAL_FAILURE because a fatal assertion in a helper returns only from that
// helper and the test would otherwise play on. Visits are built per screen size, so each size
// starts from its own opened scene.
TEST(SoapGame, IsMadeByFingerFromTheFlightToTheSixthWrappedSlice) {
    Visit visit({.child = Child::girl});
    visit.open(Scenes::MAKING_NABLUS_SOAP);
    ASSERT_NO_FATAL_FAILURE(playSoap(visit));

    visit.tap("btnReplay");
    ASSERT_TRUE(visit.waitUntil([&] { return isChangingScene(); }, 3));
    ASSERT_TRUE(visit.arrivesAt(Scenes::MAKING_NABLUS_SOAP));
    const auto events = sentEvents("Making_Soap_Game");
    ASSERT_EQ(events.size(), 1u);
    // Compared as one string, so the order of the keys counts, and so does homeButton appearing
    // twice.
    EXPECT_EQ(events[0].keys(),
              "category userId deviceId sessionLength timestamp gameName offlineSession "
              "homeButton exitApplication isCompleted isStarted isReplayed isNext gameExit "
              "isDemoCompleted homeButton addEssence addOil addSodiumHyd addWater chooseShape "
              "pourIntoMold turnHeatOff turnHeatOn wrapSoap avatarGender");
    // Each of the nine soap steps reports 1 after a full play.
    expectIntegers(events[0], {{"isCompleted", 1},
                               {"isStarted", 1},
                               {"addEssence", 1},
                               {"addOil", 1},
                               {"addSodiumHyd", 1},
                               {"addWater", 1},
                               {"chooseShape", 1},
                               {"pourIntoMold", 1},
                               {"turnHeatOff", 1},
                               {"turnHeatOn", 1},
                               {"wrapSoap", 1}});
}

TEST(SoapGame, TheMakerIsSeenWholeOrStepsAsideOnEveryScreen) {
    for (const Vec2 size : {squareScreen, wideScreen, widestScreen}) {
        Visit visit({.size = size, .child = Child::girl});
        visit.open(Scenes::MAKING_NABLUS_SOAP);
        ASSERT_NO_FATAL_FAILURE(playSoap(visit));
    }
}

TEST(SoapGame, IsInReachOnNarrowAndWideScreensAndQueuesAVisitLeftOffline) {
    for (const Vec2 size : {squareScreen, widestScreen}) {
        Visit visit({.size = size, .child = Child::boy});
        visit.open(Scenes::MAKING_NABLUS_SOAP);
        ASSERT_TRUE(visit.hears("soap/hydroxide-boy", 25));
        ASSERT_TRUE(visit.sees("hydroxide-hand", 4));
        for (const auto* name : {"hydroxide", "dish"}) {
            // EXPECT rather than ASSERT, so one run names each object that is out of reach.
            EXPECT_TRUE(withinReach(visit, name, size)) << name << " at " << size.x;
        }
        visit.snap(fmt::format("{}x{}", size.x, size.y));
        pourIntoDish(visit, "hydroxide");
        ASSERT_TRUE(visit.hears("soap/water-boy", 6));
        // Goes offline before leaving, since the record is looked for in the queue and not among
        // the sent events.
        device().setOffline(true);
        visit.back();
        visit.wait(1);
        const auto records = queuedRecords("Making_Soap_Game");
        ASSERT_EQ(records.size(), 1u);
        // The water line has been heard but no water poured, so addWater stays 0: a step counts
        // when it is done, not when it is asked for.
        expectIntegers(records[0], {{"isStarted", 1},
                                    {"addSodiumHyd", 1},
                                    {"addWater", 0},
                                    {"gameExit", 1},
                                    {"isCompleted", 0}});
    }
}

}  // namespace
}  // namespace Nimbrook
