// The messy bedroom, tidied by finger from the hand's lesson to the end screen, and again.
#include "app/SceneTable.h"
#include "core/AppManager.h"
#include "core/Scenes.h"
#include "games/support/LearningPlays.h"
#include "games/support/OnScreen.h"
#include "games/support/Residents.h"
#include "support/Reported.h"

namespace Nimbrook {
namespace {

using namespace MessyRoom;

TEST(CleaningRoom, IsTidiedFromTheHandToTheEndAndAgainWithoutIt) {
    Visit visit({.child = Child::girl});
    visit.open(Scenes::MATCHING_CLEANING_ROOM_GAME);
    MessyRoom::play(visit);
    // A fatal assertion inside a helper ends only that helper, so the test asks for failures
    // itself and stops here instead of tapping on an end screen that may never have come.
    ASSERT_FALSE(HasFailure());
    visit.snap("end");

    visit.tap("btnReplay");
    // Replay leads back to the scene that is still standing. The change has to be seen under way
    // first, or the arrival below could be taken from the old scene.
    ASSERT_TRUE(visit.waitUntil([&] { return isChangingScene(); }, 3));
    ASSERT_TRUE(visit.arrivesAt(Scenes::MATCHING_CLEANING_ROOM_GAME));
    const auto events = sentEvents("Cleaning_Room_Game");
    ASSERT_EQ(events.size(), 1u);
    const auto& event = events[0];
    // The names are compared as one string, so a key added, dropped, renamed or moved fails the
    // check.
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
    // Writing index + 2 on the left leaves out the last two entries. Of the eleven things the
    // report above counts, 0 to 8 are tidied here and two stay for the timed drags.
    for (std::size_t index = 0; index + 2 < std::size(places); ++index) {
        tidy(visit, places[index].first, places[index].second);
    }
    visit.wait(2.5f);
    // This release has the room counted 2 s later. The last thing, let go high above the rack
    // just before then, lands after that count.
    visit.drag(thing(9), "shoe-rack");
    // The 1.4 s wait and the short drag after it have to fit into these 2 s.
    const double counted = Time::now() + 2;
    visit.wait(1.4f);
    const Vec2 rack = visit["shoe-rack"].position();
    visit.drag(thing(10), Spot::inWorld(rack + Vec2(0, 5.5f)), 0.2f);
    // The two time checks bracket the count: let go before it, gone from the scene after it.
    // Without them the test could pass with the thing landing early.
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
            // Reach is measured for the whole room before the first drag, while everything still
            // lies where the scene put it.
            EXPECT_TRUE(withinReach(visit, thing(id), size));
            EXPECT_TRUE(withinReach(visit, place, size));
        }
        for (const auto& [id, place] : places) tidy(visit, id, place);
        EXPECT_TRUE(visit.reachesEndScreen(10)) << size.x;
    }
}

}  // namespace
}  // namespace Nimbrook
