// The games wheel's screen: a card for every game, and the strip of their pictures below.
#pragma once

#include "platform/scene/Object.h"

namespace Nimbrook {

void buildGamesScene(Object& scene);

}  // namespace Nimbrook
