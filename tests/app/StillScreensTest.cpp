// A game left alone, as while a child thinks, draws again only the little that moves: its cast's
// breath, a hand that shows what to do and rests.
#include "core/Scenes.h"
#include "platform/render/Damage.h"
#include "support/OpenedScenes.h"
#include "support/Visit.h"

namespace Nimbrook {
namespace {

struct Still {
    std::string scene;
    // Of the screen's pixels drawn again in a frame, on average, at most; and of the frames, the
    // share at least that draw nothing at all.
    float drawn, idle;
    // From the opening, when the frames are counted.
    float after = 10;
};

const Still screens[] = {
    // Once these redrew at each frame: a road that ran on under a lesson waiting for the child,
    // four sheets swaying together, a falling flurry and a spotlight, a hand pressing endlessly
    // in a game and in the dressing room, and there out of step with the avatar's breath.
    {Scenes::AVATAR_SCREEN, 0.1f, 0.6f},
    {Scenes::RUNNING_GAME, 0.1f, 0},
    {Scenes::COLOR_MATCHING, 0.15f, 0.5f},
    {Scenes::MEMORY_GAME_EMOTIONS, 0.095f, 0.5f},
    {Scenes::FIND_THE_OBJECTS_GAME_AIRPORT, 0.25f, 0.3f},
    // A camera that followed an avatar bouncing by itself; butterflies beating their wings at
    // each frame; a whole room darkened smoothly for a spotlight, things breathing by fractions
    // of a pixel.
    {Scenes::TRAMPOLINE_GAME_GARBAGE, 0.1f, 0},
    {Scenes::TRAMPOLINE_GAME_BATH, 0.15f, 0.2f},
    {Scenes::COLOR_MATCHING_BUTTERFLY, 0.1f, 0.3f},
    {Scenes::FIND_THE_OBJECTS_GAME_FORREST, 0.1f, 0.5f},
    {Scenes::FIND_THE_OBJECTS_GAME_GARBAGE, 0.15f, 0.5f},
    // The fruit or ball waiting to be flicked swung at each frame, and the lesson's guide pulsed
    // so, as did the hand on what to find in a room.
    {Scenes::SORTING_GAME_COLORS, 0.1f, 0.3f},
    {Scenes::SORTING_GAME_EMOTIONS, 0.1f, 0.3f},
    // The nursery's chains swung down at every frame; the kitchens' hands showed a move or a
    // press again and again without a rest.
    {Scenes::BABY_CARE_GAME, 0.15f, 0.45f},
    {Scenes::MAKING_NABLUS_SOAP, 0.1f, 0.3f},
    {Scenes::MAKING_FROZEN_YUGHORT_GAME, 0.1f, 0.25f},
    // Waiting hands nodded, the parents breathed and a guiding hand slid on at each frame; an
    // avatar hopped again as soon as it landed.
    {Scenes::ROCK_SCISSOR_PAPER_GAME, 0.15f, 0.5f},
    {Scenes::PARENTS_SCREEN, 0.1f, 0.5f},
    {Scenes::MATCHING_GAME_JOBS, 0.1f, 0.25f},
    // A whole figure breathed for its chest, a whole drum swayed among its notes, and a teaching
    // hand pressed between the breaths of the avatar it pointed at.
    {Scenes::OUTFIT_JOBS, 0.06f, 0.6f},
    {Scenes::SONGS_SCREEN, 0.09f, 0.6f},
    // A shop widening from the child to its first section drew it all again at each frame, the
    // walls with what stands before them, and turned the whole window white to let the child go.
    {Scenes::SUPERMARKET_GAME, 0.2f, 0.45f, 16},
    {Scenes::LIBRARY_GAME, 0.2f, 0.45f, 14},
};

void PrintTo(const Still& still, std::ostream* out) {
    *out << still.scene;
}

class StillScreens : public testing::TestWithParam<Still> {};

// Counted on the visit's own clock, where each picture that the workers make arrives at the next
// frame, as on a device, however busy the machine is. A screen to a test, so that a busy machine
// stretches each one alone.
TEST_P(StillScreens, RedrawLittleAndManyFramesNothing) {
    const auto& [scene, mostDrawn, leastIdle, after] = GetParam();
    constexpr int frames = 180;
    Visit visit({.size = {480, 270}, .child = Child::girl, .draws = true});
    visit.open(scene);
    // Past the opening: the travel globe, the lesson's first showing.
    visit.wait(after);
    float drawn = 0;
    int counted = 0, idle = 0;
    (void)visit.waitUntil(
        [&] {
            const DrawnFrame frame = lastDrawnFrame();
            drawn += frame.share;
            idle += frame.boxes == 0;
            return ++counted == frames;
        },
        4);
    ASSERT_EQ(counted, frames);
    EXPECT_LT(drawn / frames, mostDrawn);
    EXPECT_GE(static_cast<float>(idle) / frames, leastIdle) << "frames that drew nothing";
}

INSTANTIATE_TEST_SUITE_P(App, StillScreens, testing::ValuesIn(screens),
                         [](const auto& info) { return sceneTestName(info.param.scene); });

}  // namespace
}  // namespace Nimbrook
