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
constexpr float beltY = 0.55f;
constexpr float curtainX = 6.2f;

Thing onBelt(std::string name, float x, TapMotion motion) {
    return {.name = std::move(name),
            .category = Category::inplace,
            .motion = motion,
            .at = {x, beltY},
            .onBelt = true};
}

RoomDescription hall() {
    return {.screen = ScreenNames::FTOAirport,
            .sheet = "airport",
            .pieces = {{"hall", {0, 0}, wallOrder},
                       {"curtain-left", {-curtainX, 0}, curtainOrder},
                       {"curtain-right", {curtainX, 0}, curtainOrder}},
            .things = {onBelt("luggage", -4.8f, TapMotion::hop),
                       onBelt("backpack", -2.4f, TapMotion::wobble),
                       onBelt("handbag", 0, TapMotion::swell),
                       onBelt("wrapped-gift", 2.4f, TapMotion::hop),
                       onBelt("guitar", 4.8f, TapMotion::wobble),
                       {"ticket", Category::table, TapMotion::spin},
                       {"womans-hat", Category::table, TapMotion::hop},
                       {"mobile-phone", Category::table, TapMotion::wobble},
                       {"kite", Category::ground, TapMotion::wobble},
                       {"skateboard", Category::ground, TapMotion::hop},
                       {"soccer-ball", Category::ground, TapMotion::spin},
                       {"scarf", Category::ground, TapMotion::swell}},
            .decoys = {{"hot-beverage", {-0.2f, 2.2f}}, {"potted-plant", {5.6f, -2}, 1.5f}},
            .tableSlots = {{-4.2f, 2.25f}, {-2.2f, 2.25f}, {1.8f, 2.25f}},
            .groundSlots = {{-5.3f, -2.15f}, {-2.5f, -2.2f}, {0.4f, -2.2f}, {3.2f, -2.15f}},
            .belt = Belt{.y = beltY},
            .bag = "rucksack",
            .sparkle = Color::rgb(0x4AC6F2)};
}

}  // namespace

void buildFTOAirportScene(Object& scene) {
    buildRoom(scene, hall());
}

}  // namespace Nimbrook
