// The picture picker, a popup of the colouring game: it opens when the journey has ended, offers
// one sheet for each picture and, once a sheet is picked, stores the choice and starts the game.
#pragma once

#include <vector>

#include "platform/scene/Object.h"

namespace Nimbrook {

class ColorMatchingImagePickController : public Component {
public:
    struct Setup {
        // Button i picks picture i.
        std::vector<Handle<Object>> listButtons;
        // Fades away with the choice; the popup itself stays, so the app stays paused.
        Handle<Object> bgChoseImage;
        // Optional: shrinks away with the buttons.
        std::vector<Handle<Object>> listArrows;
        // Optional: what kept presses from the game while the picker was up.
        Handle<Object> shield;
    };

    explicit ColorMatchingImagePickController(Setup setup) : setup_(std::move(setup)) {}

    void onShowImageSelection();
    void onButtonClicked(int index);
    void setButtonsState(bool enable) { enableClick_ = enable; }

    void OnCreated() override;
    void OnStarted() override;

private:
    Routine allowPicking();
    void hideBg();

    Setup setup_;
    bool enableClick_ = false;
    bool bound_ = false;
};

}  // namespace Nimbrook
