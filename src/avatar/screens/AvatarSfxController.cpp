#include "avatar/screens/AvatarSfxController.h"

#include "core/AppManager.h"
#include "platform/Runtime.h"

namespace Nimbrook {

void AvatarSfxController::OnCreated() {
    audioSource = object().child("voice").add<AudioSource>({.volume = 1});
    audioSourceBgMusic = object().child("tune").add<AudioSource>(
        {.clip = setup_.bgMusic, .loop = true, .volume = setup_.musicVolume});
}

void AvatarSfxController::OnStarted() {
    hub().setMusicSfxCallback({*this, [this] { onMusicChangeState(); }}, {});
    hub().screenBgMusicAudioSource = audioSourceBgMusic;
    onMusicChangeState();
}

void AvatarSfxController::onMusicChangeState() {
    if (!audioSourceBgMusic) return;
    if (hub().musicMute) {
        audioSourceBgMusic->stop();
        return;
    }
    audioSourceBgMusic->loop = true;
    audioSourceBgMusic->play();
}

void AvatarSfxController::playClick() {
    if (hub().sfxMute || setup_.listClicksSfx.empty()) return;
    audioSource->playOneShot(Random::pick(setup_.listClicksSfx));
}

bool AvatarSfxController::says(const GenderedClip& line) const {
    return audioSource->clip == line.boy || audioSource->clip == line.girl;
}

void AvatarSfxController::playTutorialVO() {
    audioSource->stop();
    audioSource->play(setup_.voTutorial.clip());
}

void AvatarSfxController::stopVoTutorial() {
    if (says(setup_.voTutorial)) audioSource->stop();
}

void AvatarSfxController::playVoClickHome() {
    if (audioSource->isPlaying() && says(setup_.voClickOnHomeButton)) return;
    audioSource->stop();
    audioSource->play(setup_.voClickOnHomeButton.clip());
}

}  // namespace Nimbrook
