// The place in which every wheel stands: camera, sky, the turning globe and the two arrows.
#pragma once

#include <string>

#include "home/wheel/Wheel.h"

namespace Nimbrook {

enum class WheelSky { day, morning, sunset, night };

// The wheel's camera sees this many times as far as a game's.
inline constexpr float wheelArtScale = 4;

// The globe's landmarks stand between the wheel's places. The sky hangs on the camera, and the
// arrows lie on a canvas "arrows": the next one at the left, for the app reads from the right.
// A camera that sees in perspective must have its distance before this.
WheelParts buildWheelScenery(Object& scene, WheelSky sky, int places = WheelTuning().places,
                             float radius = WheelTuning().radius);

// Within this child of a button the screen is ten units high again and pictures have their usual
// size; the globe's top is at y = -1.5.
Object& addWheelArt(Object& button);

// A ribbon 6.8 units wide, for the inside of `addWheelArt`.
Object& addTitlePlate(Object& parent, const std::string& title);

// Makes a button a card above its title. The card is about 640 by 490, its pivot in the middle.
// Returns the art, to which more can be added.
Object& addWheelCard(Object& button, Picture card, const std::string& title);

}  // namespace Nimbrook
