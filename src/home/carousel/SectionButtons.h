// The five buttons of the home screen, each a small scene that a child who cannot read tells apart
// at once: the wardrobe of characters, the family's house, the television, the stage and the fair.
#pragma once

#include <vector>

#include "home/wheel/Wheel.h"

namespace Nimbrook {

// In the wheel's order: avatars, parents, videos, songs, games.
std::vector<WheelButton> sectionButtons();

}  // namespace Nimbrook
