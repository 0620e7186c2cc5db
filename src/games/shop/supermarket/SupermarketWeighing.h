// The scale: the vegetable sits in a bag on it, the child presses its button on the board, sticks
// the label that comes out onto the bag and drops the bag into the basket.
#pragma once

#include <functional>
#include <vector>

#include "games/shop/supermarket/SupermarketSections.h"

namespace Nimbrook {

class VegetablesWeightController : public Component {
public:
    struct Setup {
        Session session;
        Handle<Object> basket;
        Handle<Object> label1;
        // The board's lights, each over its vegetable.
        std::vector<Handle<Object>> listButtons;
        Handle<Object> bagPosition;
        Handle<Object> redAlert;
        Handle<Object> handTutorial;
        Handle<Object> handTutorialClickOnBoard;
        // Makes the bag for a weighing, as a child of the view.
        std::function<Object&(Object& view)> makeBag;
        // Back in the shop with the bag.
        std::function<void()> onBackToStore;
        SupermarketSfx sfx;
    };

    explicit VegetablesWeightController(Setup setup) : setup_(std::move(setup)) {}

    void OnCreated() override;
    void setMakeBag(std::function<Object&(Object& view)> makeBag) {
        setup_.makeBag = std::move(makeBag);
    }
    void setOnBackToStore(std::function<void()> onBackToStore) {
        setup_.onBackToStore = std::move(onBackToStore);
    }
    void setVegetablesInBag();
    void onButtonClicked(int vegetable);
    // The label has stuck to the bag.
    void onLabelStuck();
    // The bag is in the basket.
    void onBagInBasket();
    void showTutrialClickOnBoard();
    void showTutrialPutBagInBasket();
    void stopHandTutorial();

    Handle<Object> bag() const { return bag_; }
    bool canClick = true;

private:
    void resetLabel();
    void setBoardEnabled(bool enabled);
    void showLabel1();

    Setup setup_;
    Vec2 label1ShowPosition_;
    Handle<Object> bag_;
    Handle<Object> itemObj_;
};

// A button of the board: it lights for a second when pressed.
class ButtonVegetablesWeightController : public Component {
public:
    struct Setup {
        int item = 0;
        Handle<VegetablesWeightController> weightController;
    };

    explicit ButtonVegetablesWeightController(Setup setup) : setup_(std::move(setup)) {}

    void OnCreated() override;
    void OnPressed() override;

private:
    Routine lightOff();

    Setup setup_;
};

// The price label: held, it follows the finger; let go, it sticks to the bag it touched, or
// slides back if it touched none.
class Label1Controller : public Component {
public:
    struct Setup {
        Handle<VegetablesWeightController> weight;
        Picture spriteFull, spritePart;
        Picture particlePref;
        AudioClip particleSfx;
    };

    explicit Label1Controller(Setup setup) : setup_(std::move(setup)) {}

    void OnCreated() override;
    void OnPressed() override;
    void OnUpdate() override;
    void onResetPosition();

private:
    Routine onComplete(bool animate);

    Setup setup_;
    Vec2 defPosition_;
    bool isDrag_ = false;
    bool touched_ = false;
    bool done_ = false;
};

// The labelled bag: dragged into the basket it stays there; let go elsewhere it slides back.
class VegetablesBagController : public Component {
public:
    struct Setup {
        Handle<VegetablesWeightController> weight;
        // Where the vegetable sits, and where the label goes.
        Handle<Object> content;
        Handle<Object> labelPlace;
        Handle<Object> basket;
        AudioClip putItemInBasketSfx;
    };

    explicit VegetablesBagController(Setup setup) : setup_(std::move(setup)) {}

    void OnStarted() override;
    void OnPressed() override;
    void OnUpdate() override;
    void setItem(Object& item);
    void setCanAddToBasketAfterLabel();
    Handle<Object> labelPlace() const { return setup_.labelPlace; }

private:
    Routine onComplete();

    Setup setup_;
    Vec2 defPosition_;
    bool canAddToBasket_ = false;
    bool isDrag_ = false;
};

}  // namespace Nimbrook
