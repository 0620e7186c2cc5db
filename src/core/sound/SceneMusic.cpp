/*
 * Builds the looping tune on creation; the start hands it to the hub and, unless it waits, applies
 * the switch.
 */
#include "core/sound/SceneMusic.h"

#include "core/AppManager.h"
#include "core/sound/Effects.h"
#include "platform/scene/Object.h"

namespace Nimbrook {

void SceneMusic::OnCreated() {
    audioSource = object().child("tune").add<AudioSource>(
        {.clip = setup_.clip, .loop = true, .volume = setup_.volume});
}

void SceneMusic::OnStarted() {
    hub().screenBgMusicAudioSource = audioSource;
    if (setup_.waitsForPlay)
        listen();
    else
        MuteController::OnStarted();
}

void SceneMusic::play() {
    OnMusicChangeState();
}

void SceneMusic::OnMusicChangeState() {
    applyMusicSwitch(*audioSource, setup_.restarts);
    // The switch only mutes such a tune, so it is started even with music off and runs on unheard.
    if (!setup_.restarts && !audioSource->isPlaying()) audioSource->play();
}

}  // namespace Nimbrook
