#include "games/shop/library/LibraryGameController.h"

#include "core/AppManager.h"
#include "core/sound/Effects.h"
#include "games/shop/library/LibraryAnalyticsTracker.h"
#include "platform/Runtime.h"
#include "platform/ui/Controls.h"

namespace Nimbrook {

namespace {

constexpr float titleAfter = 1.5f;
constexpr float introEndsAfter = 4.35f;
constexpr float initAfter = 3.3f;
constexpr float fadeSeconds = 0.2f;
constexpr float panelAfter = 10;
constexpr float buttonSeconds = 0.13f;
constexpr float cashAfter = 1.7f;
constexpr float flashIn = 0.05f;
constexpr float flashOut = 0.3f;
constexpr float flashHold = 0.13f;

using Room = LibraryGameScenesNames::Value;

}  // namespace

void LibraryGameController::OnCreated() {
    canClick = false;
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
            for (const auto& room : setup_.rooms) {
                if (room) room->stopHandTutorial();
            }
        };
        setup_.sliderController->onArrived = [this](int index) {
            if (index < static_cast<int>(setup_.rooms.size()) && setup_.rooms[index]) {
                setup_.rooms[index]->showTutrial();
                setup_.rooms[index]->showHideBasket(false, true);
            }
        };
    }
}

void LibraryGameController::startGame() {
    if (started_) return;
    started_ = true;
    after(titleAfter, "playIntroVo", [this] {
        if (setup_.voice) setup_.voice->playVo(LibraryVoType::title);
    });
    after(introEndsAfter, "startGameAfterIntro", [this] { startGameAfterIntro(); });
}

void LibraryGameController::startGameAfterIntro() {
    if (setup_.fader) {
        setup_.fader->opacity = 0;
        setup_.fader->setActive(false);
    }
    after(initAfter, "initScene", [this] { initScene(); });
}

void LibraryGameController::initScene() {
    const auto fader = setup_.fader;
    if (!fader) return;
    fader->setActive(true);
    fader->fadeTo(1, fadeSeconds).onComplete(*this, [this, fader] {
        if (setup_.intro) setup_.intro->setActive(false);
        if (const auto zoom = setup_.libraryZoomOutController) {
            if (setup_.voice) setup_.voice->playVo(LibraryVoType::introAnimals);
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
            onSectionSelected(Room::Animals);
        });
    });
}

void LibraryGameController::addListeners() {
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

void LibraryGameController::prepareList() {
    const auto panel = setup_.listOrderPanel;
    if (!panel) return;
    panel->onListPrepared = [this, panel] {
        if (panel) list = panel->l;
    };
    // The draws use up a copy of the pictures: the scene keeps them for the desk.
    for (auto pictures : setup_.rowPictures) panel->prepareOrder(pictures, 0);
}

void LibraryGameController::onPanelButton(int index) {
    if (!canClick || disablePanelButtons) return;
    sceneIndex = index;
    onChangeButtonsState(index);
    onNavToScene(index);
}

void LibraryGameController::onNextButtonClicked() {
    if (!canClick || disablePanelButtons) return;
    const int last = static_cast<int>(setup_.rooms.size()) - 1;
    if (sceneIndex + 1 > last) {
        sceneIndex = last;
        return;
    }
    ++sceneIndex;
    onChangeButtonsState(sceneIndex);
    onNavToScene(sceneIndex);
}

void LibraryGameController::onPrevButtonClicked() {
    if (!canClick || disablePanelButtons) return;
    if (sceneIndex - 1 < 0) {
        sceneIndex = 0;
        return;
    }
    --sceneIndex;
    onChangeButtonsState(sceneIndex);
    onNavToScene(sceneIndex);
}

void LibraryGameController::onNavToScene(int index) {
    if (disablePanelButtons) return;
    onSectionSelected(index);
    if (setup_.sliderController) setup_.sliderController->onSlideToScene(index);
}

void LibraryGameController::onChangeButtonsState(int index) {
    for (std::size_t at = 0; at < setup_.listPanelButtons.size(); ++at) {
        const auto button = setup_.listPanelButtons[at];
        if (!button) continue;
        if (const auto control = button->get<Button>()) {
            control->setInteractable(static_cast<int>(at) != index);
        }
    }
    setNavigationButtonsState();
}

void LibraryGameController::setNavigationButtonsState() {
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

void LibraryGameController::setNavigationButtonState(bool enable) {
    disablePanelButtons = !enable;
    if (enable) {
        onChangeButtonsState(sceneIndex);
        return;
    }
    for (const auto& button : {setup_.btnPrev, setup_.btnNext}) {
        if (button) button->scaleTo(0, buttonSeconds).ease(Ease::OutBack);
    }
}

void LibraryGameController::onSectionSelected(int index) {
    if (disablePanelButtons) return;
    const auto voice = setup_.voice;
    if (voice) voice->stopVo();
    playEffect(setup_.buttonClickSfx);
    if (index < 0 || index >= static_cast<int>(setup_.rooms.size())) return;
    // Each room's lines play on every visit.
    if (voice) {
        switch (index) {
            case Room::Animals:
                voice->playVo(LibraryVoType::introAnimals,
                              [voice] { voice->playVo(LibraryVoType::choseVegetable); });
                break;
            case Room::Plants:
                voice->playVo(LibraryVoType::introPlants,
                              [voice] { voice->playVo(LibraryVoType::putCandiesInBag); });
                break;
            default:
                voice->playVo(LibraryVoType::introJobs, [voice] {
                    voice->playVo(LibraryVoType::whereIsToy,
                                  [voice] { voice->playVo(LibraryVoType::letUsFindTheToy); });
                });
                break;
        }
    }
    std::vector<std::string> wanted;
    if (index < static_cast<int>(list.size())) wanted.push_back(list[index]);
    if (setup_.rooms[index]) setup_.rooms[index]->setListItemsToCollect(std::move(wanted));
}

void LibraryGameController::onBookTicked(LibraryGameScenesNames::Value room,
                                         const std::string& bookName) {
    if (const auto tracker = LibraryAnalyticsTracker::Instance()) {
        int* flags[] = {&tracker->isAnimalsSectionCompleted, &tracker->isPlantsSectionCompleted,
                        &tracker->isJobsSectionCompleted};
        *flags[room] = 1;
    }
    if (setup_.listOrderPanel) setup_.listOrderPanel->showTick(bookName);
    checkProgress();
}

void LibraryGameController::checkProgress() {
    if (finished_) return;
    for (const Room room : {Room::Plants, Room::Animals, Room::Jobs}) {
        if (room >= static_cast<int>(setup_.rooms.size()) || !setup_.rooms[room] ||
            !setup_.rooms[room]->isCompleted()) {
            return;
        }
    }
    finished_ = true;
    if (const auto tracker = LibraryAnalyticsTracker::Instance()) tracker->isCompleted = 1;
    startRoutine(startCashScene());
}

Routine LibraryGameController::startCashScene() {
    co_await seconds(cashAfter);
    if (const auto fader = setup_.fader) {
        fader->setActive(true);
        fader->fadeTo(1, flashIn).onComplete(*this, [this, fader] {
            fader->fadeTo(0, flashOut).delay(flashHold).onComplete(*this, [fader] {
                fader->setActive(false);
            });
        });
    }
    co_await seconds(0.1f);
    if (setup_.sliderController) setup_.sliderController->hideChart();
    if (const auto desk = setup_.cashSceneController) {
        desk->object().setActive(true);
        desk->startScene();
    }
    setScenesState(false);
}

void LibraryGameController::setScenesState(bool enable) {
    for (const auto& room : setup_.rooms) {
        if (room) room->object().setActive(enable);
    }
}

void LibraryGameController::showHidePanel(bool show, bool animate) {
    if (setup_.leftPanel) {
        Shop::slidePanel(*setup_.leftPanel, show, animate, setup_.leftPanelShownX,
                         setup_.leftPanelHiddenX);
    }
}

void LibraryGameController::onShowLastScene(const std::vector<Handle<Object>>& listItems) {
    const auto intro = setup_.intro;
    if (!intro) return;
    intro->setActive(true);
    if (const auto outro = intro->get<Shop::IntroOutroSceneController>()) {
        outro->showOutroScene(listItems);
    }
}

}  // namespace Nimbrook
