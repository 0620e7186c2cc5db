/*
 * Specialises the base wheel for games through overridden hooks that start animations, speak
 * titles and open a game. A tap on the centred card runs onTap, then the pop-down animation, and
 * when that ends applyClick, which stores the choice, tells the tracker and calls the card's
 * controller. A click in the strip comes in through checkRotationByQuickNavigation instead. Strip
 * and wheel share the pointer, so onSample keeps a flag on the strip's controller, and
 * acceptsPress reads it to leave presses there alone.
 */
#include "home/games/GameSectionRotator.h"

#include <cmath>

#include "core/AppManager.h"
#include "core/motion/TweenManager.h"
#include "core/sound/SfxAppManager.h"
#include "home/games/GameButtonController.h"
#include "home/games/GameSectionAnalyticsTracker.h"
#include "home/games/QuickNavigationController.h"
#include "home/games/SfxGamesSceneManager.h"

namespace Nimbrook {
namespace {

constexpr float popSeconds = 0.3f;
constexpr float squashFrom = 1.2f;
constexpr float jumpSeconds = 0.75f;
constexpr float leftwardFlashSeconds = 0.65f;
constexpr float samePlaceBase = 0.65f;
constexpr float samePlacePerGame = 0.1f;
constexpr auto flashId = "HideButtonAnimation";

}  // namespace

GameSectionRotator::GameSectionRotator(WheelParts parts, std::vector<WheelButton> buttons)
    : Wheel(parts, std::move(buttons)) {}

void GameSectionRotator::OnStarted() {
    if (auto popup = hub().parentSectionDetailsPopup) popup->setActive(false);
    // Fetched before the base class starts, since sayTitle stays silent as long as this is unset.
    sfxManager_ = object().get<SfxGamesSceneManager>();
    Wheel::OnStarted();
    const float stripShare = quickNavigationController ? quickNavigationController->height() : 0;
    quickNavMargin = stripShare;
    Log::info("quickNavMargin  = {}", quickNavMargin);
    quickNavMargin += 0.01f;
    Log::info("quickNavMargin  = {}", quickNavMargin);
}

void GameSectionRotator::OnUpdate() {
    if (pointer().pressed) pointerSeen_ = true;
    Wheel::OnUpdate();
}

void GameSectionRotator::onBuilt() {
    playPopupAnimation();
    navigateToActiveButton();
    hub().hideLoadingScreen(overlayDelay, true);
    sayTitle(titleAfterOverlay);
}

void GameSectionRotator::sayTitle(float delay) {
    if (sfxManager_) sfxManager_->playVO(centeredButton().name, delay);
}

void GameSectionRotator::navigateToActiveButton() {
    // A stored index that is no number or names no button, as after a change of phase, is 0.
    centerOn(std::max(hub().getUserSelection(AppManager::SectionTypes::game), 0));
    hub().hideLoadingScreen(overlayDelay, true);
    playPopupAnimation();
}

bool GameSectionRotator::acceptsPress() const {
    return !(quickNavigationController && quickNavigationController->isOnQuickNavigation);
}

void GameSectionRotator::onTap() {
    if (!isInCenter()) {
        checkRotation();
        return;
    }
    // The toggle reaches above the strip's top edge and so can lie beyond the band that onSample
    // watches. A press on it needs its own flag to keep the card from opening.
    const bool onToggle =
        quickNavigationController && quickNavigationController->isClickOnShowHideButton;
    Log::info("quickNavigationController.getIsClickOnShowHideButton() = {}",
              onToggle ? "True" : "False");
    if (!onToggle) playPopDownAnimation();
}

void GameSectionRotator::checkRotationByButton(SwipeDirection direction) {
    if (std::abs(pointerX()) < arrowDeadBand) {
        springBack();
    } else {
        turnOneStep(direction);
    }
}

void GameSectionRotator::onSample() {
    if (!quickNavigationController || !pointerSeen_) return;
    const float height = pointer().position.y / Screen::size().y;
    // A hidden strip still has a band of 0.1: a pointer at 0.08 of the screen's height counts as
    // over it, one at 0.12 does not.
    const float band = quickNavigationController->isShowing ? quickNavMargin : hiddenStripBand;
    quickNavigationController->isOnQuickNavigation = height < band;
}

void GameSectionRotator::playPopupAnimation() {
    TweenManager::instance().popUpSubCategoryButtonBounce(centeredButton(), {}, 0, popSeconds, 0);
}

void GameSectionRotator::playPopDownAnimation() {
    TweenManager::instance().popDownSubCategoryButtonBounce(
        centeredButton(), {this, [this] { applyClick(); }}, 0, popSeconds, squashFrom);
}

void GameSectionRotator::applyClick() {
    appSounds().playButtonCategorySfx();
    // The centred index is stored even when the fallback below turns to button 0.
    hub().setUserSelection(AppManager::SectionTypes::game, buttonIndex());
    auto* chosen = &centeredButton();
    if (!chosen->get<GameButtonController>()) {
        dropPress();
        chosen = &button(0);
    }
    hub().activeSectionLevel1 = chosen->name;
    if (auto tracker = GameSectionAnalyticsTracker::Instance()) {
        tracker->setSelectionGame(chosen->name);
    }
    // The controller makes its own check and does nothing unless the card saw a press or a
    // notification is pending; 0 gives its usual delay.
    if (auto game = chosen->get<GameButtonController>()) game->onClick(0);
}

void GameSectionRotator::checkRotationByQuickNavigation(int target) {
    dropPress();
    const int start = buttonIndex();
    if (target == start) return;
    const bool right = target < start;
    Tweens::kill(flashId);
    // A killed flash cannot be relied on to hide its card, so those left up by an earlier jump are
    // hidden here before new ones are chosen.
    for (auto& shown : listShowButtons_) {
        if (shown) shown->setActive(false);
    }
    listShowButtons_.clear();
    appSounds().playButtonSmallPopupSfx();
    const int apart = std::abs(start - target);
    // With six places, 20 and 8 are 12 apart and both leave remainder 2, so that jump takes 12 *
    // 0.1 + 0.65 = 1.85 s.
    const bool samePlace = apart >= 2 && start % places() == target % places();
    if (target < 0) target = buttonCount() - 1;
    if (target > buttonCount() - 1) target = 0;
    appSounds().playSwipeCategorySfx();
    if (samePlace) {
        const float seconds = static_cast<float>(apart) * samePlacePerGame + samePlaceBase;
        showButtons(start, target, seconds);
        turnToButton(target, seconds);
    } else {
        showButtons(start, target, right ? jumpSeconds : leftwardFlashSeconds);
        turnToButton(target, jumpSeconds);
    }
}

void GameSectionRotator::showButtons(int startIndex, int endIndex, float duration) {
    const int lo = std::min(startIndex, endIndex), hi = std::max(startIndex, endIndex);
    const int others = places() - 1;
    const int count = buttonCount();
    const bool nearTheEnd = lo + others > count;
    // Near the end the window moves back to stay inside the wheel: with 36 buttons on six places,
    // lo = 33 gives first = 30, and k runs from 30 to 34. This needs at least six buttons, or
    // first falls below 0. At lo = 31 the window still fits and runs from 31 to 35.
    const int first = nearTheEnd ? count - others - 1 : lo;
    const int last = nearTheEnd ? count - 1 : hi;
    const auto standsWith = [this](int a, int b) {
        constexpr float sameSpot = 0.00001f;
        const Vec2 apart = button(a).position() - button(b).position();
        return glm::dot(apart, apart) < sameSpot;
    };
    for (int k = first; k < first + others && k < count; ++k) {
        // The card jumped to is not passed over: it stays once the wheel has brought it round.
        if (standsWith(k, first) || standsWith(k, last) || k == buttonIndex() || k == endIndex)
            continue;
        auto& passed = button(k);
        passed.setActive(true);
        listShowButtons_.emplace_back(passed);
        passed.moveZTo(0, duration * 0.5f).id(flashId).onComplete(this, [this, k] {
            // The wheel may have come round to k in the meantime, and then the card has to stay.
            if (k != buttonIndex()) button(k).setActive(false);
        });
    }
}

}  // namespace Nimbrook
