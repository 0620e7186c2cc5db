// The star bar and the end screen.
#include "app/SceneTable.h"
#include "core/ShellVisit.h"
#include "core/endscreen/EndScreenController.h"
#include "core/sound/SfxAppManager.h"

namespace Nimbrook {
namespace {

using namespace Scenes;
using testing::ElementsAre;

// The ASSERT returns only from this helper, so after a failure the calling test still runs on.
void endGame(ShellVisit& visit, bool isWon) {
    // A lost game after a won one shows its own result.
    hub().isWon = !isWon;
    hub().endGame(isWon, 0);
    ASSERT_TRUE(visit.reachesEndScreen());
}

TEST(ProgressBar, EndsTheGameOnTheRightStep) {
    // The bar has 4 steps in every case. Filling wins on step 4 and draining loses only on step 5,
    // one past the count, both with the star a full window width to the left. The bath game is won
    // on step 3, so its star stops at 3/4 of the width: on a window 800 wide, at -600.
    const struct {
        std::string scene;
        bool reversed;
        int lastStep;
        bool isWon;
        float starTravel;
    } cases[] = {{MATCHING_GAME_JOBS, false, 4, true, 1},
                 {MATCHING_GAME_JOBS, true, 5, false, 1},
                 {TRAMPOLINE_GAME_BATH, false, 3, true, 0.75f}};
    ShellVisit visit;
    for (const auto& run : cases) {
        visit.startIn(run.scene);
        hub().showProgressBar(4, run.reversed, true);
        EXPECT_FALSE(hub().isWon);
        for (int step = 1; step <= run.lastStep; ++step) {
            // Checked before each step, so a game that ends earlier than lastStep fails here and
            // one that ends later fails after the loop.
            EXPECT_FALSE(hub().gameEnd) << step;
            hub().addStepProgressbar(true);
            visit.wait(0.35f);
            if (step == 1) visit.snap(run.reversed ? "draining" : "filling");
        }
        EXPECT_TRUE(hub().gameEnd && hub().paused);
        EXPECT_EQ(hub().isWon, run.isWon);
        EXPECT_FLOAT_EQ(visit["rail/star"].localPosition.x,
                        -run.starTravel * visit["window"].size.x);
        EXPECT_TRUE(visit.hears("fx/star"));
        // The end screen must hold off for half a second after the last step, and the result sound
        // is then due within the next 0.6 s.
        EXPECT_FALSE(visit.sees("endScreen", 0.5f));
        EXPECT_TRUE(visit.hears(run.isWon ? "fx/win" : "fx/lose", 0.6f));
    }
}

TEST(ProgressBar, LeavesTheEndToTheGameUnlessAsked) {
    ShellVisit visit;
    visit.startIn(MATCHING_GAME_JOBS);
    hub().showProgressBar(2, false, false);
    // Four steps on a bar of two: the star must stop at one full width rather than travel two, and
    // the game must not end.
    for (int step = 0; step < 4; ++step) hub().addStepProgressbar(false);
    EXPECT_FALSE(visit.sees("endScreen", 3));
    EXPECT_FLOAT_EQ(visit["rail/star"].localPosition.x, -visit["window"].size.x);
    EXPECT_FALSE(visit.hears("fx/star"));
}

TEST(EndScreen, EachWayOutLoadsOneSceneOnceHoweverMuchIsPressed) {
    using ParentsSectionData::gamePosition;
    const auto next = ParentsSectionData::getListGamesInOrder().at(gamePosition(LIBRARY_GAME) - 1);
    // An empty button means the way out is called directly on the controller, and an empty capture
    // means the captures are not compared for that way.
    const struct {
        const char* button;
        std::string target, capture;
        std::vector<std::string> lines;
    } ways[] = {
        {"btnNextGame", next, "next", {"applyNextClickedAfterDelay!!!"}},
        {"btnReplay",
         LIBRARY_GAME,
         "replay",
         {"AppManager.instance.getActiveSectionLevel1() = ", "sceneName = " + LIBRARY_GAME}},
        {"btnBack", GAMES_NAVIGATOR_SCREEN, "back", {}},
        {"",
         ParentsSectionData::getListGamesInOrder().at(gamePosition(LIBRARY_GAME) - 1),
         "",
         {"hideEndScreen!!!"}}};
    ShellVisit visit;
    for (const auto& way : ways) {
        visit.startIn(LIBRARY_GAME);
        // One visit serves all the ways, so captures from the previous one would otherwise fail
        // the exact match below.
        visit.captures.clear();
        endGame(visit, true);
        if (*way.button) {
            // The chosen button is tapped twice and then both others are tried; only the first tap
            // may count.
            for (const char* button : {way.button, way.button, "btnReplay", "btnNextGame"}) {
                visit.tap(button);
            }
        } else {
            // The previous game has no button on this screen.
            visit.wait(4);
            visit["endScreen"].getInChildren<EndScreenController>()->onPrevClicked();
        }
        visit.wait(6);
        // The whole list is compared, so a second load caused by the extra taps would fail as
        // surely as a wrong target.
        EXPECT_THAT(visit.loads, ElementsAre(LOADING_SCREEN, way.target));
        if (!way.capture.empty()) {
            EXPECT_THAT(visit.captures, ElementsAre(way.capture));
        }
        for (const auto& line : way.lines) EXPECT_TRUE(visit.logged(line)) << line;
        EXPECT_FALSE(visit.sees("endScreen") || hub().paused || hub().gameEnd);
    }
}

TEST(EndScreen, NeverOpensOverTheScreenThatBackLeadsTo) {
    ShellVisit visit;
    // Covers both orders: an end screen already due in 3 s when back is pressed, and one asked for
    // after leaving has begun. The 6 s watch below outlasts that delay.
    for (const bool endsFirst : {true, false}) {
        visit.startIn(MATCHING_GAME_JOBS);
        if (endsFirst) hub().ShowEndScreen(3);
        visit.back();
        if (!endsFirst) hub().ShowEndScreen(3);
        EXPECT_FALSE(visit.sees("endScreen", 6));
        EXPECT_EQ(visit.scene(), GAMES_NAVIGATOR_SCREEN);
        EXPECT_FALSE(hub().paused);
    }
}

// Back with the settings open acts on the end screen beneath them: the game is left for the wheel
// as soon as with the settings shut, and the settings close with it.
TEST(EndScreen, BackWithTheSettingsOpenLeavesForTheWheelAtOnce) {
    ShellVisit visit;
    std::vector<float> seconds;
    // The order matters: seconds[0] is the time with the settings shut and seconds[1] with them
    // open, compared after the loop.
    for (const bool settingsOpen : {false, true}) {
        visit.startIn(MATCHING_GAME_JOBS);
        visit.captures.clear();
        endGame(visit, true);
        if (settingsOpen) {
            visit.tap("btnSettings");
            ASSERT_TRUE(visit.sees("settingsScreen", 1));
        }
        visit.back();
        int frames = 0;
        EXPECT_TRUE(visit.waitUntil(
            [&] {
                // The increment comes first so that it runs on every poll; being prefix, it is
                // never zero and so never decides the result.
                return ++frames && visit.scene() == GAMES_NAVIGATOR_SCREEN && !isChangingScene();
            },
            10))
            << settingsOpen;
        seconds.push_back(static_cast<float>(frames) * Remote::frameSeconds);
        EXPECT_FALSE(visit.sees("settingsScreen") || visit.sees("endScreen")) << settingsOpen;
        // Leaving through the open settings must not carry a changed time scale into the wheel.
        EXPECT_EQ(Time::scale(), 1) << settingsOpen;
        EXPECT_THAT(visit.captures, ElementsAre("back")) << settingsOpen;
    }
    EXPECT_NEAR(seconds[1], seconds[0], 0.1f);
}

TEST(EndScreen, ARedirectWinsOverLeaving) {
    ShellVisit visit;
    // The redirect comes once straight after the hide and once 0.4 s into it. Both times the songs
    // screen must be the only scene loaded after the loading screen.
    for (const float moment : {0.f, 0.4f}) {
        visit.startIn(MATCHING_GAME_JOBS);
        endGame(visit, true);
        hub().HideEndScreen();
        visit.wait(moment);
        hub().changeScene(SONGS_SCREEN);
        visit.wait(6);
        EXPECT_THAT(visit.loads, ElementsAre(LOADING_SCREEN, SONGS_SCREEN));
    }
}

// The two buttons come as the avatar has reacted, the next game's first and then the replay, and
// until then no empty place waits for them.
TEST(EndScreen, ItsButtonsComeWhenDueWithNoEmptyPlaceBefore) {
    ShellVisit visit(Child::boy, squareScreen);
    visit.startIn(MATCHING_GAME_JOBS);
    hub().isWon = true;
    hub().ShowEndScreen(0);
    ASSERT_TRUE(visit.sees("AppManager/endScreen", 0.1f));
    // Being active is not enough: a part scaled down to a width of 1 or less counts as not shown.
    const auto shown = [](const char* name) {
        const auto part = findActive(name);
        return part && screenRect(*part).size().x > 1;
    };
    const struct {
        float at;
        bool panel, next, replay;
    } moments[] = {{2.2f, false, false, false},
                   {2.6f, false, false, false},
                   {2.9f, false, true, false},
                   {3.3f, false, true, true}};
    float since = 0;
    for (const auto& moment : moments) {
        // The moments are counted from when the screen was first seen, so each wait covers only
        // the difference: 2.6 after 2.2 waits 0.4 s.
        visit.wait(moment.at - since);
        since = moment.at;
        visit.snap(fmt::format("at-{}", moment.at));
        EXPECT_EQ(shown("endScreen/rect"), moment.panel) << moment.at;
        EXPECT_EQ(shown("endScreen/btnNextGame"), moment.next) << moment.at;
        EXPECT_EQ(shown("endScreen/btnReplay"), moment.replay) << moment.at;
    }
    // Being visible is not the whole check: the replay button must also take touches by the last
    // moment.
    EXPECT_TRUE(visit.canTouch("endScreen/btnReplay"));
}

TEST(EndScreen, TheAvatarReactsToTheResult) {
    // The hooks append to one string, so the expected text fixes their order and number as well:
    // "hat yes" needs the avatar loaded once, then one happy reaction. The second case is won yet
    // expects no call to playReaction.
    const struct {
        Child child;
        std::string scene;
        bool isWon;
        const char* shown;
    } cases[] = {{Child::boy, COOKING_GAME_SALAD, true, "hat yes"},
                 {Child::girl, MATCHING_GAME_JOBS, true, "bare"},
                 {Child::girl, MATCHING_GAME_JOBS, false, "bare no"}};
    for (const auto& run : cases) {
        ShellVisit visit(run.child);
        visit.startIn(run.scene);
        std::string shown;
        auto& screen = *hub().endScreen->get<EndScreenController>();
        // The hooks must be in place before endGame, which brings up the screen that calls them.
        screen.loadAvatar = {visit, [&](bool hat) { shown += hat ? "hat" : "bare"; }};
        screen.playReaction = {visit, [&](bool yes) { shown += yes ? " yes" : " no"; }};
        endGame(visit, run.isWon);
        EXPECT_EQ(shown, run.shown);
    }
}

TEST(EndScreen, SnakeAndLadderSaysTheResultBeforeTheMusic) {
    ShellVisit visit(Child::girl);
    visit.startIn(SNAKE_AND_LADDER_GAME);
    hub().isWon = true;
    hub().ShowEndScreen(0);
    EXPECT_TRUE(visit.hears("app/you-win-girl", 0.1f));
    // The music stays out for 1.8 s after the spoken result and must then start within 0.4 s, so
    // roughly 2 s after the screen was asked for.
    EXPECT_FALSE(visit.hears("fx/win", 1.8f));
    EXPECT_TRUE(visit.hears("fx/win", 0.4f));
}

TEST(EndScreen, TheBirdsThatItFadedAreHeardAgainOnTheWheel) {
    ShellVisit visit;
    visit.startIn(MATCHING_GAME_JOBS);
    const auto birds = appSounds().audioSourceBirdBgMusic;
    EXPECT_FALSE(birds->isPlaying());
    endGame(visit, false);
    visit.back();
    ASSERT_TRUE(visit.arrivesAt(GAMES_NAVIGATOR_SCREEN));
    EXPECT_TRUE(birds->isPlaying());
    // Playing alone would not show that the fade was undone, so the volume is checked too.
    EXPECT_FLOAT_EQ(birds->volume, 0.43f);
}

}  // namespace
}  // namespace Nimbrook
