/*
 * Runs the picture strip below the wheel: fills it with thumbnails, slides it in and out, and
 * passes a clicked thumbnail's wheel index to the rotator. OnStarted works out the two resting
 * heights, tucks the strip away and starts one routine per picture; the last picture's routine
 * arranges the row and asks for the opening slide. The rotator reads isShowing and
 * isClickOnShowHideButton from here to tell strip input from wheel input.
 */
#include "home/games/QuickNavigationController.h"

#include <algorithm>
#include <numeric>

#include "core/sound/SfxAppManager.h"
#include "home/games/GameSectionRotator.h"

namespace Nimbrook {
namespace {

constexpr auto slideId = "animate";
constexpr float shownLineWidth = 1.2f;
constexpr float hiddenLineWidth = 0.25f;
// On entering, the strip is asked to slide up and then, before it starts, down again.
constexpr float firstShowDelay = 2;
constexpr float firstHideAfter = 1.3f;
constexpr float firstHideDelay = 1.3f;
constexpr float tapGuardSeconds = 0.01f;

}  // namespace

std::vector<int> wheelOrder(int count) {
    // order[k] comes to (count - k) % count: a count of 4 gives 0, 3, 2, 1. The mapping is its own
    // inverse, so it serves from list to wheel and from wheel to list alike. An empty list skips
    // the rotation, which would step past its end.
    std::vector<int> order(count);
    std::iota(order.begin(), order.end(), 0);
    std::ranges::reverse(order);
    if (!order.empty()) std::rotate(order.rbegin(), order.rbegin() + 1, order.rend());
    return order;
}

float QuickNavigationController::height() const {
    return object().size.y / canvasHeight;
}

void QuickNavigationController::OnStarted() {
    isOnQuickNavigation = false;
    listButtons.clear();
    listIndexesTmp = wheelOrder(static_cast<int>(setup_.listGamesSpr.size()));
    Log::info("the height is : {}", object().size.y);
    showPosY = object().localPosition.y;
    hidePosY = showPosY - (setup_.bg->size.y - setup_.line->size.y);
    showHideButtonsState(false, false, 0);
    for (int k = 0; k < static_cast<int>(setup_.listGamesSpr.size()); ++k) {
        startRoutine(addButton(k));
    }
    setup_.btnShowHideNavigation->get<Button>()->onClick.add(this,
                                                             [this] { onShowHideBtnClicked(); });
}

Routine QuickNavigationController::addButton(int k) {
    auto& button = setup_.container->instantiate("btnGame", setup_.btnGamePref);
    co_await endOfFrame();
    button.scale = {1, 1};
    button.localPosition = {};
    const auto image = button.getInChildren<QuickNavigationLoadImageController>();
    image->loadImage(setup_.listGamesSpr[k]);
    const int index = listIndexesTmp[k];
    image->setButtonIndex(index);
    button.get<Button>()->onClick.add(this, [this, index] { onButtonClicked(index); });
    listButtons.emplace_back(button);
    co_await endOfFrame();
    // Only the last picture's routine goes on from here, so the layout and the opening slide are
    // asked for once. With no pictures the strip stays tucked away until the toggle is clicked.
    if (k + 1 < static_cast<int>(setup_.listGamesSpr.size())) co_return;
    if (auto layout = setup_.container->get<Layout>()) layout->arrange();
    if (setup_.scroll) setup_.scroll->setValue(1);
    showHideButtonsState(true, true, firstShowDelay);
    // At 1.3 s this replaces the slide still waiting for 2 s, and its own starts at 1.3 + 1.3 =
    // 2.6 s.
    after(firstHideAfter, "hideForFirstEnter",
          [this] { showHideButtonsState(false, true, firstHideDelay); });
}

void QuickNavigationController::showHideButtonsState(bool show, bool animate, float delay) {
    const float targetY = show ? showPosY : hidePosY;
    setup_.btnShowHideNavigation->get<Image>()->picture = show ? setup_.showSpr : setup_.hideSpr;
    // The strip's and the line's tweens share this id, so a new request replaces both, whether
    // running or still waiting.
    Tweens::kill(slideId);
    const float seconds = animate ? slideSeconds : 0;
    object()
        .moveLocalYTo(targetY, seconds)
        .id(slideId)
        .ease(Ease::InOutCubic)
        .delay(delay)
        .onComplete(this, [this, show] {
            isClickOnShowHideButton = false;
            isShowing = show;
        });
    setup_.line->scaleXTo(show ? shownLineWidth : hiddenLineWidth, seconds)
        .id(slideId)
        .ease(Ease::InOutCubic)
        .delay(delay);
}

void QuickNavigationController::onShowHideBtnClicked() {
    appSounds().playButtonSmallPopupSfx();
    // Flipped at once rather than at the slide's end, so another click in mid-slide turns the
    // strip back.
    isShowing = !isShowing;
    showHideButtonsState(isShowing, true, 0);
}

void QuickNavigationController::onQuickNavShowHidePress() {
    Log::info("onQuickNavShowHidePress!!!");
    isClickOnShowHideButton = true;
    Log::info("isClickOnShowHideButton = {}", isClickOnShowHideButton ? "True" : "False");
}

void QuickNavigationController::onButtonClicked(int index) {
    // Clicks that follow an accepted one within 0.01 s are dropped.
    if (isAnimating) return;
    isAnimating = true;
    cancelCalls("setAnimationCompleted");
    after(tapGuardSeconds, "setAnimationCompleted", [this] { isAnimating = false; });
    if (setup_.gameSectionRotator) setup_.gameSectionRotator->checkRotationByQuickNavigation(index);
}

void QuickNavigationButtonController::OnStarted() {
    if (!navigationController)
        navigationController = object().getInParents<QuickNavigationController>();
}

void QuickNavigationButtonController::OnPressed() {
    if (navigationController) navigationController->onQuickNavShowHidePress();
}

void QuickNavigationLoadImageController::loadImage(Picture picture) {
    if (!img) img = object().get<Image>();
    img->picture = std::move(picture);
}

}  // namespace Nimbrook
