// Rock, paper, scissors with Tarlo, played by finger from the intro to five won rounds.
#include "app/SceneTable.h"
#include "core/AppManager.h"
#include "core/Scenes.h"
#include "games/arcade/rockpaper/RockPaperAnalyticsTracker.h"
#include "games/arcade/rockpaper/RockPaperRules.h"
#include "games/support/OnScreen.h"
#include "games/support/Residents.h"
#include "platform/ui/Controls.h"
#include "support/Reported.h"

namespace Nimbrook {
namespace {

constexpr auto eventName = "Rock_Paper_Scissors_Game";
const char* const buttons[] = {"btnRock", "btnPaper", "btnScissors"};

bool canPick(Visit& visit) {
    return visit["btnRock"].get<Button>()->isInteractable();
}

// What Tarlo's hand shows: the hand whose picture it is.
HandType computerHand(Visit& visit) {
    const auto picture = showing(visit, "computer-arm/hand/palm");
    if (picture.starts_with("rockpaper/turtle-paper")) return HandType::Paper;
    if (picture.starts_with("rockpaper/turtle-scissors")) return HandType::Scissor;
    return HandType::Rock;
}

// The hand that this one beats.
HandType beatenBy(HandType hand) {
    return hand == HandType::Rock    ? HandType::Scissor
           : hand == HandType::Paper ? HandType::Rock
                                     : HandType::Paper;
}

// Picks, waits out the chant and the swing, and gives the result as the hands show it.
GameState playRound(Visit& visit, HandType pick) {
    EXPECT_TRUE(visit.waitUntil([&] { return canPick(visit); }, 8)) << "no pick offered";
    visit.forgetSounds();
    visit.tap(buttons[static_cast<int>(pick)]);
    EXPECT_TRUE(visit.hears("rockpaper/chant", 0.2f));
    EXPECT_FALSE(canPick(visit)) << "the buttons rest while the hands swing";
    visit.wait(2.45f);
    return judge(pick, computerHand(visit)).state;
}

TEST(RockPaper, FiveWonRoundsWinTheGameWhateverIsLostOnTheWay) {
    Visit visit({.child = Child::girl});
    visit.open(Scenes::ROCK_SCISSOR_PAPER_GAME);
    EXPECT_TRUE(visit.hears("rockpaper/intro-1", 1));
    EXPECT_TRUE(visit.hears("rockpaper/intro-2-girl", 5));
    EXPECT_TRUE(visit.hears("rockpaper/intro-3", 5));
    visit.tap("btnPaper");
    visit.wait(0.5f);
    EXPECT_FALSE(visit.hears("rockpaper/chant")) << "no round during the intro";
    EXPECT_TRUE(breathes(visit, "tarlo/figure"));
    visit.snap("start");

    // A bold hand until Tarlo wins a round, then one that never loses: whatever he showed
    // last, he shows another.
    HandType last = HandType::Rock;
    int wins = 0, losses = 0, draws = 0;
    for (int round = 0; round < 30 && wins < 5; ++round) {
        const HandType pick = losses == 0 ? last : beatenBy(last);
        const GameState result = playRound(visit, pick);
        const HandType shown = computerHand(visit);
        EXPECT_NE(shown, last) << "Tarlo never shows a hand twice running";
        last = shown;
        if (result == GameState::Win) {
            ++wins;
            EXPECT_TRUE(visit.hears("fx/applause", 0.1f));
            EXPECT_TRUE(visit.hears("rockpaper/win-girl", 4));
            if (wins == 1) visit.snap("won-round");
        } else if (result == GameState::Loose) {
            ++losses;
            visit.wait(0.6f);
            EXPECT_TRUE(visit["room"].isTweening()) << "the room gives a small shake";
            EXPECT_TRUE(visit.hears("rockpaper/lose-girl", 4));
            if (losses == 1) visit.snap("lost-round");
        } else {
            ++draws;
            EXPECT_TRUE(visit.hears("rockpaper/draw", 2));
        }
        EXPECT_NEAR(starShare(visit), wins / 5.f, 0.01f) << "stars are for won rounds only";
        if (wins < 5) {
            EXPECT_FALSE(visit.reachesEndScreen(0.1f));
        }
    }
    ASSERT_EQ(wins, 5);
    EXPECT_GE(losses, 1);
    ASSERT_TRUE(visit.reachesEndScreen(6));
    EXPECT_TRUE(hub().isWon);
    visit.snap("end");

    visit.tap("btnNextGame");
    ASSERT_TRUE(visit.waitUntil([&] { return isChangingScene(); }, 3));
    const auto events = sentEvents(eventName);
    ASSERT_EQ(events.size(), 1u);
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
    EXPECT_TRUE(visit.hears("rockpaper/intro-2-boy", 6));
    visit.back();
    ASSERT_TRUE(visit.waitUntil([&] { return isChangingScene(); }, 3));
    const auto records = queuedRecords(eventName);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].keys(),
              "category timestamp sessionLength isCompleted isStarted offlineSession userId "
              "deviceId avatarGender CorrectAttempts gameName wrongAttempts totalItemsCount "
              "isReplayed homeButton gameExit demoCompleted exitApplication");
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
    ASSERT_FALSE(sources.empty());
    const auto anyMuted = [&] {
        return std::ranges::any_of(sources, [](const auto& source) { return source->mute; });
    };
    const auto allMuted = [&] {
        return std::ranges::all_of(sources, [](const auto& source) { return source->mute; });
    };
    visit.tap("btnSettings");
    visit.wait(0.4f);
    EXPECT_FALSE(anyMuted()) << "opening the settings switched nothing";
    visit.tap("soundComponent/btnOn");
    EXPECT_TRUE(allMuted());
    visit.tap("soundComponent/btnOff");
    EXPECT_FALSE(anyMuted());
    visit.tap("btnCloseSettings");
}

TEST(RockPaper, TheButtonsAndBothHandsAreInReachOnNarrowAndWideScreens) {
    for (const Vec2 size : {squareScreen, widestScreen}) {
        Visit visit({.size = size, .child = Child::girl});
        visit.open(Scenes::ROCK_SCISSOR_PAPER_GAME);
        visit.wait(10);
        for (const char* name : buttons) EXPECT_TRUE(withinReach(visit, name, size)) << name;
        for (const char* hand : {"computer-arm/hand/palm", "child-arm/hand/palm", "tarlo"}) {
            EXPECT_TRUE(withinReach(visit, hand, size, {.fingerSized = false})) << hand;
        }
        visit.snap(fmt::format("{}x{}", size.x, size.y));
        playRound(visit, HandType::Scissor);
        visit.wait(0.6f);
        visit.snap(fmt::format("reveal-{}x{}", size.x, size.y));
    }
}

}  // namespace
}  // namespace Nimbrook
