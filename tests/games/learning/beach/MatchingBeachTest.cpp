// The seaside, reached by plane and played by finger from the hand to the end screen, and again.
#include "app/SceneTable.h"
#include "core/AppManager.h"
#include "core/Scenes.h"
#include "games/support/LearningPlays.h"
#include "games/support/MatchingEvent.h"
#include "games/support/OnScreen.h"
#include "games/support/Residents.h"
#include "support/Visit.h"

namespace Nimbrook {
namespace {

using namespace Seaside;

TEST(MatchingBeach, FliesThereThenIsPlayedFromTheHandToTheEnd) {
    Visit visit({.child = Child::girl});
    visit.open(Scenes::MATCHING_GAME_BEACH);
    Seaside::play(visit);
    ASSERT_FALSE(HasFailure());
    visit.snap("end");

    visit.tap("btnReplay");
    ASSERT_TRUE(visit.waitUntil([&] { return isChangingScene(); }, 3));
    ASSERT_TRUE(visit.arrivesAt(Scenes::MATCHING_GAME_BEACH));
    const auto events = sentEvents("Matching_Beach_Game");
    ASSERT_EQ(events.size(), 1u);
    const auto& event = events[0];
    expectFinishedWithOneMistake(event);

    // Seen once, the lesson is not given again.
    ASSERT_TRUE(visit.canTouch("boat", 8));
    EXPECT_FALSE(visit.sees("hand"));
    place(visit, "boat");
}

TEST(MatchingBeach, EverySetIsInReachOnNarrowAndWideScreens) {
    for (const Vec2 size : {squareScreen, widestScreen}) {
        Visit visit({.size = size, .child = Child::boy});
        visit.open(Scenes::MATCHING_GAME_BEACH);
        EXPECT_TRUE(visit.hears("beach/journey-boy", 1));
        for (std::size_t set = 0; set < sets.size(); ++set) {
            ASSERT_TRUE(visit.canTouch(sets[set][0], 8));
            visit.wait(0.6f);
            visit.snap(fmt::format("{}x{}-set{}", size.x, size.y, set));
            EXPECT_TRUE(onScreen(visit, "swimmer", size)) << set;
            // A palm stands whole at each edge, however wide the view has grown.
            for (const char* palm : {"palmLeft", "palmRight"}) {
                EXPECT_TRUE(wholeInView(visit, palm, size)) << set;
            }
            playSet(visit, sets[set], size);
        }
        EXPECT_TRUE(visit.reachesEndScreen(10)) << size.x;
    }
}

}  // namespace
}  // namespace Nimbrook
