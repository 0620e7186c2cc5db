/*
 * Leads the library from the landing to the stamping desk. Choosing a section speaks that room's
 * lines and gives the room its one book to find; a ticked book comes back through onBookTicked,
 * which records it, ticks the list and checks whether the desk may open. One index serves the
 * rooms, the side panel and the rows of the reading list, so they must share the order animals,
 * plants, jobs. The flags started_ and finished_ let the intro and the desk start once each.
 */
#include "games/shop/library/LibraryGameController.h"

#include "core/AppManager.h"
#include "core/sound/Effects.h"
#include "games/shop/library/LibraryAnalyticsTracker.h"
#include "platform/Runtime.h"

namespace Nimbrook {

using Room = LibraryGameScenesNames::Value;

void LibraryGameController::OnCreated() {
    ShopController::OnCreated();
    if (const auto slider = floor().sliderController) {
        slider->beforeSlide = [this](int) {
            for (const auto& room : setup_.rooms) {
                if (room) room->stopHandTutorial();
            }
        };
        slider->onArrived = [this](int index) {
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
    startIntro();
}

void LibraryGameController::sayTitle() {
    if (setup_.voice) setup_.voice->playVo(LibraryVoType::title);
}

void LibraryGameController::onZoomStarts() {
    if (setup_.voice) setup_.voice->playVo(LibraryVoType::introAnimals);
}

void LibraryGameController::onSectionSelected(int index) {
    if (disablePanelButtons) return;
    const auto voice = setup_.voice;
    playEffect(setup_.buttonClickSfx);
    // The click has sounded by now. An index outside the rooms then only silences the voice, and
    // no room gets a new list.
    if (index < 0 || index >= static_cast<int>(setup_.rooms.size())) {
        if (voice) voice->stopVo();
        return;
    }
    // Each room's lines play on every visit. A room's line cuts what was being said, but the
    // same line, chosen again while it is said, goes on.
    if (voice) {
        switch (index) {
            case Room::Animals:
                // The line names are mere keys: the scene fills choseVegetable with
                // library/animals-find and putCandiesInBag with library/plants-find.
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
    // With three rows, index 1 hands over only the second. A row the list lacks gives an empty
    // vector.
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
    if (floor().listOrderPanel) floor().listOrderPanel->showTick(bookName);
    checkProgress();
}

void LibraryGameController::checkProgress() {
    if (finished_) return;
    for (const Room room : {Room::Plants, Room::Animals, Room::Jobs}) {
        // A missing room counts as not completed, so the desk stays shut without all three.
        if (room >= static_cast<int>(setup_.rooms.size()) || !setup_.rooms[room] ||
            !setup_.rooms[room]->isCompleted()) {
            return;
        }
    }
    // Set before the routine starts, so a further tick cannot start the desk a second time.
    finished_ = true;
    if (const auto tracker = LibraryAnalyticsTracker::Instance()) tracker->isCompleted = 1;
    startRoutine(startCashScene([desk = setup_.cashSceneController] {
        if (desk) desk->startScene();
    }));
}

}  // namespace Nimbrook
