// Each thing of the untidy room to its place.
#pragma once

#include "analytics/AnalyticsNames.h"
#include "core/Scenes.h"
#include "core/catalogue/Games.h"
#include "games/learning/LearningScenes.h"

namespace Nimbrook {

// Builds the catalogue entry for the cleaning room. It ties the scene's name to
// buildCleaningRoomScene, the function that lays the room out, and adds what the menu, the
// analytics session and the replay need.
inline Game cleaningRoomGame() {
    return {.scene = Scenes::MATCHING_CLEANING_ROOM_GAME,
            .build = buildCleaningRoomScene,
            .button = "btnGameCleaningRoom",
            .onWheel = true,
            .card = "tidy-room",
            .title = "تَرْتِيبُ الْغُرْفَةِ",
            .session = AnalyticsNames::CleaningRoomSessionFileName,
            .category = "Cleaning",
            .replay = {47, ReplayKind::cleaningRoom}};
}

}  // namespace Nimbrook
