// The travel intro of several games: a plane crosses a globe whose surface scrolls past, a marker
// shows where it lands, the camera dives into the globe while all fades, a narration may say where
// we are, and then the scene's game starts through the call that the scene gave it. It plays each
// time its object is enabled, and switches the object off at its end.
#pragma once

#include <functional>

#include "core/sound/GenderedClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Renderer.h"

namespace Nimbrook {

class GlobeController : public Component {
public:
    struct Setup {
        Handle<Object> plane;
        // With a picture of its own and one below it.
        Handle<Object> countryIndicator;
        Handle<Object> scrollingTexture;
        Handle<Object> fader;
        // The light and shade over the globe's round, which fades with the globe; may be none.
        Handle<Object> shading;
        // What keeps the surface within the globe.
        Handle<Mask> mask;
        Vec2 finalStopPoint;
        Vec2 finalPlanePoint;
        AudioClip airplaneSfx;
        // Said while the plane flies, if there is one; the intro then lasts as long as it does.
        GenderedClip preGameNarration;
        // Starts the scene's game.
        std::function<void()> CallBack;
    };

    explicit GlobeController(Setup setup) : setup_(std::move(setup)) {}

    void OnCreated() override;
    void OnEnabled() override;

private:
    Routine playIntro();
    void fadeAll();

    Setup setup_;
    Handle<AudioSource> airplaneSfx_;
};

struct TravelGlobe {
    // Where the surface stops, in the map's own picture units: the place the marker stands on.
    Vec2 destination;
    // A picture of the place, shown in the marker.
    Picture landmark;
    GenderedClip narration;
    std::function<void()> onArrived;
};

// The intro's whole look, above the scene's world and below the header.
GlobeController& addTravelGlobe(Object& parent, TravelGlobe globe);

}  // namespace Nimbrook
