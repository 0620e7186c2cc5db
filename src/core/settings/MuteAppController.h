// Greys out the sound and music switches while the master mute is set.
#pragma once

#include <vector>

#include "platform/ui/Controls.h"

namespace Nimbrook {

class MuteAppController : public Component {
public:
    explicit MuteAppController(std::vector<Handle<Button>> buttons)
        : buttons_(std::move(buttons)) {}

    // "On" and "off" are said of the sound, not of the mute.
    void onAppMuteOn() { setUsable(true); }
    void onAppMuteOff() { setUsable(false); }

private:
    void setUsable(bool usable) {
        for (const auto& button : buttons_) button->setInteractable(usable);
    }

    std::vector<Handle<Button>> buttons_;
};

}  // namespace Nimbrook
