/*
 * Brings the jars in and keeps the paint in hand in step with the lifted jar. The start has a
 * fixed order: the layout places the jars, their resting height is read, the layout is switched
 * off and the jars drop out of sight; after a delay they rise one by one, and then the first is
 * taken. A tap goes through onPocket, which hands the colour to the image controller and lifts the
 * jar.
 */
#include "games/learning/colours/ColorMatchingPocketsController.h"

#include "core/sound/SfxAppManager.h"
#include "games/learning/colours/ColorMatchingController.h"
#include "games/learning/colours/ColorMatchingImageController.h"
#include "platform/Runtime.h"

namespace Nimbrook {

namespace {

constexpr float entranceDelay = 2.5f;
constexpr float firstColourDelay = 1;
constexpr float riseSeconds = 0.2f;
constexpr float riseStagger = 0.1f;
constexpr Vec2 pocketSize{167, 157};
constexpr Vec2 butterflyPocketSize{167, 350};
constexpr float selectedY = 25;
constexpr float butterflySelectedY = -75;
constexpr float highlightSeconds = 0.15f;

}  // namespace

void ColorMatchingPocketsController::OnCreated() {
    for (std::size_t index = 0; index < setup_.listPocketsButtonsInOrder.size(); ++index) {
        setup_.listPocketsButtonsInOrder[index]->get<Button>()->onClick.add(
            this, [this, index] { onPocket(index); });
    }
}

void ColorMatchingPocketsController::OnStarted() {
    colorMatchingController_ = instanceOf<ColorMatchingController>();
    if (!colorMatchingImageController_) {
        colorMatchingImageController_ = instanceOf<ColorMatchingImageController>();
    }
    if (const auto layout = object().get<Layout>()) layout->arrange();
    // One height serves the whole row. It is read after arrange and before the drop, and it needs
    // at least one jar, since at() throws on an empty list.
    defPosY_ = pocket(0).localPosition.y;
    disableLayoutGroup();
    after(entranceDelay, "animateUiWithDelay", [this] { animateUiWithDelay(); });
}

void ColorMatchingPocketsController::disableLayoutGroup() {
    if (const auto layout = object().get<Layout>()) layout->setEnabled(false);
    animateUI(true, false);
}

void ColorMatchingPocketsController::animateUiWithDelay() {
    animateUI(false, true);
    // By then the row has landed: the last of the house's five jars starts after 0.4 seconds and
    // rises for 0.2.
    after(firstColourDelay, "setInitColor", [this] { setInitColor(); });
}

void ColorMatchingPocketsController::animateUI(bool outScreen, bool animate) {
    const float seconds = animate ? riseSeconds : 0;
    const float stagger = animate ? riseStagger : 0;
    const bool butterfly = colorMatchingController_ && colorMatchingController_->isButterflyGame();
    // Twice a jar's width below zero: -334 for a width of 167.
    const float away = -2 * pocket(0).size.x;
    for (std::size_t index = 0; index < setup_.listPocketsButtonsInOrder.size(); ++index) {
        auto& jar = pocket(index);
        if (!outScreen) jar.size = butterfly ? butterflyPocketSize : pocketSize;
        jar.moveLocalYTo(outScreen ? away : defPosY_, seconds)
            .ease(Ease::OutBack)
            .delay(static_cast<float>(index) * stagger)
            .onStart(this, [animate] {
                if (animate) appSounds().playButtonSmallPopupSfx();
            });
    }
}

void ColorMatchingPocketsController::setInitColor() {
    // Goes round onPocket, so the first colour is taken without a sound and without moving the
    // tutorial on.
    if (colorMatchingImageController_) {
        colorMatchingImageController_->setSelectedColor(
            setup_.listColorsInOrder.at(0).withAlpha(1));
    }
    highlightPocket(0);
}

void ColorMatchingPocketsController::highlightPocket(std::size_t index) {
    const bool butterfly = colorMatchingController_ && colorMatchingController_->isButterflyGame();
    // Moves the whole row, so the jar lifted before sinks back without having to be remembered.
    // The lifted heights are fixed places, not offsets from defPosY_.
    for (std::size_t other = 0; other < setup_.listPocketsButtonsInOrder.size(); ++other) {
        const float y = other != index ? defPosY_ : butterfly ? butterflySelectedY : selectedY;
        pocket(other).moveLocalYTo(y, highlightSeconds);
    }
}

void ColorMatchingPocketsController::onPocket(std::size_t index) {
    if (!colorMatchingController_) return;
    colorMatchingController_->skipIntro();
    if (!colorMatchingController_->tutorialSeen()) {
        // Until the tutorial has been seen, only the first jar gives paint, and taking it moves
        // the tutorial on to the region; a tap on another jar does no more than skip the intro.
        if (index != 0) return;
        colorMatchingController_->showPartToColorTutorial();
    }
    appSounds().playButtonCategorySfx();
    if (colorMatchingImageController_) {
        colorMatchingImageController_->setSelectedColor(
            setup_.listColorsInOrder.at(index).withAlpha(1));
    }
    highlightPocket(index);
}

}  // namespace Nimbrook
