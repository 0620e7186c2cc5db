// What runs both shops: the child at the door with the title, the view widening into the first
// section, the list, the side panel and its arrows that move between the sections, the way to the
// till, and the walk home.
#pragma once

#include <functional>
#include <vector>

#include "games/shop/common/ShopList.h"
#include "games/shop/common/ShopParts.h"
#include "games/shop/common/ShopScenes.h"

namespace Nimbrook::Shop {

class ShopController : public Component {
public:
    struct Floor {
        Handle<Object> fader;
        Handle<Object> intro;
        Handle<Object> basket;
        Handle<Object> leftPanel;
        // From the screen's left edge.
        float leftPanelShownX = 0;
        float leftPanelHiddenX = 0;
        // In section order, named "btn" and the section.
        std::vector<Handle<Object>> listPanelButtons;
        Handle<Object> btnNext, btnPrev;
        Handle<ListOrderController> listOrderPanel;
        // The pictures of each row of the list, and the first of each that may be asked for.
        std::vector<std::vector<Picture>> rowPictures;
        std::vector<int> rowFirst;
        Handle<ScenesSliderController> sliderController;
        // In section order.
        std::vector<Handle<Object>> listScenes;
        Handle<ZoomOutController> zoom;
        // The till or the desk, out of sight until the shopping is done.
        Handle<Object> cashScene;
        // How long the title plays before the door fades.
        float introSeconds = 7.35f;
        // A second's pause after each move between sections.
        bool locksNavigation = false;
    };

    explicit ShopController(Floor floor) : floor_(std::move(floor)) {}

    void OnCreated() override;
    void setNavigationButtonState(bool enable);
    void setScenesState(bool enable);
    void showHidePanel(bool show, bool animate);
    // A short white flash.
    void showFader();
    void onShowLastScene(const std::vector<Handle<Object>>& listItems);
    // The view has widened into the first section: from now on the child's presses count.
    void allowClicks();

    bool canClick = false;
    bool disablePanelButtons = false;
    int sceneIndex = 0;
    std::vector<std::string> list;

protected:
    // The title, the door's fade, and the view widening into the first section.
    void startIntro();
    // Waits, flashes, and brings on the till, which `start` starts.
    Routine startCashScene(std::function<void()> start);

    // The door is about to fade.
    virtual void onInitScene() {}
    // It has faded: the first section's line may start.
    virtual void onZoomStarts() {}
    virtual void sayTitle() = 0;
    virtual void onSectionSelected(int index) = 0;

    const Floor& floor() const { return floor_; }

private:
    void startGameAfterIntro();
    void initScene();
    void addListeners();
    void prepareList();
    bool mayNavigate();
    void onPanelButton(int index);
    void onNextButtonClicked();
    void onPrevButtonClicked();
    void onNavToScene(int index);
    void onChangeButtonsState(int index);
    void setNavigationButtonsState();

    Floor floor_;
    Vec2 basketDefPosition_, basketDefScale_{1};
    bool navButtonsDisabled_ = false;
};

}  // namespace Nimbrook::Shop
