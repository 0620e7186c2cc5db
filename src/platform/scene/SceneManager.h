// Which scene is loaded, loading another, and finding components in it.
#pragma once

#include <string>
#include <vector>

#include "platform/base/Callback.h"
#include "platform/scene/Object.h"

namespace Nimbrook {

struct SceneEntry {
    std::string name;
    // Gets the scene's root object. The camera is already there.
    Template build;
};
using SceneTable = std::vector<SceneEntry>;

namespace SceneManager {

const std::string& activeScene();
bool hasScene(const std::string& name);
std::vector<std::string> sceneNames();

// Replaces the scene at the end of the frame; the last request of a frame wins.
void load(const std::string& name);
// The same, but frames do not wait for the new scene's pictures: cover the screen meanwhile.
void loadInBackground(const std::string& name);
bool isLoading();
// After the new scene's components are created and enabled, before they start.
Event<>& activeSceneChanged();

// The active scene's root, and that of the objects kept across scenes.
Object& root();
Object& persistentRoot();

// Ends the app after this frame.
void quit();

}  // namespace SceneManager

// On active objects, the persistent ones first.
template <class T>
std::vector<Handle<T>> findAll() {
    auto all = SceneManager::persistentRoot().getAllInChildren<T>();
    for (const auto& match : SceneManager::root().getAllInChildren<T>()) all.push_back(match);
    return all;
}

// The first on an active object, remembered for as long as it lives; none if there is none.
template <class T>
Handle<T> instanceOf() {
    static Handle<T> remembered;
    if (!remembered) {
        if (const auto all = findAll<T>(); !all.empty()) remembered = all.front();
    }
    return remembered;
}

}  // namespace Nimbrook
