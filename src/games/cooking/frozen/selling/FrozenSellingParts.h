// The yogurt parlour. Three customers come one after another, each thinking of a cup, a
// soft-serve flavour, a fruit and a topping. The child taps a cup and a flavour, drags a fruit and
// a topping onto the dish, going on with the arrow, and on the last shelf the arrow serves the
// order. Two right orders of the three win.
#pragma once

#include "games/cooking/frozen/common/MovableYogurt.h"
#include "games/cooking/kit/ShopLevel.h"

namespace Nimbrook {

class ClickableFrozenItem;
class FrozenDish;
class FrozenIceCreamMaker;
class FrozenItem;

// The parlour's lines, by number.
namespace FrozenLine {
inline constexpr int opening = 0, greeting = 1, order = 2, firstOrder = 3, leftCups = 4, right = 7,
                     wrong = 10;
}

// The shelf groups, which are also the layers' groups on the dish.
namespace FrozenShelf {
inline constexpr int cups = 0, flavours = 1, fruits = 2, toppings = 3, count = 4;
}

class FrozenYogurtLevelController : public ShopLevel {
public:
    struct Setup {
        Handle<FrozenDish> frozenDish;
        Handle<FrozenIceCreamMaker> frozenIcecreamMaker;
        Handle<Object> fader;
        // Fruits that the first game lets the child take beside the first one.
        std::vector<Handle<FrozenItem>> tutorialFruits;
    };

    FrozenYogurtLevelController(Shop shop, Setup setup)
        : ShopLevel(std::move(shop)), setup(std::move(setup)) {}

    static Handle<FrozenYogurtLevelController> Instance();

    Setup setup;
    float initCamYPos = 0;

    void OnCreated() override;
    void OnStarted() override;

    void ShowNextShelf();
    void DisableShelfsItems();
    void DisableShelfItems();
    void EnableShelfItems();
    void ContinueTutorial_step();
    Routine PlayTutorial(float delay) override;
    Routine OrderCompleted();
    Routine MoveToNextOrder();

    // One cup, one flavour, one of the fruits that may be ordered, and one topping.
    Order drawOrder(bool tutorial) const override;

protected:
    void shelfSettled(int shelf) override;
    void ResetItems() override;

private:
    void setShelfItemsUsable(int shelf, bool usable);

    std::vector<Handle<ClickableFrozenItem>> clickableFrozenItems_;
    int servedOrders_ = 0;
    int numberOfSuccessOrders_ = 0;
};

// A shelf item that is dragged onto the dish: a fruit or a topping.
class FrozenItem : public ShopItem {
public:
    // `groupUnique`: it may be ordered.
    explicit FrozenItem(ShopItem::Setup setup, bool groupUnique = true)
        : ShopItem(setup), groupUnique(groupUnique) {}

    bool groupUnique;

    void OnPressed() override;
};

// A cup or a flavour, added to the dish by a tap.
class ClickableFrozenItem : public FrozenItem {
public:
    using FrozenItem::FrozenItem;

    bool clickEnabled = true;

    void OnPressed() override;
    void OnReleased() override {}
    void OnUpdate() override {}
};

class FrozenDish : public ShopDish {
public:
    FrozenDish(ShopDish::Setup setup, AudioClip creamaAdded)
        : ShopDish(std::move(setup)), creamaAdded(std::move(creamaAdded)) {}

    AudioClip creamaAdded;

    void OnStarted() override;
    void OnAreaEntered(Collider& other) override;
    void OnPressed() override;

    // A tapped cup or flavour, once the maker has come down over the dish.
    Routine OnClickableFrozenItemClicked(Handle<ClickableFrozenItem> frozenItem, float delay);
    void ResetDish();
    void DishStatus(bool status);

private:
    Routine dropped(Handle<FrozenItem> item);

    Vec2 cachedScale_{1, 1};
    bool animationPlaying_ = false;
};

// The soft-serve machine: its arm comes down over the dish to pour, and goes up again.
class FrozenIceCreamMaker : public Component {
public:
    struct Setup {
        float duration = 0.4f;
        // The longer arm, for screens that show more above the counter.
        Handle<Object> longerArmMaker;
        Handle<Object> normalArm;
        Vec2 normalArmOffset{0, 3.55f}, longerArmOffset{0, 5};
        float longerArmRaise = 1.5f;
        // The machine that the arm comes out of, raised with the longer arm; may be none.
        Handle<Object> housing;
    };

    explicit FrozenIceCreamMaker(Setup setup) : setup(std::move(setup)) {}

    Setup setup;
    // Coming down, or not yet back up.
    bool animationPlaying = false;

    void OnCreated() override;
    void SlideIn();
    void SlideOut();
    void SwitchIceCreamArm();

private:
    Vec2 armOffset_;
};

}  // namespace Nimbrook
