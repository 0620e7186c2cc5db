// Caring for the new baby.
#pragma once

#include "analytics/AnalyticsNames.h"
#include "core/Scenes.h"
#include "core/catalogue/Games.h"

namespace Nimbrook {

class Object;

void buildBabyCareScene(Object& scene);

// The session name is the same constant that the baby's analytics table uses as its gameName, and
// the category text is repeated there, so a change to either concerns both places.
inline Game babyCareGame() {
    return {.scene = Scenes::BABY_CARE_GAME,
            .build = buildBabyCareScene,
            .button = "btnGameBabyCare",
            .onWheel = true,
            .card = "baby-care",
            .title = "الْعِنَايَةُ بِالرَّضِيعِ",
            .session = AnalyticsNames::BabySessionFileName,
            .category = "Family",
            .replay = {48, ReplayKind::cleaningRoom}};
}

}  // namespace Nimbrook
