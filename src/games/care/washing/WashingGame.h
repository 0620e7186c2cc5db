// Hands, face and teeth washed in the morning.
#pragma once

#include "analytics/AnalyticsNames.h"
#include "core/Scenes.h"
#include "core/catalogue/Games.h"

namespace Nimbrook {

class Object;

void buildWashingScene(Object& scene);

// The session name and category match those in the tracker's table, so change both places
// together. Designated initialisers must keep the order in which Game declares its fields.
inline Game washingGame() {
    return {.scene = Scenes::WASHING_HANDS,
            .build = buildWashingScene,
            .button = "btnGameWashingHands",
            .onWheel = true,
            .card = "washing",
            .title = "غَسْلُ الْيَدَيْنِ",
            .session = AnalyticsNames::WashingSessionFileName,
            .category = "Cleaning",
            .replay = {36, ReplayKind::simpleGame}};
}

}  // namespace Nimbrook
