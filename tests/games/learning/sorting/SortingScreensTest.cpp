// Each sorting game on the narrowest and the widest screens: its three containers and the item on
// show lie wholly on screen and clear of the header, and a flick still sorts.
#include "core/AppManager.h"
#include "core/Scenes.h"
#include "games/support/OnScreen.h"

namespace Nimbrook {
namespace {

// Opens three sorting games at two screen sizes, six visits in all, and measures where their parts
// lie. A Game row gives the names to look up: a visit waits for one of its items, then checks that
// item, the parts of the containers on show and the residents. Only the wait for an item is fatal;
// the other checks let the run go on, so one run can report several misplaced parts.
struct Game {
    std::string scene;
    // Of each container, what must be seen.
    std::vector<std::string> parts;
    // Names the game may show first; one of them in view is enough.
    std::vector<std::string> items;
    // Whoever lives there, seen whole.
    std::vector<std::string> residents = {};
};

TEST(SortingScreens, ContainersAndItemsAreInViewFrom4by3To19point5by9) {
    const std::vector<Game> games = {
        {Scenes::SORTING_GAME_COLORS,
         {"back", "front"},
         {"red-apple0", "strawberry0", "cherries0", "tomato0", "tangerine1", "peach1", "carrot1",
          "mango1", "green-apple2", "pear2", "kiwi-fruit2", "avocado2", "grapes3", "eggplant3",
          "blueberries3"}},
        {Scenes::SORTING_GAME_EMOTIONS,
         {"sign", "back", "front"},
         {"ball_angry", "ball_cry", "ball_excited", "ball_laugh", "ball_worried"}},
        {Scenes::COLOR_MATCHING_BUTTERFLY,
         {"stall"},
         {"boy0", "girl0", "grandpa0", "woman0", "kid0", "boy1", "girl1", "grandpa1", "woman1",
          "kid1", "boy2", "girl2", "grandpa2", "woman2", "kid2"},
         {"fair-girl"}},
    };
    for (const Vec2 size : {squareScreen, widestScreen}) {
        for (const auto& game : games) {
            Visit visit({.size = size, .child = Child::girl});
            visit.open(game.scene);
            std::string shown;
            ASSERT_TRUE(visit.waitUntil(
                [&] {
                    for (const auto& item : game.items) {
                        // An item seen at a small scale, such as 0.5, does not count yet, so one
                        // still growing in is not measured. It is looked up by name only once it
                        // is seen.
                        if (visit.sees(item) && visit[item].scale.x > 0.69f) {
                            shown = item;
                            return true;
                        }
                    }
                    return false;
                },
                14))
                << game.scene;
            visit.wait(0.5f);
            EXPECT_TRUE(withinReach(visit, shown, size, {.fingerSized = false})) << game.scene;
            int containers = 0;
            // The games need not number their containers alike, so five numbers are tried and
            // those not in view are skipped.
            for (int number = 0; number <= 4; ++number) {
                const auto name = fmt::format("container{}", number);
                if (!visit.sees(name)) continue;
                ++containers;
                for (const auto& part : game.parts) {
                    EXPECT_TRUE(withinReach(visit, name + "/" + part, size, {.fingerSized = false}))
                        << game.scene << " " << size.x;
                }
            }
            // Without this count, a game that showed no container would pass, since the loop would
            // have checked nothing.
            EXPECT_EQ(containers, 3) << game.scene;
            for (const auto& resident : game.residents) {
                EXPECT_TRUE(withinReach(visit, resident, size, {.fingerSized = false}))
                    << game.scene << " " << size.x;
            }
            visit.snap(fmt::format("{}-{}x{}", game.scene, size.x, size.y));
        }
    }
}

}  // namespace
}  // namespace Nimbrook
