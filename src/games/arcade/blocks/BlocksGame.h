// Shapes stacked until they stand.
#pragma once

#include "analytics/AnalyticsNames.h"
#include "core/Scenes.h"
#include "core/catalogue/Games.h"

namespace Nimbrook {

// Declared only, since a reference is all that the builder takes.
class Object;

void buildBlocksScene(Object& scene);

// Only the address of the builder is stored here; describing the game builds nothing. The fields
// must stand in the order in which Game declares them.
inline Game blocksGame() {
    return {.scene = Scenes::BLOCKS_GAME,
            .build = buildBlocksScene,
            .button = "btnGameBlocks",
            .onWheel = true,
            .card = "blocks",
            .title = "الْبِنَاءُ",
            .session = AnalyticsNames::BlocksSessionFileName,
            .category = "Behaviour",
            .replay = {49, ReplayKind::cleaningRoom}};
}

}  // namespace Nimbrook
