// Makes its object's button, if it has one, wipe every profile and setting, and then end the app.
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
        if (const auto button = object().get<Button>())
            button->onClick.add(this, [this] { onReset(); });
    }
};

}  // namespace Nimbrook
