/*
 * Runs the frozen yogurt shop from drawing an order to serving it and moving to the next customer.
 * A pressed or dropped item starts a routine on the dish, which shows the layer and unlocks Next;
 * ShowNextShelf then changes shelf or, on the last one, judges the order. The controller's
 * canSwitch and next-interactable flags gate that path, and the ice cream maker's animationPlaying
 * flag holds back further taps while its arm is out. Customers follow one another through
 * OrderCompleted and MoveToNextOrder until the set number has been served.
 */
#include "games/cooking/frozen/selling/FrozenSellingParts.h"

#include "avatar/AvatarHeadController.h"
#include "core/AppManager.h"
#include "core/motion/UIAnimatedObject.h"
#include "core/sound/Effects.h"
#include "games/cooking/kit/CookingTrackers.h"
#include "platform/Runtime.h"
#include "platform/ui/Controls.h"

namespace Nimbrook {

namespace {

// Lowers the tutorial hand's target half a unit below the item's position.
constexpr float handBelow = 0.5f;

Handle<FrozenYogurtLevelController> level() {
    return FrozenYogurtLevelController::Instance();
}

// Runs the write only if an analytics controller exists, so callers can record events without
// checking for one.
template <class Write>
void count(Write write) {
    if (auto frozen = FrozenAnalyticsController::Instance()) write(*frozen);
}

}  // namespace

Handle<FrozenYogurtLevelController> FrozenYogurtLevelController::Instance() {
    return instanceOf<FrozenYogurtLevelController>();
}

void FrozenYogurtLevelController::OnCreated() {
    ShopLevel::OnCreated();
    // A true result from fitShopCamera selects the longer arm, which also changes the offset that
    // later slides use.
    if (fitShopCamera(false)) setup.frozenIcecreamMaker->SwitchIceCreamArm();
    initCamYPos = camera().object().localPosition.y;
    // Once the tutorial has been seen, all shelves start locked and shelfSettled unlocks them one
    // at a time.
    if (AppManager::instance && hub().getTutorialSeen()) DisableShelfsItems();
}

void FrozenYogurtLevelController::OnStarted() {
    const float opening = openShop();
    if (!tutorialRuns()) {
        after(opening + 3, [this] { shop.narration->PlayAudio(FrozenLine::firstOrder); });
    }
}

Order FrozenYogurtLevelController::drawOrder(bool tutorial) const {
    // Only the first four cups and the first five of the others can be asked for.
    constexpr int choices[] = {4, 5, 5, 5};
    Order order;
    // One 0/1 flag per dish slice, indexed by itemId: picking an item with itemId 7 sets
    // selected[7] to 1. An id beyond the slices makes at() throw.
    order.selected.assign(setup.frozenDish->layers.slices.size(), 0);
    for (int shelf = 0; shelf < FrozenShelf::count; ++shelf) {
        auto items = slides().shelf(shelf).getAllInChildren<FrozenItem>(Search::includeInactive);
        // Picks count positions among the groupUnique items only, so a shelf needs at least as
        // many of these as its entry in choices, or at() can throw.
        std::erase_if(items, [](const auto& item) { return !item->groupUnique; });
        // The tutorial order is fixed: it takes the first remaining item of each shelf.
        const int pick = tutorial ? 0 : Random::range(0, choices[shelf]);
        const auto& item = *items.at(static_cast<std::size_t>(pick));
        order.pictures.push_back(item.object().get<Sprite>()->picture);
        order.selected.at(static_cast<std::size_t>(item.itemId)) = 1;
    }
    return order;
}

void FrozenYogurtLevelController::shelfSettled(int shelf) {
    ShopLevel::shelfSettled(shelf);
    // The flavours lose their touch when the child leaves them; coming back must find them
    // again, or Next could never pass this shelf.
    if (shelf == FrozenShelf::flavours) {
        for (const auto& flavour : clickableFrozenItems_) {
            setColliderEnabled(flavour->object(), true);
        }
    }
    if (AppManager::instance && hub().getTutorialSeen()) EnableShelfItems();
}

void FrozenYogurtLevelController::ShowNextShelf() {
    if (setup.frozenDish->IsDishEmpty() || !nextInteractable()) return;
    // Locks Next straight away, so a second tap is refused until the dish unlocks it again.
    setNextInteractable(false);
    // Filled once, the first time the child leaves the flavours. Until then the list is empty and
    // the loops in shelfSettled and ResetItems do nothing.
    if (currentShelf() == FrozenShelf::flavours && clickableFrozenItems_.empty()) {
        for (const auto& item :
             slides().shelf(FrozenShelf::flavours).getAllInChildren<ClickableFrozenItem>()) {
            clickableFrozenItems_.push_back(item);
        }
    }
    if (currentShelf() == FrozenShelf::flavours) {
        for (const auto& flavour : clickableFrozenItems_) {
            setColliderEnabled(flavour->object(), false);
        }
    }
    // On the last shelf Next serves the order instead of changing shelf.
    if (slides().onLast()) {
        if (AppManager::instance && !hub().getTutorialSeen()) hub().setTutorialSeen(true);
        auto& bubble = *shop.bubbleController;
        bubble.startRoutine(bubble.HideBubble(0));
        HideShelf();
        shop.NextStageArrow->setActive(false);
        setNextInteractable(false);
        CalculateResult();
        startRoutine(OrderCompleted());
        shop.handTut->setActive(false);
        return;
    }
    if (slides().canSwitch) {
        // Must come before nextShelf, because it locks whichever shelf is current.
        DisableShelfItems();
        nextShelf();
        // With currentShelf() at 1 this plays leftCups itself, at 2 the line after it, so the
        // narration lines must stay in shelf order.
        shop.narration->PlayAudio(FrozenLine::leftCups + currentShelf() - 1);
    }
    shop.NextStageArrow->setActive(false);
    if (tutorialRuns()) setNextInteractable(false);
}

// Sets flags rather than colliders, so a locked item still receives presses and its OnPressed
// decides what to ignore.
void FrozenYogurtLevelController::setShelfItemsUsable(int shelf, bool usable) {
    for (const auto& item : slides().shelf(shelf).getAllInChildren<FrozenItem>()) {
        item->dragEnabled = usable;
        if (auto tapped = dynamic_cast<ClickableFrozenItem*>(item.get())) {
            tapped->clickEnabled = usable;
        }
    }
}

void FrozenYogurtLevelController::DisableShelfsItems() {
    for (int shelf = 0; shelf < FrozenShelf::count; ++shelf) setShelfItemsUsable(shelf, false);
}

// Does nothing during the tutorial or while the dish is empty; EnableShelfItems has no such
// conditions.
void FrozenYogurtLevelController::DisableShelfItems() {
    if (tutorialRuns() || setup.frozenDish->IsDishEmpty()) return;
    setShelfItemsUsable(currentShelf(), false);
}

void FrozenYogurtLevelController::EnableShelfItems() {
    setShelfItemsUsable(currentShelf(), true);
}

void FrozenYogurtLevelController::ContinueTutorial_step() {
    shop.handTut->setActive(false);
    shop.NextStageArrow->setActive(true);
}

Routine FrozenYogurtLevelController::PlayTutorial(float delay) {
    co_await seconds(delay);
    auto& hand = *shop.handTut;
    hand.setActive(true);
    const auto items = shelfItems(currentShelf());
    // Every item loses its touch first, then only the ones the tutorial wants get it back: the
    // front item, plus tutorialFruits on the fruit shelf.
    for (const auto& item : items) setColliderEnabled(item->object(), false);
    if (currentShelf() == FrozenShelf::fruits) {
        for (const auto& fruit : setup.tutorialFruits) setColliderEnabled(fruit->object(), true);
    }
    if (items.empty()) co_return;
    setColliderEnabled(items.front()->object(), true);
    const Vec2 start = items.front()->object().position() - Vec2(0, handBelow);
    const Vec2 dish = setup.frozenDish->object().position();
    const bool drags = currentShelf() == FrozenShelf::fruits;
    // The dragging demonstration loops forever, so an earlier one has to be stopped before the
    // hand is sent elsewhere.
    hand.killTweens();
    // The move takes 0.6 seconds but this routine ends after 0.3, so start, dish and drags are
    // captured by value. Off the fruit shelf the hand simply stays at the item.
    hand.moveTo(start, 0.6f).onComplete(&hand, [&hand, start, dish, drags] {
        if (!drags) return;
        hand.setPosition(start);
        hand.moveTo(dish, 0.8f).loops(Tween::forever, Loop::restart);
    });
    co_await seconds(0.3f);
}

Routine FrozenYogurtLevelController::OrderCompleted() {
    co_await nextFrame();
    slides().canSwitch = false;
    ++servedOrders_;
    auto& customer = *shop.customer;
    // One unrequested layer is forgiven. With a minimum of 3, three matches and one extra pass,
    // while four matches and two extras fail.
    if (matchLayers >= shop.minimumScoreToWin && nonRequestedLayers <= 1) {
        success = true;
        ++numberOfSuccessOrders_;
        count([](FrozenAnalyticsController& frozen) { frozen.isOrderCorrect = 1; });
        if (AppManager::instance) hub().addStepProgressbar(true);
        PlayFeedbackSfx(true);
        customer.avatar().playYesAnimation(true);
        co_await seconds(0.4f);
        shop.narration->PlayAudio(FrozenLine::right);
        co_await seconds(shop.narration->lastLine().length() + 1);
        if (setup.fader) setup.fader->fadeTo(0, 0.3f);
    } else {
        success = false;
        PlayFeedbackSfx(false);
        co_await seconds(0.5f);
        shop.narration->PlayAudio(FrozenLine::wrong);
        const float line = shop.narration->lastLine().length();
        co_await seconds(1);
        customer.avatar().playNoAnimation(true);
        // Together with the second already waited, this ends half a second after the narration: a
        // 3 second line gives 1 + 2.5. The floor of 0 covers lines shorter than half a second.
        co_await seconds(std::max(line - 0.5f, 0.f));
    }
    startRoutine(MoveToNextOrder());
}

Routine FrozenYogurtLevelController::MoveToNextOrder() {
    shop.handTutBubble->setActive(false);
    shop.customer->SlideOut();
    // The dish shrinks in 0.3 seconds, well inside the one second wait, so its layers are cleared
    // out of sight.
    setup.frozenDish->DishStatus(false);
    co_await seconds(1);
    // servedOrders_ counts right and wrong orders alike, so mistakes also bring the game closer to
    // its end.
    if (servedOrders_ >= shop.numberOfOrders) {
        setup.frozenDish->ResetDish();
        const int right = numberOfSuccessOrders_, served = servedOrders_;
        count([right, served](FrozenAnalyticsController& frozen) {
            frozen.noCorrectOrders = right;
            frozen.totalOrders = served;
        });
        if (AppManager::instance) {
            count([](FrozenAnalyticsController& frozen) { frozen.isCompleted = 1; });
            // The game counts as won only with at least two correct orders.
            hub().endGame(numberOfSuccessOrders_ > 1, 1.0f);
        }
        co_return;
    }
    co_await nextCustomer([this] { setup.frozenDish->ResetDish(); });
}

void FrozenYogurtLevelController::ResetItems() {
    ShopLevel::ResetItems();
    for (const auto& flavour : clickableFrozenItems_) {
        setColliderEnabled(flavour->object(), true);
    }
}

void FrozenItem::OnPressed() {
    // Both flags are needed; dragEnabled is the one setShelfItemsUsable switches.
    if (canDrag && dragEnabled) followMouse = true;
    // The pick-up sound answers every press, one on a fruit that stays put too.
    if (auto controller = level()) controller->playClickable(controller->shop.dragStartSfx);
}

void ClickableFrozenItem::OnPressed() {
    auto controller = level();
    if (!controller) return;
    auto& maker = *controller->setup.frozenIcecreamMaker;
    // The maker stays busy from the start of SlideIn to the end of SlideOut, so a tap on any
    // clickable item in between is dropped.
    if (!clickEnabled || maker.animationPlaying) return;
    if (auto animation = object().get<UIAnimatedObject>()) animation->PlayAnimation();
    if (groupId == FrozenShelf::flavours) maker.SlideIn();
    auto& dish = *controller->setup.frozenDish;
    // The dish waits for the length of the arm's slide, so a flavour appears once the arm has
    // arrived. Cups wait just as long, though no arm moves.
    startRoutine(dish.OnClickableFrozenItemClicked(this, maker.setup.duration));
    controller->shop.handTut->setActive(false);
}

void FrozenDish::OnStarted() {
    ShopDish::OnStarted();
    // DishStatus returns the dish to this size, so it must be read before the first shrink.
    cachedScale_ = object().scale;
}

void FrozenDish::OnAreaEntered(Collider& other) {
    count([](FrozenAnalyticsController& frozen) { frozen.isStarted = 1; });
    startRoutine(dropped(other.object().get<FrozenItem>()));
    // A bowl set on the dish is for the customer, who can take it from then on.
    if (auto bowl = other.object().get<MovableYogurt>()) {
        if (auto controller = level()) {
            startRoutine(setBowlOnDish(object(), bowl, {}, &controller->shop.customer->object()));
        }
    }
}

Routine FrozenDish::dropped(Handle<FrozenItem> item) {
    auto controller = level();
    controller->setNextInteractable(true);
    controller->shop.handTut->setActive(false);
    // Switching stays off on the last shelf, where Next serves the order.
    controller->slides().canSwitch = !controller->slides().onLast();
    // Anything without a FrozenItem still unlocks Next above, but adds no layer.
    if (!item) co_return;
    PlaySfx(item->groupId == FrozenShelf::flavours ? creamaAdded : setup.dropSfx);
    lay(*item);
    if (!item->SingleItemInGroup && controller->tutorialRuns() &&
        item->groupId >= FrozenShelf::fruits) {
        controller->ContinueTutorial_step();
    }
    // Copied before the wait, so the analytics write does not depend on the item still existing.
    const int group = item->groupId;
    co_await seconds(0.5f);
    count([group](FrozenAnalyticsController& frozen) {
        if (group == FrozenShelf::fruits) frozen.adsFruits = 1;
        if (group == FrozenShelf::toppings) frozen.adsSpinkles = 1;
    });
    if (!controller->tutorialRuns()) {
        controller->shop.NextStageArrow->setActive(!controller->slides().onLast());
    }
    co_await nextFrame();
}

Routine FrozenDish::OnClickableFrozenItemClicked(Handle<ClickableFrozenItem> frozenItem,
                                                 float delay) {
    co_await seconds(delay);
    // Checked again after the delay, since the item may be gone or another flavour may have begun
    // pouring.
    if (!frozenItem || animationPlaying_) co_return;
    auto controller = level();
    auto& item = *frozenItem;
    const bool flavour = item.groupId == FrozenShelf::flavours;
    count([flavour](FrozenAnalyticsController& frozen) {
        frozen.isStarted = 1;
        (flavour ? frozen.adsFlavor : frozen.adsCup) = 1;
    });
    if (controller->tutorialRuns()) controller->ContinueTutorial_step();
    if (flavour) {
        animationPlaying_ = true;
        PlaySfx(creamaAdded);
    } else {
        PlaySfx(setup.dropSfx);
    }
    if (item.SingleItemInGroup) {
        // The whole group is hidden before the new slice is shown, so a second cup replaces the
        // first. The first cup is then enabled again and the second disabled.
        layers.hideGroup(item.groupId, true);
        if (lastAdded_ && lastAdded_->itemId != item.itemId) lastAdded_->EnableItem();
        lastAdded_ = frozenItem;
        layers.show(item.itemId);
        if (!flavour) item.DisableItem();
    }
    if (!flavour) {
        controller->slides().canSwitch = true;
        controller->setNextInteractable(true);
        co_return;
    }
    auto& maker = *controller->setup.frozenIcecreamMaker;
    // With a duration of 0.5, the flavour shows 0.5 seconds after the tap, the arm starts back at
    // 2.0 and is gone at 2.5. Next unlocks at 2.0, but the maker refuses taps until 2.5.
    co_await seconds(maker.setup.duration + 1);
    maker.SlideOut();
    animationPlaying_ = false;
    controller->slides().canSwitch = true;
    controller->setNextInteractable(true);
}

void FrozenDish::OnPressed() {
    auto controller = level();
    if (!controller || !controller->nextInteractable()) return;
    if (takeOffTop(controller->currentShelf() == FrozenShelf::fruits)) {
        // Next stays locked until another item is laid or tapped on.
        controller->setNextInteractable(false);
    }
}

void FrozenDish::DishStatus(bool status) {
    object().scaleTo(status ? cachedScale_ : Vec2(0), 0.3f);
}

void FrozenDish::ResetDish() {
    DishStatus(true);
    for (const auto& layer : layers.slices) {
        for (const auto& slice : layer->innerSlices) {
            // Slots in innerSlices may be empty, hence the check.
            if (slice) slice->setActive(false);
        }
        layer->object().setActive(false);
        layer->innerCounter = 0;
    }
    layers.clear();
    setColliderEnabled(object(), true);
}

void FrozenIceCreamMaker::OnCreated() {
    // SwitchIceCreamArm replaces this offset, so it has to run later than this to have effect.
    armOffset_ = setup.normalArmOffset;
}

// Moves relative to the current position, so each SlideIn needs one SlideOut after it has
// finished: from 10 with an offset of 4 the arm goes to 6 and back to 10.
void FrozenIceCreamMaker::SlideIn() {
    animationPlaying = true;
    object().moveLocalTo(object().localPosition - armOffset_, setup.duration);
}

void FrozenIceCreamMaker::SlideOut() {
    object()
        .moveLocalTo(object().localPosition + armOffset_, setup.duration)
        .onComplete(this, [this] { animationPlaying = false; });
}

void FrozenIceCreamMaker::SwitchIceCreamArm() {
    if (setup.normalArm) setup.normalArm->setActive(false);
    if (setup.longerArmMaker) setup.longerArmMaker->setActive(true);
    armOffset_ = setup.longerArmOffset;
    // Added to the present height, so calling this twice would raise the maker and its housing
    // twice.
    object().localPosition.y += setup.longerArmRaise;
    if (setup.housing) setup.housing->localPosition.y += setup.longerArmRaise;
}

}  // namespace Nimbrook
