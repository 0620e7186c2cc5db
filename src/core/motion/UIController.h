// The one sound player of a scene's animated objects. It uses the AudioSource of its own object.
#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/scene/SceneManager.h"

namespace Nimbrook {

class UIController : public Component {
public:
    static Handle<UIController> Instance() { return instanceOf<UIController>(); }

    void StopUISound();
    void ChangeUISound(const AudioClip& audioClip);
    // Unless sound effects are off.
    void PlayUISound();
};

}  // namespace Nimbrook
