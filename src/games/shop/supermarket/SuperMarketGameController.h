// Runs the supermarket from the door to the end screen: the child at the door with the title, the
// view widening into the vegetables, the shopping list, the three sections with their side panel,
// the till, and the walk home with a full basket.
#pragma once

#include <vector>

#include "games/shop/common/ShopList.h"
#include "games/shop/common/ShopScenes.h"
#include "games/shop/supermarket/SupermarketCheckout.h"
#include "games/shop/supermarket/SupermarketSections.h"

namespace Nimbrook {

class SuperMarketGameController : public Component {
public:
    struct Setup {
        Session session;
        Handle<Object> fader;
        Handle<Object> intro;
        Handle<Object> basket;
        Handle<Object> leftPanel;
        float leftPanelShownX = 0;
        float leftPanelHiddenX = 0;
        // In section order, named "btn" and the section.
        std::vector<Handle<Object>> listPanelButtons;
        Handle<Object> btnNext, btnPrev;
        Handle<Shop::ListOrderController> listOrderPanel;
        // The pictures of the list's rows, the vegetables', candies' and toys', and the first
        // of each that may be asked for.
        std::vector<std::vector<Picture>> rowPictures;
        std::vector<int> rowFirst;
        Handle<Shop::ScenesSliderController> sliderController;
        // In section order: vegetables, toys, candies.
        std::vector<Handle<Object>> listScenes;
        Handle<Shop::StandController> vegetables;
        Handle<ToysSelectionController> toys;
        Handle<CandiesSelectionController> candies;
        Handle<Shop::ZoomOutController> zoom;
        Handle<CashSceneController> cashSceneController;
        // Hidden at the till: the list, the panel and whoever waits in the aisles.
        Handle<Object> shopFloor;
        AudioClip buttonClickSfx;
    };

    explicit SuperMarketGameController(Setup setup) : setup_(std::move(setup)) {}

    void OnCreated() override;
    void OnStarted() override;
    void checkProgress();
    void setNavigationButtonState(bool enable);
    void setScenesState(bool enable);
    void showHidePanel(bool show, bool animate);
    void showFader();
    void onShowLastScene(const std::vector<Handle<Object>>& listItems);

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
    bool lockNavigation();
    void onNavToScene(int index);
    void onChangeButtonsState(int index);
    void setNavigationButtonsState();
    void onSectionSelected(int index);
    void showSectionHand(int index);
    Routine startCashScene();

    Setup setup_;
    Vec2 basketDefPosition_, basketDefScale_{1};
    bool navButtonsDisabled_ = false;
    bool finished_ = false;
};

}  // namespace Nimbrook
