// A drawing painted like its model.
#pragma once

#include "analytics/AnalyticsNames.h"
#include "core/Scenes.h"
#include "core/catalogue/Games.h"
#include "games/learning/LearningScenes.h"

namespace Nimbrook {

// Gathers in one entry what ties the game to the rest of the app: its scene and the function that
// builds it, its button, card and title, its session file name, category and replay kind.
inline Game colorMatchingGame() {
    return {.scene = Scenes::COLOR_MATCHING,
            .build = buildColorMatchingScene,
            .button = "btnGameColorMatching",
            .onWheel = true,
            .card = "colour-match",
            .title = "أَلْوَانُ الْفَرَاشَةِ",
            .session = AnalyticsNames::ColorMatchingSessionFileName,
            .category = "Environment",
            .replay = {43, ReplayKind::colorMatching}};
}

}  // namespace Nimbrook
