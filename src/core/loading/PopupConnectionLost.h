// The button of the no-connection popup: it tries again by loading the screen afresh.
#pragma once

#include "core/AppManager.h"
#include "core/sound/SfxAppManager.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Controls.h"

namespace Nimbrook {

class PopupConnectionLost : public Component {
public:
    explicit PopupConnectionLost(Handle<Button> btnOk) : btnOk_(btnOk) {}

    void onClick() {
        appSounds().playButtonSmallPopupSfx();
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
