// Two pictures and what differs between them. Both scenes report as the first.
#pragma once

#include "analytics/AnalyticsNames.h"
#include "core/Scenes.h"
#include "core/catalogue/Games.h"
#include "games/learning/LearningScenes.h"

namespace Nimbrook {

// The album's entry below repeats the session, category and replay values given here, so a change
// to one of these three belongs in both entries if the two scenes are to go on reporting alike.
inline Game iceCreamDifferenceGame() {
    return {.scene = Scenes::STD_ICE_CREAM_GAME,
            .build = buildIceCreamDifferenceScene,
            .button = "btnGameStdIceCream",
            .onWheel = true,
            .card = "spot-ice-cream",
            .title = "اِبْحَثْ عَنِ الْفُرُوقِ",
            .session = AnalyticsNames::StdIceCreamSessionFileName,
            .category = "Cooking",
            .replay = {46, ReplayKind::spotTheDifference}};
}

// Differs from the shop's entry in scene, builder, button, card and title; the wheel flag and the
// reporting values are the same.
inline Game familyAlbumDifferenceGame() {
    return {.scene = Scenes::STD_FAMILY_ALBUM_GAME,
            .build = buildFamilyAlbumDifferenceScene,
            .button = "btnGameStdFamilyAlbum",
            .onWheel = true,
            .card = "spot-family",
            .title = "صُوَرُ الْعَائِلَةِ",
            .session = AnalyticsNames::StdIceCreamSessionFileName,
            .category = "Cooking",
            .replay = {46, ReplayKind::spotTheDifference}};
}

}  // namespace Nimbrook
