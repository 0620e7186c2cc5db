// The builders of the learning games' scenes, for the app's scene table.
#pragma once

#include "platform/scene/Object.h"

namespace Nimbrook {

void buildMatchingJobsScene(Object& scene);
void buildMatchingBeachScene(Object& scene);
void buildCleaningRoomScene(Object& scene);
void buildMemoryEmotionsScene(Object& scene);

}  // namespace Nimbrook
