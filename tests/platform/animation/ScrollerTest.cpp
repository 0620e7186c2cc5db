/*
 * Moves a row of four tiles in depth and checks that they wrap without opening a gap, and that a
 * disabled scroller leaves them alone.
 */
#include "platform/animation/Scroller.h"
#include "support/Visit.h"

namespace Nimbrook {
namespace {

TEST(Scroller, TilesGoRoundWithinTheirSpanAndStandStillWhenOff) {
    auto visit = bareVisit([](Object& scene) {
        auto& road = scene.child("road");
        // The tiles start at -10, 0, 10 and 20.
        for (int tile = 0; tile < 4; ++tile)
            road.child(fmt::format("tile-{}", tile)).z = tile * 10.f - 10;
        road.add<Scroller>({.speed = 6, .end = 30, .span = 40});
    });
    Object& road = visit["road"];
    visit.wait(2);
    std::vector<float> depths;
    for (const auto& tile : road.children()) depths.push_back(tile->z);
    // 12 units on: the last tile has gone round to the near end.
    EXPECT_NEAR(depths[0], 2, 0.2f);
    EXPECT_NEAR(depths[2], 22, 0.2f);
    // 20 + 12 = 32 is past the end at 30, so the span of 40 is taken off.
    EXPECT_NEAR(depths[3], -8, 0.2f);
    for (std::size_t tile = 1; tile < depths.size(); ++tile) {
        // Adding the span evens out the wrapped pair: -8 - 22 + 40 = 10, like the other
        // neighbours.
        EXPECT_NEAR(std::fmod(depths[tile] - depths[tile - 1] + 40, 40.f), 10, 1e-3f);
    }

    road.get<Scroller>()->setEnabled(false);
    visit.wait(1);
    EXPECT_FLOAT_EQ(road.children()[0]->z, depths[0]);
}

}  // namespace
}  // namespace Nimbrook
