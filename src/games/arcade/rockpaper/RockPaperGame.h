// Rock, paper, scissors against a friend.
#pragma once

#include "analytics/AnalyticsNames.h"
#include "core/Scenes.h"
#include "core/catalogue/Games.h"

namespace Nimbrook {

void buildRockPaperScene(Object& scene);

// Holds the builder as a function, so making the entry builds nothing; the scene comes to be when
// `build` is called. The category is the same word as in the tracker's table.
inline Game rockPaperGame() {
    return {.scene = Scenes::ROCK_SCISSOR_PAPER_GAME,
            .build = buildRockPaperScene,
            .button = "btnGameRockPaperScissor",
            .onWheel = true,
            .card = "rock-paper-scissors",
            .title = "حَجَرٌ وَرَقَةٌ مِقَصٌّ",
            .session = AnalyticsNames::RockPaperScissorsSessionFileName,
            .category = "Behaviour",
            .replay = {34, ReplayKind::simpleGame}};
}

}  // namespace Nimbrook
