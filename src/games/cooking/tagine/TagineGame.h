// A tagine cooked step by step.
#pragma once

#include "analytics/AnalyticsNames.h"
#include "core/Scenes.h"
#include "core/catalogue/Games.h"

namespace Nimbrook {

class Object;

void buildTagineScene(Object& scene);

// Inline, so that several source files can include this header without clashing definitions. The
// scene's builder is handed over as a function; making the Game value builds nothing yet.
inline Game tagineGame() {
    return {.scene = Scenes::COOKING_GAME_TAJEEN,
            .build = buildTagineScene,
            .button = "btnGameCookingTajeen",
            .onWheel = true,
            .card = "tagine",
            .title = "الطَّاجِينُ",
            .session = AnalyticsNames::TagineSessionFileName,
            .category = "Trying",
            .replay = {7, ReplayKind::tagine}};
}

}  // namespace Nimbrook
