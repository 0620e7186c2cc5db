// The songs screen and the videos screen.
#pragma once

#include "platform/scene/Object.h"

namespace Nimbrook {

void buildSongsScene(Object& scene);
void buildVideosScene(Object& scene);

}  // namespace Nimbrook
