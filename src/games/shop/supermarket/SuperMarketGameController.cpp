/*
 * Leads the supermarket from the intro to the cash desk. OnCreated fills the shared session with
 * callbacks that reach this controller from outside, for clicks, the list, the navigation buttons
 * and the fader, while the session's completion flags are read back here. Choosing a section
 * speaks its lines and hands it its row of the list. checkProgress reads the flags and opens the
 * desk once the three sections are done.
 */
#include "games/shop/supermarket/SuperMarketGameController.h"

#include "core/AppManager.h"
#include "core/sound/Effects.h"
#include "games/shop/supermarket/SupermarketGameTracker.h"
#include "platform/Runtime.h"

namespace Nimbrook {

namespace {

using Section = SupermarketGameScenesNames::Value;
using Vo = SuperMarketVoType::Value;

}  // namespace

void SuperMarketGameController::OnCreated() {
    ShopController::OnCreated();
    // The callbacks set here hold this, so the session must not call them once the controller is
    // gone.
    auto& session = *setup_.session;
    session.canClick = [this] { return canClick; };
    session.checkProgress = [this] { checkProgress(); };
    session.setNavigationButtonState = [this](bool enable) { setNavigationButtonState(enable); };
    session.setScenesState = [this](bool enable) { setScenesState(enable); };
    session.showFader = [this] { showFader(); };
    session.showTick = [this](const std::string& name) {
        if (floor().listOrderPanel) floor().listOrderPanel->showTick(name);
    };
    session.showHideList = [this](bool show, bool animate) {
        if (floor().listOrderPanel) floor().listOrderPanel->showHidePanel(show, animate);
    };
    session.showHideNavigationButtons = [this](bool show) {
        if (floor().listOrderPanel) floor().listOrderPanel->showHideNavigationButtons(show);
    };
    if (const auto slider = floor().sliderController) {
        // Once the tutorial has been seen the hands are left alone. The search includes inactive
        // objects, so a hand is found whether it is showing or not.
        slider->beforeSlide = [this](int) {
            if (Shop::tutorialSeen()) return;
            for (const auto& scene : floor().listScenes) {
                if (!scene) continue;
                if (const auto hand =
                        scene->getInChildren<Shop::HandTutorialModel>(Search::includeInactive)) {
                    hand->object().setActive(false);
                }
            }
        };
        slider->onArrived = [this](int index) { showSectionHand(index); };
    }
}

void SuperMarketGameController::OnStarted() {
    startIntro();
}

void SuperMarketGameController::onInitScene() {
    if (const auto tracker = SupermarketGameTracker::Instance()) tracker->isStarted = 1;
}

void SuperMarketGameController::sayTitle() {
    setup_.session->say(Vo::title);
}

void SuperMarketGameController::onSectionSelected(int index) {
    if (disablePanelButtons) return;
    // Copied for the follow-up lines, which run later and read the completion flags again at that
    // moment: a section finished while its intro is spoken gets no further prompt.
    const auto session = setup_.session;
    playEffect(setup_.buttonClickSfx);
    // Rows are fixed: 0 for vegetables, 1 for candies, 2 for toys. A row the list lacks gives an
    // empty vector, not a read past the end.
    const auto entry = [this](std::size_t row) {
        return row < list.size() ? std::vector<std::string>{list[row]} : std::vector<std::string>{};
    };
    // A section's line cuts what was being said, but the same line, chosen again while it is
    // said, goes on.
    switch (index) {
        case Section::Vegetables:
            // A completed section silences the voice but still gets its list.
            if (!session->isVegetableSectionCompleted) {
                session->say(Vo::introVegetables, [session] {
                    if (!session->isVegetableSectionCompleted) session->say(Vo::choseVegetable);
                });
            } else {
                session->hush();
            }
            if (setup_.vegetables) setup_.vegetables->setListItemsToCollect(entry(0));
            break;
        case Section::Candies:
            if (!session->isCandiesSectionCompleted) {
                session->say(Vo::introCandies, [session] {
                    if (!session->isCandiesSectionCompleted) session->say(Vo::putCandiesInBag);
                });
            } else {
                session->hush();
            }
            if (setup_.candies) setup_.candies->listItemsToCollect = entry(1);
            break;
        case Section::Toys:
            if (!session->isToysSectionCompleted) {
                session->say(Vo::introToys, [session] {
                    if (session->isToysSectionCompleted) return;
                    // Three lines in a chain. The flag is asked before each follow-up, so the
                    // chain stops once the section is completed.
                    session->say(Vo::whereIsToy, [session] {
                        if (!session->isToysSectionCompleted) session->say(Vo::letUsFindTheToy);
                    });
                });
            } else {
                session->hush();
            }
            if (setup_.toys) setup_.toys->listItemsToCollect = entry(2);
            break;
        default:
            session->hush();
            break;
    }
}

void SuperMarketGameController::showSectionHand(int index) {
    switch (index) {
        case Section::Vegetables:
            if (setup_.vegetables) setup_.vegetables->showTutrial();
            break;
        case Section::Candies:
            // Candies alone have conditions here: the hand is shown only while canAddItem holds
            // and isAlreadyAdded does not.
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

// Also reached through the session's callback. It leaves at the first section not completed, so
// the desk needs all three.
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
    // Set before the routine starts, so a later call returns at the top and the desk opens once.
    finished_ = true;
    startRoutine(startCashScene([this] {
        showHidePanel(false, false);
        if (setup_.shopFloor) setup_.shopFloor->setActive(false);
        if (setup_.cashSceneController) setup_.cashSceneController->startScene();
    }));
}

}  // namespace Nimbrook
