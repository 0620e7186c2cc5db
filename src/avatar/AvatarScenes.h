// The avatar's own screens: the gender screen that makes a profile, and the dressing room.
#pragma once

#include "platform/scene/Object.h"

namespace Nimbrook {

void buildGenderSelectionScene(Object& scene);
void buildAvatarScene(Object& scene);

}  // namespace Nimbrook
