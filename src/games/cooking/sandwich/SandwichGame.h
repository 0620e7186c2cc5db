// Sandwiches made to order.
#pragma once

#include "analytics/AnalyticsNames.h"
#include "core/Scenes.h"
#include "core/catalogue/Games.h"

namespace Nimbrook {

class Object;

void buildSandwichScene(Object& scene);

// Gathers what describes this game in one value. The build function is stored here, not called.
// Designated initialisers must follow the order in which Game declares its fields, or this won't
// compile.
inline Game sandwichGame() {
    return {.scene = Scenes::COOKING_GAME_SANDWICH,
            .build = buildSandwichScene,
            .button = "btnGameCookingSandwich",
            .onWheel = true,
            .card = "sandwich",
            .title = "السَّانْدَوِيشَاتُ",
            .session = AnalyticsNames::SandwichSessionFileName,
            .category = "Health",
            .replay = {8, ReplayKind::sandwich}};
}

}  // namespace Nimbrook
