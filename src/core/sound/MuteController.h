// Keeps a scene's tune under the music switch, and answers whether effects are off: the effects of
// core/sound/Effects.h ask it. Spoken lines obey neither switch (core/sound/Speech.h).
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

protected:
    // Takes the hub's slots, without applying the switch yet.
    void listen();
};

}  // namespace Nimbrook
