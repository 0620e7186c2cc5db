// The entrance of the app's popups: the app pauses, a mask grows over the screen and the buttons
// pop in one after another. Switching the popup's object off closes it and lifts the pause.
#pragma once

#include <optional>
#include <vector>

#include "platform/scene/Object.h"

namespace Nimbrook {

class PopUpController : public Component {
public:
    struct Setup {
        std::vector<Handle<Object>> listButtons;
        // Optional: the object whose size grows.
        Handle<Object> mask;
        // Optional: an object that takes the presses meant for the screen beneath. It is on from
        // the moment of opening, while the mask is still to come.
        Handle<Object> shield;
    };

    explicit PopUpController(Setup setup)
        : listButtons(std::move(setup.listButtons)), mask(setup.mask), shield_(setup.shield) {}

    // One that is switched off at the opening stays at scale 0.
    std::vector<Handle<Object>> listButtons;
    Handle<Object> mask;

    // Opens the popup, or starts its entrance again. Opened while other popups are open, it shows
    // and takes presses above them all, whatever order it was built at, until it closes.
    void popUpButtons();
    // The open popup that this one covers, if it opened over one that is still open.
    Handle<PopUpController> covered() const;

    void OnEnabled() override { collapse(); }
    void OnDisabled() override;

private:
    void collapse();
    void stopEntrance();

    Handle<Object> shield_;
    std::vector<Tween> entrance_;
    std::optional<int> builtOrder_;
    Handle<PopUpController> covered_;
};

}  // namespace Nimbrook
