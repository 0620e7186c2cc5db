// Jumping on the trampoline for what falls.
#pragma once

#include "analytics/AnalyticsNames.h"
#include "core/Scenes.h"
#include "core/catalogue/Games.h"

namespace Nimbrook {

// Both are defined in TrampolineScene.cpp and differ only in the place they hand to one shared
// builder.
void buildTrampolineGarbageScene(Object& scene);
void buildTrampolineBathScene(Object& scene);

// The category is written out here and again in TrampolineAnalyticsTracker::garden, so a change to
// one has to be made to the other.
inline Game trampolineGarbageGame() {
    return {.scene = Scenes::TRAMPOLINE_GAME_GARBAGE,
            .build = buildTrampolineGarbageScene,
            .button = "btnGameTrampolineGarbage",
            .onWheel = true,
            .card = "jump-litter",
            .title = "الْقَفْزُ وَالنُّفَايَاتُ",
            .session = AnalyticsNames::TrampolineGarbageSessionFileName,
            .category = "Littering",
            .replay = {21, ReplayKind::trampoline}};
}

// Its category likewise repeats the one in TrampolineAnalyticsTracker::bathroom. The replay number
// differs from the garden's, though the replay kind is the same.
inline Game trampolineBathGame() {
    return {.scene = Scenes::TRAMPOLINE_GAME_BATH,
            .build = buildTrampolineBathScene,
            .button = "btnGameTrampolineBath",
            .onWheel = true,
            .card = "jump-bath",
            .title = "الْقَفْزُ وَالصَّابُونُ",
            .session = AnalyticsNames::TrampolineBathSessionFileName,
            .category = "Cleaning",
            .replay = {22, ReplayKind::trampoline}};
}

}  // namespace Nimbrook
