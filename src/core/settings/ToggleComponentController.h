// One switch of the settings popup. Its object's name says which: "soundComponent",
// "musicComponent" or "muteComponent"; under any other it only swaps its two buttons.
#pragma once

#include "platform/scene/Object.h"

namespace Nimbrook {

class ToggleComponentController : public Component {
public:
    // `btnOn` shows while the switch's sound can be heard.
    ToggleComponentController(Object& btnOn, Object& btnOff) : btnOn_(btnOn), btnOff_(btnOff) {}

    // Flips the switch.
    void setState();
    // Shows it as the hub has it.
    void loadState();

    void OnStarted() override;

private:
    bool isSound() const { return object().name == "soundComponent"; }
    bool isMusic() const { return object().name == "musicComponent"; }
    bool isMasterMute() const { return object().name == "muteComponent"; }
    void show(bool audible);
    void toggleButton(bool muted);

    Handle<Object> btnOn_;
    Handle<Object> btnOff_;
};

}  // namespace Nimbrook
