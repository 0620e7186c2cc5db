// The builders of the learning games' scenes, for the app's scene table.
#pragma once

#include "platform/scene/Object.h"

namespace Nimbrook {

void buildMatchingJobsScene(Object& scene);
void buildMatchingBeachScene(Object& scene);
void buildCleaningRoomScene(Object& scene);
void buildColorMatchingScene(Object& scene);
void buildIceCreamDifferenceScene(Object& scene);
void buildFamilyAlbumDifferenceScene(Object& scene);
void buildMemoryEmotionsScene(Object& scene);
void buildSortingColorsScene(Object& scene);
void buildSortingEmotionsScene(Object& scene);
void buildColorMatchingButterFlyScene(Object& scene);

}  // namespace Nimbrook
