// The buttons that lie over every scene, and the speaker that shows while a narration plays.
#pragma once

#include "platform/scene/Object.h"

namespace Nimbrook {

class HeaderController : public Component {
public:
    struct Setup {
        Handle<Object> btnSettings;
        Handle<Object> btnStickersBook;
        // The back button.
        Handle<Object> btnHome;
        Handle<Object> audioIcon;
    };

    explicit HeaderController(Setup parts) : parts_(parts) {}

    // Switched on by its button, and off by a change of screen.
    Handle<Object> stickersBook;

    // The three buttons are dead while the overlay runs.
    void showSettings();
    void showStickersbook();
    void onBackClicked();

    Handle<Object> getBackButton() const { return parts_.btnHome; }
    void showAudioIcon();
    void hideAudioIcon(bool animate);

    void OnStarted() override;

private:
    Setup parts_;
};

}  // namespace Nimbrook
