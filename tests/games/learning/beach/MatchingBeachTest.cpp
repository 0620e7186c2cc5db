// The seaside, reached by plane and played by finger from the hand to the end screen, and again.
#include "app/SceneTable.h"
#include "core/AppManager.h"
#include "core/Scenes.h"
#include "games/support/MatchingEvent.h"
#include "games/support/Residents.h"
#include "support/Visit.h"

namespace Nimbrook {
namespace {

using Set = std::vector<std::string>;
const std::vector<Set> sets = {
    {"crab", "boat"}, {"ball", "starfish", "dolphin"}, {"castle", "parasol", "kite", "float"}};

::testing::AssertionResult onScreen(const Visit& visit, const std::string& name, Vec2 size) {
    const Rect rect = screenRect(visit[name]);
    if (rect.min.x >= 0 && rect.min.y >= 0 && rect.max.x <= size.x && rect.max.y <= size.y)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << name << " at " << rect.min.x << "," << rect.min.y
                                         << " to " << rect.max.x << "," << rect.max.y;
}

void place(Visit& visit, const std::string& thing) {
    visit.drag(thing, thing + "-shadow");
    visit.wait(0.2f);
    EXPECT_EQ(visit[thing].position(), visit[thing + "-shadow"].position()) << thing;
}

void playSet(Visit& visit, const Set& set, Vec2 size) {
    for (const auto& thing : set) {
        ASSERT_TRUE(visit.canTouch(thing, 8)) << thing;
        visit.wait(0.5f);
        EXPECT_TRUE(onScreen(visit, thing, size));
        EXPECT_TRUE(onScreen(visit, thing + "-shadow", size));
    }
    for (const auto& thing : set) place(visit, thing);
}

TEST(MatchingBeach, FliesThereThenIsPlayedFromTheHandToTheEnd) {
    Visit visit({.child = Child::girl});
    visit.open(Scenes::MATCHING_GAME_BEACH);
    EXPECT_TRUE(visit.hears("beach/journey-girl", 1));
    visit.snap("globe");
    // Nothing of the game until the plane has landed.
    EXPECT_FALSE(visit.sees("crab") || visit.sees("progressBar") || visit.sees("hand"));
    EXPECT_FALSE(visit.hears("beach/intro"));
    ASSERT_TRUE(visit.canTouch("crab", 6));
    EXPECT_TRUE(visit.hears("beach/intro-girl"));
    EXPECT_TRUE(visit.sees("progressBar") && visit.sees("hand"));
    visit.wait(2);
    visit.snap("start");

    // During the hand's lesson only the crab moves, and only to its own shadow.
    const Vec2 boatHome = visit["boat"].position();
    visit.drag("boat", "boat-shadow");
    visit.wait(1);
    EXPECT_EQ(visit["boat"].position(), boatHome);
    const Vec2 crabHome = visit["crab"].position();
    visit.drag("crab", "boat-shadow");
    visit.wait(1);
    EXPECT_EQ(visit["crab"].position(), crabHome);
    EXPECT_FALSE(visit.sees("hand"));

    // The swimmer and the things on the towel breathe while nobody moves, and the swimmer
    // cheers the crab home on the spot.
    EXPECT_TRUE(breathes(visit, "swimmer"));
    EXPECT_TRUE(breathes(visit, "boat/art"));
    place(visit, "crab");
    EXPECT_TRUE(answersWith(visit, "swimmer", "townsfolk/swimmer-happy"));
    const Vec2 still = visit["crab/art"].localPosition;
    visit.wait(0.2f);
    EXPECT_NE(visit["crab/art"].localPosition, still);
    place(visit, "boat");

    // A wrong shadow shakes the ball off.
    ASSERT_TRUE(visit.canTouch("ball", 8));
    visit.wait(0.5f);
    const Vec2 ballHome = visit["ball"].position();
    visit.forgetSounds();
    visit.drag("ball", "starfish-shadow");
    EXPECT_TRUE(visit.hears("fx/wrong", 0.3f));
    EXPECT_TRUE(shakesItsHead(visit, "swimmer"));
    visit.wait(1);
    EXPECT_EQ(visit["ball"].position(), ballHome);
    playSet(visit, sets[1], wideScreen);
    visit.snap("mid-play");
    playSet(visit, sets[2], wideScreen);
    ASSERT_TRUE(visit.reachesEndScreen(10));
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
            playSet(visit, sets[set], size);
        }
        EXPECT_TRUE(visit.reachesEndScreen(10)) << size.x;
    }
}

}  // namespace
}  // namespace Nimbrook
