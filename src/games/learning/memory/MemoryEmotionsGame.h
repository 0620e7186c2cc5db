// Pairs of faces under cards. Its sessions carry no category.
#pragma once

#include "analytics/AnalyticsNames.h"
#include "core/Scenes.h"
#include "core/catalogue/Games.h"
#include "games/learning/LearningScenes.h"

namespace Nimbrook {

inline Game memoryEmotionsGame() {
    return {.scene = Scenes::MEMORY_GAME_EMOTIONS,
            .build = buildMemoryEmotionsScene,
            .button = "btnGameMemoryEmotions",
            .card = "memory-feelings",
            .title = "بِطَاقَاتُ الْمَشَاعِرِ",
            .session = AnalyticsNames::MemoryEmotionSessionFileName,
            .replay = {12, ReplayKind::memory}};
}

}  // namespace Nimbrook
