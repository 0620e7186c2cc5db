// Frozen yogurt, made and sold.
#pragma once

#include "analytics/AnalyticsNames.h"
#include "core/Scenes.h"
#include "core/catalogue/Games.h"

namespace Nimbrook {

// Designated initializers must follow the order in which Game declares its fields, and a field
// left out, such as build here, takes its default. A new field therefore goes in at its declared
// place.
inline Game makingFrozenYogurtGame() {
    return {.scene = Scenes::MAKING_FROZEN_YUGHORT_GAME,
            .button = "btnGameMakingFrozenYughort",
            .onWheel = true,
            .card = "make-yogurt",
            .title = "إِعْدَادُ الْمُثَلَّجَاتِ",
            .session = AnalyticsNames::FrozenMakingSessionFileName,
            .category = "Cooking",
            .replay = {39, ReplayKind::makingFrozenYogurt}};
}

// The builder takes its scene by reference, so naming the class is enough and its definition isn't
// needed here.
class Object;
void buildFrozenYogurtSellingScene(Object& scene);

inline Game sellingFrozenYogurtGame() {
    return {.scene = Scenes::FROZEN_YUGHORT_GAME,
            .build = buildFrozenYogurtSellingScene,
            .button = "btnGameSellingFrozenYughort",
            .onWheel = true,
            .card = "sell-yogurt",
            .title = "بَيْعُ الْمُثَلَّجَاتِ",
            .session = AnalyticsNames::FrozenSessionFileName,
            .category = "Cooking",
            .replay = {38, ReplayKind::sellingFrozenYogurt}};
}

}  // namespace Nimbrook
