// The travel globe on the bare runtime: how long the journey lasts, and that it hides at its end.
#include "games/engines/GlobeController.h"
#include "platform/render/Bitmap.h"
#include "support/Visit.h"

namespace Nimbrook {
namespace {

TEST(TravelGlobe, StartsTheGameWhenTheJourneyAndItsNarrationEnd) {
    const AudioClip line("beach/journey-boy");
    const struct {
        GenderedClip narration;
        // Without narration the journey takes 5.5 s. With it, arrival is the later of 5 s and one
        // second plus the clip's length: a clip of 3 s would give 5, one of 6 s would give 7.
        double arrival;
    } cases[] = {{{}, 5.5}, {"beach/journey", std::max(5.0, 1.0 + line.length())}};
    for (const auto& run : cases) {
        // A negative value means not yet arrived. The callback writes to it by reference, so it is
        // declared before the visit that runs the callback.
        double arrived = -1;
        const auto scene = [&](Object& root) {
            addTravelGlobe(root, {.landmark = "prop/palm-tree",
                                  .narration = run.narration,
                                  .onArrived = [&] { arrived = Time::now(); }});
        };
        auto visit = bareVisit(scene);
        const double start = Time::now();
        EXPECT_TRUE(visit.sees("globe/marker", 3.5f));
        // Waiting for the marker takes an unknown part of the journey, so the rest is worked out
        // from the start time. It stops 0.05 s before arrival, and the next wait ends about 0.05 s
        // after it.
        visit.wait(static_cast<float>(start + run.arrival - 0.05 - Time::now()));
        EXPECT_LT(arrived, 0);
        EXPECT_TRUE(visit.sees("globe"));
        visit.wait(0.1f);
        EXPECT_NEAR(arrived - start, run.arrival, 0.05);
        EXPECT_FALSE(visit.sees("globe"));
    }
}

TEST(TravelGlobe, SpaceReachesEveryEdgeOfTheScreenAlsoInPerspective) {
    // The camera clears to this colour, so a pixel that still has it was covered by nothing.
    const Color bare = Color::rgb(0x00FF00);
    for (const float fieldOfView : {0.f, 45.f}) {
        auto visit = bareVisit([&](Object& root) {
            camera().background = bare;
            camera().fieldOfView = fieldOfView;
            camera().object().z = -20;
            addTravelGlobe(root, {.landmark = "prop/palm-tree"});
        });
        visit.wait(1);
        const Bitmap screen = Screen::capture();
        // The corners lie furthest from the centre, so they are where a backdrop that is too small
        // would show first.
        for (const glm::ivec2 corner :
             {glm::ivec2(0, 0), glm::ivec2(screen.width - 1, 0), glm::ivec2(0, screen.height - 1),
              glm::ivec2(screen.width - 1, screen.height - 1)}) {
            EXPECT_NE(screen.at(corner.x, corner.y), bare)
                << fieldOfView << " at " << corner.x << ", " << corner.y;
        }
    }
}

}  // namespace
}  // namespace Nimbrook
