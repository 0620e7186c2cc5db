/*
 * Drives a shop from its title to the till through timers and fade callbacks. startIntro leads by
 * way of startGameAfterIntro to initScene, which swaps the door for the shop floor behind the
 * fader, wires the buttons, prepares the list and selects section 0. After that, tabs and arrows
 * pass through mayNavigate, update sceneIndex and reach the derived class through
 * onSectionSelected. Two flags hold navigation back: canClick until allowClicks is called, and
 * disablePanelButtons while setNavigationButtonState has switched it off.
 */
#include "games/shop/common/ShopController.h"

#include "platform/Runtime.h"
#include "platform/ui/Controls.h"

namespace Nimbrook::Shop {

namespace {

constexpr float titleAfter = 1.5f;
constexpr float initAfter = 3.3f;
constexpr float fadeSeconds = 0.2f;
constexpr float panelAfter = 10;
constexpr float navigationLock = 1;
constexpr float buttonSeconds = 0.13f;
constexpr float cashAfter = 1.7f;
constexpr float flashIn = 0.05f;
constexpr float flashOut = 0.3f;
constexpr float flashHold = 0.13f;

}  // namespace

void ShopController::OnCreated() {
    canClick = false;
    // The arrows come once they take the child somewhere, when the view has widened.
    if (floor_.btnPrev) floor_.btnPrev->scale = Vec2(0);
    if (floor_.btnNext) floor_.btnNext->scale = Vec2(0);
    if (floor_.cashScene) floor_.cashScene->setActive(false);
    if (floor_.basket) {
        // Saved before initScene shrinks the basket and puts it beside the character; the zoom is
        // given these values as well.
        basketDefPosition_ = floor_.basket->position();
        basketDefScale_ = floor_.basket->scale;
        floor_.basket->setActive(false);
    }
    showHidePanel(false, false);
    if (floor_.fader) {
        floor_.fader->opacity = 0;
        floor_.fader->setActive(false);
    }
}

void ShopController::startIntro() {
    // Both timers run from the same moment. With the default introSeconds of 7.35, the title comes
    // at 1.5 seconds, startGameAfterIntro at 7.35 and initScene 3.3 seconds later, at 10.65.
    after(titleAfter, "playIntroVo", [this] { sayTitle(); });
    after(floor_.introSeconds, "startGameAfterIntro", [this] { startGameAfterIntro(); });
}

void ShopController::startGameAfterIntro() {
    if (floor_.fader) {
        floor_.fader->opacity = 0;
        floor_.fader->setActive(false);
    }
    after(initAfter, "initScene", [this] { initScene(); });
}

void ShopController::initScene() {
    onInitScene();
    // Everything below hangs on the fader's callbacks: without a fader, no button is wired, no
    // list is prepared and no section is selected.
    const auto fader = floor_.fader;
    if (!fader) return;
    // From the door to the first section: a dimming, at the ambient steps.
    fader->setActive(true);
    fader->fadeTo(1, fadeSeconds).ambient().onComplete(*this, [this, fader] {
        // The fader is at full opacity here, so the door can go and the basket can jump to its new
        // place without the change being seen.
        if (floor_.intro) floor_.intro->setActive(false);
        if (const auto zoom = floor_.zoom) {
            onZoomStarts();
            zoom->onZoomOut(floor_.basket, basketDefScale_, basketDefPosition_);
            if (floor_.basket) {
                floor_.basket->scale = Vec2(ZoomOutController::basketScaleNextToCharacter);
                floor_.basket->setPosition(zoom->getBasketPositionNextToCharacter());
            }
        }
        fader->fadeTo(0, fadeSeconds).ambient().onComplete(*this, [this, fader] {
            if (floor_.basket) floor_.basket->setActive(true);
            fader->setActive(false);
            after(panelAfter, "showPanelFirstTime", [this] { showHidePanel(true, true); });
            // Wired only once the floor is in view. The side panel itself slides in 10 seconds
            // after this.
            addListeners();
            prepareList();
            onSectionSelected(0);
        });
    });
}

void ShopController::addListeners() {
    for (std::size_t index = 0; index < floor_.listPanelButtons.size(); ++index) {
        const auto button = floor_.listPanelButtons[index];
        if (!button) continue;
        if (const auto control = button->get<Button>()) {
            // The index is captured by value, and it counts empty handles too, so a tab's number
            // stays in step with its section.
            control->onClick.add(this, [this, index] { onPanelButton(static_cast<int>(index)); });
        }
    }
    if (floor_.btnNext) {
        if (const auto next = floor_.btnNext->get<Button>()) {
            next->onClick.add(this, [this] { onNextButtonClicked(); });
        }
    }
    if (floor_.btnPrev) {
        if (const auto previous = floor_.btnPrev->get<Button>()) {
            previous->onClick.add(this, [this] { onPrevButtonClicked(); });
        }
    }
    // Marks the first tab as the current one. The arrows stay hidden for now, because
    // setNavigationButtonsState does nothing until canClick is set.
    onChangeButtonsState(0);
}

void ShopController::prepareList() {
    const auto panel = floor_.listOrderPanel;
    if (!panel) return;
    // Set before the rows are drawn, so that it is in place whenever the panel reports that its
    // list is ready.
    panel->onListPrepared = [this, panel] {
        if (panel) list = panel->l;
    };
    // The draws use up a copy of the pictures: the scene may keep them for later.
    for (std::size_t row = 0; row < floor_.rowPictures.size(); ++row) {
        auto pictures = floor_.rowPictures[row];
        // Rows beyond the end of rowFirst start from 0: with rowFirst holding just 2, three rows
        // get 2, 0 and 0.
        panel->prepareOrder(pictures, row < floor_.rowFirst.size() ? floor_.rowFirst[row] : 0);
    }
}

// More than a question: where the floor locks navigation, a yes also starts the one-second lock.
// Ask it once for each press, since a second call in the same press would be refused.
bool ShopController::mayNavigate() {
    // While a section or the till holds the shop, the panel changes nothing.
    if (!canClick || disablePanelButtons || navButtonsDisabled_) return false;
    if (floor_.locksNavigation) {
        navButtonsDisabled_ = true;
        after(navigationLock, "enableNavButtonsAfterDelay",
              [this] { navButtonsDisabled_ = false; });
    }
    return true;
}

void ShopController::onPanelButton(int index) {
    if (!mayNavigate()) return;
    // Set before onChangeButtonsState, which marks the tabs by its argument but sets the arrows by
    // sceneIndex.
    sceneIndex = index;
    onChangeButtonsState(index);
    onNavToScene(index);
}

void ShopController::onNextButtonClicked() {
    if (!mayNavigate()) return;
    const int last = static_cast<int>(floor_.listPanelButtons.size()) - 1;
    // With four sections the last is 3: from 2 the child moves on to 3, and from 3 the index stays
    // where it is and no section is selected again.
    if (sceneIndex + 1 > last) {
        sceneIndex = last;
        return;
    }
    ++sceneIndex;
    onChangeButtonsState(sceneIndex);
    onNavToScene(sceneIndex);
}

void ShopController::onPrevButtonClicked() {
    if (!mayNavigate()) return;
    if (sceneIndex - 1 < 0) {
        sceneIndex = 0;
        return;
    }
    --sceneIndex;
    onChangeButtonsState(sceneIndex);
    onNavToScene(sceneIndex);
}

void ShopController::onNavToScene(int index) {
    if (disablePanelButtons) return;
    onSectionSelected(index);
    if (floor_.sliderController) floor_.sliderController->onSlideToScene(index);
}

void ShopController::onChangeButtonsState(int index) {
    for (std::size_t at = 0; at < floor_.listPanelButtons.size(); ++at) {
        const auto button = floor_.listPanelButtons[at];
        if (!button) continue;
        if (const auto control = button->get<Button>()) {
            // The current section's tab cannot be pressed: at index 1 of three, only tabs 0 and 2
            // respond.
            control->setInteractable(static_cast<int>(at) != index);
        }
    }
    setNavigationButtonsState();
}

void ShopController::allowClicks() {
    canClick = true;
    // The arrows were held back while canClick was false, so this is where they first grow, unless
    // the panel is switched off at the moment.
    if (!disablePanelButtons) setNavigationButtonsState();
}

void ShopController::setNavigationButtonsState() {
    if (!canClick) return;
    const int last = static_cast<int>(floor_.listPanelButtons.size()) - 1;
    const auto grow = [](const Handle<Object>& button) {
        // A button already at full size is left alone, so moving between middle sections does not
        // replay its bounce.
        if (button && button->scale.x < 1) button->scaleTo(1, buttonSeconds).ease(Ease::OutBack);
    };
    const auto shrink = [](const Handle<Object>& button) {
        if (button) button->scaleTo(0, buttonSeconds).ease(Ease::OutBack);
    };
    // With four sections, index 0 shows only the next arrow, index 3 only the previous one, and 1
    // and 2 show both.
    if (sceneIndex <= 0) {
        shrink(floor_.btnPrev);
        grow(floor_.btnNext);
    } else if (sceneIndex >= last) {
        shrink(floor_.btnNext);
        grow(floor_.btnPrev);
    } else {
        grow(floor_.btnPrev);
        grow(floor_.btnNext);
    }
}

void ShopController::setNavigationButtonState(bool enable) {
    // Switching off hides the arrows but leaves the tabs as they look; presses on them are refused
    // by mayNavigate, which reads this flag. Switching on again restores tabs and arrows from
    // sceneIndex.
    disablePanelButtons = !enable;
    if (enable) {
        onChangeButtonsState(sceneIndex);
        return;
    }
    for (const auto& button : {floor_.btnPrev, floor_.btnNext}) {
        if (button) button->scaleTo(0, buttonSeconds).ease(Ease::OutBack);
    }
}

void ShopController::setScenesState(bool enable) {
    for (const auto& scene : floor_.listScenes) {
        if (scene) scene->setActive(enable);
    }
}

void ShopController::showHidePanel(bool show, bool animate) {
    if (floor_.leftPanel) {
        slidePanel(*floor_.leftPanel, show, animate, floor_.leftPanelShownX,
                   floor_.leftPanelHiddenX);
    }
}

void ShopController::showFader() {
    const auto fader = floor_.fader;
    if (!fader) return;
    fader->setActive(true);
    fader->fadeTo(1, flashIn).onComplete(*this, [this, fader] {
        // The delay is the time the flash holds at full strength: 0.05 seconds in, 0.13 held and
        // 0.3 out make 0.48 in all.
        fader->fadeTo(0, flashOut).delay(flashHold).onComplete(*this, [fader] {
            fader->setActive(false);
        });
    });
}

// The callback is taken by value, so the coroutine keeps its own copy across the waits.
Routine ShopController::startCashScene(std::function<void()> start) {
    co_await seconds(cashAfter);
    showFader();
    // The flash is full from 0.05 to 0.18 seconds after it starts, so a wait of 0.1 lets the swap
    // below happen while it covers the view. Changing the flash's times means checking this one
    // too.
    co_await seconds(0.1f);
    if (floor_.sliderController) floor_.sliderController->hideChart();
    if (floor_.cashScene) floor_.cashScene->setActive(true);
    // Runs with the till already active and before the sections are switched off.
    if (start) start();
    setScenesState(false);
}

void ShopController::onShowLastScene(const std::vector<Handle<Object>>& listItems) {
    const auto intro = floor_.intro;
    if (!intro) return;
    // The door's object serves again for the way home: initScene switched it off, so it has to be
    // active again before the outro plays on it.
    intro->setActive(true);
    if (const auto outro = intro->get<IntroOutroSceneController>()) {
        outro->showOutroScene(listItems);
    }
}

}  // namespace Nimbrook::Shop
