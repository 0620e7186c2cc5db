// A salad cut and dressed.
#pragma once

#include "analytics/AnalyticsNames.h"
#include "core/Scenes.h"
#include "core/catalogue/Games.h"

namespace Nimbrook {

class Object;

void buildSaladScene(Object& scene);

// What the catalogue needs to list the salad and start it. The scene's builder is passed on as a
// function and not called here, so making the entry lays nothing out.
inline Game saladGame() {
    return {.scene = Scenes::COOKING_GAME_SALAD,
            .build = buildSaladScene,
            .button = "btnGameCookingSalad",
            .onWheel = true,
            .card = "salad",
            .title = "السَّلَطَةُ",
            .session = AnalyticsNames::SaladSessionFileName,
            .category = "Gardening",
            .replay = {9, ReplayKind::salad}};
}

}  // namespace Nimbrook
