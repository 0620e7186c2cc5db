/*
 * Builds the stove as a small tree under the parent: the oven, a squashed holder with the flames
 * inside it, and a holder with the knob. One animator on the oven switches the flames between two
 * clips by the value of "FireOven".
 */
#include "games/cooking/kit/CookingStove.h"

#include "platform/animation/Animator.h"
#include "platform/render/Renderer.h"

namespace Nimbrook {

namespace {

constexpr Vec2 flamesAt{0, 0.12f};
constexpr Vec2 flamesScale{1.2f, 0.55f};

// The first and last keys are both 0.85, so the loop closes without a jump. Inside the squashed
// holder, 1.1 comes out as 1.1 * 0.55 = 0.605. Opacity is keyed because the off clip takes it to
// 0.
Clip flicker(Handle<Object> flames) {
    Clip clip;
    clip.track(flames, Clip::scaleY,
               {{0, 0.85f}, {0.25f, 1.1f}, {0.5f, 0.9f}, {0.8f, 1.05f}, {1, 0.85f}})
        .track(flames, Clip::opacity, {{0, 1}})
        .looping();
    return clip;
}

Clip flamesOut(Handle<Object> flames) {
    Clip clip;
    clip.track(flames, Clip::opacity, {{0, 0}}).track(flames, Clip::scaleY, {{0, 0.2f}});
    return clip;
}

}  // namespace

Stove addStove(Object& parent, const StoveLook& look, std::string name) {
    auto& oven = parent.child(std::move(name)).at(look.at).sprite("cookware/oven", look.order);
    auto& flames = oven.child("fire")
                       .at(flamesAt)
                       .scaled(flamesScale.x, flamesScale.y)
                       .child("flames")
                       .sprite("cookware/flames", look.flamesOrder);
    auto& fire = oven.add<Animator>()
                     .state("off", flamesOut(flames))
                     .state("on", flicker(flames))
                     .when("FireOven", "on", 1)
                     .when("FireOven", "off", 0);
    auto& holder = oven.child("ovenKey").at(look.knobAt);
    auto& knob =
        holder.child("knob").scaled(look.knobScale).sprite("cookware/knob", look.flamesOrder);
    // These are references, good only while the objects exist.
    return {oven, fire, holder, knob};
}

}  // namespace Nimbrook
