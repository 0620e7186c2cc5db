// A forest glade, reached by plane. Its animals and finds hide on the branches, the stump, the
// log and the rock and in the grass; the child holds the magnifier over each one until it is
// found, since a tap does nothing here.
#include "core/helpers/AspectRatioManager.h"
#include "games/learning/LearningScenes.h"
#include "games/learning/findobject/FindObjectRoom.h"

namespace Nimbrook {

namespace {

using namespace FindObject;
using Category = CustomTypes::ObjectCategory;

constexpr int wallOrder = -10;
// The height that the finds, the strip and the header need, and twelve units either side, are in
// view on every screen; three shapes take sizes of their own. Wider screens see the woods beyond.
const Rect gladeInView = Rect::around({0, 0}, {24.5f, 13.8f});
const std::vector<std::pair<float, float>> sizesByAspect = {
    {AspectRatioManager::NarrowWidthResolution, 9.32f},
    {AspectRatioManager::WideWidthResolution, 5.8f},
    {AspectRatioManager::OddWidthResolution, 7.3f}};
// From a thing's middle down to where it stands, for each unit of its size.
constexpr float footing = 0.42f;
// Where on the map the plane lands: among the pine woods of the north.
constexpr Vec2 forestOnTheMap{138, -158};

// Animals breathe as they wait; the nest, the mushroom and the leaf sway.
Thing animal(std::string name, Category category, TapMotion motion, float size) {
    return {.name = std::move(name),
            .category = category,
            .motion = motion,
            .size = size,
            .breathes = true};
}

Thing find(std::string name, Category category, TapMotion motion, float size) {
    return {.name = std::move(name), .category = category, .motion = motion, .size = size};
}

// A thing of that size standing on a branch, the stump, the log, the rock or the grass.
Vec2 on(float x, float ground, float size) {
    return {x, ground + footing * size};
}

RoomDescription glade() {
    return {.screen = ScreenNames::FTOForest,
            .sheet = "forest",
            .view = gladeInView,
            .cameraSizeByAspect = sizesByAspect,
            .backdrop = "beyond",
            .pieces = {{"glade", {0, 0}, wallOrder}},
            .things = {animal("owl", Category::table, TapMotion::wobble, 2.3f),
                       animal("bird", Category::table, TapMotion::hop, 1.95f),
                       find("nest-with-eggs", Category::table, TapMotion::wobble, 2.1f),
                       animal("butterfly", Category::table, TapMotion::swell, 1.95f),
                       animal("snail", Category::Bed, TapMotion::wobble, 2),
                       animal("chipmunk", Category::Bed, TapMotion::hop, 2.1f),
                       animal("lady-beetle", Category::Bed, TapMotion::spin, 1.95f),
                       animal("hedgehog", Category::ground, TapMotion::hop, 2.2f),
                       find("mushroom", Category::ground, TapMotion::swell, 2),
                       find("fallen-leaf", Category::ground, TapMotion::spin, 1.95f),
                       {.name = "fox",
                        .category = Category::ground,
                        .motion = TapMotion::hop,
                        .size = 2.6f,
                        .picture = "fox",
                        .breathes = true},
                       animal("rabbit", Category::ground, TapMotion::hop, 2.3f)},
            // The turtle lives in the stream: it looks about, and cheers each find.
            .dwellers = {{.picture = "cast/tarlo",
                          .at = {8.4f, -4.5f},
                          .size = 0.52f,
                          .order = 1,
                          .happy = "cheer",
                          .idle = "wave"}},
            .tableSlots = {on(-8.6f, 1.72f, 2.3f), on(-1.1f, 1.77f, 1.95f), on(5.6f, 1.72f, 2.1f),
                           on(10.6f, 1.32f, 1.95f)},
            .bedSlots = {on(-5.6f, -1.33f, 2), on(3.3f, -1.08f, 2.1f), on(9.3f, -1.83f, 1.95f)},
            .groundSlots = {on(-10.4f, -3.28f, 2.2f), on(-7, -3.38f, 2), on(-3.2f, -3.18f, 1.95f),
                            on(0.9f, -3.38f, 2.6f), on(6.3f, -3.28f, 2.3f)},
            .lens = Lens{.at = {-1.5f, 0.6f}, .fromFinger = {-1.1f, 1.3f}},
            .bagless = true,
            .sparkle = Color::rgb(0x59C260),
            .journey = TravelGlobe{.destination = forestOnTheMap,
                                   .landmark = "prop/deciduous-tree",
                                   .narration = "forest/journey"}};
}

}  // namespace

void buildFTOForestScene(Object& scene) {
    buildRoom(scene, glade());
}

}  // namespace Nimbrook
