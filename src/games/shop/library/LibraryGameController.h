// Runs the library from the end of the flight to the end screen: the child at the door with the
// title, the view widening into the animals' room, the reading list, the three rooms with their
// side panel, the desk, and the walk home with the books.
#pragma once

#include <vector>

#include "games/shop/common/ShopList.h"
#include "games/shop/common/ShopParts.h"
#include "games/shop/common/ShopScenes.h"
#include "games/shop/library/LibraryBooks.h"
#include "games/shop/library/LibraryDesk.h"

namespace Nimbrook {

class LibraryGameController : public Component {
public:
    struct Setup {
        Handle<Object> fader;
        Handle<Object> intro;
        Handle<Object> basket;
        Handle<Object> leftPanel;
        float leftPanelShownX = 0;
        float leftPanelHiddenX = 0;
        // In room order, named "btn" and the room.
        std::vector<Handle<Object>> listPanelButtons;
        Handle<Object> btnNext, btnPrev;
        Handle<Shop::ListOrderController> listOrderPanel;
        // The pictures of the books of each row of the list: the animals', plants' and jobs'.
        std::vector<std::vector<Picture>> rowPictures;
        Handle<Shop::ScenesSliderController> sliderController;
        std::vector<Handle<Shop::StandController>> rooms;
        Handle<Shop::ZoomOutController> libraryZoomOutController;
        Handle<LibraryCashSceneController> cashSceneController;
        Handle<Shop::ShopVoManager> voice;
        AudioClip buttonClickSfx;
    };

    explicit LibraryGameController(Setup setup) : setup_(std::move(setup)) {}

    void OnCreated() override;
    // The flight has landed.
    void startGame();
    void checkProgress();
    void setNavigationButtonState(bool enable);
    void setScenesState(bool enable);
    void showHidePanel(bool show, bool animate);
    void onShowLastScene(const std::vector<Handle<Object>>& listItems);
    // A room's book is in the basket.
    void onBookTicked(LibraryGameScenesNames::Value room, const std::string& bookName);

    bool canClick = false;
    bool disablePanelButtons = false;
    int sceneIndex = 0;
    std::vector<std::string> list;

private:
    void startGameAfterIntro();
    void initScene();
    void addListeners();
    void prepareList();
    void onPanelButton(int index);
    void onNextButtonClicked();
    void onPrevButtonClicked();
    void onNavToScene(int index);
    void onChangeButtonsState(int index);
    void setNavigationButtonsState();
    void onSectionSelected(int index);
    Routine startCashScene();

    Setup setup_;
    Vec2 basketDefPosition_, basketDefScale_{1};
    bool started_ = false;
    bool finished_ = false;
};

}  // namespace Nimbrook
