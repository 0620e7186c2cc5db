/*
 * Starts an effect only if it has a clip and the effects switch is on at that moment, and brings a
 * tune in line with the music switch.
 */
#include "core/sound/Effects.h"

#include "core/AppManager.h"
#include "core/sound/MuteController.h"

namespace Nimbrook {

void playEffect(const AudioClip& clip, float volume) {
    if (clip && !MuteController::IsSfxMuted()) Audio::playOnce(clip, volume);
}

void playEffect(AudioSource& source, const AudioClip& clip, float volume) {
    if (clip && !MuteController::IsSfxMuted()) source.playOneShot(clip, volume);
}

void replaceEffect(AudioSource& source, const AudioClip& clip) {
    source.stop();
    source.loop = false;
    source.clip = clip;
    startEffect(source);
}

void startEffect(AudioSource& source) {
    if (source.clip && !MuteController::IsSfxMuted()) source.play();
}

// Without `restarts` only the mute flag changes, so a tune that was never started still needs its
// owner to play it. With it, a tune already playing is left alone.
void applyMusicSwitch(AudioSource& tune, bool restarts) {
    const bool off = !AppManager::instance || hub().musicMute;
    if (!restarts) {
        tune.mute = off;
    } else if (off) {
        tune.stop();
    } else if (!tune.isPlaying()) {
        tune.loop = true;
        tune.play();
    }
}

}  // namespace Nimbrook
