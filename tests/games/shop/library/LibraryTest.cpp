// The library, played by finger from the flight to the end screen: a wrong book and three right
// ones, the desk, and a stamp with today's date in each book; then a second visit without hands.
#include <regex>

#include "app/SceneTable.h"
#include "core/AppManager.h"
#include "core/Scenes.h"
#include "games/shop/library/LibraryDesk.h"
#include "games/support/OnScreen.h"
#include "games/support/Residents.h"
#include "games/support/ShopPlays.h"
#include "platform/device/Device.h"
#include "platform/render/Renderer.h"
#include "support/Reported.h"

namespace Nimbrook {
namespace {

using namespace LibraryPlay;

// Drives the library with the LibraryPlay helpers and checks two things: what a visit reports, and
// where the books, buttons and clerk lie on narrow and wide screens. playLibrary runs a whole
// visit, while waitForTheRooms, carry and fetchFirstBooks take it only as far as a test needs. A
// report is read after the scene has begun to change, from sentEvents online and from
// queuedRecords offline.
TEST(Library, IsPlayedFromTheFlightToTheStampsAndAgainWithoutHands) {
    Visit visit({.child = Child::girl});
    visit.open(Scenes::LIBRARY_GAME);
    ASSERT_NO_FATAL_FAILURE(playLibrary(visit));

    visit.tap("btnReplay");
    ASSERT_TRUE(visit.waitUntil([&] { return isChangingScene(); }, 3));
    ASSERT_TRUE(visit.arrivesAt(Scenes::LIBRARY_GAME));
    const auto events = sentEvents("Library_Game");
    // The second visit is already open here, so a single event means that the first visit was
    // reported once and that opening the scene again sent nothing.
    ASSERT_EQ(events.size(), 1u);
    const auto& event = events[0];
    // The keys are compared as one string, so a key added, dropped or moved fails here.
    EXPECT_EQ(event.keys(),
              "category userId deviceId sessionLength timestamp gameName offlineSession "
              "isPlantsSectionCompleted isAnimalsSectionCompleted isJobsSectionCompleted "
              "isCompleted isStarted isReplayed isNext gameExit homeButton exitApplication "
              "avatarGender");
    EXPECT_EQ(event.text("category"), "Environment");
    EXPECT_EQ(event.text("avatarGender"), "female");
    expectIntegers(event, {{"isPlantsSectionCompleted", 1},
                           {"isAnimalsSectionCompleted", 1},
                           {"isJobsSectionCompleted", 1},
                           {"isCompleted", 1},
                           {"isStarted", 0},
                           {"gameExit", 0},
                           {"isReplayed", 1}});

    // Seen once, the lesson is over: no hands, and the rooms still play.
    ASSERT_TRUE(visit.waitUntil(
        [] { return findActive("Animals") && !findActive("intro") && !findActive("zoomFader"); },
        45));
    // The two checks below are for absence and could pass too early without this second, in which
    // a hand might still appear.
    visit.wait(1);
    EXPECT_FALSE(visit.sees("handAnimals"));
    EXPECT_FALSE(visit.sees("handJobs"));
}

// Each book to take, and each to stamp, is taken at its middle: nothing lies over it.
TEST(Library, IsPlayedAtTheMiddleOfWhatIsTakenOnNarrowAndWidestScreens) {
    // The assertion in the loop ends the whole test, so if the first size fails the second is not
    // played.
    for (const Vec2 size : {squareScreen, widestScreen}) {
        Visit visit({.size = size, .child = Child::girl});
        visit.open(Scenes::LIBRARY_GAME);
        ASSERT_NO_FATAL_FAILURE(playLibrary(visit)) << size.x;
    }
}

TEST(Library, LeavingBeforeTheDeskQueuesAnUnfinishedVisitWhenOffline) {
    Visit visit({.child = Child::boy, .offline = true});
    visit.open(Scenes::LIBRARY_GAME);
    waitForTheRooms(visit);
    carry(visit, "AnimalsBook0");
    EXPECT_TRUE(visit.hears("library/praise-boy", 2));
    visit.wait(1);
    visit.back();
    ASSERT_TRUE(visit.waitUntil([&] { return isChangingScene(); }, 3));
    const auto records = queuedRecords("Library_Game");
    ASSERT_EQ(records.size(), 1u);
    // One carried book completes the animals section, while plants stay at 0 and the visit is
    // unfinished. gameExit and homeButton are 1 after leaving by back. This queued record has a
    // demoCompleted key, which the sent event's key list above does not.
    expectIntegers(records[0], {{"isAnimalsSectionCompleted", 1},
                                {"isPlantsSectionCompleted", 0},
                                {"isCompleted", 0},
                                {"gameExit", 1},
                                {"demoCompleted", 1},
                                {"homeButton", 1}});
}

TEST(Library, EveryBookIsInReachOnNarrowAndWideScreens) {
    for (const Vec2 size : {squareScreen, widestScreen}) {
        Visit visit({.size = size, .child = Child::boy});
        visit.open(Scenes::LIBRARY_GAME);
        waitForTheRooms(visit);
        visit.wait(5);
        visit.snap(fmt::format("{}x{}", size.x, size.y));
        for (int book = 0; book < 9; ++book) {
            EXPECT_TRUE(withinReach(visit, fmt::format("AnimalsBook{}", book), size)) << size.x;
        }
        for (const char* name : {"btnAnimals", "btnPlants", "btnJobs", "clerk"}) {
            EXPECT_TRUE(withinReach(visit, name, size)) << name << " " << size.x;
        }
        for (const char* row : {"row0", "row1", "row2"}) {
            // A row is only looked at, so it need not be large enough for a finger.
            EXPECT_TRUE(withinReach(visit, row, size, {.fingerSized = false})) << row;
            // The reading list keeps clear of the clerk.
            EXPECT_FALSE(overlap(shownRect(visit[row]), shownRect(visit["clerk"]))) << row;
        }
        EXPECT_TRUE(wholeInView(visit, "clerk", size)) << size.x;
        EXPECT_TRUE(wholeInView(visit, "basket", size)) << size.x;
        fetchFirstBooks(visit);
        ASSERT_TRUE(visit.sees("topView", 9));
        visit.wait(1.5f);
        visit.snap(fmt::format("top-{}x{}", size.x, size.y));
        for (int book = 0; book < 3; ++book) {
            const std::string name = fmt::format("topBook{}", book);
            // Each book is measured just before its own tap, after the one before it has had 3.5
            // s, so it is checked as it lies when the child would reach for it.
            EXPECT_TRUE(withinReach(visit, name, size)) << name << " " << size.x;
            visit.tap(name);
            visit.wait(3.5f);
        }
        // Reaching the end screen shows that the taps took effect at this size, which the position
        // checks alone cannot.
        EXPECT_TRUE(visit.reachesEndScreen(14)) << size.x;
    }
}

}  // namespace
}  // namespace Nimbrook
