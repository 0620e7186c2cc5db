// Snakes and ladders with a die that rolls.
#pragma once

#include <vector>

#include "analytics/AnalyticsNames.h"
#include "core/Scenes.h"
#include "core/catalogue/Games.h"

namespace Nimbrook {

class Object;

void buildSnakeAndLadderScene(Object& scene);

// A ladder from its foot, or a snake from its head (`start`), to the cell at its other end, and
// its picture in the sheet "snake".
struct BoardObstacle {
    int start, end;
    const char* picture;
};
// The same courtyard with other ladders and snakes.
void buildSnakeAndLadderScene(Object& scene, const std::vector<BoardObstacle>& obstacles);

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
