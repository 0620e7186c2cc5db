// A forest glade, reached by plane. Its animals and finds hide on the branches, the stump, the
// log and the rock and in the grass; the child holds the magnifier over each one until it is
// found, since a tap does nothing here.
#include "games/learning/LearningScenes.h"
#include "games/learning/findobject/FindObjectRoom.h"

namespace Nimbrook {

namespace {

using namespace FindObject;
using Category = CustomTypes::ObjectCategory;

constexpr int wallOrder = -10;
// The glade is wide: a little over twelve units either side on every screen.
constexpr float cameraSize = 6.9f;
constexpr float findSize = 2.1f;
// Where on the map the plane lands: among the pine woods of the north.
constexpr Vec2 forestOnTheMap{138, -158};

Thing find(std::string name, Category category, TapMotion motion) {
    return {.name = std::move(name), .category = category, .motion = motion, .size = findSize};
}

RoomDescription glade() {
    return {
        .screen = ScreenNames::FTOForest,
        .sheet = "forest",
        .cameraSize = cameraSize,
        .pieces = {{"glade", {0, 0}, wallOrder}},
        .things = {find("owl", Category::table, TapMotion::wobble),
                   find("bird", Category::table, TapMotion::hop),
                   find("nest-with-eggs", Category::table, TapMotion::wobble),
                   find("butterfly", Category::table, TapMotion::swell),
                   find("snail", Category::Bed, TapMotion::wobble),
                   find("chipmunk", Category::Bed, TapMotion::hop),
                   find("lady-beetle", Category::Bed, TapMotion::spin),
                   find("hedgehog", Category::ground, TapMotion::hop),
                   find("mushroom", Category::ground, TapMotion::swell),
                   find("fallen-leaf", Category::ground, TapMotion::spin),
                   find("fox", Category::ground, TapMotion::hop),
                   find("rabbit", Category::ground, TapMotion::hop)},
        .tableSlots = {{-8.6f, 2.6f}, {-1.1f, 2.65f}, {5.6f, 2.6f}, {10.6f, 2.2f}},
        .bedSlots = {{-5.6f, -0.45f}, {3.3f, -0.2f}, {9.3f, -0.95f}},
        .groundSlots = {{-10.4f, -2.4f}, {-7, -2.5f}, {-3.2f, -2.3f}, {0.9f, -2.5f}, {6.3f, -2.4f}},
        .lens = Lens{.at = {-1.5f, 0.6f}, .fromFinger = {-1.1f, 1.3f}},
        .bagless = true,
        .sparkle = Color::rgb(0x59C260),
        .journey = TravelGlobe{.destination = forestOnTheMap,
                               .landmark = "prop/deciduous-tree",
                               .narration = "forest/journey"},
        .fitsCameraToAspect = true};
}

}  // namespace

void buildFTOForestScene(Object& scene) {
    buildRoom(scene, glade());
}

}  // namespace Nimbrook
