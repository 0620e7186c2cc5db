// The start-up, the overlay and back.
#include "core/ShellVisit.h"

namespace Nimbrook {
namespace {

using namespace Scenes;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(Navigation, TheSplashGivesWayToHomeAfterThreeSeconds) {
    ShellVisit visit(Child::none);
    visit.wait(2.9f);
    EXPECT_EQ(visit.scene(), INIT_SCREEN);
    EXPECT_FALSE(visit.canTouch("btnSettings"));
    visit.snap("splash");
    visit.wait(0.2f);
    EXPECT_THAT(visit.loads, ElementsAre(HOME_SCREEN));
    visit.settle();
    EXPECT_FALSE(hub().paused);
    EXPECT_TRUE(visit.canTouch("btnSettings"));
    EXPECT_FALSE(visit.sees("btnBack"));

    // Going through the start-up scene again ends on home as before, and it must not leave a
    // second AppManager beside the one that is already there.
    visit.open(INIT_SCREEN);
    EXPECT_EQ(visit.scene(), HOME_SCREEN);
    EXPECT_EQ(findAll<AppManager>().size(), 1u);
}

// Whether the circle of that name, the splash's or the overlay's, covers the whole screen.
bool coversTheScreen(std::string_view circle) {
    const auto object = findActive(circle);
    if (!object) return false;
    // A circle round the middle hides the corners only when its diameter reaches the screen's
    // diagonal. On a screen 4 wide and 3 high that is 5; a circle 4 wide would still leave the
    // corners bare.
    const Vec2 screen(Screen::aspect() * canvasHeight, canvasHeight);
    return object->rect().size().x >= glm::length(screen);
}

TEST(Navigation, NothingOfHomeShowsRoundTheSplashBeforeTheOverlayHasCoveredIt) {
    Visit visit({.child = Child::girl});
    visit.wait(2.9f);
    // The overlay's circle grows over the splash from the middle, and only then opens on home.
    for (int frame = 0; !coversTheScreen("loadingScreen/mask"); ++frame) {
        // The bound makes an overlay that never grows fail here instead of looping for ever.
        ASSERT_LT(frame, 120);
        // The check comes before the wait, so the splash is looked at in each frame up to the last
        // one before the overlay covers the screen.
        EXPECT_TRUE(coversTheScreen("splash/picture")) << "frame " << frame;
        visit.wait(Remote::frameSeconds);
    }
    visit.settle();
    EXPECT_EQ(visit.scene(), HOME_SCREEN);
}

TEST(Navigation, AChangeOfScreenPausesAndDeadensTheHeaderUntilTheCircleHasOpened) {
    ShellVisit visit;
    visit.startIn(HOME_SCREEN);
    hub().changeScene(FIND_THE_OBJECTS_GAME_GARBAGE);
    EXPECT_TRUE(hub().paused);
    EXPECT_TRUE(Screen::isKeptAwake());
    visit.tap("btnSettings");
    EXPECT_FALSE(visit.sees("settingsScreen"));
    // With the 0.55 below, nothing may have loaded some 0.85 seconds after the change was asked
    // for; 1.7 seconds later both the loading screen and the target have.
    visit.wait(0.3f);
    visit.snap("closing");
    visit.wait(0.55f);
    visit.snap("closed");
    EXPECT_THAT(visit.loads, IsEmpty());
    visit.wait(1.7f);
    EXPECT_THAT(visit.loads, ElementsAre(LOADING_SCREEN, FIND_THE_OBJECTS_GAME_GARBAGE));
    EXPECT_TRUE(hub().paused);
    // Loading the target does not end the change: the pause and the ban on popups last longer,
    // which is why they are checked both before and after settling.
    EXPECT_FALSE(hub().canAddNotificationPopup);
    visit.settle();
    EXPECT_FALSE(hub().paused);
    EXPECT_TRUE(hub().canAddNotificationPopup);
    EXPECT_TRUE(visit.canTouch("btnBack"));
}

TEST(Navigation, TheLatestTargetLoadsWheneverItIsAskedFor) {
    ShellVisit visit;
    // While the circle grows, during the hop, while it waits and while it opens.
    for (const float moment : {0.5f, 1.1f, 1.4f, 2.3f}) {
        visit.startIn(HOME_SCREEN);
        hub().changeScene(SONGS_SCREEN);
        visit.wait(moment);
        hub().changeScene(PARENTS_SCREEN);
        visit.settle();
        // The extra two seconds let a late second load show up in the counts.
        visit.wait(2);
        EXPECT_EQ(visit.scene(), PARENTS_SCREEN) << moment;
        EXPECT_EQ(std::ranges::count(visit.loads, PARENTS_SCREEN), 1) << moment;
        // The comparison stands for the expected count, 0 or 1: at 0.5 and 1.1 songs has not been
        // loaded yet and is skipped, at 1.4 and 2.3 it has loaded once before parents follows.
        EXPECT_EQ(std::ranges::count(visit.loads, SONGS_SCREEN), moment > 1.2f) << moment;
    }
}

TEST(Navigation, AnUnknownTargetLeadsBackToTheScreenThatWasLeft) {
    ShellVisit visit;
    visit.startIn(SONGS_SCREEN);
    hub().changeScene("Nowhere");
    visit.settle();
    EXPECT_THAT(visit.loads, ElementsAre(LOADING_SCREEN, SONGS_SCREEN));
    EXPECT_TRUE(visit.logged("Nowhere"));
    EXPECT_FALSE(hub().paused);
}

TEST(Navigation, AMereCoverStaysUntilItIsHiddenAndAnOpenPopupKeepsThePause) {
    ShellVisit visit;
    visit.startIn(SONGS_SCREEN);
    hub().showLoadingScreen(true);
    visit.wait(5);
    EXPECT_TRUE(visit.sees("loadingScreen"));
    hub().innerScreenPopup = visit["standIn"];
    hub().hideLoadingScreen(0, false);
    visit.wait(0.05f);
    EXPECT_FALSE(visit.sees("loadingScreen"));
    EXPECT_TRUE(hub().paused);
    EXPECT_THAT(visit.loads, IsEmpty());
}

// Runs 4 x 4 x 4 orders at two pauses, 128 in all, through one visit. An order reads as step
// numbers and the pause: "1 2 0 0.1" is change, hide, cover, 0.1 seconds apart.
TEST(Navigation, NoOrderOfCoversHidesAndChangesLeavesTheOverlayUp) {
    enum Step { cover, change, hide, hideAtOnce };
    ShellVisit visit;
    for (const Step first : {cover, change, hide, hideAtOnce}) {
        for (const Step second : {cover, change, hide, hideAtOnce}) {
            for (const Step third : {cover, change, hide, hideAtOnce}) {
                // Within the growing circle, and after it has covered the screen.
                for (const float pause : {0.1f, 1.1f}) {
                    const std::string order =
                        fmt::format("{} {} {} {}", int{first}, int{second}, int{third}, pause);
                    visit.startIn(SONGS_SCREEN);
                    bool changed = false;
                    std::string coveredOn;
                    for (const Step step : {first, second, third}) {
                        if (step == cover) coveredOn = visit.scene();
                        if (step == cover) hub().showLoadingScreen(true);
                        if (step == change) hub().changeScene(PARENTS_SCREEN);
                        if (step == hide) hub().hideLoadingScreen(0.7f, true);
                        if (step == hideAtOnce) hub().hideLoadingScreen(0, false);
                        changed = changed || step == change;
                        visit.wait(pause);
                    }
                    // A cover goes when its screen hides it; a change of screen by itself.
                    if (coveredOn == visit.scene()) hub().hideLoadingScreen();
                    EXPECT_TRUE(visit.waitUntil([] { return !hub().majorAnimationPlaying; }, 6))
                        << order;
                    visit.settle();
                    EXPECT_FALSE(hub().paused) << order;
                    EXPECT_EQ(visit.scene(), changed ? PARENTS_SCREEN : SONGS_SCREEN) << order;
                }
            }
        }
    }
}

TEST(Back, LeadsFromAGameToTheWheelToHomeAndNoFurther) {
    ShellVisit visit;
    visit.startIn(MATCHING_GAME_BEACH);
    visit.tap("btnBack");
    // The second tap falls while the first is still being carried out and must count for nothing:
    // of the four presses in this test only two are captured, game to wheel and wheel to home.
    visit.tap("btnBack");
    EXPECT_TRUE(visit.arrivesAt(GAMES_NAVIGATOR_SCREEN));
    EXPECT_EQ(hub().isHomeClicked, 0);
    visit.back();
    EXPECT_TRUE(visit.arrivesAt(HOME_SCREEN));
    EXPECT_FALSE(visit.sees("btnBack"));
    visit.back();
    EXPECT_FALSE(hub().majorAnimationPlaying);
    EXPECT_THAT(visit.captures, ElementsAre("back", "back"));
}

TEST(Back, DoesNothingBeforeTheFirstProfile) {
    ShellVisit visit(Child::none);
    visit.startIn(SONGS_SCREEN);
    visit.back();
    EXPECT_FALSE(hub().majorAnimationPlaying);
    EXPECT_THAT(visit.captures, IsEmpty());
}

TEST(Back, IsTakenFirstByAPopupAndThenByAPendingVideoEndScreen) {
    ShellVisit visit;
    visit.startIn(SONGS_SCREEN);
    hub().innerScreenPopup = SceneManager::root().child("popup");
    hub().showVideoEndScreen = true;
    visit.back();
    EXPECT_FALSE(visit.sees("popup"));
    // One press does one thing: the popup goes and the flag stays for the next press. The third
    // press is the one that leaves, yet all three are captured.
    EXPECT_TRUE(hub().showVideoEndScreen);
    visit.back();
    EXPECT_FALSE(hub().showVideoEndScreen);
    ASSERT_TRUE(visit.canTouch("btnBack"));
    visit.tap("btnBack");
    EXPECT_TRUE(visit.arrivesAt(HOME_SCREEN));
    EXPECT_EQ(visit.captures.size(), 3u);
}

TEST(Back, ClosesTheSettingsAndLetsTimeRunAgain) {
    ShellVisit visit;
    visit.startIn(MATCHING_GAME_JOBS);
    visit.tap("btnSettings");
    // A single press both closes the settings and leaves the game.
    visit.back();
    EXPECT_TRUE(visit.arrivesAt(GAMES_NAVIGATOR_SCREEN));
    EXPECT_TRUE(visit.canTouch("btnBack"));
}

}  // namespace
}  // namespace Nimbrook
