// Running and jumping over what stands in the way.
#pragma once

#include "analytics/AnalyticsNames.h"
#include "core/Scenes.h"
#include "core/catalogue/Games.h"

namespace Nimbrook {

// Describes two running games for the catalogue, as plain values built afresh at each call. Both
// sit on the wheel and replay as the running kind; scene, button, card, title, session name,
// category and replay number (13 and 14) set them apart.
inline Game runningGame() {
    return {.scene = Scenes::RUNNING_GAME,
            .button = "btnGameRunning",
            .onWheel = true,
            .card = "run-island",
            .title = "الرَّكْضُ فِي الْيُونَانِ",
            .session = AnalyticsNames::RunningSessionFileName,
            .category = "Health",
            .replay = {13, ReplayKind::running}};
}

inline Game runningTanzaniaGame() {
    return {.scene = Scenes::RUNNING_TANZANIA,
            .button = "btnGameRunningTanzania",
            .onWheel = true,
            .card = "run-savanna",
            .title = "الرَّكْضُ فِي تَنْزَانِيَا",
            .session = AnalyticsNames::RunningTanzaniaSessionFileName,
            .category = "Trying",
            .replay = {14, ReplayKind::running}};
}

}  // namespace Nimbrook
