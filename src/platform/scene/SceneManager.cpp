/*
 * Passes each call on to the scene graph and the flags in `services()`. Nothing is loaded or ended
 * here: a request is only noted, for the runtime to act on later.
 */
#include "platform/scene/SceneManager.h"

#include <algorithm>

#include "platform/engine/Services.h"

namespace Nimbrook::SceneManager {

const std::string& activeScene() {
    return services().graph.activeScene();
}

bool hasScene(const std::string& name) {
    return std::ranges::count(services().graph.table(), name, &SceneEntry::name) > 0;
}

std::vector<std::string> sceneNames() {
    std::vector<std::string> names;
    for (const auto& entry : services().graph.table()) names.push_back(entry.name);
    return names;
}

void load(const std::string& name) {
    services().graph.requestScene(name);
    services().loadsInBackground = false;
}

void loadInBackground(const std::string& name) {
    services().graph.requestScene(name);
    services().loadsInBackground = true;
}

bool isLoading() {
    // The request is gone once the graph takes it up, so the flag keeps this true while a
    // background load goes on.
    return services().graph.hasSceneRequest() || services().loadsInBackground;
}

Event<>& activeSceneChanged() {
    return services().graph.activeSceneChanged;
}

Object& root() {
    return services().graph.root();
}

Object& persistentRoot() {
    return services().graph.persistentRoot();
}

void quit() {
    services().quitRequested = true;
}

}  // namespace Nimbrook::SceneManager
