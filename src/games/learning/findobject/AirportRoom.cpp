// The baggage hall of the airport: the travellers' things wait on the seats and the floor, and
// ride the luggage belt, which comes out of one curtain and goes back into the other. It all
// goes into the rucksack at the end.
#include "games/learning/LearningScenes.h"
#include "games/learning/findobject/FindObjectRoom.h"

namespace Nimbrook {

namespace {

using namespace FindObject;
using Category = CustomTypes::ObjectCategory;

constexpr int wallOrder = -10;
// Over the things, which turn behind them.
constexpr int curtainOrder = 3;
// The top of the belt, where the luggage stands, and the floor in front of it.
constexpr float beltTop = -0.12f;
constexpr float floorLine = -2.5f;
// From a thing's middle down to where it stands, for each unit of its size.
constexpr float footing = 0.42f;
constexpr float curtainX = 6.2f;

Thing onBelt(std::string name, float x, float size, TapMotion motion) {
    return {.name = std::move(name),
            .category = Category::inplace,
            .motion = motion,
            .size = size,
            .at = {x, beltTop + footing * size},
            .onBelt = true};
}

Vec2 onFloor(float x, float size) {
    return {x, floorLine + footing * size};
}

RoomDescription hall() {
    return {.screen = ScreenNames::FTOAirport,
            .sheet = "airport",
            .pieces = {{"hall", {0, 0}, wallOrder},
                       {"curtain-left", {-curtainX, 0}, curtainOrder},
                       {"curtain-right", {curtainX, 0}, curtainOrder},
                       {"trolley", {6.1f, -3.05f}, curtainOrder}},
            .things = {onBelt("luggage", -4.8f, 1.5f, TapMotion::hop),
                       onBelt("backpack", -2.4f, 1.3f, TapMotion::wobble),
                       onBelt("handbag", 0, 1.1f, TapMotion::swell),
                       onBelt("wrapped-gift", 2.4f, 1.15f, TapMotion::hop),
                       onBelt("guitar", 4.8f, 1.5f, TapMotion::wobble),
                       {"ticket", Category::table, TapMotion::spin, 1},
                       {"womans-hat", Category::table, TapMotion::hop, 1.2f},
                       {"mobile-phone", Category::table, TapMotion::wobble, 0.95f},
                       {"kite", Category::ground, TapMotion::wobble, 1.4f},
                       {"skateboard", Category::ground, TapMotion::hop, 1.35f},
                       {"soccer-ball", Category::ground, TapMotion::spin, 1.05f},
                       {"scarf", Category::ground, TapMotion::swell, 1.15f}},
            .decoys = {{"hot-beverage", {-0.2f, 2.1f}, 0.95f},
                       {"potted-plant", onFloor(-5.7f, 1.3f), 1.3f}},
            // A traveller waits for her suitcase, and cheers each find.
            .dwellers = {{.picture = "cast/mirel",
                          .at = {5, -3.05f},
                          .size = 0.5f,
                          .order = 4,
                          .happy = "cheer",
                          .idle = "wave"}},
            .tableSlots = {{-4.2f, 2.12f}, {-2.2f, 2.2f}, {1.8f, 2.1f}},
            .groundSlots = {onFloor(-3.9f, 1.4f), onFloor(-1.5f, 1.35f), onFloor(0.9f, 1.05f),
                            onFloor(3, 1.15f)},
            .belt = Belt{.y = beltTop + footing * 1.3f},
            .bag = "rucksack",
            .sparkle = Color::rgb(0x4AC6F2)};
}

}  // namespace

void buildFTOAirportScene(Object& scene) {
    buildRoom(scene, hall());
}

}  // namespace Nimbrook
