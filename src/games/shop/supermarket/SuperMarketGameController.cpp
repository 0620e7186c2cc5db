#include "games/shop/supermarket/SuperMarketGameController.h"

#include "core/AppManager.h"
#include "core/sound/Effects.h"
#include "games/shop/supermarket/SupermarketGameTracker.h"
#include "platform/Runtime.h"
#include "platform/ui/Controls.h"

namespace Nimbrook {

namespace {

constexpr float titleAfter = 1.5f;
constexpr float introEndsAfter = 7.35f;
constexpr float initAfter = 3.3f;
constexpr float fadeSeconds = 0.2f;
constexpr float panelAfter = 10;
constexpr float navigationLock = 1;
constexpr float buttonSeconds = 0.13f;
constexpr float cashAfter = 1.7f;
constexpr float flashIn = 0.05f;
constexpr float flashOut = 0.3f;
constexpr float flashHold = 0.13f;

using Section = SupermarketGameScenesNames::Value;
using Vo = SuperMarketVoType::Value;

}  // namespace

void SuperMarketGameController::OnCreated() {
    canClick = false;
    auto& session = *setup_.session;
    session.canClick = [this] { return canClick; };
    session.checkProgress = [this] { checkProgress(); };
    session.setNavigationButtonState = [this](bool enable) { setNavigationButtonState(enable); };
    session.setScenesState = [this](bool enable) { setScenesState(enable); };
    session.showFader = [this] { showFader(); };
    session.showTick = [this](const std::string& name) {
        if (setup_.listOrderPanel) setup_.listOrderPanel->showTick(name);
    };
    session.showHideList = [this](bool show, bool animate) {
        if (setup_.listOrderPanel) setup_.listOrderPanel->showHidePanel(show, animate);
    };
    if (setup_.btnPrev) setup_.btnPrev->scale = Vec2(0);
    if (setup_.cashSceneController) setup_.cashSceneController->object().setActive(false);
    if (setup_.basket) {
        basketDefPosition_ = setup_.basket->position();
        basketDefScale_ = setup_.basket->scale;
        setup_.basket->setActive(false);
    }
    showHidePanel(false, false);
    if (setup_.fader) {
        setup_.fader->opacity = 0;
        setup_.fader->setActive(false);
    }
    if (setup_.sliderController) {
        setup_.sliderController->beforeSlide = [this](int) {
            if (Shop::tutorialSeen()) return;
            for (const auto& scene : setup_.listScenes) {
                if (!scene) continue;
                if (const auto hand =
                        scene->getInChildren<Shop::HandTutorialModel>(Search::includeInactive)) {
                    hand->object().setActive(false);
                }
            }
        };
        setup_.sliderController->onArrived = [this](int index) { showSectionHand(index); };
    }
}

void SuperMarketGameController::OnStarted() {
    after(titleAfter, "playIntroVo", [this] { setup_.session->say(Vo::title); });
    after(introEndsAfter, "startGameAfterIntro", [this] { startGameAfterIntro(); });
}

void SuperMarketGameController::startGameAfterIntro() {
    if (setup_.fader) {
        setup_.fader->opacity = 0;
        setup_.fader->setActive(false);
    }
    after(initAfter, "initScene", [this] { initScene(); });
}

void SuperMarketGameController::initScene() {
    if (const auto tracker = SupermarketGameTracker::Instance()) tracker->isStarted = 1;
    const auto fader = setup_.fader;
    if (!fader) return;
    fader->setActive(true);
    fader->fadeTo(1, fadeSeconds).onComplete(*this, [this, fader] {
        if (setup_.intro) setup_.intro->setActive(false);
        if (const auto zoom = setup_.zoom) {
            zoom->onZoomOut(setup_.basket, basketDefScale_, basketDefPosition_);
            if (setup_.basket) {
                setup_.basket->scale = Vec2(Shop::ZoomOutController::basketScaleNextToCharacter);
                setup_.basket->setPosition(zoom->getBasketPositionNextToCharacter());
            }
        }
        fader->fadeTo(0, fadeSeconds).onComplete(*this, [this, fader] {
            if (setup_.basket) setup_.basket->setActive(true);
            fader->setActive(false);
            after(panelAfter, "showPanelFirstTime", [this] { showHidePanel(true, true); });
            addListeners();
            prepareList();
            onSectionSelected(Section::Vegetables);
        });
    });
}

void SuperMarketGameController::addListeners() {
    for (std::size_t index = 0; index < setup_.listPanelButtons.size(); ++index) {
        const auto button = setup_.listPanelButtons[index];
        if (!button) continue;
        if (const auto control = button->get<Button>()) {
            control->onClick.add(this, [this, index] { onPanelButton(static_cast<int>(index)); });
        }
    }
    if (setup_.btnNext) {
        if (const auto next = setup_.btnNext->get<Button>()) {
            next->onClick.add(this, [this] { onNextButtonClicked(); });
        }
    }
    if (setup_.btnPrev) {
        if (const auto previous = setup_.btnPrev->get<Button>()) {
            previous->onClick.add(this, [this] { onPrevButtonClicked(); });
        }
    }
    onChangeButtonsState(0);
}

void SuperMarketGameController::prepareList() {
    const auto panel = setup_.listOrderPanel;
    if (!panel) return;
    panel->onListPrepared = [this, panel] {
        if (panel) list = panel->l;
    };
    for (std::size_t row = 0; row < setup_.rowPictures.size(); ++row) {
        auto pictures = setup_.rowPictures[row];
        panel->prepareOrder(pictures, row < setup_.rowFirst.size() ? setup_.rowFirst[row] : 0);
    }
}

bool SuperMarketGameController::lockNavigation() {
    // While a section or the till holds the shop, the panel changes nothing.
    if (!canClick || navButtonsDisabled_ || disablePanelButtons) return false;
    navButtonsDisabled_ = true;
    after(navigationLock, "enableNavButtonsAfterDelay", [this] { navButtonsDisabled_ = false; });
    return true;
}

void SuperMarketGameController::onPanelButton(int index) {
    if (!lockNavigation()) return;
    sceneIndex = index;
    onChangeButtonsState(index);
    onNavToScene(index);
}

void SuperMarketGameController::onNextButtonClicked() {
    if (!lockNavigation()) return;
    const int last = static_cast<int>(setup_.listPanelButtons.size()) - 1;
    if (sceneIndex + 1 > last) {
        sceneIndex = last;
        return;
    }
    ++sceneIndex;
    onChangeButtonsState(sceneIndex);
    onNavToScene(sceneIndex);
}

void SuperMarketGameController::onPrevButtonClicked() {
    if (!lockNavigation()) return;
    if (sceneIndex - 1 < 0) {
        sceneIndex = 0;
        return;
    }
    --sceneIndex;
    onChangeButtonsState(sceneIndex);
    onNavToScene(sceneIndex);
}

void SuperMarketGameController::onNavToScene(int index) {
    if (disablePanelButtons) return;
    onSectionSelected(index);
    if (setup_.sliderController) setup_.sliderController->onSlideToScene(index);
}

void SuperMarketGameController::onChangeButtonsState(int index) {
    for (std::size_t at = 0; at < setup_.listPanelButtons.size(); ++at) {
        const auto button = setup_.listPanelButtons[at];
        if (!button) continue;
        if (const auto control = button->get<Button>()) {
            control->setInteractable(static_cast<int>(at) != index);
        }
    }
    setNavigationButtonsState();
}

void SuperMarketGameController::setNavigationButtonsState() {
    const int last = static_cast<int>(setup_.listPanelButtons.size()) - 1;
    const auto grow = [](const Handle<Object>& button) {
        if (button && button->scale.x < 1) button->scaleTo(1, buttonSeconds).ease(Ease::OutBack);
    };
    const auto shrink = [](const Handle<Object>& button) {
        if (button) button->scaleTo(0, buttonSeconds).ease(Ease::OutBack);
    };
    if (sceneIndex <= 0) {
        shrink(setup_.btnPrev);
        grow(setup_.btnNext);
    } else if (sceneIndex >= last) {
        shrink(setup_.btnNext);
        grow(setup_.btnPrev);
    } else {
        grow(setup_.btnPrev);
        grow(setup_.btnNext);
    }
}

void SuperMarketGameController::setNavigationButtonState(bool enable) {
    disablePanelButtons = !enable;
    if (enable) {
        onChangeButtonsState(sceneIndex);
        return;
    }
    for (const auto& button : {setup_.btnPrev, setup_.btnNext}) {
        if (button) button->scaleTo(0, buttonSeconds).ease(Ease::OutBack);
    }
}

void SuperMarketGameController::onSectionSelected(int index) {
    if (disablePanelButtons) return;
    const auto session = setup_.session;
    session->hush();
    playEffect(setup_.buttonClickSfx);
    const auto entry = [this](std::size_t row) {
        return row < list.size() ? std::vector<std::string>{list[row]} : std::vector<std::string>{};
    };
    switch (index) {
        case Section::Vegetables:
            if (!session->isVegetableSectionCompleted) {
                session->say(Vo::introVegetables, [session] {
                    if (!session->isVegetableSectionCompleted) session->say(Vo::choseVegetable);
                });
            }
            if (setup_.vegetables) setup_.vegetables->setListItemsToCollect(entry(0));
            break;
        case Section::Candies:
            if (!session->isCandiesSectionCompleted) {
                session->say(Vo::introCandies, [session] {
                    if (!session->isCandiesSectionCompleted) session->say(Vo::putCandiesInBag);
                });
            }
            if (setup_.candies) setup_.candies->listItemsToCollect = entry(1);
            break;
        case Section::Toys:
            if (!session->isToysSectionCompleted) {
                session->say(Vo::introToys, [session] {
                    if (session->isToysSectionCompleted) return;
                    session->say(Vo::whereIsToy, [session] {
                        if (!session->isToysSectionCompleted) session->say(Vo::letUsFindTheToy);
                    });
                });
            }
            if (setup_.toys) setup_.toys->listItemsToCollect = entry(2);
            break;
        default:
            break;
    }
}

void SuperMarketGameController::showSectionHand(int index) {
    switch (index) {
        case Section::Vegetables:
            if (setup_.vegetables) setup_.vegetables->showTutrial();
            break;
        case Section::Candies:
            if (setup_.candies && setup_.candies->canAddItem && !setup_.candies->isAlreadyAdded) {
                setup_.candies->showTutrialClickOnBoard();
            }
            break;
        case Section::Toys:
            if (setup_.toys) setup_.toys->showTutrialClickOnBoard();
            break;
        default:
            break;
    }
}

void SuperMarketGameController::checkProgress() {
    if (finished_) return;
    const auto tracker = SupermarketGameTracker::Instance();
    const auto& session = *setup_.session;
    if (!session.isCandiesSectionCompleted) return;
    if (tracker) tracker->isCandiesSectionComplete = 1;
    if (!session.isVegetableSectionCompleted) return;
    if (tracker) tracker->isVegetableSectionComplete = 1;
    if (!session.isToysSectionCompleted) return;
    if (tracker) tracker->isToySectionComplete = 1;
    finished_ = true;
    startRoutine(startCashScene());
}

void SuperMarketGameController::showFader() {
    const auto fader = setup_.fader;
    if (!fader) return;
    fader->setActive(true);
    fader->fadeTo(1, flashIn).onComplete(*this, [this, fader] {
        fader->fadeTo(0, flashOut).delay(flashHold).onComplete(*this, [fader] {
            fader->setActive(false);
        });
    });
}

Routine SuperMarketGameController::startCashScene() {
    co_await seconds(cashAfter);
    showFader();
    co_await seconds(0.1f);
    if (setup_.sliderController) setup_.sliderController->hideChart();
    showHidePanel(false, false);
    if (setup_.shopFloor) setup_.shopFloor->setActive(false);
    if (const auto till = setup_.cashSceneController) {
        till->object().setActive(true);
        till->startScene();
    }
    setScenesState(false);
}

void SuperMarketGameController::setScenesState(bool enable) {
    for (const auto& scene : setup_.listScenes) {
        if (scene) scene->setActive(enable);
    }
}

void SuperMarketGameController::showHidePanel(bool show, bool animate) {
    if (setup_.leftPanel) {
        Shop::slidePanel(*setup_.leftPanel, show, animate, setup_.leftPanelShownX,
                         setup_.leftPanelHiddenX);
    }
}

void SuperMarketGameController::onShowLastScene(const std::vector<Handle<Object>>& listItems) {
    const auto intro = setup_.intro;
    if (!intro) return;
    intro->setActive(true);
    if (const auto outro = intro->get<Shop::IntroOutroSceneController>()) {
        outro->showOutroScene(listItems);
    }
}

}  // namespace Nimbrook
