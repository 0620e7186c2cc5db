#include "core/sound/MuteController.h"

#include "core/AppManager.h"
#include "core/sound/Effects.h"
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
    if (audioSource) applyMusicSwitch(*audioSource, false);
}

}  // namespace Nimbrook
