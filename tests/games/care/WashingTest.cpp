// The morning wash, played by finger: the hands, the face and the teeth, each to its towel, and
// what a child who taps too early or too fast must not break.
#include "app/SceneTable.h"
#include "core/AppManager.h"
#include "core/Scenes.h"
#include "core/header/HeaderGameProgressController.h"
#include "games/care/washing/WashingAnalyticsTracker.h"
#include "games/care/washing/WashingRules.h"
#include "games/support/CarePlays.h"
#include "games/support/OnScreen.h"
#include "platform/render/Renderer.h"
#include "support/Reported.h"

namespace Nimbrook {
namespace {

using namespace WashingPlay;

TEST(Washing, HandsTeethAndFaceEachTickTheirButtonAndTheThirdOpensTheEndScreen) {
    Visit visit({.child = Child::girl});
    visit.open(Scenes::WASHING_HANDS);
    // Stops the test if any section fails, since the event below is only right for a visit with
    // all three finished.
    ASSERT_NO_FATAL_FAILURE(playWashing(visit));

    // Next at once: the face counts although its fade has not ended.
    visit.tap("btnNextGame");
    ASSERT_TRUE(visit.waitUntil([&] { return isChangingScene(); }, 3));
    const auto events = sentEvents("Morning_Routine_Game");
    ASSERT_EQ(events.size(), 1u);
    // homeButton stands twice in this order, after offlineSession and again after isDemoCompleted.
    // The whole string is compared, so both places count.
    EXPECT_EQ(events[0].keys(),
              "category userId deviceId sessionLength timestamp gameName offlineSession "
              "homeButton exitApplication isCompleted isStarted isReplayed gameExit "
              "isDemoCompleted homeButton avatarGender wrongAttempts totalItemsCount "
              "NoSectionsChosen StartBrushTeeth StartWashHands StartWashFace FinishBrushTeeth "
              "FinishWashHands FinishWashFace");
    expectIntegers(events[0], {{"isCompleted", 1},
                               {"isDemoCompleted", 1},
                               {"isStarted", 1},
                               {"gameExit", 0},
                               {"totalItemsCount", 6},
                               {"NoSectionsChosen", 0},
                               {"StartWashHands", 1},
                               {"StartWashFace", 1},
                               {"StartBrushTeeth", 1},
                               {"FinishWashHands", 1},
                               {"FinishWashFace", 1},
                               {"FinishBrushTeeth", 1}});
    EXPECT_EQ(events[0].text("avatarGender"), "female");
}

TEST(Washing, LeavingBeforeAnySectionOfflineQueuesOneRecord) {
    Visit visit({.child = Child::boy, .offline = true});
    visit.open(Scenes::WASHING_HANDS);
    // Two seconds without a touch: the section buttons may show, but none is chosen.
    visit.wait(2);
    visit.back();
    ASSERT_TRUE(visit.waitUntil([&] { return isChangingScene(); }, 3));
    // With the device offline the visit is looked for in the queue, whose records have a key order
    // of their own.
    const auto records = queuedRecords("Morning_Routine_Game");
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].keys(),
              "category timestamp sessionLength isCompleted isStarted offlineSession userId "
              "deviceId avatarGender gameName wrongAttempts totalItemsCount NoSectionsChosen "
              "StartBrushTeeth StartWashHands StartWashFace FinishBrushTeeth FinishWashHands "
              "FinishWashFace isReplayed homeButton gameExit demoCompleted exitApplication");
    expectIntegers(
        records[0],
        {{"NoSectionsChosen", 1}, {"isStarted", 0}, {"gameExit", 1}, {"isCompleted", 0}});
    EXPECT_EQ(records[0].text("gameName"), "Morning_Routine_Game");
    EXPECT_EQ(records[0].text("category"), "Cleaning");
}

TEST(Washing, TheTutorialLeadsTheFirstPlayOfAVisitAndTheHelpHandALaterOne) {
    Visit visit({.child = Child::boy});
    visit.open(Scenes::WASHING_HANDS);
    ASSERT_TRUE(visit.canTouch("btnWashHands", 3));
    visit.tap("btnWashHands");
    visit.wait(1.6f);
    EXPECT_GT(visit["tutorial-hand"].opacity, 0.5f) << "the hand shows the tap";
    // The section has to be finished once, because the lines below depend on its having been
    // taught in this visit.
    finishHands(visit);
    // Played again, the section is not taught; a hint comes only after a while without a move.
    ASSERT_TRUE(waitForButtons(visit));
    visit.tap("btnWashHands");
    // After three seconds neither hand may show: the tutorial hand because the section is known,
    // the help hand because the child has not yet hesitated long enough.
    visit.wait(3);
    EXPECT_LT(visit["tutorial-hand"].opacity, 0.1f);
    EXPECT_LT(visit["help-hand"].opacity, 0.1f);
    EXPECT_TRUE(visit.waitUntil([&] { return visit["help-hand"].opacity > 0.5f; }, 12));
    // The help step names the move that is awaited, so the tap on the sink below is the one that
    // must clear the hint.
    EXPECT_EQ(game().GetHelperWashingHandStep(), HelperStep::ClickedOnSink);
    visit.tap("sink");
    visit.wait(0.6f);
    EXPECT_LT(visit["help-hand"].opacity, 0.1f) << "done, the hint goes";

    // A new visit teaches it again.
    visit.back();
    // The same Visit goes on, and only the scene is left and opened again. That the hand returns
    // shows that the lesson is remembered for one stay in the scene, not for good.
    ASSERT_TRUE(visit.arrivesAt(Scenes::GAMES_NAVIGATOR_SCREEN));
    visit.open(Scenes::WASHING_HANDS);
    ASSERT_TRUE(visit.canTouch("btnWashHands", 3));
    visit.tap("btnWashHands");
    visit.wait(1.6f);
    EXPECT_GT(visit["tutorial-hand"].opacity, 0.5f);
}

TEST(Washing, TapsOutOfTurnLeaveEveryChainOnItsWay) {
    Visit visit({.child = Child::boy});
    visit.open(Scenes::WASHING_HANDS);
    ASSERT_TRUE(visit.canTouch("btnBrushTeeth", 3));
    // A second button while the first slides away starts nothing.
    visit.tap("btnBrushTeeth");
    // No wait stands between the two taps, so the second falls while the buttons are still
    // leaving.
    visit.tap("btnWashFace");
    visit.wait(0.5f);
    EXPECT_EQ(game().GetActiveGame(), Section::cleaningTeeth);
    EXPECT_EQ(game().faceStep(), FaceStep::Idle);
    // Kept for the second teeth play below, where the finger presses this bare spot instead of a
    // named object.
    const Vec2 mouth = at(visit, "teeth-row");
    brushTeethFromTube(visit);
    ASSERT_TRUE(waitForButtons(visit));
    EXPECT_FALSE(visit.sees("mouth-rinse")) << "rinsed, the mouth is put away";

    // The soap tapped just before the face comes up by itself: the face step stays ahead.
    visit.tap("btnWashFace");
    // The times matter: the soap is tapped 0.55 seconds after the sink, just ahead of the face
    // step. The check comes 1.2 seconds later, when the face step must have been reached and not
    // been overwritten by the soap's.
    visit.wait(1);
    visit.tap("sink");
    visit.wait(0.55f);
    visit.tap("soap");
    visit.wait(1.2f);
    EXPECT_EQ(game().faceStep(), FaceStep::WashFaceWithWater);
    // The camera's place is noted once the face is in view and compared exactly after 3.5 seconds,
    // so even a small drift back towards the sink fails.
    const Vec2 view = camera().object().position();
    visit.wait(3.5f);
    EXPECT_EQ(game().GetActiveGame(), Section::washingFace);
    EXPECT_EQ(game().faceStep(), FaceStep::WashFaceWithWater);
    EXPECT_EQ(camera().object().position(), view) << "the camera stays on the face";
    visit.tap("face-area");
    ASSERT_TRUE(visit.waitUntil([] { return game().CanDryFace(); }, 6));
    visit.wait(0.8f);
    // dryWithTowel leaves the finger down, so an up() has to follow each call before anything else
    // is tapped.
    dryWithTowel(visit, at(visit, "face-area"), 2.4f, {1, 0.4f});
    visit.up();
    ASSERT_TRUE(waitForButtons(visit));

    // A second teeth play: the mouth waits for its step, and the chain still reaches the towel.
    visit.tap("btnBrushTeeth");
    visit.wait(1.2f);
    // Pressed before the toothpaste is on. The step must still be PuttingToothpast 3.5 seconds
    // later, or the tube and the brush would be skipped.
    visit.tap(world(mouth));
    visit.wait(3.5f);
    EXPECT_EQ(game().teethStep(), TeethStep::PuttingToothpast) << "the mouth waits for its turn";
    visit.tap("tube");
    ASSERT_TRUE(visit.waitUntil([] { return game().CanBrushTeeth(); }, 4));
    visit.wait(0.8f);
    // Once clean in a visit, the brush may go down at once.
    visit.tap("brush");
    // A single tap on the brush, with no rubbing, has to bring the rinse, because the teeth were
    // cleaned earlier in this visit.
    ASSERT_TRUE(visit.canTouch("mouth-rinse", 2));
    visit.tap("mouth-rinse");
    ASSERT_TRUE(visit.waitUntil([] { return game().CanDryMouth(); }, 4));
    visit.wait(0.8f);
    dryWithTowel(visit, at(visit, "teeth-row"), 2.4f);
    visit.up();
    // Three plays have ended, teeth, face and teeth again, but they cover two sections. Both the
    // bar and the counter must therefore stand at 2, not 3.
    EXPECT_TRUE(visit.waitUntil([] { return barSteps() == 2; }, 1)) << "one step per section";
    EXPECT_EQ(game().finishedGameCounter(), 2);
}

TEST(Washing, TheShowerHeadRinsesCleanTeethInsteadOfTheCup) {
    Visit visit({.child = Child::boy});
    visit.open(Scenes::WASHING_HANDS);
    ASSERT_TRUE(visit.canTouch("btnBrushTeeth", 3));
    visit.tap("btnBrushTeeth");
    ASSERT_TRUE(visit.canTouch("tube", 3));
    // The tube can be touched before its section has settled; the pause lets it come to rest
    // before the tap.
    visit.wait(0.6f);
    visit.tap("tube");
    ASSERT_TRUE(visit.waitUntil([] { return game().CanBrushTeeth(); }, 4));
    visit.wait(0.8f);
    const Vec2 mouth = at(visit, "teeth-row");
    // Held over dirty teeth, the water does nothing yet.
    const Vec2 waterFromHead = at(visit, "shower/water") - at(visit, "shower");
    visit.down("shower");
    // The finger holds the head, but the water has to land on the mouth, so the offset between
    // them is taken off. With the water at (-1, -2) from the head and the mouth at (0, 1), the
    // head would go to (1, 3).
    visit.slide(world(mouth - waterFromHead), 0.3f);
    visit.wait(1.5f);
    visit.up();
    // A second and a half of water must not move the chain on, since brushing has to come before
    // rinsing.
    EXPECT_EQ(game().teethStep(), TeethStep::CleaningTeeth);
    // The same sum for the brush: the finger goes where the tip, not the handle, meets the teeth.
    const Vec2 grip = mouth - (at(visit, "brush-tip") - at(visit, "brush"));
    visit.down("brush");
    // The strokes reach 1.8 units to either side of the mouth's centre, so that the whole row is
    // brushed.
    rub(visit, grip - Vec2(1.8f, 0), grip + Vec2(1.8f, 0), 6, 0.15f);
    visit.up();
    visit.wait(0.6f);
    visit.down("shower");
    visit.slide(world(mouth - waterFromHead), 0.3f);
    // mouth-rinse is never touched in this test, so only the shower can have brought the drying
    // step.
    EXPECT_TRUE(visit.waitUntil([] { return game().CanDryMouth(); }, 3))
        << "the foam rinsed away, the mouth is dried next";
    visit.up();
}

TEST(Washing, TheTuneFollowsTheMusicSwitchSwitchedOnInTheGame) {
    Visit visit({.child = Child::girl});
    visit.open(Scenes::WASHING_HANDS);
    visit.wait(1);
    // Asks for the sounding list at each call; a list taken once would not see the switch change.
    const auto tune = [&] {
        const auto now = visit.soundingNow();
        return std::ranges::count(now, std::string("washing/morning")) > 0;
    };
    EXPECT_FALSE(tune()) << "music is off to begin with";
    // The switch is thrown while the scene is running and the scene is not opened again, so the
    // tune has to follow the change itself.
    hub().setMusicButtonState(true);
    visit.wait(0.5f);
    EXPECT_TRUE(tune());
    hub().setMusicButtonState(false);
    visit.wait(0.5f);
    EXPECT_FALSE(tune());
}

TEST(Washing, LeavingInTheMiddleOfARinseLeavesNothingBehindThatRuns) {
    Visit visit({.child = Child::girl});
    visit.open(Scenes::WASHING_HANDS);
    ASSERT_TRUE(visit.canTouch("btnWashHands", 3));
    startHands(visit);
    visit.tap("sink");
    visit.tap("soap");
    visit.wait(0.8f);
    const Vec2 left = at(visit, "hand-left"), right = at(visit, "hand-right");
    visit.down("soap");
    // The left hand is soaped with a count of 26 and the right with only 3, so the section is
    // under way but not finished when the child leaves.
    soapHand(visit, left, 26);
    soapHand(visit, right, 3);
    visit.up();
    visit.wait(0.6f);
    visit.back();
    ASSERT_TRUE(visit.arrivesAt(Scenes::GAMES_NAVIGATOR_SCREEN));
    // The switches and a later push find nothing of the bathroom.
    hub().setMusicButtonState(true);
    hub().setSfxButtonState(false);
    // Gives any step that was still waiting to run when the scene closed the time to show itself.
    visit.wait(4);
    // Pushed once more after leaving: a tracker that still listened would send a second event, and
    // the size below would be 2.
    AppManager::trackGroupEventPush();
    const auto events = sentEvents("Morning_Routine_Game");
    ASSERT_EQ(events.size(), 1u);
    expectIntegers(events[0], {{"StartWashHands", 1}, {"FinishWashHands", 0}, {"gameExit", 1}});
}

TEST(Washing, EverythingToTouchIsInReachOnNarrowAndWideScreens) {
    // The two extreme shapes are tried, each in a Visit of its own.
    for (const Vec2 size : {squareScreen, widestScreen}) {
        Visit visit({.size = size, .child = Child::boy});
        visit.open(Scenes::WASHING_HANDS);
        ASSERT_TRUE(visit.canTouch("btnWashHands", 3));
        for (const char* button : {"btnWashHands", "btnWashFace", "btnBrushTeeth"}) {
            EXPECT_TRUE(withinReach(visit, button, size)) << button << " at " << size.x;
        }
        visit.snap(fmt::format("{}x{}-panel", size.x, size.y));
        startHands(visit);
        visit.snap(fmt::format("{}x{}-hands", size.x, size.y));
        for (const char* thing : {"sink", "soap", "towel", "hand-left", "hand-right"}) {
            EXPECT_TRUE(withinReach(visit, thing, size)) << thing << " at " << size.x;
        }
        // The first section has taken the buttons away, so the scene is left and opened again to
        // choose the teeth from a fresh panel.
        visit.back();
        ASSERT_TRUE(visit.arrivesAt(Scenes::GAMES_NAVIGATOR_SCREEN));
        visit.open(Scenes::WASHING_HANDS);
        ASSERT_TRUE(visit.canTouch("btnBrushTeeth", 3));
        visit.tap("btnBrushTeeth");
        ASSERT_TRUE(visit.canTouch("tube", 3));
        visit.wait(1);
        visit.snap(fmt::format("{}x{}-teeth", size.x, size.y));
        for (const char* thing : {"tube", "shower"}) {
            EXPECT_TRUE(withinReach(visit, thing, size)) << thing << " at " << size.x;
        }
        // The row of teeth is checked without the demand that it be as large as a finger.
        EXPECT_TRUE(withinReach(visit, "teeth-row", size, {.fingerSized = false})) << size.x;
    }
}

}  // namespace
}  // namespace Nimbrook
