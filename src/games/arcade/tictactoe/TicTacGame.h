// Noughts and crosses. No button and no message lead to it, and it keeps no session.
#pragma once

#include "core/Scenes.h"
#include "core/catalogue/Games.h"

namespace Nimbrook {

class Object;

void buildTicTacScene(Object& scene);

inline Game ticTacGame() {
    return {.scene = Scenes::X_O_GAME, .build = buildTicTacScene, .title = "إِكْس أُو"};
}

}  // namespace Nimbrook
