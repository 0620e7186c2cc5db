// The games wheel's screen: a card for every game, and the strip of their pictures below.
#pragma once

#include "platform/scene/Object.h"

namespace Nimbrook {

struct Game;

void buildGamesScene(Object& scene);

// A game's card on a wheel, which a tap anywhere in the middle of the screen presses.
void describeGameButton(Object& button, const Game& game);

}  // namespace Nimbrook
