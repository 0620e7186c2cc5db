// A scene for the wheel with a place for each game: every game's card on one large globe.
#pragma once

#include "platform/scene/Object.h"

namespace Nimbrook {

void buildSubNavigationScene(Object& scene);

}  // namespace Nimbrook
