// The street sandwich counter. A customer walks up and shows an order in a bubble: a bread, two
// vegetables, a meat and the matching top. The child builds it on the dish from four shelves that
// slide in one after another, toasts it in the grill, lays it back on the dish and feeds it to the
// customer, who eats it bite by bite; then the child takes the money at the till. Three right
// sandwiches end the game; a wrong one only brings another customer.
#pragma once

#include "core/sound/Narrator.h"
#include "games/cooking/kit/CookingTools.h"
#include "games/cooking/kit/ShopCounter.h"
#include "platform/particles/Particles.h"

namespace Nimbrook {

class CashMachineController;
class GrillController;
class Mask;
class MovableSandwich;
class SandwichDish;
class SandwichItem;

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

class SandwichLevelController : public Component {
public:
    struct Setup {
        // The four shelves, by group; each slides with its `AnimateObject`.
        std::vector<Handle<Object>> sliderGroup;
        Handle<GrillController> grillController;
        Handle<MovableSandwich> movableSandwich;
        Handle<SandwichDish> sandwichDish;
        Handle<ShopCustomer> sandwichCharacter;
        Handle<OrderBubble> bubbleController;
        Handle<CashMachineController> cashMachineController;
        Handle<SandwichNarrationController> narration;
        // Right, then wrong.
        std::vector<AudioClip> orderResult;
        AudioClip sliderOut, sliderIn;
        // The bite masks of the three breads, in the order burger, sandwich, French, with their
        // five bite frames each; `stack` holds the layers that they cut.
        std::vector<Handle<Mask>> breadMasks;
        std::vector<std::vector<Picture>> bittenFrames;
        Handle<Object> stack;
        Handle<Object> NextStageArrow;
        Handle<Object> nextButton;
        Handle<AudioSource> clickablesAudioSource;
        AudioClip dragStartSfx, dragStopSfx;
        Handle<Object> handTut, handTutBubble;
        // Puffs where a layer is taken off the dish.
        Particles::Setup ItemRemovedParticle;
        int numberOfOrders = 3;
        int minimumScoreToWin = 3;
    };

    explicit SandwichLevelController(Setup setup) : setup(std::move(setup)) {}

    static Handle<SandwichLevelController> Instance();

    Setup setup;
    bool success = false;
    int servedOrders = 0;
    int currentShelf = 0;
    bool canSwitch = true;
    // The first close of the opened order in a first game starts the shelves' teaching.
    bool canPlayItemTutorial = false;
    int matchLayers = 0, nonRequestedLayers = 0;
    float initCameraAspectRatio = 5;
    float initCamYPos = 0;
    // The ingredients last gathered by a teaching step or by the start of an order.
    std::vector<Handle<SandwichItem>> sandwichItems;

    void OnCreated() override;
    void OnStarted() override;

    void ShowNextShelf();
    void ShowPrevShelf();
    void ShowVegeTutorial();
    void ActivateShelfItemsExcept(const SandwichItem& sandwichItem);
    void ShowGrill();
    void HideGrill();
    void HideShelf();
    bool CalculateResult();
    void PlayFeedbackSfx(bool success);
    Routine OrderCompleted();
    Routine MoveToNextOrder();
    Routine PlayTutorial(float delay);

    // The shelf's ingredients, hidden ones too.
    std::vector<Handle<SandwichItem>> shelfItems(int shelf) const;
    bool tutorialRuns() const;
    void setNextInteractable(bool interactable);
    // The mask that cuts the sandwich of that bread, 1 to 3; none for any other.
    Handle<Mask> breadMask(int breadType) const;

    // Bottom and top of one bread, two different vegetables and a meat.
    Order drawOrder(bool tutorial) const;
    // The customer says what they want, and the header's speaker goes when they are done.
    void sayTheOrder();

private:
    Routine SlideShelf(int shelf, float delay);
    Routine PlayIntroTutorial(float delay);
    void ResetItems();
    void PlaySfx(const AudioClip& clip, float delay);

    Handle<AudioSource> audioSource_;
    std::vector<Picture> cachedMaskSprites_;
};

// A shelf ingredient, taken by the dish the moment it touches it.
class SandwichItem : public IngredientItem {
public:
    struct Setup {
        int itemId = 0;
        int groupId = 0;
        // Its group holds one layer at a time: a second one replaces the first.
        bool SingleItemInGroup = false;
    };

    explicit SandwichItem(Setup setup)
        : IngredientItem({.itemId = setup.itemId}),
          groupId(setup.groupId),
          SingleItemInGroup(setup.SingleItemInGroup) {}

    int groupId;
    bool SingleItemInGroup;

    void OnPressed() override;
    void OnReleased() override;
    void OnAreaEntered(Collider&) override {}
};

class SandwichDish : public ItemViewBase {
public:
    struct Setup {
        // By item id.
        std::vector<Handle<ShopLayer>> slicesItems;
        AudioClip dropSfx, removeItemSfx;
        // Points from the dish to the customer once the toasted sandwich is back.
        Handle<Object> postHandTut;
    };

    explicit SandwichDish(Setup setup) : setup(std::move(setup)) {
        layers.slices = this->setup.slicesItems;
    }

    Setup setup;
    DishLayers layers;
    // 1 burger, 2 sandwich bread, 3 French bread: the top bread that landed last.
    int selectedBreadType = 0;
    bool postHandTutShowed = false;

    void OnCreated() override;
    void OnStarted() override;
    void OnAreaEntered(Collider& other) override;
    void OnPressed() override;

    void RemoveItemFromTheDish();
    void ResetDish();
    bool IsDishEmpty() const;
    void PlaySfx(const AudioClip& clip);

private:
    Routine CheckItemDrop(Handle<SandwichItem> item, Handle<MovableSandwich> sandwich);
    Routine OnSandwichEnter(Handle<MovableSandwich> movableSandwich);
    void tutorialStep();
    void addIngredient(SandwichItem& item);
    void topBreadLanded(const SandwichItem& item);
    void takeOff(ShopLayer& slice);
    bool sandwichWentToTheGrill() const;

    Handle<SandwichItem> lastAddedSandwichItem_;
    Handle<AudioSource> audioSource_;
    bool isSandwichUpperAdded_ = false;
    int numberOftutTimes_ = 0;
    int vegeCounter_ = 0;
};

class GrillController : public ItemViewBase {
public:
    struct Setup {
        Handle<Object> handTut;
        Handle<Object> sandwichPlaceholder;
        float timer = 3;
        AudioClip grillSfx, grillDoneSfx, sandwichDropped, grillClicked;
        // Shown once, after the first toasting of the visit.
        Handle<Object> postHandTut;
    };

    explicit GrillController(Setup setup) : setup(std::move(setup)) {}

    Setup setup;

    void OnCreated() override;
    void OnPressed() override;
    void OnAreaEntered(Collider& other) override;

    void ToggleGrill();
    void ResetGrill();
    // The sandwich is in, or has been: from then on the dish keeps its layers.
    bool isFilled() const { return filled_; }

private:
    void OpenGrill();
    void CloseGrill();
    Routine StartGrillProcess(float delay);
    void setOpen(bool open);

    Handle<AudioSource> audioSource_;
    Handle<MovableSandwich> holdingItem_;
    bool opened_ = false, filled_ = false, doneGrilling_ = false, inProgress_ = false;
    bool postHandShowed_ = false;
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

private:
    void OpenCash();
    void CloseCash();
    void setDrawer(bool open);
    Routine ReceiveCashProcess(float delay, bool success);
    Routine ShowHandTut();

    Handle<AudioSource> audioSource_;
    bool opened_ = false;
};

}  // namespace Nimbrook
