/*
 * Runs a keypad gate from question to answer. Enabling the object clears the last answer, pauses
 * the app, draws a new question and only then takes presses. Each press appends its word to `num`,
 * and the third one compares the whole with `fullNum`. `canInteract` falls at that third press or
 * at close, so nothing more counts until the next showing. Both ways out go through `shrink`, and
 * the app is unpaused only once the panel has shrunk away.
 */
#include "home/parents/PinCodeParentsController.h"

#include "analytics/AppMetricDataAnalyticsTracker.h"
#include "core/AppManager.h"
#include "core/Scenes.h"
#include "core/sound/SfxAppManager.h"
#include "home/parents/DefaultProfile.h"
#include "platform/Runtime.h"

#include <fmt/ranges.h>

namespace Nimbrook {

namespace {

// One more index than there are words: the last word is drawn twice as often as the others.
constexpr int drawnIndices = 10;
constexpr float maskSeconds = 1;
constexpr float maskWidths = 4;
constexpr float growDelay = 0.25f;
constexpr float growSeconds = 0.35f;
constexpr float shrinkSeconds = 0.35f;
constexpr Shake wrongAnswerShake{
    .seconds = 0.55f, .strength = 100, .vibrato = 35, .randomness = 90, .fadeOut = true};
// Counted from the end of the shake: the gate starts to close about 0.55 + 0.85 = 1.4 seconds
// after the wrong press, and is gone at about 1.75.
constexpr float pauseAfterShake = 0.85f;
// What a pressed key leaves in its field, whichever key it was.
const std::string pressedMark = "*";

}  // namespace

void PinCodeParentsController::OnStarted() {
    if (setup_.isParentsGate) {
        // The first gate to start takes the place; a later one does not replace it while `pincode`
        // is set.
        if (!hub().pincode) hub().pincode = object();
        object().setActive(false);
    }
    for (std::size_t key = 0; key < setup_.listBtnsNumbers.size(); ++key) {
        setup_.listBtnsNumbers[key]->onClick.add(
            this, [this, key] { onNumberClicked(static_cast<int>(key)); });
    }
    setup_.btnClose->onClick.add(this, [this] { onCloseClicked(); });
}

void PinCodeParentsController::OnEnabled() {
    setup_.popup->scale = {0, 0};
    num.clear();
    keypressedCount = 0;
    if (!AppManager::instance || !hub().sfxAppManager) return;
    if (listNumbers.empty()) {
        listNumbers = {"واحد", "اثنان", "ثلاثة", "أربعة", "خمسة", "ستة", "سبعة", "ثمانية", "تسعة"};
    }
    auto& mask = *setup_.mask;
    // A square on the object's width alone: a width of 400 gives 1600 on both sides.
    const float side = maskWidths * object().rect().size().x;
    mask.size = {0, 0};
    mask.resizeTo({side, side}, maskSeconds).ease(Ease::InOutCubic);
    hub().sfxAppManager->playBgPopupSfx();
    setup_.popup->scaleTo(1, growSeconds).delay(growDelay).ease(Ease::OutBack);
    prepare();
    canInteract = true;
}

const std::string& PinCodeParentsController::getNumber(int index) const {
    return listNumbers[std::min<std::size_t>(index, listNumbers.size() - 1)];
}

void PinCodeParentsController::prepare() {
    hub().setPaused(true);
    std::vector<std::string> words;
    for (int word = 0; word < wordsAsked; ++word) {
        words.push_back(getNumber(Random::range(0, drawnIndices)));
    }
    // Drawn indices 0, 4 and 9 give the words at 0, 4 and 8. They are shown with dashes but kept
    // here without them, because `num` grows by bare words.
    fullNum = fmt::format("{}", fmt::join(words, ""));
    setup_.txtNumbers->text = fmt::format("{}", fmt::join(words, " - "));
    for (const auto& field : setup_.listUserInputTxt) field->text.clear();
}

void PinCodeParentsController::onNumberClicked(int number) {
    if (!canInteract) return;
    hub().sfxAppManager->playButtonCategorySfx();
    num += listNumbers.at(number);
    ++keypressedCount;
    // With fewer fields than presses, the extra press still counts; it just leaves no mark.
    if (std::ssize(setup_.listUserInputTxt) >= keypressedCount) {
        setup_.listUserInputTxt[keypressedCount - 1]->text = pressedMark;
    }
    checkCode();
}

void PinCodeParentsController::checkCode() {
    if (keypressedCount < wordsAsked) return;
    num == fullNum ? onCorrect() : onInCorrect();
}

void PinCodeParentsController::onCorrect() {
    canInteract = false;
    hub().sfxAppManager->playBgPopupSfx();
    shrink([this] {
        hub().setPaused(false);
        object().setActive(false);
        // The app is already unpaused and the gate hidden when `onRight` runs, and neither the
        // profile nor the scene change below follows.
        if (setup_.onRight) return setup_.onRight();
        // Back leaves a section only once there is a profile.
        createDefaultProfile();
        hub().changeScene(Scenes::PARENTS_SCREEN);
    });
}

void PinCodeParentsController::onInCorrect() {
    canInteract = false;
    if (const auto metrics = AppMetricDataAnalyticsTracker::Instance()) {
        metrics->setParentalGateIncorrectAttempts();
    }
    setup_.container->shakePosition(wrongAnswerShake).onComplete(this, [this] {
        after(pauseAfterShake, "hideScreen", [this] { hideScreen(); });
    });
}

void PinCodeParentsController::hideScreen() {
    // Presses while it closes are not taken.
    canInteract = false;
    hub().sfxAppManager->playBgPopupSfx();
    shrink([this] {
        hub().setPaused(false);
        // The handler finds the app unpaused but the gate still active.
        onHidePincode();
        object().setActive(false);
    });
}

void PinCodeParentsController::onCloseClicked() {
    if (canInteract) hideScreen();
}

void PinCodeParentsController::shrink(std::function<void()> then) {
    setup_.popup->scaleTo(0, shrinkSeconds).ease(Ease::InBack).onComplete(this, std::move(then));
}

void openParentsGate(Owner owner, std::function<void()> onHidden) {
    const auto gate = hub().pincode;
    if (!gate) {
        Log::error("this screen has no parents' gate");
        return;
    }
    gate->setActive(true);
    if (const auto controller = gate->get<PinCodeParentsController>()) {
        // Replaces the handler of the opening before, since closing the gate does not clear it.
        controller->onHidePincode = {owner, std::move(onHidden)};
    }
}

}  // namespace Nimbrook
