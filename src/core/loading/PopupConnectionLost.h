// The button of the no-connection popup: it tries again by loading the screen afresh. Over another
// popup, such as the end screen of a film, it only closes, and leaves the child where they were.
#pragma once

#include "core/AppManager.h"
#include "core/popups/PopUpController.h"
#include "core/sound/SfxAppManager.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Controls.h"

namespace Nimbrook {

class PopupConnectionLost : public Component {
public:
    explicit PopupConnectionLost(Handle<Button> btnOk) : btnOk_(btnOk) {}

    void onClick() {
        appSounds().playButtonSmallPopupSfx();
        // Loading the screen again would take away the popup beneath, and the choice it offers.
        if (const auto popup = object().get<PopUpController>(); popup && popup->covered()) {
            object().setActive(false);
            return;
        }
        hub().setPaused(false);
        hub().changeScene(SceneManager::activeScene());
    }

    void OnStarted() override {
        btnOk_->onClick.add(this, [this] { onClick(); });
    }

private:
    Handle<Button> btnOk_;
};

}  // namespace Nimbrook
