// Each tool to the worker who uses it.
#pragma once

#include "analytics/AnalyticsNames.h"
#include "core/Scenes.h"
#include "core/catalogue/Games.h"
#include "games/learning/LearningScenes.h"

namespace Nimbrook {

// Describes the jobs matching game as one Game value, tying its scene name to
// buildMatchingJobsScene, which builds the street, and carrying the button, card, title, session
// and replay settings that go with it.
inline Game matchingJobsGame() {
    return {.scene = Scenes::MATCHING_GAME_JOBS,
            .build = buildMatchingJobsScene,
            .button = "btnGameMatchingJobs",
            .onWheel = true,
            .card = "match-jobs",
            .title = "أَدَوَاتُ الْمِهَنِ",
            .session = AnalyticsNames::MatchingJobsSessionFileName,
            .category = "Feelings",
            .replay = {40, ReplayKind::matching}};
}

}  // namespace Nimbrook
