/*
 * Starts the popup's entrance once its object starts, and closes it on OK by switching the object
 * off, whereupon PopUpController lifts the pause if no other popup is open.
 */
#include "core/popups/OneHourUseController.h"

#include "core/popups/PopUpController.h"
#include "core/sound/SfxAppManager.h"

namespace Nimbrook {

void OneHourUseController::OnStarted() {
    btnOk_->onClick.add(this, [this] { onClick(); });
    object().get<PopUpController>()->popUpButtons();
}

void OneHourUseController::onClick() {
    appSounds().playButtonSmallPopupSfx();
    object().setActive(false);
}

}  // namespace Nimbrook
