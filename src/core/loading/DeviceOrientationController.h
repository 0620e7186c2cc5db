// Keeps the app in landscape, and one way up where the child blows into the microphone.
#pragma once

#include "core/Scenes.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneManager.h"

namespace Nimbrook {

class DeviceOrientationController : public Component {
public:
    void OnStarted() override {
        apply();
        SceneManager::activeSceneChanged().add(this, apply);
    }

private:
    static void apply() {
        Screen::setOrientation(SceneManager::activeScene() == Scenes::BLOW_THE_BALLOON_GAME
                                   ? Screen::Orientation::landscapeRight
                                   : Screen::Orientation::anyLandscape);
    }
};

}  // namespace Nimbrook
