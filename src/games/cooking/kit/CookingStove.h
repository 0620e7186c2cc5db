// A small stove for a kitchen's counter: its flames burn while its animator's "FireOven" is set,
// and its knob sits on its front. What a press on the knob does is the game's.
//
//     auto stove = addStove(kitchen, {.at = {1.5f, -2.5f}, .flamesOrder = 8});
//     stove.knob.add<Collider>({.size = {1.6f, 1.6f}});
//     stove.fire.setBool("FireOven", true);
#pragma once

#include "platform/scene/Object.h"

namespace Nimbrook {

class Animator;

struct StoveLook {
    Vec2 at;
    int order = 1;
    // Above what stands on the stove, so that they lick round its bottom.
    int flamesOrder = 2;
    // The knob's holder on the stove's front, and the knob's size.
    Vec2 knobAt{0, -0.9f};
    float knobScale = 1.15f;
};

struct Stove {
    Object& oven;
    Animator& fire;
    // Holds the knob, and may carry an animation of its own.
    Object& knobHolder;
    Object& knob;
};

Stove addStove(Object& parent, const StoveLook& look, std::string name = "oven");

}  // namespace Nimbrook
