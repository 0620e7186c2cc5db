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
    return {.screen = ScreenNames::FTOTraveling,
            .sheet = "travel",
            .pieces = {{"bedroom", {0, 0}, wallOrder}},
            .things = {{"camera", Category::table, TapMotion::hop},
                       {"alarm-clock", Category::table, TapMotion::wobble},
                       {"headphone", Category::table, TapMotion::swell},
                       {"compass", Category::table, TapMotion::spin},
                       {"toothbrush", Category::table, TapMotion::wobble},
                       {"teddy-bear", Category::Bed, TapMotion::hop},
                       {"socks", Category::Bed, TapMotion::swell},
                       {"world-map", Category::Bed, TapMotion::wobble},
                       {"running-shoe", Category::ground, TapMotion::hop},
                       {"closed-umbrella", Category::ground, TapMotion::spin},
                       {"billed-cap", Category::ground, TapMotion::hop},
                       {"sunglasses", Category::ground, TapMotion::swell}},
            .decoys = {{"potted-plant", {1.45f, 1.08f}}, {"cat", {-1.2f, -1.5f}, 1.4f}},
            .tableSlots =
                {{2.95f, 0.62f}, {4.25f, 0.62f}, {5.55f, 0.62f}, {3.4f, 2.52f}, {5.1f, 2.52f}},
            .bedSlots = {{-5.3f, 0.35f}, {-3.85f, 0.35f}, {-2.4f, 0.35f}},
            .groundSlots = {{-5.6f, -1.95f}, {-3, -2.05f}, {0.5f, -2.05f}, {3.4f, -1.95f}},
            .bag = "suitcase",
            .sparkle = Color::rgb(0xFFC502)};
}

}  // namespace

void buildFTOTravelingScene(Object& scene) {
    buildRoom(scene, bedroom());
}

}  // namespace Nimbrook
