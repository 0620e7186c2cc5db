/*
 * Leads a food shop through its rounds: the opening, moving between shelves, laying items on the
 * dish, judging it and bringing the next customer. Items find the level through Instance for their
 * sounds, and the dish does so to update the shelf. What is laid sets flags in the dish's layers,
 * which CalculateResult compares with the flags of the bubble's order. While the tutorial runs,
 * colliders and the next button are held back so that the child can only take the step being
 * taught.
 */
#include "games/cooking/kit/ShopLevel.h"

#include "core/AppManager.h"
#include "core/sound/Effects.h"
#include "core/sound/Narrator.h"
#include "platform/Runtime.h"
#include "platform/ui/Controls.h"

namespace Nimbrook {

Handle<ShopLevel> ShopLevel::Instance() {
    return instanceOf<ShopLevel>();
}

void ShopLevel::OnCreated() {
    audioSource_ = object().get<AudioSource>();
    shop.slides->setup.onSettled = [this](int shelf) { shelfSettled(shelf); };
}

bool ShopLevel::tutorialRuns() const {
    return AppManager::instance && !hub().getTutorialSeen();
}

bool ShopLevel::nextInteractable() const {
    const auto button = shop.nextButton->get<Button>();
    return button && button->isInteractable();
}

void ShopLevel::setNextInteractable(bool interactable) {
    if (auto button = shop.nextButton->get<Button>()) button->setInteractable(interactable);
}

// Inactive items are included because callers also use the list to bring hidden items back.
std::vector<Handle<ShopItem>> ShopLevel::shelfItems(int shelf) const {
    return shop.slides->shelf(shelf).getAllInChildren<ShopItem>(Search::includeInactive);
}

void ShopLevel::ActivateShelfItemsExcept(const ShopItem& except) {
    for (const auto& item : shelfItems(currentShelf())) {
        if (item->itemId != except.itemId) item->EnableItem();
    }
}

bool ShopLevel::nextShelf() {
    if (!slides().next()) return false;
    if (canPlayItemTutorial && tutorialRuns()) {
        shop.handTut->setActive(false);
        for (const auto& item : shelfItems(currentShelf())) {
            setColliderEnabled(item->object(), false);
        }
    }
    return true;
}

void ShopLevel::playClickable(const AudioClip& clip) const {
    if (shop.clickablesAudioSource) replaceEffect(*shop.clickablesAudioSource, clip);
}

// Schedules everything from the length of the opening line and returns that length. For a line of
// 4 seconds the customer comes at 4.5, the shelves at 6 and the bubble at 7, when the tutorial's
// hand starts too.
float ShopLevel::openShop() {
    slides().canSwitch = false;
    if (AppManager::instance) hub().showAudioIconIndecator();
    shop.narration->PlayAudio(shop.openingLine);
    const float opening = shop.narration->lastLine().length();
    shop.customer->SlideIn(opening + 0.5f);
    shop.bubbleController->ShowBubble(opening + 3, tutorialRuns());
    slides().slideIn(opening + 2);
    if (AppManager::instance) hub().showProgressBar(shop.numberOfOrders, false, false);
    if (tutorialRuns()) startRoutine(PlayIntroTutorial(opening + 3));
    return opening;
}

Routine ShopLevel::PlayIntroTutorial(float delay) {
    co_await seconds(delay);
    // A child who has already opened the order needs no pointing.
    if (shop.bubbleController->opened) co_return;
    shop.handTutBubble->setActive(true);
    shop.handTutBubble->moveTo(shop.bubbleController->object().position(), 1);
}

// Registered in OnCreated as the slides' settled callback. In the tutorial, the first shelf
// arrives with its items out of reach and switching off.
void ShopLevel::shelfSettled(int shelf) {
    if (canPlayItemTutorial && tutorialRuns()) {
        setNextInteractable(false);
        startRoutine(PlayTutorial(1));
    }
    if (shelf == 0 && tutorialRuns()) {
        slides().canSwitch = false;
        for (const auto& item : shelfItems(0)) setColliderEnabled(item->object(), false);
    }
}

void ShopLevel::ShowPrevShelf() {
    // During the tutorial the test stops early, so the slides do not move at all.
    if (tutorialRuns() || !slides().previous(1)) return;
    for (const auto& item : shelfItems(lastShelf())) item->EnableItem();
}

// Keeps both counts in members besides returning the verdict.
bool ShopLevel::CalculateResult() {
    const auto verdict = judgeOrder(shop.bubbleController->SelectedLayers,
                                    shop.dish->layers.activated, shop.minimumScoreToWin);
    matchLayers = verdict.matchLayers;
    nonRequestedLayers = verdict.nonRequestedLayers;
    return verdict.correct;
}

void ShopLevel::PlayFeedbackSfx(bool right) {
    // Expects exactly two clips, right first and wrong second; with any other number it stays
    // silent.
    if (audioSource_ && shop.orderResult.size() == 2) {
        replaceEffect(*audioSource_, shop.orderResult[right ? 0 : 1]);
    }
}

void ShopLevel::sayTheOrder() {
    Nimbrook::sayTheOrder(*shop.narration, shop.orderLine);
}

// Takes 2.5 seconds from the new look to the new order. `clearCounter` runs as soon as the
// customer starts to walk in and must hold a function, as it is called without a test.
Routine ShopLevel::nextCustomer(std::function<void()> clearCounter) {
    auto& customer = *shop.customer;
    customer.GenerateRandomCharacter();
    customer.SlideIn(0);
    clearCounter();
    co_await seconds(1);

    success = false;
    ResetItems();
    // Must be reset before the new bubble shows, or the first tap on it would close instead of
    // open.
    shop.bubbleController->opened = false;
    slides().restart(1);
    co_await seconds(1.5f);
    shop.bubbleController->ShowBubble(0, false);
    slides().canSwitch = true;
    for (int shelf = 0; shelf <= lastShelf(); ++shelf) {
        for (const auto& item : shelfItems(shelf)) setColliderEnabled(item->object(), true);
    }
}

void ShopLevel::ResetItems() {
    for (int shelf = 0; shelf <= lastShelf(); ++shelf) {
        for (const auto& item : shelfItems(shelf)) {
            // Cleared so that a later ResetPos does not switch the item's collider off again.
            item->keptFromReach = false;
            item->object().setActive(true);
        }
    }
    shop.NextStageArrow->setActive(false);
    setNextInteractable(false);
}

void ShopItem::OnPressed() {
    if (!canDrag || !dragEnabled) return;
    followMouse = true;
    if (auto level = ShopLevel::Instance()) level->playClickable(level->shop.dragStartSfx);
}

// Unlike the press, this does not ask for canDrag, so a drag under way still ends if canDrag has
// been turned off meanwhile.
void ShopItem::OnReleased() {
    if (!dragEnabled) return;
    StopDrag();
    if (auto level = ShopLevel::Instance()) level->playClickable(level->shop.dragStopSfx);
}

Routine ShopItem::ResetPos() {
    co_await DraggableItem::ResetPos();
    // Comes after the base's routine, so the item is out of reach once it is back in place.
    if (keptFromReach) setColliderEnabled(object(), false);
}

void ShopDish::OnCreated() {
    ItemViewBase::OnCreated();
    audioSource_ = object().get<AudioSource>();
}

void ShopDish::OnStarted() {
    layers.clear();
}

void ShopDish::PlaySfx(const AudioClip& clip) {
    if (audioSource_) replaceEffect(*audioSource_, clip);
}

// Moves an item from the shelf to the dish: the item goes home hidden and its layer shows instead.
void ShopDish::lay(ShopItem& item) {
    item.DisableItem();
    item.object().localPosition = item.originalPos;
    if (item.SingleItemInGroup) {
        // A shelf with a single choice swaps: the old layer comes off, the other items return to
        // the shelf, and the group's flags are cleared before show() sets the new one.
        layers.hideGroup(item.groupId, false);
        if (auto level = ShopLevel::Instance()) level->ActivateShelfItemsExcept(item);
        layers.forgetGroup(item.groupId);
        if (lastAdded_ && lastAdded_->itemId != item.itemId) lastAdded_->EnableItem();
    } else if (lastAdded_ && layers.slices.front()->itemId != item.itemId) {
        item.EnableItem();
    }
    lastAdded_ = &item;
    layers.show(item.itemId);
}

// Uses the current shelf's number as the group. If nothing of that group shows, it returns an
// empty handle without sound or particles.
Handle<ShopLayer> ShopDish::takeOffTop(bool special) {
    auto level = ShopLevel::Instance();
    const int shelf = level->currentShelf();
    const auto top = layers.topOf(shelf);
    if (!top) return top;
    if (special) {
        top->DisableSpecial();
    } else {
        top->DisableItem();
    }
    // Without this, judgeOrder would still count the removed layer.
    layers.activated[static_cast<std::size_t>(top->itemId)] = 0;
    spawnParticles(object(), object().position(), level->shop.ItemRemovedParticle);
    PlaySfx(setup.removeItemSfx);
    // Taking a layer off at the first shelf brings back all its items and hides the arrow to the
    // next stage.
    if (shelf == 0) {
        for (const auto& item : level->shelfItems(0)) item->object().setActive(true);
        level->shop.NextStageArrow->setActive(false);
    }
    return top;
}

}  // namespace Nimbrook
