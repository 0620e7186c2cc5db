#include "core/sound/MuteController.h"

#include "core/AppManager.h"
#include "platform/scene/SceneManager.h"

namespace Nimbrook {

Handle<MuteController> MuteController::Instance() {
    return instanceOf<MuteController>();
}

bool MuteController::IsSfxMuted() {
    return !AppManager::instance || hub().sfxMute;
}

void MuteController::OnStarted() {
    hub().setMusicSfxCallback({this, [this] { OnMusicChangeState(); }},
                              {this, [this] { onSfxSwitched(); }});
    OnMusicChangeState();
}

void MuteController::OnMusicChangeState() {
    if (audioSource) audioSource->mute = hub().musicMute;
}

void playEffect(const AudioClip& clip, float volume) {
    if (clip && !MuteController::IsSfxMuted()) Audio::playOnce(clip, volume);
}

void playEffect(AudioSource& source, const AudioClip& clip, float volume) {
    if (clip && !MuteController::IsSfxMuted()) source.playOneShot(clip, volume);
}

}  // namespace Nimbrook
