// Decides where back leads, for the device's key and the header's button. It sits above the header
// and the end screen.
#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace Nimbrook {

class BackButtonManager : public Component {
public:
    // Closes an inner popup, or else leaves a game for the games wheel and a section for home.
    void backButtonHandler();

    void OnStarted() override;
    void OnUpdate() override;

private:
    void goTo(const std::string& sceneName, bool keepsBackButton);
};

}  // namespace Nimbrook
