// Runs the supermarket from the door to the end screen: the child at the door with the title, the
// view widening into the vegetables, the shopping list, the three sections with their side panel,
// the till, and the walk home with a full basket.
#pragma once

#include "games/shop/common/ShopController.h"
#include "games/shop/supermarket/SupermarketCheckout.h"
#include "games/shop/supermarket/SupermarketSections.h"

namespace Nimbrook {

class SuperMarketGameController : public Shop::ShopController {
public:
    struct Setup {
        Session session;
        Handle<Shop::StandController> vegetables;
        Handle<ToysSelectionController> toys;
        Handle<CandiesSelectionController> candies;
        Handle<CashSceneController> cashSceneController;
        // Hidden at the till: the list, the panel and whoever waits in the aisles.
        Handle<Object> shopFloor;
        AudioClip buttonClickSfx;
    };

    SuperMarketGameController(Floor floor, Setup setup)
        : ShopController(std::move(floor)), setup_(std::move(setup)) {}

    void OnCreated() override;
    void OnStarted() override;
    void checkProgress();

private:
    void onInitScene() override;
    void sayTitle() override;
    void onSectionSelected(int index) override;
    void showSectionHand(int index);

    Setup setup_;
    bool finished_ = false;
};

}  // namespace Nimbrook
