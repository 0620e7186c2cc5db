// What runs a food shop's counter alike in every shop: the shelves that slide in one after another
// under the two arrows, the hands of a first game, the order judged against the dish, and the next
// customer. The ingredients on the shelves and the dish that takes them are shared too. Each shop
// says what its orders are made of, how its first game teaches a shelf, and what it does besides.
#pragma once

#include "core/sound/Narrator.h"
#include "games/cooking/kit/CookingTools.h"
#include "games/cooking/kit/ShopCounter.h"
#include "platform/particles/Particles.h"

namespace Nimbrook {

class ShopItem;
class ShopDish;

class ShopLevel : public Component {
public:
    struct Shop {
        Handle<ShelfSlides> slides;
        Handle<ShopDish> dish;
        Handle<ShopCustomer> customer;
        Handle<OrderBubble> bubbleController;
        Handle<Narrator> narration;
        // The lines that open the shop and say the order.
        int openingLine = 0, orderLine = 2;
        // Right, then wrong.
        std::vector<AudioClip> orderResult;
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

    explicit ShopLevel(Shop shop) : shop(std::move(shop)) {}

    static Handle<ShopLevel> Instance();

    Shop shop;
    bool success = false;
    // The first close of the opened order in a first game starts the shelves' teaching.
    bool canPlayItemTutorial = false;
    int matchLayers = 0, nonRequestedLayers = 0;

    ShelfSlides& slides() const { return *shop.slides; }
    int currentShelf() const { return shop.slides->currentShelf; }
    int lastShelf() const { return shop.slides->count() - 1; }
    bool tutorialRuns() const;
    bool nextInteractable() const;
    void setNextInteractable(bool interactable);
    // The shelf's items, hidden ones too.
    std::vector<Handle<ShopItem>> shelfItems(int shelf) const;
    void ActivateShelfItemsExcept(const ShopItem& item);
    // On to the next shelf; while a first game teaches, what it holds stays out of reach until
    // the hand shows what to take, and the last shelf's hand goes with it.
    bool nextShelf();
    // Back one shelf, where the last shelf's items show again; never while a first game teaches,
    // which would leave the child nothing to take.
    void ShowPrevShelf();
    void HideShelf() { shop.slides->slideOut(); }
    // Judges the dish against the order, and keeps the counts.
    bool CalculateResult();
    void PlayFeedbackSfx(bool right);
    // The customer says what they want, and the header's speaker goes when they are done.
    void sayTheOrder();
    void playClickable(const AudioClip& clip) const;

    virtual Order drawOrder(bool tutorial) const = 0;
    // The hand of a first game on the shelf on screen.
    virtual Routine PlayTutorial(float delay) = 0;

    void OnCreated() override;

protected:
    // The opening line, then the customer, the bubble and the first shelf; returns how long the
    // line lasts.
    float openShop();
    // The customer goes and, unless the day is done, a new one comes with a fresh order and the
    // first shelf; `clearCounter` readies what stands on the counter while they walk up.
    Routine nextCustomer(std::function<void()> clearCounter);
    // A shelf has settled: a first game's hand comes, and its first shelf waits for the hand.
    virtual void shelfSettled(int shelf);
    // Every item back on its shelf, the arrows off.
    virtual void ResetItems();

private:
    Routine PlayIntroTutorial(float delay);

    Handle<AudioSource> audioSource_;
};

// A shelf ingredient, taken by the dish the moment it touches it.
class ShopItem : public IngredientItem {
public:
    struct Setup {
        int itemId = 0;
        int groupId = 0;
        // Its group holds one layer at a time: a second one replaces the first.
        bool SingleItemInGroup = false;
    };

    explicit ShopItem(Setup setup)
        : IngredientItem({.itemId = setup.itemId}),
          groupId(setup.groupId),
          SingleItemInGroup(setup.SingleItemInGroup) {}

    int groupId;
    bool SingleItemInGroup;
    // It may be picked up; a shop can switch it shelf by shelf.
    bool dragEnabled = true;
    // A first game's order needs no more of it: back on its shelf, it stays out of reach.
    bool keptFromReach = false;

    void OnPressed() override;
    void OnReleased() override;
    void OnAreaEntered(Collider&) override {}

protected:
    Routine ResetPos() override;
};

// The dish that the order is built on: a layer shows for each ingredient laid on it.
class ShopDish : public ItemViewBase {
public:
    struct Setup {
        // By item id.
        std::vector<Handle<ShopLayer>> slicesItems;
        AudioClip dropSfx, removeItemSfx;
    };

    explicit ShopDish(Setup setup) : setup(std::move(setup)) {
        layers.slices = this->setup.slicesItems;
    }

    Setup setup;
    DishLayers layers;

    void OnCreated() override;
    void OnStarted() override;

    bool IsDishEmpty() const { return layers.isEmpty(); }
    void PlaySfx(const AudioClip& clip);

protected:
    // The item goes back to its shelf and its layer shows; in a one-layer group it takes the
    // place of the layer there, whose item shows on the shelf again.
    void lay(ShopItem& item);
    // Takes the top layer of the shelf on screen off, with a puff; the first shelf shows all its
    // items again. Returns the layer, or none if that shelf has none on the dish.
    Handle<ShopLayer> takeOffTop(bool special = false);

    Handle<ShopItem> lastAdded_;

private:
    Handle<AudioSource> audioSource_;
};

}  // namespace Nimbrook
