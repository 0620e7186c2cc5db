#include "app/SceneTable.h"

namespace Nimbrook {

SceneTable sceneTable() {
    return {
        {"InitScene", {}},
    };
}

void openScene(const std::string& name) {
    SceneManager::load(name);
}

bool isChangingScene() {
    return SceneManager::isLoading();
}

}  // namespace Nimbrook
