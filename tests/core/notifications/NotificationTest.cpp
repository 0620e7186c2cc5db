/*
 * Follows a push notification from its message text to the screen it opens. The text is first
 * turned into a target of section, scene, button and wheel position; the controller then shows a
 * popup that pauses the app, and its redirect button navigates to the target. The fixture starts
 * each popup test in an ordinary scene with the shell running, since the popup lies over whatever
 * is on the screen.
 */
#include "core/Scenes.h"
#include "core/ShellVisit.h"
#include "core/notifications/PushNotificationController.h"

namespace Nimbrook {
namespace {

using enum AppManager::SectionTypes;

TEST(NotificationTarget, FollowsFromKeywordsAndTitles) {
    // Fields left out of an expected target must keep their defaults. An unknown song title still
    // gives the song section but no scene, whereas an unknown game falls back to the games wheel.
    // A game can also have a button and no scene name.
    const std::vector<std::pair<std::string, NotificationTarget>> cases{
        {"مرحبا", {}},
        {"استمع إلى أغاني جديدة", {}},
        {"حلقة و ألعاب", {}},
        {"استمتع بالأغان", {songs, "SongsNavigator"}},
        {"حلقة يوم المرح", {videos, "VideosNavigator"}},
        {"ألعاب جديدة", {games, "GamesNavigator"}},
        {"أغنية الترتيب", {song, "SongsNavigator", "btnEpisode16", 3}},
        {"أغنية اليوم الرياضي", {song, "SongsNavigator", "btnSportDay", 17}},
        {"أغنية مجهولة", {song}},
        {"لعبة السلم والحية", {game, "Snake&LadderGame", "btnGameSnakeAndLadder", 1}},
        {"لعبة التماثل - بالي", {game, "MatchingBeach", "btnGameMatchingBeach", 11}},
        {"لعبة البطاقات - المشاعر", {game, "MemoryEmotions", "btnGameMemoryEmotions"}},
        {"لعبة القفز - الكتب", {game, "", "btnGameTrampolineBooks"}},
        {"لعبة مجهولة", {game, "GamesNavigator"}},
    };
    for (const auto& [message, expected] : cases) {
        // Names the message in a failure, since all cases share the same four checks.
        SCOPED_TRACE(message);
        const auto target = NotificationTarget::of(message);
        EXPECT_EQ(target.sectionType, expected.sectionType);
        EXPECT_EQ(target.sceneName, expected.sceneName);
        EXPECT_EQ(target.buttonName, expected.buttonName);
        EXPECT_EQ(target.wheelPosition, expected.wheelPosition);
    }
}

// Opens a scene before each test and looks the controller up anew at each call, so no reference to
// it is kept across a change of scene.
class Notification : public testing::Test {
protected:
    Notification() { visit.open("BabyCare"); }

    static PushNotificationController& notifications() {
        return *instanceOf<PushNotificationController>();
    }

    ShellVisit visit;
};

TEST_F(Notification, OfTheTestEntryLeadsToTheSongsWheel) {
    std::string section;
    notifications().popup->onSectionChosen.add(hub(), [&](auto label) { section = label; });
    notifications().testPushNotification();
    visit.wait(0.3f);
    // The popup does not come up at once: shortly after delivery the scene's own buttons can still
    // be pressed, and later the popup covers them.
    EXPECT_TRUE(visit.canTouch("btnSettings"));
    visit.wait(2.5f);
    EXPECT_TRUE(hub().paused);
    EXPECT_FALSE(visit.canTouch("btnSettings"));
    // The lone "and" stays with the name after it when the line breaks.
    EXPECT_EQ(visit["notification/content/card/text"].get<Text>()->text,
              "استمتع معنا بأغانٍ مع فيسكو و\u00A0ميريل");
    visit.snap("open");

    visit.tap("btnRedirect");
    EXPECT_TRUE(visit.arrivesAt(Scenes::SONGS_SCREEN));
    EXPECT_EQ(section, "Songs Section");
    EXPECT_FALSE(hub().isFromPushNotification);
    EXPECT_FALSE(hub().paused);
}

TEST_F(Notification, ThatLeadsNowhereWaitsForTheOverlayAndIsClosedByItsButtonOrByBack) {
    notifications().deliver("مرحبا");
    hub().showLoadingScreen(true);
    // Gives the popup four seconds to appear under the loading screen, which it must not do. Once
    // that screen is hidden, the message that was held back is shown.
    EXPECT_FALSE(visit.canTouch("notification/content/btnClose", 4));
    hub().hideLoadingScreen();
    ASSERT_TRUE(visit.canTouch("notification/content/btnClose", 6));
    EXPECT_FALSE(visit.sees("btnRedirect"));
    visit.tap("notification/content/btnClose");
    EXPECT_FALSE(hub().paused);

    notifications().deliver("مرحبا");
    visit.wait(3);
    visit.back();
    visit.settle();
    EXPECT_FALSE(visit.sees("notification"));
    EXPECT_FALSE(hub().paused);
    EXPECT_EQ(visit.scene(), "BabyCare");
}

TEST_F(Notification, OpensItsGameEvenOverAnEndScreen) {
    notifications().deliver("جرب لعبة السلم والحية");
    // The selection is made on delivery, before the popup is answered. It is the game's wheel
    // position, 1, which the log below reports as contentIndex.
    EXPECT_EQ(hub().getUserSelection(game), 1);
    visit.wait(3);
    hub().ShowEndScreen(0);
    visit.wait(2);
    visit.tap("btnRedirect");
    visit.wait(6);
    EXPECT_EQ(visit.scene(), "Snake&LadderGame");
    EXPECT_EQ(hub().activeSectionLevel1, "btnGameSnakeAndLadder");
    // Redirecting also has to put away the end screen that came up after the notification, and to
    // lift the pause.
    EXPECT_FALSE(hub().endScreen->isActive());
    EXPECT_FALSE(hub().paused);
    // Each line is looked for by itself, so their order in the log is not checked.
    for (const char* line : {"the notification type is : game", "onNavigate!!!",
                             "sectionType = game", "contentIndex = 1", "setActiveSection!!!",
                             "applyGameClicked!", "gameName = btnGameSnakeAndLadder",
                             "applyClickedAfterDelay!!!", "sceneName = Snake&LadderGame"}) {
        EXPECT_TRUE(visit.logged(line)) << line;
    }
}

}  // namespace
}  // namespace Nimbrook
