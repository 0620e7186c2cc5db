// Ready-made hands and spotlights for scenes that teach their game.
#pragma once

#include "core/tutorial/HandTutorialController.h"
#include "core/tutorial/HandTutorialManager.h"
#include "core/tutorial/Hint.h"

namespace Nimbrook {

// Above a game's own objects.
inline constexpr int spotlightOrder = 800;
inline constexpr int handOrder = 900;
// A hand or an arrow that shows a move again and again stands still this long between showings:
// it comes back while the child thinks, and the screen is not drawn again all the while.
inline constexpr float showingRest = 1.2f;

// A bare hand for a game to move itself, in the world or on a canvas. Its origin is its fingertip,
// and at scale 1 it has the right size.
Object& addHand(Object& parent, std::string name = "hand");
// One that flies and taps; switched off until the game shows it.
HandTutorialController& addTappingHand(Object& parent, std::string name = "hand");
// One that swipes between world x = -reach and +reach; unseen until it is shown.
HandTutorialManager& addSwipingHand(Object& parent, float reach, std::string name = "hand");

struct Spotlight {
    // Darkens the whole world but for the light. It lets presses through.
    Handle<Object> dimmer;
    // Move it onto what the child should look at. Switched off, it leaves everything dark.
    Handle<Object> light;
};

// The radius is in world units.
Spotlight addSpotlight(Object& parent, float radius, int order = spotlightOrder);

}  // namespace Nimbrook
