// The settings popup. Game time stands still for as long as its object is on.
#pragma once

#include "platform/scene/Object.h"

namespace Nimbrook {

class SettingsController : public Component {
public:
    struct Setup {
        Handle<Object> btnBack;
    };

    explicit SettingsController(Setup parts) : parts_(parts) {}

    // Hidden while the popup is open.
    Handle<Object> btnHome;
    // Asks a grown-up before everything is wiped: the popup closes, and this is switched on.
    Handle<Object> resetGate;

    void onBackClicked();
    void askBeforeReset();

    void OnStarted() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    Setup parts_;
    bool isHomeBtnShowing_ = false;
};

}  // namespace Nimbrook
