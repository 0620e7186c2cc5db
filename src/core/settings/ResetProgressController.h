// Makes its object's button wipe every profile and setting, and then end the app.
#pragma once

#include "platform/device/Preferences.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Controls.h"

namespace Nimbrook {

class ResetProgressController : public Component {
public:
    // The wait is in game time, so it begins when the settings popup closes.
    void onReset() {
        constexpr float secondsToQuit = 2;
        prefs().deleteAll();
        after(secondsToQuit, SceneManager::quit);
    }

    void OnStarted() override {
        object().get<Button>()->onClick.add(this, [this] { onReset(); });
    }
};

}  // namespace Nimbrook
