// The library, played by finger from the flight to the end screen: a wrong book and three right
// ones, the desk, and a stamp with today's date in each book; then a second visit without hands.
#include <regex>

#include "app/SceneTable.h"
#include "core/AppManager.h"
#include "core/Scenes.h"
#include "games/shop/library/LibraryDesk.h"
#include "games/support/OnScreen.h"
#include "games/support/Residents.h"
#include "platform/device/Device.h"
#include "platform/render/Renderer.h"
#include "support/Reported.h"

namespace Nimbrook {
namespace {

constexpr const char* rooms[] = {"Animals", "Plants", "Jobs"};

// Presses a shelf book, waits for the basket to come up, and lets go over it.
void carry(Visit& visit, const std::string& book, const Spot& to = "basket") {
    visit.down(book);
    visit.wait(0.7f);
    visit.slide(to, 0.3f);
    visit.up();
}

// The first visit asks for the first book of each room.
void fetchFirstBooks(Visit& visit) {
    for (int room = 0; room < 3; ++room) {
        if (room > 0) {
            visit.tap(fmt::format("btn{}", rooms[room]));
            visit.wait(1.2f);
        }
        carry(visit, fmt::format("{}Book0", rooms[room]));
        EXPECT_TRUE(visit.waitUntil(
            [&] { return visit[fmt::format("row{}", room)].find("tick")->isActive(); }, 2))
            << rooms[room];
    }
}

float basketY(Visit& visit) {
    return visit["basket"].position().y;
}

void waitForTheRooms(Visit& visit) {
    ASSERT_TRUE(visit.waitUntil(
        [] { return findActive("Animals") && findActive("handAnimals") != nullptr; }, 45));
    visit.wait(0.8f);
}

LibraryCashSceneController& desk() {
    return *SceneManager::root().getInChildren<LibraryCashSceneController>();
}

TEST(Library, IsPlayedFromTheFlightToTheStampsAndAgainWithoutHands) {
    Visit visit({.child = Child::girl});
    visit.open(Scenes::LIBRARY_GAME);
    EXPECT_TRUE(visit.hears("library/title", 30));
    visit.snap("door");
    waitForTheRooms(visit);
    visit.snap("animals");
    EXPECT_TRUE(breathes(visit, "clerk"));
    EXPECT_TRUE(visit.hears("library/animals-find-girl", 8));

    // A wrong book goes back to the shelf, and the basket sinks again.
    const float down = basketY(visit);
    visit.forgetSounds();
    visit.down("AnimalsBook4");
    visit.wait(0.7f);
    EXPECT_GT(basketY(visit), down + 1.5f);
    EXPECT_TRUE(visit.sees("animalBook5"));
    visit.slide("basket", 0.3f);
    visit.up();
    EXPECT_TRUE(visit.hears("library/wrong-girl", 1));
    EXPECT_TRUE(shakesItsHead(visit, "clerk"));
    visit.wait(1.2f);
    EXPECT_NEAR(basketY(visit), down, 0.05f);
    EXPECT_FALSE(visit.sees("animalBook5"));
    EXPECT_NEAR(visit["AnimalsBook4"].opacity, 1, 0.01f);
    EXPECT_TRUE(visit.sees("handAnimals", 1));

    // The right book; a press during its flight takes out nothing, and its row is ticked.
    carry(visit, "AnimalsBook0");
    visit.down("AnimalsBook2");
    visit.wait(0.2f);
    EXPECT_FALSE(visit.sees("animalBook3"));
    visit.up();
    EXPECT_TRUE(visit.hears("library/praise-girl", 1));
    EXPECT_TRUE(visit.waitUntil([&] { return visit["row0"].find("tick")->isActive(); }, 1));
    visit.snap("first-book");

    for (int room = 1; room < 3; ++room) {
        visit.tap(fmt::format("btn{}", rooms[room]));
        EXPECT_TRUE(visit.hears(room == 1 ? "library/plants-girl" : "library/jobs-girl", 1));
        visit.wait(1.2f);
        carry(visit, fmt::format("{}Book0", rooms[room]));
        EXPECT_TRUE(visit.waitUntil(
            [&] { return visit[fmt::format("row{}", room)].find("tick")->isActive(); }, 2));
    }

    // The books on the desk beside the clerk; five seconds later, the desk from above.
    ASSERT_TRUE(visit.sees("deskView", 3));
    EXPECT_TRUE(visit.hears("library/desk", 1));
    visit.wait(1);
    visit.snap("desk");
    EXPECT_FALSE(visit.sees("readingList"));
    ASSERT_TRUE(visit.sees("topView", 5));
    EXPECT_FALSE(visit.sees("deskView"));
    visit.wait(1.5f);
    visit.snap("top-view");
    const std::string today = device().formatDate("%Y-%m-%d");
    EXPECT_TRUE(std::regex_match(today, std::regex(R"(\d{4}-\d{2}-\d{2})")));
    for (int book = 0; book < 3; ++book) {
        const std::string name = fmt::format("topBook{}", book);
        EXPECT_TRUE(withinReach(visit, name, wideScreen));
        visit.tap(name);
        // While its cover turns, no other book answers.
        if (book == 0) {
            visit.tap("topBook1");
            visit.wait(0.1f);
            EXPECT_FALSE(visit["topBook1"].get<LibraryStampingController>()->isTaken());
        }
        ASSERT_TRUE(visit.waitUntil([&] { return visit[name].find("mark")->isActive(); }, 2.5f));
        EXPECT_EQ(visit[name].find("mark/date")->get<Text>()->text, today);
        if (book == 1) visit.snap("stamped");
        // Tapped again once its cover has closed, before the stamp has gone: it counts once.
        visit.wait(1.5f);
        visit.tap(name);
        visit.wait(0.5f);
        EXPECT_EQ(desk().stampItemsCount(), book + 1);
    }
    // The child goes home with the books.
    ASSERT_TRUE(visit.sees("basketFull", 4));
    visit.wait(2);
    visit.snap("home");
    ASSERT_TRUE(visit.reachesEndScreen(10));
    visit.snap("end");

    visit.tap("btnReplay");
    ASSERT_TRUE(visit.waitUntil([&] { return isChangingScene(); }, 3));
    ASSERT_TRUE(visit.arrivesAt(Scenes::LIBRARY_GAME));
    const auto events = sentEvents("Library_Game");
    ASSERT_EQ(events.size(), 1u);
    const auto& event = events[0];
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
    visit.wait(1);
    EXPECT_FALSE(visit.sees("handAnimals"));
    EXPECT_FALSE(visit.sees("handJobs"));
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
            EXPECT_TRUE(withinReach(visit, row, size, {.fingerSized = false})) << row;
        }
        fetchFirstBooks(visit);
        ASSERT_TRUE(visit.sees("topView", 9));
        visit.wait(1.5f);
        visit.snap(fmt::format("top-{}x{}", size.x, size.y));
        for (int book = 0; book < 3; ++book) {
            const std::string name = fmt::format("topBook{}", book);
            EXPECT_TRUE(withinReach(visit, name, size)) << name << " " << size.x;
            visit.tap(name);
            visit.wait(3.5f);
        }
        EXPECT_TRUE(visit.reachesEndScreen(14)) << size.x;
    }
}

}  // namespace
}  // namespace Nimbrook
