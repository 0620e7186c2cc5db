// Runs the library from the end of the flight to the end screen: the child at the door with the
// title, the view widening into the animals' room, the reading list, the three rooms with their
// side panel, the desk, and the walk home with the books.
#pragma once

#include <vector>

#include "games/shop/common/ShopController.h"
#include "games/shop/library/LibraryBooks.h"
#include "games/shop/library/LibraryDesk.h"

namespace Nimbrook {

class LibraryGameController : public Shop::ShopController {
public:
    struct Setup {
        std::vector<Handle<Shop::StandController>> rooms;
        Handle<LibraryCashSceneController> cashSceneController;
        Handle<Shop::ShopVoManager> voice;
        AudioClip buttonClickSfx;
    };

    LibraryGameController(Floor floor, Setup setup)
        : ShopController(std::move(floor)), setup_(std::move(setup)) {}

    void OnCreated() override;
    // The flight has landed.
    void startGame();
    void checkProgress();
    // A room's book is in the basket.
    void onBookTicked(LibraryGameScenesNames::Value room, const std::string& bookName);

private:
    void onZoomStarts() override;
    void sayTitle() override;
    void onSectionSelected(int index) override;

    Setup setup_;
    bool started_ = false;
    bool finished_ = false;
};

}  // namespace Nimbrook
