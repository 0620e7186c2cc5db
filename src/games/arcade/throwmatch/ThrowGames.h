// Throwing into the basket and into the bin.
#pragma once

#include "analytics/AnalyticsNames.h"
#include "core/Scenes.h"
#include "core/catalogue/Games.h"

namespace Nimbrook {

// The builders take the scene by reference, so this declaration is enough for them.
class Object;

void buildBasketballScene(Object& scene);
void buildGarbageThrowScene(Object& scene);

// The builder is stored, not called, so making the entry builds nothing. Designated initialisers
// must keep the order in which Game declares its fields, so a new one has to go in its proper
// place.
inline Game basketballGame() {
    return {.scene = Scenes::BASKETBALL,
            .build = buildBasketballScene,
            .button = "btnGameBasketball",
            .onWheel = true,
            .card = "basketball",
            .title = "كُرَةُ السَّلَّةِ",
            .session = AnalyticsNames::BasketBallSessionFileName,
            .category = "Behaviour",
            .replay = {35, ReplayKind::simpleGame}};
}

// Being inline, the function can sit in a header that several sources include.
inline Game paperTossGame() {
    return {.scene = Scenes::GARBAGE_THROW_GAME,
            .build = buildGarbageThrowScene,
            .button = "btnGameGarbageThrow",
            .onWheel = true,
            .card = "paper-toss",
            .title = "رَمْيُ الْأَوْرَاقِ",
            .session = AnalyticsNames::RecycleBinSessionFileName,
            .category = "Littering",
            .replay = {50, ReplayKind::cleaningRoom}};
}

}  // namespace Nimbrook
