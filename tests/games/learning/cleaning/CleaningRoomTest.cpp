// The messy bedroom, tidied by finger from the hand's lesson to the end screen, and again.
#include "app/SceneTable.h"
#include "core/AppManager.h"
#include "core/Scenes.h"
#include "games/support/OnScreen.h"
#include "games/support/Residents.h"
#include "support/Reported.h"

namespace Nimbrook {
namespace {

// Each thing, by its id, and where it belongs.
const std::pair<int, const char*> places[] = {{0, "bookshelf"}, {1, "bookshelf"}, {2, "bookshelf"},
                                              {3, "toy-chest"}, {4, "toy-chest"}, {5, "toy-chest"},
                                              {6, "basket"},    {7, "basket"},    {8, "basket"},
                                              {9, "shoe-rack"}, {10, "shoe-rack"}};

std::string thing(int id) {
    return fmt::format("thing{}", id);
}

void tidy(Visit& visit, int id, const char* place) {
    visit.drag(thing(id), place);
    EXPECT_TRUE(visit.waitUntil([&] { return !findActive(thing(id)); }, 2)) << id;
    EXPECT_TRUE(visit.sees(fmt::format("{}/tidy{}", place, id))) << id;
}

TEST(CleaningRoom, IsTidiedFromTheHandToTheEndAndAgainWithoutIt) {
    Visit visit({.child = Child::girl});
    visit.open(Scenes::MATCHING_CLEANING_ROOM_GAME);
    EXPECT_TRUE(visit.hears("room/intro", 1));
    EXPECT_TRUE(visit.hears("room/tidy-girl", 4));
    ASSERT_TRUE(visit.sees("hand", 5));
    visit.wait(0.4f);
    visit.snap("start");

    // Refused, the teddy flies home and falls back onto the floor.
    const Vec2 teddyHome = visit[thing(3)].position();
    visit.forgetSounds();
    EXPECT_TRUE(breathes(visit, "cat"));
    visit.drag(thing(3), "bookshelf");
    EXPECT_FALSE(visit.sees("hand"));
    EXPECT_TRUE(shakesItsHead(visit, "cat"));
    EXPECT_TRUE(visit.hears("room/not-here-girl", 1));
    visit.wait(1.5f);
    EXPECT_LT(glm::distance(visit[thing(3)].position(), teddyHome), 0.05f);

    // Nothing is lost beyond a wall or under the floor.
    const float floorTop = visit["floor"].worldBounds().max.y;
    visit.down(thing(9));
    visit.slide(Vec2(1279, 719), 0.3f);
    EXPECT_GT(visit[thing(9)].worldBounds().min.y, floorTop - 0.01f);
    EXPECT_LT(visit[thing(9)].worldBounds().max.x, visit["rightWall"].worldBounds().min.x + 0.01f);
    visit.up();
    visit.wait(1);
    EXPECT_TRUE(withinReach(visit, thing(9), wideScreen));

    visit.forgetSounds();
    for (const auto& [id, place] : places) {
        tidy(visit, id, place);
        // The cat on the windowsill cheers each tidied thing.
        if (id == 0) {
            EXPECT_TRUE(answersWith(visit, "cat", "travel/cat-happy"));
        }
        if (id == 5) visit.snap("mid-play");
    }
    visit.wait(0.4f);
    visit.snap("tidy");
    EXPECT_TRUE(visit.hears("room/tidy-room-girl", 3));
    ASSERT_TRUE(visit.reachesEndScreen(8));
    visit.snap("end");

    visit.tap("btnReplay");
    ASSERT_TRUE(visit.waitUntil([&] { return isChangingScene(); }, 3));
    ASSERT_TRUE(visit.arrivesAt(Scenes::MATCHING_CLEANING_ROOM_GAME));
    const auto events = sentEvents("Cleaning_Room_Game");
    ASSERT_EQ(events.size(), 1u);
    const auto& event = events[0];
    EXPECT_EQ(event.keys(),
              "category userId deviceId sessionLength timestamp gameName offlineSession "
              "homeButton exitApplication isCompleted isStarted isReplayed isNext gameExit "
              "demoCompleted avatarGender wrongAttempts correctAttempts totalItemsCount");
    EXPECT_EQ(event.text("category"), "Cleaning");
    expectIntegers(event, {{"isCompleted", 1},
                           {"isStarted", 1},
                           {"gameExit", 0},
                           {"demoCompleted", 1},
                           {"correctAttempts", 11},
                           {"wrongAttempts", 0},
                           {"totalItemsCount", 11}});

    // Seen once, the hand stays away.
    EXPECT_TRUE(visit.hears("room/tidy-girl", 6));
    EXPECT_FALSE(visit.sees("hand", 1));
}

TEST(CleaningRoom, CountsTheRoomAgainWhenTheLastThingLandsLate) {
    Visit visit({.child = Child::boy});
    visit.open(Scenes::MATCHING_CLEANING_ROOM_GAME);
    for (std::size_t index = 0; index + 2 < std::size(places); ++index) {
        tidy(visit, places[index].first, places[index].second);
    }
    visit.wait(2.5f);
    // This release has the room counted 2 s later. The last thing, let go high above the rack
    // just before then, lands after that count.
    visit.drag(thing(9), "shoe-rack");
    const double counted = Time::now() + 2;
    visit.wait(1.4f);
    const Vec2 rack = visit["shoe-rack"].position();
    visit.drag(thing(10), Spot::inWorld(rack + Vec2(0, 5.5f)), 0.2f);
    EXPECT_LT(Time::now(), counted);
    EXPECT_TRUE(visit.waitUntil([&] { return !findActive(thing(10)); }, 2));
    EXPECT_GT(Time::now(), counted);
    EXPECT_TRUE(visit.reachesEndScreen(8));
}

TEST(CleaningRoom, EveryThingIsInReachOnNarrowAndWideScreens) {
    for (const Vec2 size : {squareScreen, widestScreen}) {
        Visit visit({.size = size, .child = Child::boy});
        visit.open(Scenes::MATCHING_CLEANING_ROOM_GAME);
        visit.wait(1);
        visit.snap(fmt::format("{}x{}", size.x, size.y));
        for (const auto& [id, place] : places) {
            EXPECT_TRUE(withinReach(visit, thing(id), size));
            EXPECT_TRUE(withinReach(visit, place, size));
        }
        for (const auto& [id, place] : places) tidy(visit, id, place);
        EXPECT_TRUE(visit.reachesEndScreen(10)) << size.x;
    }
}

}  // namespace
}  // namespace Nimbrook
