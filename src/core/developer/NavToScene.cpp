/*
 * Polls the target scene on each update, and latches before changing scene so it happens once.
 */
#include "core/developer/NavToScene.h"

#include "core/AppManager.h"
#include "core/Scenes.h"

namespace Nimbrook {

void NavToScene::OnUpdate() {
    if (isSelected_ || activeScene.empty()) return;
    isSelected_ = true;
    hub().changeScene(activeScene == skip ? Scenes::HOME_SCREEN : activeScene);
}

}  // namespace Nimbrook
