// The yogurt parlour. Three customers come one after another, each thinking of a cup, a
// soft-serve flavour, a fruit and a topping. The child taps a cup and a flavour, drags a fruit and
// a topping onto the dish, going on with the arrow, and on the last shelf the arrow serves the
// order. Two right orders of the three win.
#pragma once

#include "games/cooking/frozen/common/MovableYogurt.h"
#include "games/cooking/kit/CookingTools.h"
#include "games/cooking/kit/ShopCounter.h"
#include "platform/particles/Particles.h"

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

class FrozenYogurtLevelController : public Component {
public:
    struct Setup {
        // The four shelves, by group; each slides with its `AnimateObject`.
        std::vector<Handle<Object>> sliderGroup;
        Handle<FrozenDish> frozenDish;
        Handle<ShopCustomer> frozenCharacter;
        Handle<FrozenIceCreamMaker> frozenIcecreamMaker;
        Handle<OrderBubble> bubbleController;
        Handle<FrozenNarrationController> narration;
        // Right, then wrong.
        std::vector<AudioClip> orderResult;
        AudioClip sliderOut, sliderIn;
        Handle<Object> fader;
        Handle<Object> NextStageArrow;
        Handle<Object> nextButton;
        Handle<AudioSource> clickablesAudioSource;
        AudioClip dragStartSfx, dragStopSfx;
        Handle<Object> handTut, handTutBubble;
        // Fruits that the first game lets the child take beside the first one.
        std::vector<Handle<FrozenItem>> tutorialFruits;
        Particles::Setup ItemRemovedParticle;
        int numberOfOrders = 3;
        int minimumScoreToWin = 3;
    };

    explicit FrozenYogurtLevelController(Setup setup) : setup(std::move(setup)) {}

    static Handle<FrozenYogurtLevelController> Instance();

    Setup setup;
    bool success = false;
    int currentShelf = 0;
    bool canSwitch = true;
    bool canPlayItemTutorial = false;
    float initCamYPos = 0;

    void OnCreated() override;
    void OnStarted() override;

    void ShowNextShelf();
    void ShowPrevShelf();
    void HideShelf();
    void DisableShelfsItems();
    void DisableShelfItems();
    void EnableShelfItems();
    void ActivateShelfItemsExcept(const FrozenItem& frozenItem);
    void ContinueTutorial_step();
    Routine PlayTutorial(float delay);
    bool CalculateResult();
    void PlayFeedbackSfx(bool right);
    Routine OrderCompleted();
    Routine MoveToNextOrder();

    // The shelf's items, hidden ones too.
    std::vector<Handle<FrozenItem>> shelfItems(int shelf) const;
    bool tutorialRuns() const;
    bool nextInteractable() const;
    void setNextInteractable(bool interactable);
    // One cup, one flavour, one of the fruits that may be ordered, and one topping.
    Order drawOrder(bool tutorial) const;
    void sayTheOrder();

private:
    Routine SlideShelf(int shelf, float delay);
    Routine PlayIntroTutorial(float delay);
    void ResetItems();
    void setShelfItemsUsable(int shelf, bool usable);

    Handle<AudioSource> audioSource_;
    std::vector<Handle<ClickableFrozenItem>> clickableFrozenItems_;
    std::vector<Handle<FrozenItem>> frozenItems_;
    int servedOrders_ = 0;
    int numberOfSuccessOrders_ = 0;
    int matchLayers_ = 0, nonRequestedLayers_ = 0;
    bool introTut_ = true;
};

// A shelf item that is dragged onto the dish: a fruit or a topping.
class FrozenItem : public IngredientItem {
public:
    struct Setup {
        int itemId = 0;
        int groupId = 0;
        // At most one layer of its group is on the dish: adding it replaces the group's layer.
        bool SingleItemInGroup = false;
        // It may be ordered.
        bool groupUnique = true;
    };

    explicit FrozenItem(Setup setup)
        : IngredientItem({.itemId = setup.itemId}),
          groupId(setup.groupId),
          SingleItemInGroup(setup.SingleItemInGroup),
          groupUnique(setup.groupUnique) {}

    int groupId;
    bool SingleItemInGroup;
    bool groupUnique;
    // It may be picked up; the controller switches it shelf by shelf.
    bool dragEnabled = true;

    void OnPressed() override;
    void OnReleased() override;
    void OnAreaEntered(Collider&) override {}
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

class FrozenDish : public ItemViewBase {
public:
    struct Setup {
        // By item id.
        std::vector<Handle<ShopLayer>> slicesItems;
        AudioClip dropSfx, removeItemSfx, creamaAdded;
    };

    explicit FrozenDish(Setup setup) : setup(std::move(setup)) {
        layers.slices = this->setup.slicesItems;
    }

    Setup setup;
    DishLayers layers;

    void OnCreated() override;
    void OnStarted() override;
    void OnAreaEntered(Collider& other) override;
    void OnPressed() override;

    // A tapped cup or flavour, once the maker has come down over the dish.
    Routine OnClickableFrozenItemClicked(Handle<ClickableFrozenItem> frozenItem, float delay);
    void ResetDish();
    void DishStatus(bool status);
    bool IsDishEmpty() const;
    void PlaySfx(const AudioClip& clip);

private:
    Routine dropped(Handle<FrozenItem> item);

    Handle<FrozenItem> lastAddedSandwichItem_;
    Handle<AudioSource> audioSource_;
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
