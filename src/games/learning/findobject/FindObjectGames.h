// The rooms in which the child finds what the strip shows.
#pragma once

#include "analytics/AnalyticsNames.h"
#include "core/Scenes.h"
#include "core/catalogue/Games.h"
#include "games/learning/LearningScenes.h"

namespace Nimbrook {

// Fills one catalogue entry and builds no scene: build is passed as a function, not called.
// Designated initialisers must follow the order in which Game declares its fields, so a new one
// cannot be put just anywhere.
inline Game travelingRoomGame() {
    return {.scene = Scenes::FIND_THE_OBJECTS_GAME_TRAVELING,
            .build = buildFTOTravelingScene,
            .button = "btnGameFindObjectsTravil",
            .onWheel = true,
            .card = "find-travel",
            .title = "مَفْقُودَاتُ الْغُرْفَةِ",
            .session = AnalyticsNames::FTOTravelingSessionFileName,
            .category = "Trying",
            .replay = {1, ReplayKind::findTheObject}};
}

// Leaves onWheel out, unlike the other three entries, so it keeps the default of Game. The room is
// garbage to the scene and session, trash to its builder and litter to its card.
inline Game trashRoomGame() {
    return {.scene = Scenes::FIND_THE_OBJECTS_GAME_GARBAGE,
            .build = buildFTOTrashScene,
            .button = "btnGameFindObjectsGarbage",
            .card = "find-litter",
            .title = "مَفْقُودَاتُ الْحَدِيقَةِ",
            .session = AnalyticsNames::FTOGarbageSessionFileName,
            .category = "Trying",
            .replay = {3, ReplayKind::findTheObject}};
}

// The builder is in AirportRoom.cpp; its screen, FTOAirport, makes namesOf choose this same
// session name and category.
inline Game airportRoomGame() {
    return {.scene = Scenes::FIND_THE_OBJECTS_GAME_AIRPORT,
            .build = buildFTOAirportScene,
            .button = "btnGameFindObjectsAirport",
            .onWheel = true,
            .card = "find-airport",
            .title = "مَفْقُودَاتُ الْمَطَارِ",
            .session = AnalyticsNames::FTOAirportSessionFileName,
            .category = "Trying",
            .replay = {4, ReplayKind::findTheObject}};
}

// The category differs from the other three entries and has to agree with the one namesOf gives
// for FTOForest.
inline Game forestRoomGame() {
    return {.scene = Scenes::FIND_THE_OBJECTS_GAME_FORREST,
            .build = buildFTOForestScene,
            .button = "btnGameFtoForrest",
            .onWheel = true,
            .card = "find-insects",
            .title = "حَشَرَاتُ الْحَدِيقَةِ",
            .session = AnalyticsNames::FTOForestSessionFileName,
            .category = "Environment",
            .replay = {6, ReplayKind::findTheObject}};
}

}  // namespace Nimbrook
