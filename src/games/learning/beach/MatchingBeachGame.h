// Each beach thing on its shadow. The weather match of the messages shares its scene.
#pragma once

#include "analytics/AnalyticsNames.h"
#include "core/Scenes.h"
#include "core/catalogue/Games.h"
#include "games/learning/LearningScenes.h"

namespace Nimbrook {

inline Game matchingBeachGame() {
    return {.scene = Scenes::MATCHING_GAME_BEACH,
            .build = buildMatchingBeachScene,
            .button = "btnGameMatchingBeach",
            .onWheel = true,
            .otherButton = "btnGameWeatherOutfit",
            .card = "beach",
            .title = "الشَّاطِئُ",
            .session = AnalyticsNames::MatchingBeachSessionFileName,
            .category = "Feelings",
            .replay = {42, ReplayKind::matching}};
}

}  // namespace Nimbrook
