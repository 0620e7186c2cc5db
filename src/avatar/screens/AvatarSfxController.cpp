#include "avatar/screens/AvatarSfxController.h"

#include "core/AppManager.h"
#include "core/sound/Effects.h"
#include "core/sound/Speech.h"
#include "platform/Runtime.h"

namespace Nimbrook {

void AvatarSfxController::OnCreated() {
    audioSource = object().child("clicks").add<AudioSource>({.volume = 1});
    audioSourceBgMusic = object().child("tune").add<AudioSource>(
        {.clip = setup_.bgMusic, .loop = true, .volume = setup_.musicVolume});
}

void AvatarSfxController::OnStarted() {
    hub().setMusicSfxCallback({*this, [this] { onMusicChangeState(); }}, {});
    hub().screenBgMusicAudioSource = audioSourceBgMusic;
    onMusicChangeState();
}

void AvatarSfxController::onMusicChangeState() {
    if (audioSourceBgMusic) applyMusicSwitch(*audioSourceBgMusic, true);
}

void AvatarSfxController::playClick() {
    if (!setup_.listClicksSfx.empty()) playEffect(*audioSource, Random::pick(setup_.listClicksSfx));
}

bool AvatarSfxController::says(const GenderedClip& line) const {
    const AudioClip saying = speech().saying();
    return saying && (saying == line.boy || saying == line.girl);
}

void AvatarSfxController::playTutorialVO() {
    speech().say(setup_.voTutorial, Turn::interrupt, object());
}

void AvatarSfxController::stopVoTutorial() {
    if (says(setup_.voTutorial)) speech().hush(object());
}

void AvatarSfxController::playVoClickHome() {
    if (!says(setup_.voClickOnHomeButton)) {
        speech().say(setup_.voClickOnHomeButton, Turn::interrupt, object());
    }
}

}  // namespace Nimbrook
