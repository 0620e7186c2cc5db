/*
 * Drives the home screen and the games wheel by finger and by notification, then reads back the
 * analytics that result. A choice can be read in two forms: sentEvents gives what went out while
 * the app ran, and queuedRecords gives what a quit left in the visit's data folder. The tests
 * expect one report for a choice and none for a visit that ends without one, so a screen change is
 * waited out before the reports are read.
 */
#include "core/notifications/PushNotificationController.h"
#include "home/HomeVisit.h"
#include "platform/device/Preferences.h"
#include "support/Reported.h"

namespace Nimbrook {
namespace {

using namespace Scenes;

TEST(HomeTracker, ReportsTheSectionChosenAndNothingForAVisitWithoutAChoice) {
    HomeVisit visit(Child::girl);
    visit.arriveHome();
    visit.open(VIDEOS_SCREEN);
    EXPECT_TRUE(sentEvents("Main_Screen").empty());

    visit.back();
    ASSERT_TRUE(visit.arrivesAt(HOME_SCREEN));
    visit.wait(1.5f);
    // The first section, which the first visit remembered, is centred.
    visit.tap(visit.middle);
    ASSERT_TRUE(visit.arrivesAt(AVATAR_SCREEN, 8));
    const auto events = sentEvents("Main_Screen");
    // One event covers both visits, so the one that left for the videos without a choice added
    // nothing.
    ASSERT_EQ(events.size(), 1u);
    const auto& event = events[0];
    EXPECT_EQ(event.keys(),
              "userId deviceId sessionLength timestamp offlineSession gameName homeButton "
              "exitApplication selectionSessionType isDemoCompleted");
    EXPECT_EQ(event.text("offlineSession"), "true");
    EXPECT_EQ(event.text("gameName"), "Main_Screen");
    EXPECT_EQ(event.text("selectionSessionType"), "Avatar Section");
}

TEST(HomeTracker, AQuitAfterClosingTheGateQueuesTheParentsChoice) {
    HomeVisit visit(Child::boy);
    visit.arriveHome();
    // The wheel rests on the games, the last of five sections, so the first swipe to the left goes
    // round to the avatars and the second on to the parents.
    visit.drag(visit.middle, visit.middle - visit.swipe);
    visit.drag(visit.middle, visit.middle - visit.swipe);
    visit.wait(1);
    visit.tap(visit.middle);
    visit.tap("btnCloseGate");
    visit.quit();
    const auto records = queuedRecords("Main_Screen", visit.data().path());
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].keys(),
              "timestamp sessionLength offlineSession userId deviceId gameName "
              "selectionSessionType isDemoCompleted homeButton exitApplication");
    // The queued form differs from the sent one: the name has a space here although the lookup
    // uses an underscore, and offlineSession is a boolean instead of text.
    EXPECT_EQ(records[0].text("gameName"), "Main Screen");
    EXPECT_EQ(records[0].text("selectionSessionType"), "Parents Section");
    EXPECT_EQ(records[0].integer("exitApplication"), 1);
    EXPECT_TRUE(records[0].boolean("offlineSession"));
}

TEST(GamesTracker, NamesTheGameChosenAndNothingForAGameWithoutAName) {
    // Only events with a selectionGame key count, so a report of the screen without a choice does
    // not upset the sizes checked below.
    const auto choices = [] {
        std::vector<Reported> chosen;
        for (const auto& event : sentEvents("Games_Screen")) {
            if (event.keys().find("selectionGame") != std::string::npos) chosen.push_back(event);
        }
        return chosen;
    };
    Visit visit({.child = Child::girl});
    const auto chooseAndLeave = [&visit](const char* position) {
        // The wheel opens at the index kept under game_1, so this must be set before the screen
        // opens for the tap in the middle to choose that game.
        prefs().setString("game_1", position);
        visit.open(GAMES_NAVIGATOR_SCREEN);
        visit.tap(wideScreen / 2.f);
        visit.wait(3);
        // A game that is there leads away by itself.
        if (visit.scene() == GAMES_NAVIGATOR_SCREEN) visit.back();
        visit.wait(3);
    };
    // The blocks have no analytics name.
    chooseAndLeave("2");
    EXPECT_TRUE(choices().empty());

    chooseAndLeave("0");
    const auto events = choices();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].keys(),
              "userId deviceId sessionLength timestamp offlineSession selectionGame homeButton "
              "exitApplication");
    EXPECT_EQ(events[0].text("offlineSession"), "false");
    EXPECT_EQ(events[0].text("selectionGame"), "FTO_Traveling_Game");
}

TEST(MenuTrackers, TakeTheChoiceOfANotificationOpenedOnTheirScreen) {
    HomeVisit visit(Child::girl);
    visit.arriveHome();
    // A failed ASSERT in here leaves only the lambda, and the test goes on with the checks after
    // the call.
    const auto deliver = [&visit](const char* message) {
        instanceOf<PushNotificationController>()->deliver(message);
        ASSERT_TRUE(visit.canTouch("btnRedirect", 8));
        visit.tap("btnRedirect");
    };
    // The Arabic text announces new games and leads to the games wheel. The redirect counts as a
    // choice on the home screen though no section was tapped.
    deliver("ألعاب جديدة");
    ASSERT_TRUE(visit.arrivesAt(GAMES_NAVIGATOR_SCREEN));
    EXPECT_EQ(sentEvents("Main_Screen").at(0).text("selectionSessionType"), "Games Section");

    visit.wait(2);
    // This text names the basketball game, and it arrives while the games wheel is open, so the
    // choice belongs to that screen.
    deliver("لعبة كرة السلة");
    visit.wait(6);
    std::vector<std::string> games;
    for (const auto& event : sentEvents("Games_Screen")) {
        if (event.keys().find("selectionGame") != std::string::npos) {
            games.push_back(event.text("selectionGame"));
        }
    }
    EXPECT_EQ(games, std::vector<std::string>{"Basketball_Game"});
}

}  // namespace
}  // namespace Nimbrook
