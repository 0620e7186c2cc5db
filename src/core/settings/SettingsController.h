// The settings popup. Game time stands still for as long as its object is on.
#pragma once

#include "platform/scene/Object.h"

namespace Nimbrook {

class SettingsController : public Component {
public:
    struct Setup {
        Handle<Object> panel;
        Handle<Object> btnBack;
        // Takes the panel's place to ask whether everything should be wiped.
        Handle<Object> resetQuestion;
    };

    explicit SettingsController(Setup parts) : parts_(parts) {}

    // Hidden while the popup is open.
    Handle<Object> btnHome;

    void onBackClicked();
    void showResetQuestion(bool shown);

    void OnStarted() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    Setup parts_;
    bool isHomeBtnShowing_ = false;
};

}  // namespace Nimbrook
