// The scenes of the app's table that a visit opens itself: all but the start and the overlay's.
#pragma once

#include <algorithm>
#include <cctype>
#include <string>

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

// A scene's name as the name of a test: letters and digits, the rest as underscores.
inline std::string sceneTestName(std::string scene) {
    std::ranges::replace_if(
        scene, [](char letter) { return !std::isalnum(static_cast<unsigned char>(letter)); }, '_');
    return scene;
}

}  // namespace Nimbrook
