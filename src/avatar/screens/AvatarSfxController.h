// The dressing room's sounds: its tune under the music switch, a click for every change under the
// effects switch, and the two lines it says to the child, which only the master mute silences.
#pragma once

#include <vector>

#include "core/sound/GenderedClip.h"
#include "platform/audio/AudioSource.h"

namespace Nimbrook {

class AvatarSfxController : public Component {
public:
    struct Setup {
        // Any one of them, each time. There is at least one.
        std::vector<AudioClip> listClicksSfx;
        GenderedClip voClickOnHomeButton;
        GenderedClip voTutorial;
        AudioClip bgMusic;
        float musicVolume = 0.07f;
    };

    explicit AvatarSfxController(Setup setup) : setup_(std::move(setup)) {}

    void onMusicChangeState();
    void playClick();
    // Cuts whatever is being said.
    void playTutorialVO();
    // Only if the tutorial's line is the one being said.
    void stopVoTutorial();
    // Unless it is being said already.
    void playVoClickHome();

    // The clicks.
    Handle<AudioSource> audioSource;
    Handle<AudioSource> audioSourceBgMusic;

    void OnCreated() override;
    void OnStarted() override;

private:
    bool says(const GenderedClip& line) const;

    Setup setup_;
};

}  // namespace Nimbrook
