// A jar of glitter, tilted and watched.
#pragma once

#include "analytics/AnalyticsNames.h"
#include "core/Scenes.h"
#include "core/catalogue/Games.h"

namespace Nimbrook {

// Builds the catalogue entry for the jar game, tying its scene, wheel button and card to the same
// session name that the jar's tracker reports under.
inline Game calmJarGame() {
    return {.scene = Scenes::MASON_JAR,
            .button = "btnGameMasonJar",
            .onWheel = true,
            .card = "calm-jar",
            .title = "جَرَّةُ الْهُدُوءِ",
            .session = AnalyticsNames::RelaxingJarSessionFileName,
            .category = "Sharing",
            .replay = {37, ReplayKind::simpleGame}};
}

}  // namespace Nimbrook
