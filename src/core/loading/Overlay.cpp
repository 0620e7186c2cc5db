/*
 * Builds the overlay as a switched-off canvas with a touchable shield under a round mask that
 * holds sky and globe, then hands mask and globe to the controller.
 */
#include "core/loading/Overlay.h"

#include "core/Look.h"
#include "core/loading/GlobeRotator.h"
#include "core/loading/LoadingSceneController.h"
#include "platform/Runtime.h"

namespace Nimbrook {

Object& addOverlay(Object& parent) {
    auto& overlay = parent.canvas("loadingScreen", CanvasOrder::overlay).inactive();
    overlay.child("shield").stretched().touchable();

    auto& mask = overlay.child("mask");
    mask.add<Mask>(Mask::Shape::circle);
    mask.child("sky").sprite("overlay/sky");
    auto& globe = mask.child("globe").scaled(0);
    // Undoes the globe's full scale: 60 times 1/60 draws the picture at its own size.
    globe.child("world").scaled(1 / LoadingSceneController::fullGlobeScale).sprite("overlay/globe");
    globe.add<GlobeRotator>();

    overlay.add<LoadingSceneController>(mask, globe);
    return overlay;
}

}  // namespace Nimbrook
