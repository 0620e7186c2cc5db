// Rock, paper, scissors with Tarlo, played by finger from the intro to five won rounds.
#include "app/SceneTable.h"
#include "core/AppManager.h"
#include "core/Scenes.h"
#include "games/arcade/rockpaper/RockPaperAnalyticsTracker.h"
#include "games/arcade/rockpaper/RockPaperController.h"
#include "games/arcade/rockpaper/RockPaperRules.h"
#include "games/support/ArcadePlays.h"
#include "games/support/OnScreen.h"
#include "games/support/Residents.h"
#include "platform/ui/Controls.h"
#include "support/Reported.h"

namespace Nimbrook {
namespace {

// Each test opens the game in its own Visit, acts by taps, and judges by what a child would see
// and hear or by the session's analytics record. Records are looked up by the event name below,
// and after the scene has begun to change: online in the sent events, offline in the queue. The
// tests for waiting, switches and screen shapes rely on timed windows, so the point where a wait
// begins matters as much as its length.
constexpr auto eventName = "Rock_Paper_Scissors_Game";

TEST(RockPaper, FiveWonRoundsWinTheGameWhateverIsLostOnTheWay) {
    Visit visit({.child = Child::girl});
    visit.open(Scenes::ROCK_SCISSOR_PAPER_GAME);
    const int losses = playRockPaper(visit).losses;
    // An ASSERT that fails inside the helper ends the helper alone, so the test has to stop here
    // itself.
    ASSERT_FALSE(HasFailure());
    // Without a lost round the title's claim would go untried, and wrongAttempts below would be
    // compared with 0.
    EXPECT_GE(losses, 1);
    EXPECT_TRUE(hub().isWon);
    visit.snap("end");

    visit.tap("btnNextGame");
    ASSERT_TRUE(visit.waitUntil([&] { return isChangingScene(); }, 3));
    const auto events = sentEvents(eventName);
    ASSERT_EQ(events.size(), 1u);
    // The names are compared as one string, so their order counts and so does homeButton standing
    // twice.
    EXPECT_EQ(events[0].keys(),
              "category userId deviceId sessionLength timestamp gameName offlineSession "
              "homeButton exitApplication isCompleted isStarted isReplayed CorrectAttempts "
              "gameExit isDemoCompleted homeButton avatarGender wrongAttempts totalItemsCount");
    expectIntegers(events[0], {{"CorrectAttempts", 5},
                               {"wrongAttempts", losses},
                               {"isCompleted", 1},
                               {"isStarted", 1},
                               {"gameExit", 0},
                               {"isDemoCompleted", 0},
                               {"totalItemsCount", 6}});
    EXPECT_EQ(events[0].text("category"), "Behaviour");
    EXPECT_EQ(events[0].text("avatarGender"), "female");
}

TEST(RockPaper, AVisitLeftBeforeAnyPickIsQueuedOfflineAsNotStarted) {
    Visit visit({.child = Child::boy, .offline = true});
    visit.open(Scenes::ROCK_SCISSOR_PAPER_GAME);
    // Hearing the line first proves that the visit is broken off during the intro and not before
    // the scene has come to life.
    EXPECT_TRUE(visit.hears("rockpaper/intro-2-boy", 6));
    visit.back();
    ASSERT_TRUE(visit.waitUntil([&] { return isChangingScene(); }, 3));
    const auto records = queuedRecords(eventName);
    ASSERT_EQ(records.size(), 1u);
    // The queued record has its own order of names, and says demoCompleted where the sent event
    // says isDemoCompleted.
    EXPECT_EQ(records[0].keys(),
              "category timestamp sessionLength isCompleted isStarted offlineSession userId "
              "deviceId avatarGender CorrectAttempts gameName wrongAttempts totalItemsCount "
              "isReplayed homeButton gameExit demoCompleted exitApplication");
    // Going back without a pick leaves isStarted at 0, while the exit itself sets both gameExit
    // and homeButton.
    expectIntegers(records[0], {{"isStarted", 0},
                                {"isCompleted", 0},
                                {"gameExit", 1},
                                {"homeButton", 1},
                                {"CorrectAttempts", 0}});
    EXPECT_TRUE(sentEvents(eventName).empty());
}

// The settings popup tells the game of both switches when it first opens, without a change.
TEST(RockPaper, EffectsFollowTheirSwitchAfterTheSettingsFirstOpen) {
    Visit visit({.child = Child::boy});
    visit.open(Scenes::ROCK_SCISSOR_PAPER_GAME);
    const auto sources = visit["sounds"].getAllInChildren<AudioSource>();
    // On an empty list any_of is false and all_of is true, so each check below would pass without
    // a single source.
    ASSERT_FALSE(sources.empty());
    const auto anyMuted = [&] {
        return std::ranges::any_of(sources, [](const auto& source) { return source->mute; });
    };
    // This is not the opposite of anyMuted: if one source of several were muted, the first would
    // be true and this one false.
    const auto allMuted = [&] {
        return std::ranges::all_of(sources, [](const auto& source) { return source->mute; });
    };
    visit.tap("btnSettings");
    visit.wait(0.4f);
    EXPECT_FALSE(anyMuted()) << "opening the settings switched nothing";
    // The button is named for the state it shows, so tapping btnOn switches the effects off.
    visit.tap("soundComponent/btnOn");
    EXPECT_TRUE(allMuted());
    visit.tap("soundComponent/btnOff");
    EXPECT_FALSE(anyMuted());
    visit.tap("btnCloseSettings");
}

// A child who does not pick is shown a hand's button, the friend calls out and the instruction
// comes again; the pick sends the hand away.
TEST(RockPaper, AChildWhoWaitsIsShownTheButtons) {
    Visit visit({.child = Child::boy});
    visit.open(Scenes::ROCK_SCISSOR_PAPER_GAME);
    const auto& game = *visit["game"].get<RockPaperController>();
    ASSERT_TRUE(visit.waitUntil([&] { return game.awaitsPick(); }, 12));
    // The intro has already said intro-2-boy; unless it is forgotten, the check for the repeated
    // instruction could be met by the first one.
    visit.forgetSounds();
    // Seven seconds without the hand, then two in which it must come: the hint is due 7 to 9
    // seconds after the pick opens.
    EXPECT_FALSE(visit.sees("hint-hand", 7));
    ASSERT_TRUE(visit.sees("hint-hand", 2));
    EXPECT_TRUE(visit.hears("rockpaper/intro-2-boy", 1));
    visit.wait(0.8f);
    EXPECT_LT(glm::distance(visit["hint-hand"].position(), visit["btnPaper"].position()), 0.05f);
    visit.snap("hint");
    // The hand lets the press through to the button under it.
    visit.tap("btnPaper");
    visit.wait(0.1f);
    EXPECT_FALSE(visit.sees("hint-hand"));
    EXPECT_FALSE(game.awaitsPick());
}

// With effects switched off the game opens without its intro; the music switch reaches it too.
TEST(RockPaper, TheIntroFollowsTheEffectsSwitch) {
    Visit visit({.child = Child::girl});
    visit.open(Scenes::ROCK_SCISSOR_PAPER_GAME);
    EXPECT_TRUE(visit.hears("rockpaper/intro-1", 1));
    visit.tap("btnSettings");
    visit.wait(0.4f);
    visit.tap("soundComponent/btnOn");
    visit.tap("musicComponent/btnOff");
    EXPECT_TRUE(visit.logged("<b>On Music Change</b>"));
    visit.tap("btnCloseSettings");
    visit.open(Scenes::ROCK_SCISSOR_PAPER_GAME);
    // The first opening played intro-1, which must not be taken for a sound of the second.
    visit.forgetSounds();
    EXPECT_FALSE(visit.hears("rockpaper/intro", 8));
}

TEST(RockPaper, TheButtonsAndBothHandsAreInReachOnNarrowAndWideScreens) {
    for (const Vec2 size : {squareScreen, widestScreen}) {
        Visit visit({.size = size, .child = Child::girl});
        visit.open(Scenes::ROCK_SCISSOR_PAPER_GAME);
        visit.wait(10);
        for (const char* name : {"btnRock", "btnPaper", "btnScissors"})
            EXPECT_TRUE(withinReach(visit, name, size)) << name;
        // The hands and Tarlo are looked at and not pressed, so they need to be in view but not as
        // large as a finger.
        for (const char* hand : {"computer-arm/hand/palm", "child-arm/hand/palm", "tarlo"}) {
            EXPECT_TRUE(withinReach(visit, hand, size, {.fingerSized = false})) << hand;
        }
        visit.snap(fmt::format("{}x{}", size.x, size.y));
        // One round is played so that the second picture shows the hands after a pick, at each
        // screen shape.
        playRockPaperRound(visit, HandType::Scissor);
        visit.wait(0.6f);
        visit.snap(fmt::format("reveal-{}x{}", size.x, size.y));
    }
}

}  // namespace
}  // namespace Nimbrook
