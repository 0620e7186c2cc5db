/*
 * Stops game time while its object is on, and offers two ways out: back to the screen, with the
 * app's pause lifted, or on to the reset gate. Neither works while majorAnimationPlaying is set.
 */
#include "core/settings/SettingsController.h"

#include "core/AppManager.h"
#include "core/sound/SfxAppManager.h"
#include "platform/Runtime.h"

namespace Nimbrook {

void SettingsController::OnStarted() {
    parts_.btnBack->get<Button>()->onClick.add(this, [this] { onBackClicked(); });
}

void SettingsController::OnEnabled() {
    Time::setScale(0);
    if (!btnHome) return;
    // Read before hiding, so that a home button that was already off stays off after closing.
    isHomeBtnShowing_ = btnHome->isActiveSelf();
    btnHome->setActive(false);
}

void SettingsController::OnDisabled() {
    Time::setScale(1);
    if (btnHome) btnHome->setActive(isHomeBtnShowing_);
}

void SettingsController::onBackClicked() {
    if (hub().majorAnimationPlaying) return;
    appSounds().playButtonCategorySfx();
    object().setActive(false);
    hub().setPaused(false);
}

void SettingsController::askBeforeReset() {
    if (hub().majorAnimationPlaying || !resetGate) return;
    appSounds().playButtonSmallPopupSfx();
    // The gate pauses the app for as long as it asks.
    object().setActive(false);
    resetGate->setActive(true);
}

}  // namespace Nimbrook
