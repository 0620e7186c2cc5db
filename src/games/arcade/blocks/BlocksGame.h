// Shapes stacked until they stand.
#pragma once

#include "analytics/AnalyticsNames.h"
#include "core/Scenes.h"
#include "core/catalogue/Games.h"

namespace Nimbrook {

inline Game blocksGame() {
    return {.scene = Scenes::BLOCKS_GAME,
            .button = "btnGameBlocks",
            .onWheel = true,
            .card = "blocks",
            .title = "الْبِنَاءُ",
            .session = AnalyticsNames::BlocksSessionFileName,
            .category = "Behaviour",
            .replay = {49, ReplayKind::cleaningRoom}};
}

}  // namespace Nimbrook
