// The home screen's tune and voice: a welcome, and the name of each section as it comes to the
// middle. A name is read only when it differs from the last one read.
#pragma once

#include <string>

#include "home/wheel/TitleVoice.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Callback.h"

namespace Nimbrook {

class VoSfxHomeManager : public Component {
public:
    using OnAudioCompleted = Callback<>;

    struct Setup {
        AudioClip music;
        AudioClip welcome;
        AudioClip avatar, parents, games, videos, songs;
    };

    explicit VoSfxHomeManager(Setup setup) : clips_(std::move(setup)) {}

    // Whether it speaks. When it does not, `onAudioCompleted` is dropped and never called; a name
    // that is no section's still becomes the last one, in silence.
    bool playVO(const std::string& buttonName, OnAudioCompleted onAudioCompleted = {});
    void playWelcomeVO();
    // The music switch as it stands when the screen opens holds for the whole visit.
    void onMusicChangeState();

    OnAudioCompleted onAudioCompleted;
    Handle<AudioSource> audioSourceMusic;

    void OnCreated() override;
    void OnStarted() override;

private:
    const AudioClip* clipOf(const std::string& buttonName) const;

    Setup clips_;
    TitleVoice titles_;
};

}  // namespace Nimbrook
