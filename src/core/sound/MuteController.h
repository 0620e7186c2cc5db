// Keeps a scene's sounds under the music and sound-effect switches. Voices obey neither.
#pragma once

#include "platform/audio/AudioSource.h"
#include "platform/base/Callback.h"

namespace Nimbrook {

// It takes over both of the hub's slots when it starts, so a scene has only one.
class MuteController : public Component {
public:
    explicit MuteController(Handle<AudioSource> music = {}) : audioSource(music) {}

    static Handle<MuteController> Instance();
    // Also true when there is no hub.
    static bool IsSfxMuted();

    // The scene's music, if it has any.
    Handle<AudioSource> audioSource;
    // For effects that loop, and so must follow the switch while they play.
    Event<> onSfxSwitched;

    virtual void OnMusicChangeState();
    void OnStarted() override;
};

// Plays an effect unless effects are off: to its end whatever happens, or on a source that can
// cut it.
void playEffect(const AudioClip& clip, float volume = 1);
void playEffect(AudioSource& source, const AudioClip& clip, float volume = 1);

}  // namespace Nimbrook
