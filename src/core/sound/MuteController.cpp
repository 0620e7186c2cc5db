/*
 * Ties a scene's tune to the hub's music switch: the start registers both callbacks, then applies
 * the switch once for the state it finds.
 */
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
    listen();
    OnMusicChangeState();
}

void MuteController::listen() {
    hub().setMusicSfxCallback({this, [this] { OnMusicChangeState(); }},
                              {this, [this] { onSfxSwitched(); }});
}

void MuteController::OnMusicChangeState() {
    // A scene without a tune still takes the slots, so its looping effects can follow their
    // switch.
    if (audioSource) applyMusicSwitch(*audioSource, false);
}

}  // namespace Nimbrook
