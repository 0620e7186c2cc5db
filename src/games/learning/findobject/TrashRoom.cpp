// The garden on clearing-up day: what goes to be recycled lies on the potting bench, the shed's
// shelf and the lawn, and some of it hides in the cupboards, which open at a touch. It all goes
// into the recycling sack at the end.
#include "games/learning/LearningScenes.h"
#include "games/learning/findobject/FindObjectRoom.h"

namespace Nimbrook {

namespace {

using namespace FindObject;
using Category = CustomTypes::ObjectCategory;

constexpr int wallOrder = -10;
// The tops of the bench and of the shelf, and the stepping stones on the lawn.
constexpr float counterTop = 0.22f, shelfTop = 1.92f, rugLine = -2.5f;
// From a thing's middle down to where it stands, for each unit of its size.
constexpr float footing = 0.42f;

Vec2 on(float x, float top, float size) {
    return {x, top + footing * size};
}

RoomDescription garden() {
    return {
        .screen = ScreenNames::FTOGarbage,
        .sheet = "garden-shed",
        .pieces = {{"garden", {0, 0}, wallOrder}},
        // Each at its own size: the egg is small beside the potted plant, the bags are big.
        .things = {{"newspaper", Category::table, TapMotion::wobble, 1.2f},
                   {"canned-food", Category::table, TapMotion::hop, 1},
                   {"cup-with-straw", Category::table, TapMotion::swell, 1.05f},
                   {"egg", Category::table, TapMotion::spin, 0.9f},
                   {"lotion-bottle", Category::Bed, TapMotion::hop, 1.05f},
                   {"roll-of-paper", Category::Bed, TapMotion::spin, 1.1f},
                   {"package", Category::ground, TapMotion::hop, 1.35f},
                   {"shopping-bags", Category::ground, TapMotion::wobble, 1.45f},
                   {"banana", Category::ground, TapMotion::swell, 1.05f},
                   {"battery", Category::insideCloset, TapMotion::spin, 0.95f},
                   {"light-bulb", Category::insideCloset, TapMotion::wobble, 1},
                   {"jar", Category::insideCloset, TapMotion::hop, 1.1f}},
        .decoys = {{"potted-plant", on(5.45f, counterTop, 1.5f), 1.5f},
                   {"broom", on(3.4f, rugLine, 1.6f), 1.6f}},
        // Vesko helps with the tidying, and cheers each find.
        .dwellers = {{.picture = "cast/vesko",
                      .at = {5.3f, -2.75f},
                      .size = 0.5f,
                      .order = 4,
                      .happy = "cheer",
                      .idle = "wave"}},
        // The low cupboard at the left holds two things, the one on the wall one, and the
        // low one at the right nothing at all.
        .closets = {{"low-cupboard",
                     {-3.4f, -0.78f},
                     "cupboard-closed",
                     "cupboard-open",
                     {{-0.6f, 0}, {0.6f, 0}}},
                    {"wall-cupboard",
                     {4.6f, 2.3f},
                     "wall-cupboard-closed",
                     "wall-cupboard-open",
                     {{0, 0.05f}}},
                    {"corner-cupboard", {2.2f, -0.78f}, "cupboard-closed", "cupboard-open", {}}},
        .tableSlots = {on(-5.3f, counterTop, 1.2f), on(-3.3f, counterTop, 1),
                       on(-1, counterTop, 1.05f), on(1.4f, counterTop, 0.9f)},
        .bedSlots = {on(-5, shelfTop, 1.05f), on(-2.6f, shelfTop, 1.1f)},
        .groundSlots = {on(-5.2f, rugLine, 1.35f), on(-1.9f, rugLine, 1.45f),
                        on(1.2f, rugLine, 1.05f)},
        .bag = "sack",
        .sparkle = Color::rgb(0x59C260)};
}

}  // namespace

void buildFTOTrashScene(Object& scene) {
    buildRoom(scene, garden());
}

}  // namespace Nimbrook
