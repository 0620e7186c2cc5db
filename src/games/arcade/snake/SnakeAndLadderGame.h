// Snakes and ladders with a die that rolls.
#pragma once

#include "analytics/AnalyticsNames.h"
#include "core/Scenes.h"
#include "core/catalogue/Games.h"

namespace Nimbrook {

class Object;

void buildSnakeAndLadderScene(Object& scene);

inline Game snakeAndLadderGame() {
    return {.scene = Scenes::SNAKE_AND_LADDER_GAME,
            .build = buildSnakeAndLadderScene,
            .button = "btnGameSnakeAndLadder",
            .onWheel = true,
            .card = "snakes-ladders",
            .title = "السُّلَّمُ وَالْحَيَّةُ",
            .session = AnalyticsNames::SnakeAndLadderSessionFileName,
            .category = "Behaviour"};
}

}  // namespace Nimbrook
