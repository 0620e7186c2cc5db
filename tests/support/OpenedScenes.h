// The scenes of the app's table that a visit opens itself: all but the start and the overlay's.
#pragma once

#include "app/SceneTable.h"
#include "core/Scenes.h"

namespace Nimbrook {

inline std::vector<std::string> openedScenes() {
    std::vector<std::string> names;
    for (const SceneEntry& entry : sceneTable()) {
        if (entry.name != Scenes::INIT_SCREEN && entry.name != Scenes::LOADING_SCREEN)
            names.push_back(entry.name);
    }
    return names;
}

}  // namespace Nimbrook
