// The bedroom on the morning of a trip: what the child needs for the journey lies about on the
// bed, the desk, its shelf and the floor, and goes into the suitcase once all is found.
#include "games/learning/LearningScenes.h"
#include "games/learning/findobject/FindObjectRoom.h"

namespace Nimbrook {

namespace {

using namespace FindObject;
using Category = CustomTypes::ObjectCategory;

constexpr int wallOrder = -10;

RoomDescription bedroom() {
    return {
        .screen = ScreenNames::FTOTraveling,
        .sheet = "travel",
        .pieces = {{"bedroom", {0, 0}, wallOrder}},
        // Each at its own size, standing on the desk, the shelf, the quilt or the floor.
        .things = {{"camera", Category::table, TapMotion::hop, 1.15f},
                   {"alarm-clock", Category::table, TapMotion::wobble, 1},
                   {"headphone", Category::table, TapMotion::swell, 1.1f},
                   {"compass", Category::table, TapMotion::spin, 0.95f},
                   {"toothbrush", Category::table, TapMotion::wobble, 1.05f},
                   {"teddy-bear", Category::Bed, TapMotion::hop, 1.3f},
                   {"socks", Category::Bed, TapMotion::swell, 0.95f},
                   {"world-map", Category::Bed, TapMotion::wobble, 1.15f},
                   {"running-shoe", Category::ground, TapMotion::hop, 1.1f},
                   {"closed-umbrella", Category::ground, TapMotion::spin, 1.45f},
                   {"billed-cap", Category::ground, TapMotion::hop, 1.05f},
                   {"sunglasses", Category::ground, TapMotion::swell, 1}},
        // The cat lives here: it breathes, looks about and purrs at every find.
        .decoys =
            {{"potted-plant", {1.45f, 0.94f}, 1},
             {.name = "cat", .at = {-0.9f, -1.55f}, .size = 1.5f, .picture = "cat", .lives = true}},
        .tableSlots = {{2.95f, 0.5f}, {4.25f, 0.44f}, {5.55f, 0.48f}, {3.4f, 2.3f}, {5.1f, 2.34f}},
        .bedSlots = {{-4.7f, 0.5f}, {-3.45f, 0.35f}, {-2.3f, 0.43f}},
        .groundSlots = {{-5.4f, -1.99f}, {-3, -1.86f}, {0.9f, -2}, {3.5f, -2.03f}},
        .bag = "suitcase",
        .sparkle = Color::rgb(0xFFC502)};
}

}  // namespace

void buildFTOTravelingScene(Object& scene) {
    buildRoom(scene, bedroom());
}

}  // namespace Nimbrook
