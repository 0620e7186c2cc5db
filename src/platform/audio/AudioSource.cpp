/*
 * Ties an object's sounds to the mixer, which owns the voices; this side keeps only their numbers,
 * one for play and a list for one-shots. The public fields are what counts: OnLateUpdate copies
 * them to the mixer, so a changed or fading volume is heard from there on.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>

#include "platform/engine/Services.h"

namespace Nimbrook {
namespace {

Mixer& mixer() {
    return services().mixer;
}

}  // namespace

AudioSource::AudioSource(Setup setup)
    : clip(setup.clip), loop(setup.loop), volume(setup.volume), playOnEnable(setup.playOnEnable) {}

void AudioSource::OnEnabled() {
    if (playOnEnable) play();
}

void AudioSource::play(const AudioClip& next) {
    clip = next;
    play();
}

void AudioSource::playDelayed(float seconds) {
    // While disabled or inactive this returns before the stop, so nothing is started or cut.
    if (!canSound()) return;
    mixer().stop(voice_);
    paused_ = false;
    voice_ =
        mixer().play(clip, {.volume = loudness(), .pitch = pitch, .loop = loop, .delay = seconds});
}

void AudioSource::playOneShot(const AudioClip& shot, float volumeScale) {
    if (!canSound()) return;
    // The pitch is fixed here: OnLateUpdate later renews only a one-shot's volume, such as 0.5
    // times a scale of 0.5, 0.25.
    shots_.push_back(
        {mixer().play(shot, {.volume = loudness() * volumeScale, .pitch = pitch}), volumeScale});
}

bool AudioSource::canSound() const {
    return isEnabled() && object().isActive();
}

void AudioSource::stop() {
    mixer().stop(std::exchange(voice_, 0));
    for (const Shot& shot : std::exchange(shots_, {})) mixer().stop(shot.voice);
    paused_ = false;
}

void AudioSource::setPaused(bool paused) {
    paused_ = paused;
    mixer().setPaused(voice_, paused);
    for (const Shot& shot : shots_) mixer().setPaused(shot.voice, paused);
}

bool AudioSource::isPlaying() const {
    // The mixer counts a paused voice as playing, so the source's own pause is asked first.
    return !paused_ &&
           (mixer().isPlaying(voice_) || std::ranges::any_of(shots_, [](const Shot& shot) {
                return mixer().isPlaying(shot.voice);
            }));
}

float AudioSource::time() const {
    return mixer().position(voice_);
}

Tween AudioSource::fadeTo(float to, float seconds) {
    return services().tweens.change(this, Tweened::amount, volume, to, seconds);
}

void AudioSource::OnLateUpdate() {
    if (mixer().isPlaying(voice_)) {
        mixer().setVolume(voice_, loudness());
        mixer().setPitch(voice_, pitch);
        mixer().setLoop(voice_, loop);
    }
    // Ended one-shots leave first, so the list does not grow with each shot.
    std::erase_if(shots_, [](const Shot& shot) { return !mixer().isPlaying(shot.voice); });
    for (const Shot& shot : shots_) mixer().setVolume(shot.voice, loudness() * shot.volumeScale);
}

void Audio::playOnce(const AudioClip& clip, float volume) {
    // The voice number is dropped, so this sound cannot be stopped by itself.
    mixer().play(clip, {.volume = volume});
}

void Audio::setMasterVolume(float volume) {
    services().masterVolume = volume;
    mixer().setMasterVolume(volume);
}

float Audio::masterVolume() {
    return services().masterVolume;
}

bool Audio::usesSoundCard() {
    return mixer().usesSoundCard();
}

void Audio::setPaused(bool paused) {
    mixer().setAllPaused(paused);
}

void Audio::unplugSoundCard() {
    mixer().unplugCard();
}

}  // namespace Nimbrook
