#include "core/Look.h"
#include "games/engines/GlobeController.h"
#include "platform/Runtime.h"
#include "platform/animation/Animator.h"
#include "platform/render/Backdrop.h"
#include "platform/scene/ShapeLayout.h"

namespace Nimbrook {

namespace {

// Above the scene's world and its canvas, below the star bar and the header.
constexpr int faderOrder = 1100;
constexpr int globeOrder = 1101;
constexpr int surfaceOrder = 1102;
constexpr int shadingOrder = 1103;
constexpr int markerOrder = 1104;
constexpr int landmarkOrder = 1105;
constexpr int planeOrder = 1106;

// Laid out for a camera of size 5, and scaled to the scene's.
constexpr float designSize = 5;
constexpr Vec2 globeCentre{0, -0.4f};
constexpr float globeDiameter = 7.04f;
constexpr float surfaceScale = 2;
// How far the surface turns before it stops.
constexpr float surfaceTurn = 5.5f;
constexpr Vec2 planeStart{-12, -1.2f};
constexpr Vec2 planeEnd{1.4f, 1.6f};
constexpr float planeScale = 0.9f;
constexpr float markerScale = 0.75f;
constexpr Vec2 markerWindow{0, 1.52f};
constexpr float landmarkScale = 1.15f;
constexpr float bobHeight = 0.25f;
constexpr float bobSeconds = 0.8f;

}  // namespace

GlobeController& addTravelGlobe(Object& parent, TravelGlobe globe) {
    // Over what the camera shows, also after a change of the screen's shape.
    auto& travel = parent.child("travel");
    layOutByShape(travel, [&travel] {
        travel.scale = Vec2(camera().size / designSize);
        travel.localPosition = camera().object().localPosition;
    });
    // Space reaches every edge, as under a camera in perspective, which sees more at its depth.
    auto& fader = travel.child("space")
                      .scaled(1.3f)
                      .add<Backdrop>(Picture("globe/space"))
                      .object()
                      .ordered(faderOrder);

    auto& root = travel.child("globe").at(globeCentre).sprite("globe/ocean", globeOrder);
    auto& window = root.child("window").sized(globeDiameter, globeDiameter);
    auto& mask = window.add<Mask>(Mask::Shape::circle);
    const Vec2 stop = Vec2(-globe.destination.x, globe.destination.y) * (surfaceScale / 100);
    auto& surface = root.child("surface")
                        .at(stop + Vec2(surfaceTurn, 0))
                        .scaled(surfaceScale)
                        .sprite("globe/map", surfaceOrder)
                        .maskedBy(mask);
    auto& shading = root.child("shading").sprite("globe/roundness", shadingOrder);

    auto& marker = root.child("marker").scaled(markerScale).sprite("globe/marker", markerOrder);
    marker.child("landmark")
        .at(markerWindow)
        .scaled(landmarkScale)
        .sprite(globe.landmark, landmarkOrder);
    Clip bob;
    bob.track(marker, Clip::y, {{0, 0}, {bobSeconds / 2, bobHeight}, {bobSeconds, 0}}).looping();
    marker.add<Animator>(bob);

    auto& plane =
        travel.child("plane").at(planeStart).scaled(planeScale).sprite("globe/plane", planeOrder);

    return root.add<GlobeController>({.plane = plane,
                                      .countryIndicator = marker,
                                      .scrollingTexture = surface,
                                      .fader = fader,
                                      .shading = shading,
                                      .mask = mask,
                                      .finalStopPoint = stop,
                                      .finalPlanePoint = planeEnd,
                                      .airplaneSfx = "fx/plane",
                                      .preGameNarration = std::move(globe.narration),
                                      .CallBack = std::move(globe.onArrived)});
}

}  // namespace Nimbrook
