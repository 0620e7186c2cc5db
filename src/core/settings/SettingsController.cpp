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
    showResetQuestion(false);
    if (!btnHome) return;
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

void SettingsController::showResetQuestion(bool shown) {
    parts_.panel->setActive(!shown);
    parts_.resetQuestion->setActive(shown);
    const auto appearing = shown ? parts_.resetQuestion : parts_.panel;
    appearing->scaled(0.7f).scaleTo(1, 0.25f).ease(Ease::OutBack).realTime();
}

}  // namespace Nimbrook
