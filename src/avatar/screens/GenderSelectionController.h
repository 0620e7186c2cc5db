// The screen that makes a new profile: a boy and a girl on a panel. The first tap chooses, and the
// dressing room opens on the new profile.
#pragma once

#include "core/sound/GenderedClip.h"
#include "platform/scene/Object.h"

namespace Nimbrook {

class GenderSelectionController : public Component {
public:
    struct Setup {
        Handle<Object> btnMale;
        Handle<Object> btnFemale;
        Handle<Object> popupBg;
        // Said by each child as it is chosen.
        AudioClip boyVoice, girlVoice;
        // Asked a moment after the screen opens.
        AudioClip question;
    };

    explicit GenderSelectionController(Setup setup) : setup_(std::move(setup)) {}

    void OnStarted() override;

private:
    void animate();
    void onSelected(bool isGirl);
    // False when all the profiles are taken.
    bool setNewPlayer();
    void navToScene();

    Setup setup_;
    bool chosen_ = false;
};

}  // namespace Nimbrook
