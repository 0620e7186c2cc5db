#include "games/engines/SoundManager.h"

#include <cmath>

#include "core/AppManager.h"
#include "core/sound/Effects.h"
#include "platform/Runtime.h"

namespace Nimbrook {

namespace {

constexpr float fadeStep = 0.1f;
constexpr float fadeStepSeconds = 0.2f;
// So that a volume of a whole number of tenths takes as many steps.
constexpr float fadeRounding = 1e-4f;
constexpr float endingVolume = 0.5f;

}  // namespace

Handle<SoundManager> SoundManager::Instance() {
    return instanceOf<SoundManager>();
}

void SoundManager::OnCreated() {
    audioSource = object().child("music").add<AudioSource>();
    sfxAudioSource_ = object().child("effects").add<AudioSource>();
    PlayAudioLoop();
}

void SoundManager::OnStarted() {
    if (AppManager::instance) hub().screenBgMusicAudioSource = audioSource;
    MuteController::OnStarted();
}

void SoundManager::PlayAudioLoop() {
    if (!audioSource) return;
    audioSource->stop();
    audioSource->loop = true;
    audioSource->volume = setup_.musicVolume;
    audioSource->clip = setup_.audioClip;
    audioSource->play();
}

void SoundManager::PlayAudio(const AudioClip& clip) {
    if (!sfxAudioSource_) return;
    sfxAudioSource_->volume = 1;
    replaceEffect(*sfxAudioSource_, clip);
}

void SoundManager::PlayFeedbackSfx(int feedbackId) {
    if (!sfxAudioSource_) return;
    sfxAudioSource_->stop();
    sfxAudioSource_->clip = setup_.feedbackSfx.at(static_cast<std::size_t>(feedbackId));
    if (MuteController::Instance()) startEffect(*sfxAudioSource_);
}

void SoundManager::PlayAndInstantiateAudio(const AudioClip& clip) {
    playEffect(clip);
}

void SoundManager::PlayEndingMusic() {
    if (!audioSource) return;
    audioSource->stop();
    audioSource->volume = endingVolume;
    audioSource->loop = false;
    audioSource->clip = setup_.endingSfx;
    // The effects switch, not the music one, as for every ending sound.
    startEffect(*audioSource);
}

// As long as steps of a tenth every fifth of a second would take: 0.8 s from 0.35.
Routine SoundManager::FadeOutMusicLoop() {
    if (!audioSource || audioSource->volume <= 0) co_return;
    const float steps = std::ceil(audioSource->volume / fadeStep - fadeRounding);
    co_await audioSource->fadeTo(0, steps * fadeStepSeconds);
}

}  // namespace Nimbrook
