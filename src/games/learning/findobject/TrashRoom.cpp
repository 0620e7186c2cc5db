// The kitchen on tidying day: what goes to be recycled lies on the counter, the shelf and the
// floor, and some of it hides in the cupboards, which open at a touch. It all goes into the
// recycling sack at the end.
#include "games/learning/LearningScenes.h"
#include "games/learning/findobject/FindObjectRoom.h"

namespace Nimbrook {

namespace {

using namespace FindObject;
using Category = CustomTypes::ObjectCategory;

constexpr int wallOrder = -10;
// Small enough for two to stand in one low cupboard.
constexpr float insideSize = 1.1f;

RoomDescription kitchen() {
    return {
        .screen = ScreenNames::FTOGarbage,
        .sheet = "kitchen",
        .pieces = {{"kitchen", {0, 0}, wallOrder}},
        .things = {{"newspaper", Category::table, TapMotion::wobble},
                   {"canned-food", Category::table, TapMotion::hop},
                   {"cup-with-straw", Category::table, TapMotion::swell},
                   {"egg", Category::table, TapMotion::spin},
                   {"lotion-bottle", Category::Bed, TapMotion::hop},
                   {"roll-of-paper", Category::Bed, TapMotion::spin},
                   {"package", Category::ground, TapMotion::hop},
                   {"shopping-bags", Category::ground, TapMotion::wobble},
                   {"banana", Category::ground, TapMotion::swell},
                   {"battery", Category::insideCloset, TapMotion::spin, insideSize},
                   {"light-bulb", Category::insideCloset, TapMotion::wobble, insideSize},
                   {"jar", Category::insideCloset, TapMotion::hop, insideSize}},
        .decoys = {{"teapot", {5.75f, 0.85f}}, {"broom", {5.2f, -2.05f}, 1.5f}},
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
        .tableSlots = {{-5.3f, 0.85f}, {-3.3f, 0.85f}, {-1, 0.85f}, {1.4f, 0.85f}},
        .bedSlots = {{-5, 2.5f}, {-2.6f, 2.5f}},
        .groundSlots = {{-5.2f, -2.15f}, {-1.9f, -2.2f}, {1.4f, -2.15f}},
        .bag = "sack",
        .sparkle = Color::rgb(0x59C260)};
}

}  // namespace

void buildFTOTrashScene(Object& scene) {
    buildRoom(scene, kitchen());
}

}  // namespace Nimbrook
