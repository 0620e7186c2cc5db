/*
 * Each helper builds a small object tree under the given parent and returns the part that the
 * scene steers. Both ready-made hands start from addHand(), which hangs the picture on a child,
 * and then add their own controller.
 */
#include "core/tutorial/TutorialProps.h"

#include "core/Look.h"
#include "core/tutorial/MaskRendererController.h"
#include "platform/render/Renderer.h"

namespace Nimbrook {

Object& addHand(Object& parent, std::string name) {
    auto& hand = parent.child(std::move(name)).ordered(handOrder);
    auto& picture = hand.child("picture").sprite("ui/hand");
    hand.add<Hint>();
    hand.add<HandInView>(picture);
    return hand;
}

HandTutorialController& addTappingHand(Object& parent, std::string name) {
    return addHand(parent, std::move(name)).inactive().add<HandTutorialController>();
}

HandTutorialManager& addSwipingHand(Object& parent, float reach, std::string name) {
    return addHand(parent, std::move(name)).add<HandTutorialManager>(reach);
}

Spotlight addSpotlight(Object& parent, float radius, int order) {
    constexpr float widerThanAnyView = 100;
    constexpr Color dusk = Palette::ink.withAlpha(0.65f);

    // `sized` takes full width and height, so a radius of 1.5 gives a light of 3 by 3.
    auto& light = parent.child("spotlight").sized(2 * radius, 2 * radius);
    auto& mask = light.add<Mask>(Mask::Shape::circle);
    light.add<MaskRendererController>();
    auto& dimmer = parent.child("dimmer").sized(widerThanAnyView, widerThanAnyView).fill(dusk);
    // The dusk is drawn only outside the mask, so the light is a hole in it.
    dimmer.ordered(order).maskedBy(mask, Show::outside);
    return {.dimmer = dimmer, .light = light};
}

}  // namespace Nimbrook
