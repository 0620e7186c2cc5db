/*
 * Leads from an open picker to a started game. onShowImageSelection pops the sheets up and binds
 * their taps, while allowPicking, running on its own since the start, holds taps off through
 * enableClick_. The first tap let through stores its index, shrinks the sheets and fades the
 * board; startGame waits for the end of that fade, so the choice is stored before the game starts.
 */
#include "games/learning/colours/ColorMatchingImagePickController.h"

#include "core/popups/PopUpController.h"
#include "core/sound/SfxAppManager.h"
#include "games/learning/colours/ColorMatchingController.h"
#include "platform/Runtime.h"

namespace Nimbrook {

namespace {

// In the butterfly garden the picker opens by itself.
constexpr float butterflyOpening = 1.5f;
constexpr float clickableAfterShown = 1;
constexpr float buttonsAway = 0.33f;
constexpr float backgroundFade = 0.35f;

}  // namespace

void ColorMatchingImagePickController::OnCreated() {
    enableClick_ = false;
}

void ColorMatchingImagePickController::OnStarted() {
    const auto game = instanceOf<ColorMatchingController>();
    if (game && game->isButterflyGame()) {
        after(butterflyOpening, "onShowImageSelection", [this] { onShowImageSelection(); });
    }
    startRoutine(allowPicking());
}

Routine ColorMatchingImagePickController::allowPicking() {
    const Handle<Object> last = setup_.listButtons.empty() ? nullptr : setup_.listButtons.back();
    // With no buttons the handle is null and the wait ends at once; otherwise it lasts until the
    // last button's scale has left zero.
    co_await until([last] { return !last || last->scale.x > 0; });
    co_await seconds(clickableAfterShown);
    enableClick_ = true;
}

void ColorMatchingImagePickController::onShowImageSelection() {
    if (const auto popup = object().get<PopUpController>()) popup->popUpButtons();
    // Opening the picker again pops the buttons and plays the voice, but adds no second set of
    // handlers.
    if (!bound_) {
        bound_ = true;
        for (std::size_t index = 0; index < setup_.listButtons.size(); ++index) {
            setup_.listButtons[index]->get<Button>()->onClick.add(
                this, [this, index] { onButtonClicked(static_cast<int>(index)); });
        }
    }
    if (const auto game = instanceOf<ColorMatchingController>()) game->playChoseImgVo();
}

void ColorMatchingImagePickController::onButtonClicked(int index) {
    if (!enableClick_) return;
    // Cleared first, so that a second tap while the sheets shrink cannot store another index or
    // start the game twice.
    enableClick_ = false;
    appSounds().playButtonSmallPopupSfx();
    ColorMatching::storeImageIndex(index);
    for (const auto& button : setup_.listButtons) {
        button->scaleTo(0, buttonsAway).ease(Ease::InBack);
    }
    for (const auto& arrow : setup_.listArrows) {
        if (arrow) arrow->scaleTo(0, buttonsAway).ease(Ease::InBack);
    }
    hideBg();
}

void ColorMatchingImagePickController::hideBg() {
    auto& background = *setup_.bgChoseImage;
    // At 0.35 seconds the fade just outlasts the sheets' 0.33, so they are gone before the board
    // and the shield are switched off.
    background.get<Image>()->fadeTo(0, backgroundFade).onComplete(this, [this] {
        if (const auto game = instanceOf<ColorMatchingController>()) game->startGame();
        setup_.bgChoseImage->setActive(false);
        if (setup_.shield) setup_.shield->setActive(false);
    });
}

}  // namespace Nimbrook
