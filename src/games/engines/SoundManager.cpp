#include "games/engines/SoundManager.h"

#include "core/AppManager.h"
#include "platform/Runtime.h"

namespace Nimbrook {

namespace {

constexpr float fadeStep = 0.1f;
constexpr float fadeStepSeconds = 0.2f;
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
    sfxAudioSource_->stop();
    sfxAudioSource_->volume = 1;
    sfxAudioSource_->loop = false;
    sfxAudioSource_->clip = clip;
    if (!MuteController::IsSfxMuted()) sfxAudioSource_->play();
}

void SoundManager::PlayFeedbackSfx(int feedbackId) {
    if (!sfxAudioSource_) return;
    sfxAudioSource_->stop();
    sfxAudioSource_->clip = setup_.feedbackSfx.at(static_cast<std::size_t>(feedbackId));
    if (MuteController::Instance() && !MuteController::IsSfxMuted()) sfxAudioSource_->play();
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
    if (!MuteController::IsSfxMuted()) audioSource->play();
}

Routine SoundManager::FadeOutMusicLoop() {
    if (!audioSource) co_return;
    while (audioSource && audioSource->volume > 0) {
        audioSource->volume -= fadeStep;
        co_await seconds(fadeStepSeconds);
    }
}

}  // namespace Nimbrook
