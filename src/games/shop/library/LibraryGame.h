// A book from each room, stamped and taken out.
#pragma once

#include "analytics/AnalyticsNames.h"
#include "core/Scenes.h"
#include "core/catalogue/Games.h"

namespace Nimbrook {

// Fills the scene object it is given with the rooms, the desk and their controller. libraryGame()
// passes it on by address as the build step, so its signature must fit Game::build.
void buildLibraryScene(Object& scene);

inline Game libraryGame() {
    return {.scene = Scenes::LIBRARY_GAME,
            .build = buildLibraryScene,
            .button = "btnGameLibrary",
            .onWheel = true,
            .card = "library",
            .title = "الْمَكْتَبَةُ",
            .session = AnalyticsNames::LibrarySessionFileName,
            .category = "Environment",
            .replay = {53, ReplayKind::library}};
}

}  // namespace Nimbrook
