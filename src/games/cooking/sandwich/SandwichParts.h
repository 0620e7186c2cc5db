// The street sandwich counter. A customer walks up and shows an order in a bubble: a bread, two
// vegetables, a meat and the matching top. The child builds it on the dish from four shelves that
// slide in one after another, toasts it in the grill, lays it back on the dish and feeds it to the
// customer, who eats it bite by bite; then the child takes the money at the till. Three right
// sandwiches end the game; a wrong one only brings another customer.
#pragma once

#include "core/sound/Narrator.h"
#include "games/cooking/kit/CookingGrill.h"
#include "games/cooking/kit/ShopLevel.h"

namespace Nimbrook {

class CashMachineController;
class GrillController;
class Mask;
class MovableSandwich;
class SandwichDish;

class SandwichNarrationController : public Narrator {
public:
    using Narrator::Narrator;
};

// The lines of the counter, by number.
namespace SandwichLine {
inline constexpr int opening = 0, greeting = 1, order = 2, firstShelfHint = 3, grill = 7,
                     praise = 8, pay = 9, wrong = 11;
}

// The shelf groups, which are also the layers' groups on the dish.
namespace SandwichShelf {
inline constexpr int bottoms = 0, vegetables = 1, meats = 2, tops = 3, count = 4;
}

// Opens the loading overlay on the counter when the scene starts, with its animation.
class MakSandwichController : public Component {
public:
    void OnStarted() override;
};

class SandwichLevelController : public ShopLevel {
public:
    struct Setup {
        Handle<GrillController> grillController;
        Handle<MovableSandwich> movableSandwich;
        Handle<SandwichDish> sandwichDish;
        Handle<CashMachineController> cashMachineController;
        // The bite masks of the three breads, in the order burger, sandwich, French, with their
        // five bite frames each; `stack` holds the layers that they cut.
        std::vector<Handle<Mask>> breadMasks;
        std::vector<std::vector<Picture>> bittenFrames;
        Handle<Object> stack;
    };

    SandwichLevelController(Shop shop, Setup setup)
        : ShopLevel(std::move(shop)), setup(std::move(setup)) {}

    static Handle<SandwichLevelController> Instance();

    Setup setup;
    int servedOrders = 0;
    float initCameraAspectRatio = 5;
    float initCamYPos = 0;
    // The ingredients last gathered by a teaching step or by the start of an order.
    std::vector<Handle<ShopItem>> sandwichItems;

    void OnCreated() override;
    void OnStarted() override;

    void ShowNextShelf();
    void ShowVegeTutorial();
    void ShowGrill();
    void HideGrill();
    Routine OrderCompleted();
    Routine MoveToNextOrder();
    Routine PlayTutorial(float delay) override;

    // The mask that cuts the sandwich of that bread, 1 to 3; none for any other.
    Handle<Mask> breadMask(int breadType) const;

    // Bottom and top of one bread, two different vegetables and a meat.
    Order drawOrder(bool tutorial) const override;

protected:
    void ResetItems() override;

private:
    std::vector<Picture> cachedMaskSprites_;
    bool grillShown_ = false;
};

class SandwichDish : public ShopDish {
public:
    SandwichDish(ShopDish::Setup setup, Handle<Object> postHandTut)
        : ShopDish(std::move(setup)), postHandTut(postHandTut) {}

    // Points from the dish to the customer once the toasted sandwich is back.
    Handle<Object> postHandTut;
    // 1 burger, 2 sandwich bread, 3 French bread: the top bread that landed last.
    int selectedBreadType = 0;
    bool postHandTutShowed = false;

    void OnAreaEntered(Collider& other) override;
    void OnPressed() override;

    void ResetDish();

private:
    Routine CheckItemDrop(Handle<ShopItem> item, Handle<MovableSandwich> sandwich);
    Routine OnSandwichEnter(Handle<MovableSandwich> movableSandwich);
    void tutorialStep();
    void addIngredient(ShopItem& item);
    void topBreadLanded(const ShopItem& item);
    bool sandwichWentToTheGrill() const;

    bool isSandwichUpperAdded_ = false;
    int numberOftutTimes_ = 0;
    int vegeCounter_ = 0;
};

// The grill at the back of the counter, which toasts the sandwich.
class GrillController : public CookingGrill {
public:
    using CookingGrill::CookingGrill;
};

class MovableSandwich : public DraggableItem {
public:
    struct Setup {
        // Shows the way into the grill.
        Handle<Object> handTut;
        std::vector<AudioClip> eatingSfx;
        Handle<Object> eatingParticles;
        Handle<Particles> smoke;
    };

    explicit MovableSandwich(Setup setup) : setup(std::move(setup)) {}

    Setup setup;
    Vec2 dishInitPosition;
    Vec2 initScale{1, 1};

    void OnCreated() override;
    void OnPressed() override;
    void OnReleased() override { StopDrag(); }
    void OnAreaEntered(Collider& other) override;

    void ActivateMoveToGrillDemo();
    // Back on the dish, still and out of reach, for the next order.
    void park();

private:
    Routine Eating(Handle<ShopCustomer> customer);

    Handle<AudioSource> audioSource_;
    bool isEating_ = false;
};

class CashMachineController : public ItemViewBase {
public:
    struct Setup {
        Handle<Object> handTut;
        AudioClip CashOpened, CashClosed, CashIncreasedSfx, CashDecreasedSfx;
        Handle<Particles> successParticles, failParticles;
    };

    explicit CashMachineController(Setup setup) : setup(std::move(setup)) {}

    Setup setup;
    // Set while the drawer opens by itself after a wrong order.
    bool playFailAutomatically = false;

    void OnCreated() override;
    void OnPressed() override;

    Routine PlayFail(float delay);
    void ResetCash();
    void ToggleCash();
    Routine ShowHandTut();

private:
    void OpenCash();
    void CloseCash();
    void setDrawer(bool open);
    Routine ReceiveCashProcess(float delay, bool success);

    Handle<AudioSource> audioSource_;
    bool opened_ = false;
};

}  // namespace Nimbrook
