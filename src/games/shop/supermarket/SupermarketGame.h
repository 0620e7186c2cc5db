// Shopping from a list, weighing and paying.
#pragma once

#include "analytics/AnalyticsNames.h"
#include "core/Scenes.h"
#include "core/catalogue/Games.h"

namespace Nimbrook {

void buildSupermarketScene(Object& scene);

// The session name and category are also in SupermarketGameTracker's table, so a change here
// belongs there too. The scene's function is only declared above, which keeps its controllers out
// of this header.
inline Game supermarketGame() {
    return {.scene = Scenes::SUPERMARKET_GAME,
            .build = buildSupermarketScene,
            .button = "btnGameSupermarket",
            .onWheel = true,
            .card = "supermarket",
            .title = "الْمَتْجَرُ",
            .session = AnalyticsNames::SupermarketSessionFileName,
            .category = "Feelings",
            .replay = {52, ReplayKind::supermarket}};
}

}  // namespace Nimbrook
