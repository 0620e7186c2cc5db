/*
 * Turns a tap on either button into a flipped hub value and redraws the pair from the hub. At the
 * start the stored sound or music status goes into the hub first and is then shown; a tap runs the
 * other way, from the hub to the store. The master mute lives in the hub alone, so nothing is read
 * or written for it here.
 */
#include "core/settings/ToggleComponentController.h"

#include "core/AppManager.h"
#include "core/settings/MuteAppController.h"
#include "core/settings/SfxMusicPlayerSettingsController.h"
#include "core/sound/SfxAppManager.h"
#include "platform/Runtime.h"

namespace Nimbrook {

using Stored = SfxMusicPlayerSettingsController;

void ToggleComponentController::OnStarted() {
    if (isSound()) hub().setSfxButtonState(Stored::getSfxStatus() == 1);
    if (isMusic()) hub().setMusicButtonState(Stored::getMusicStatus() == 1);
    loadState();
    for (const auto& button : {btnOn_, btnOff_}) {
        button->get<Button>()->onClick.add(this, [this] { setState(); });
    }
}

void ToggleComponentController::setState() {
    appSounds().playButtonCategorySfx();
    // This swap is all that a switch under an unknown name gets; for the three known names
    // loadState() below sets the buttons again from the hub.
    show(!btnOn_->isActiveSelf());
    object().punch().realTime();
    if (isSound()) {
        hub().setSfxButtonState(!hub().soundState);
        Stored::setSfxStatus(hub().soundState);
    } else if (isMusic()) {
        hub().setMusicButtonState(!hub().musicState);
        Stored::setMusicStatus(hub().musicState);
    } else if (isMasterMute()) {
        hub().muteState = !hub().muteState;
    }
    loadState();
}

void ToggleComponentController::loadState() {
    if (isSound()) show(hub().soundState);
    if (isMusic()) show(hub().musicState);
    if (isMasterMute()) toggleButton(hub().muteState);
}

void ToggleComponentController::show(bool audible) {
    btnOn_->setActive(audible);
    btnOff_->setActive(!audible);
}

void ToggleComponentController::toggleButton(bool muted) {
    show(!muted);
    // Sounds run on unheard and are not paused: games wait for their narration to end.
    Audio::setMasterVolume(muted ? 0 : 1);
    const auto others = object().get<MuteAppController>();
    muted ? others->onAppMuteOff() : others->onAppMuteOn();
}

}  // namespace Nimbrook
