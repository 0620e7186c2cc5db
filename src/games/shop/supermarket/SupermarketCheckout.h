// The till: each tap on the basket throws the next thing onto the belt, which takes it through the
// scanner; the display adds its price, and after the last one the till prints the bill.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "games/shop/supermarket/SupermarketSections.h"

namespace Nimbrook {

namespace Shop {

// The belt's moving surface.
class SliderController : public Component {
public:
    struct Setup {
        Handle<Object> slider;
        // How far along it goes before it starts again, a whole number of its stripes.
        float endPosX = -9.46f;
    };

    explicit SliderController(Setup setup) : setup_(std::move(setup)) {}

    void OnCreated() override;
    void setSliderState(bool slide);

private:
    Setup setup_;
    float startX_ = 0;
    bool isSlideBefore_ = false;
};

}  // namespace Shop

class ScanMachineController : public Component {
public:
    struct Setup {
        Handle<Object> light;
    };

    explicit ScanMachineController(Setup setup) : setup_(std::move(setup)) {}

    void setScanLightState(bool scan, bool animate);

private:
    Setup setup_;
};

class BillMachineController : public Component {
public:
    struct Setup {
        Handle<Object> bill;
    };

    explicit BillMachineController(Setup setup) : setup_(std::move(setup)) {}

    void OnCreated() override;
    void showBill();

private:
    void grow(int step);

    Setup setup_;
    float scaleYcurr_ = 0.1f;
};

// At the till, a press on the basket is one tap at most every 0.7 s.
class BasketCashController : public Component {
public:
    explicit BasketCashController(std::function<void()> clickedCallback)
        : clickedCallback_(std::move(clickedCallback)) {}

    void OnPressed() override;

private:
    std::function<void()> clickedCallback_;
    bool disabled_ = false;
};

class CashSceneController : public Component {
public:
    struct Setup {
        Session session;
        Handle<Object> basket;
        Handle<Object> basketContainer;
        Handle<ScanMachineController> scanMachineController;
        Handle<Shop::SliderController> sliderController;
        Handle<BillMachineController> billMachineController;
        Handle<Object> itemDefPos;
        // The scanner, along the belt.
        float scannerX = -2;
        Handle<Object> txtPrice;
        Handle<Object> cashFader;
        Handle<Object> handTutorial;
        SupermarketSfx sfx;
        std::function<void(const std::vector<Handle<Object>>& items)> onShowLastScene;
    };

    explicit CashSceneController(Setup setup) : setup_(std::move(setup)) {}

    void startScene();
    void stopHandTutorial();
    // The total so far, as the display shows it.
    static std::string priceText(double total);
    double total() const { return total_; }
    int scanItemsCount() const { return scanItemsCount_; }
    const std::vector<Handle<Object>>& listItems() const { return listItems_; }

private:
    Routine placeBasket();
    void collectItems();
    void showHandTutorial();
    Vec2 basketMiddle() const;
    void onBasketClicked();
    Routine onScanFinished(Handle<Object> item);
    void updatePrice();
    void setItemsInBasket();
    Routine putBack(Handle<Object> item);

    Setup setup_;
    std::vector<Handle<Object>> listItems_;
    std::vector<Handle<Object>> listItemsTmp_;
    int scanItemsCount_ = 0;
    int indexInBasket_ = 0;
    int putBackCount_ = 0;
    bool isGameFinished_ = false;
    bool handedOver_ = false;
    // Kept as a number: the display only shows it.
    double total_ = 0;
};

}  // namespace Nimbrook
