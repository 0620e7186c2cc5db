// A balloon blown up by the child's breath. Only a message leads to it, and it keeps no session.
#pragma once

#include "core/Scenes.h"
#include "core/catalogue/Games.h"

namespace Nimbrook {

class Object;

void buildBalloonScene(Object& scene);

inline Game balloonGame() {
    return {.scene = Scenes::BLOW_THE_BALLOON_GAME,
            .build = buildBalloonScene,
            .button = "btnGameBlowTheBalloon",
            .title = "نَفْخُ الْبَالُونِ"};
}

}  // namespace Nimbrook
