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

constexpr float handBelow = 0.5f;
constexpr int lastShelf = FrozenShelf::count - 1;

Handle<FrozenYogurtLevelController> level() {
    return FrozenYogurtLevelController::Instance();
}

template <class Write>
void count(Write write) {
    if (auto frozen = FrozenAnalyticsController::Instance()) write(*frozen);
}

void clickable(const AudioClip& clip) {
    if (auto controller = level(); controller && controller->setup.clickablesAudioSource) {
        replaceEffect(*controller->setup.clickablesAudioSource, clip);
    }
}

void slide(const Object& object, bool in) {
    if (auto animate = object.get<AnimateObject>()) animate->SlideObject(in);
}

}  // namespace

Handle<FrozenYogurtLevelController> FrozenYogurtLevelController::Instance() {
    return instanceOf<FrozenYogurtLevelController>();
}

bool FrozenYogurtLevelController::tutorialRuns() const {
    return AppManager::instance && !hub().getTutorialSeen();
}

void FrozenYogurtLevelController::OnCreated() {
    if (fitShopCamera(false)) setup.frozenIcecreamMaker->SwitchIceCreamArm();
    initCamYPos = camera().object().localPosition.y;
    audioSource_ = object().get<AudioSource>();
    if (AppManager::instance && hub().getTutorialSeen()) DisableShelfsItems();
}

void FrozenYogurtLevelController::OnStarted() {
    canSwitch = false;
    if (AppManager::instance) hub().showAudioIconIndecator();
    setup.narration->PlayAudio(FrozenLine::opening);
    const float opening = setup.narration->lastLine().length();
    setup.frozenCharacter->SlideIn(opening + 0.5f);
    setup.bubbleController->ShowBubble(opening + 3, tutorialRuns());
    startRoutine(SlideShelf(FrozenShelf::cups, opening + 2));
    if (AppManager::instance) hub().showProgressBar(setup.numberOfOrders, false, false);
    if (!tutorialRuns()) {
        after(opening + 3, [this] { setup.narration->PlayAudio(FrozenLine::firstOrder); });
    } else {
        startRoutine(PlayIntroTutorial(opening + 3));
    }
}

Routine FrozenYogurtLevelController::PlayIntroTutorial(float delay) {
    co_await seconds(delay);
    if (!introTut_ || setup.bubbleController->opened) co_return;
    setup.handTutBubble->setActive(true);
    setup.handTutBubble->moveTo(setup.bubbleController->object().position(), 1);
}

std::vector<Handle<FrozenItem>> FrozenYogurtLevelController::shelfItems(int shelf) const {
    return setup.sliderGroup.at(static_cast<std::size_t>(shelf))
        ->getAllInChildren<FrozenItem>(Search::includeInactive);
}

Order FrozenYogurtLevelController::drawOrder(bool tutorial) const {
    std::vector<std::vector<Handle<FrozenItem>>> shelves;
    for (int shelf = 0; shelf < FrozenShelf::count; ++shelf) {
        auto items = shelfItems(shelf);
        if (shelf == FrozenShelf::fruits) {
            std::erase_if(items, [](const auto& item) { return !item->groupUnique; });
        }
        shelves.push_back(std::move(items));
    }
    // Only the first four cups and the first five of the others can be asked for.
    constexpr int choices[] = {4, 5, 5, 5};
    Order order;
    order.selected.assign(setup.frozenDish->layers.slices.size(), 0);
    for (int shelf = 0; shelf < FrozenShelf::count; ++shelf) {
        const auto& items = shelves[static_cast<std::size_t>(shelf)];
        const int pick = tutorial ? 0 : Random::range(0, choices[shelf]);
        const auto& item = *items.at(static_cast<std::size_t>(pick));
        order.pictures.push_back(item.object().get<Sprite>()->picture);
        order.selected.at(static_cast<std::size_t>(item.itemId)) = 1;
    }
    return order;
}

void FrozenYogurtLevelController::sayTheOrder() {
    Nimbrook::sayTheOrder(*setup.narration, FrozenLine::order);
}

bool FrozenYogurtLevelController::nextInteractable() const {
    const auto button = setup.nextButton->get<Button>();
    return button && button->isInteractable();
}

void FrozenYogurtLevelController::setNextInteractable(bool interactable) {
    if (auto button = setup.nextButton->get<Button>()) button->setInteractable(interactable);
}

Routine FrozenYogurtLevelController::SlideShelf(int shelf, float delay) {
    co_await seconds(delay);
    slide(*setup.sliderGroup[static_cast<std::size_t>(shelf)], true);
    co_await seconds(0.1f);
    if (audioSource_) replaceEffect(*audioSource_, setup.sliderIn);
    co_await seconds(0.9f);
    if (canPlayItemTutorial && tutorialRuns()) {
        setNextInteractable(false);
        startRoutine(PlayTutorial(1));
    }
    canSwitch = true;
    if (shelf == FrozenShelf::cups && tutorialRuns()) {
        canSwitch = false;
        for (const auto& item : shelfItems(FrozenShelf::cups)) {
            setColliderEnabled(item->object(), false);
        }
    }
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
    setNextInteractable(false);
    if (currentShelf == FrozenShelf::flavours && clickableFrozenItems_.empty()) {
        for (const auto& item :
             setup.sliderGroup[FrozenShelf::flavours]->getAllInChildren<ClickableFrozenItem>()) {
            clickableFrozenItems_.push_back(item);
        }
    }
    if (currentShelf == FrozenShelf::flavours) {
        for (const auto& flavour : clickableFrozenItems_) {
            setColliderEnabled(flavour->object(), false);
        }
    }
    if (currentShelf == lastShelf) {
        if (AppManager::instance && !hub().getTutorialSeen()) hub().setTutorialSeen(true);
        auto& bubble = *setup.bubbleController;
        bubble.startRoutine(bubble.HideBubble(0));
        HideShelf();
        setup.NextStageArrow->setActive(false);
        setNextInteractable(false);
        CalculateResult();
        startRoutine(OrderCompleted());
        setup.handTut->setActive(false);
        return;
    }
    if (currentShelf < lastShelf && canSwitch) {
        canSwitch = false;
        after(0.1f, [this] {
            if (audioSource_) replaceEffect(*audioSource_, setup.sliderOut);
        });
        HideShelf();
        if (!setup.frozenDish->IsDishEmpty()) DisableShelfItems();
        ++currentShelf;
        setup.narration->PlayAudio(FrozenLine::leftCups + currentShelf - 1);
        startRoutine(SlideShelf(currentShelf, 0.6f));
    }
    setup.NextStageArrow->setActive(false);
    if (tutorialRuns()) setNextInteractable(false);
}

void FrozenYogurtLevelController::ShowPrevShelf() {
    // While the first game teaches, going back would leave only a hidden cup to take.
    if (tutorialRuns()) return;
    if (currentShelf <= 0 || !canSwitch) return;
    canSwitch = false;
    HideShelf();
    --currentShelf;
    startRoutine(SlideShelf(currentShelf, 1));
    for (const auto& topping : shelfItems(FrozenShelf::toppings)) topping->EnableItem();
}

void FrozenYogurtLevelController::HideShelf() {
    slide(*setup.sliderGroup[static_cast<std::size_t>(currentShelf)], false);
}

void FrozenYogurtLevelController::setShelfItemsUsable(int shelf, bool usable) {
    for (const auto& item :
         setup.sliderGroup[static_cast<std::size_t>(shelf)]->getAllInChildren<FrozenItem>()) {
        item->dragEnabled = usable;
        if (auto tapped = dynamic_cast<ClickableFrozenItem*>(item.get())) {
            tapped->clickEnabled = usable;
        }
    }
}

void FrozenYogurtLevelController::DisableShelfsItems() {
    for (int shelf = 0; shelf < FrozenShelf::count; ++shelf) setShelfItemsUsable(shelf, false);
}

void FrozenYogurtLevelController::DisableShelfItems() {
    if (tutorialRuns() || setup.frozenDish->IsDishEmpty()) return;
    setShelfItemsUsable(currentShelf, false);
}

void FrozenYogurtLevelController::EnableShelfItems() {
    setShelfItemsUsable(currentShelf, true);
}

void FrozenYogurtLevelController::ActivateShelfItemsExcept(const FrozenItem& frozenItem) {
    for (const auto& item : shelfItems(currentShelf)) {
        if (item->itemId != frozenItem.itemId) item->EnableItem();
    }
}

void FrozenYogurtLevelController::ContinueTutorial_step() {
    setup.handTut->setActive(false);
    setup.NextStageArrow->setActive(true);
}

Routine FrozenYogurtLevelController::PlayTutorial(float delay) {
    co_await seconds(delay);
    auto& hand = *setup.handTut;
    hand.setActive(true);
    frozenItems_ = shelfItems(currentShelf);
    for (const auto& item : frozenItems_) setColliderEnabled(item->object(), false);
    if (currentShelf == FrozenShelf::fruits) {
        for (const auto& fruit : setup.tutorialFruits) setColliderEnabled(fruit->object(), true);
    }
    if (frozenItems_.empty()) co_return;
    setColliderEnabled(frozenItems_.front()->object(), true);
    const Vec2 start = frozenItems_.front()->object().position() - Vec2(0, handBelow);
    const Vec2 dish = setup.frozenDish->object().position();
    const bool drags = currentShelf == FrozenShelf::fruits;
    hand.killTweens();
    hand.moveTo(start, 0.6f).onComplete(&hand, [&hand, start, dish, drags] {
        if (!drags) return;
        hand.setPosition(start);
        hand.moveTo(dish, 0.8f).loops(Tween::forever, Loop::restart);
    });
    co_await seconds(0.3f);
}

bool FrozenYogurtLevelController::CalculateResult() {
    const auto verdict = judgeOrder(setup.bubbleController->SelectedLayers,
                                    setup.frozenDish->layers.activated, setup.minimumScoreToWin);
    matchLayers_ = verdict.matchLayers;
    nonRequestedLayers_ = verdict.nonRequestedLayers;
    return verdict.correct;
}

void FrozenYogurtLevelController::PlayFeedbackSfx(bool right) {
    if (audioSource_ && setup.orderResult.size() == 2) {
        replaceEffect(*audioSource_, setup.orderResult[right ? 0 : 1]);
    }
}

Routine FrozenYogurtLevelController::OrderCompleted() {
    co_await nextFrame();
    canSwitch = false;
    ++servedOrders_;
    auto& customer = *setup.frozenCharacter;
    if (matchLayers_ >= setup.minimumScoreToWin && nonRequestedLayers_ <= 1) {
        success = true;
        ++numberOfSuccessOrders_;
        count([](FrozenAnalyticsController& frozen) { frozen.isOrderCorrect = 1; });
        if (AppManager::instance) hub().addStepProgressbar(true);
        PlayFeedbackSfx(true);
        customer.avatar().playYesAnimation(true);
        co_await seconds(0.4f);
        setup.narration->PlayAudio(FrozenLine::right);
        co_await seconds(setup.narration->lastLine().length() + 1);
        if (setup.fader) setup.fader->fadeTo(0, 0.3f);
    } else {
        success = false;
        PlayFeedbackSfx(false);
        co_await seconds(0.5f);
        setup.narration->PlayAudio(FrozenLine::wrong);
        const float line = setup.narration->lastLine().length();
        co_await seconds(1);
        customer.avatar().playNoAnimation(true);
        co_await seconds(std::max(line - 0.5f, 0.f));
    }
    startRoutine(MoveToNextOrder());
}

Routine FrozenYogurtLevelController::MoveToNextOrder() {
    setup.handTutBubble->setActive(false);
    auto& customer = *setup.frozenCharacter;
    customer.SlideOut();
    setup.frozenDish->DishStatus(false);
    co_await seconds(1);
    if (servedOrders_ >= setup.numberOfOrders) {
        setup.frozenDish->ResetDish();
        const int right = numberOfSuccessOrders_, served = servedOrders_;
        count([right, served](FrozenAnalyticsController& frozen) {
            frozen.noCorrectOrders = right;
            frozen.totalOrders = served;
        });
        if (AppManager::instance) {
            count([](FrozenAnalyticsController& frozen) { frozen.isCompleted = 1; });
            hub().endGame(numberOfSuccessOrders_ > 1, 1.0f);
        }
        co_return;
    }
    customer.GenerateRandomCharacter();
    customer.SlideIn(0);
    setup.frozenDish->ResetDish();
    co_await seconds(1);
    currentShelf = FrozenShelf::cups;
    success = false;
    ResetItems();
    setup.bubbleController->opened = false;
    startRoutine(SlideShelf(FrozenShelf::cups, 1));
    co_await seconds(1.5f);
    setup.bubbleController->ShowBubble(0, false);
    canSwitch = true;
    for (int shelf = 0; shelf < FrozenShelf::count; ++shelf) {
        for (const auto& item : shelfItems(shelf)) setColliderEnabled(item->object(), true);
    }
}

void FrozenYogurtLevelController::ResetItems() {
    for (int shelf = 0; shelf < FrozenShelf::count; ++shelf) {
        for (const auto& item : shelfItems(shelf)) item->object().setActive(true);
    }
    for (const auto& flavour : clickableFrozenItems_) {
        setColliderEnabled(flavour->object(), true);
    }
    setup.NextStageArrow->setActive(false);
    setNextInteractable(false);
}

void FrozenItem::OnPressed() {
    if (canDrag && dragEnabled) followMouse = true;
    if (auto controller = level()) clickable(controller->setup.dragStartSfx);
}

void FrozenItem::OnReleased() {
    if (!dragEnabled) return;
    StopDrag();
    if (auto controller = level()) clickable(controller->setup.dragStopSfx);
}

void ClickableFrozenItem::OnPressed() {
    auto controller = level();
    if (!controller) return;
    auto& maker = *controller->setup.frozenIcecreamMaker;
    if (!clickEnabled || maker.animationPlaying) return;
    if (auto animation = object().get<UIAnimatedObject>()) animation->PlayAnimation();
    if (groupId == FrozenShelf::flavours) maker.SlideIn();
    auto& dish = *controller->setup.frozenDish;
    startRoutine(dish.OnClickableFrozenItemClicked(this, maker.setup.duration));
    controller->setup.handTut->setActive(false);
}

void FrozenDish::OnCreated() {
    ItemViewBase::OnCreated();
    audioSource_ = object().get<AudioSource>();
}

void FrozenDish::OnStarted() {
    cachedScale_ = object().scale;
    layers.clear();
}

void FrozenDish::PlaySfx(const AudioClip& clip) {
    if (audioSource_) replaceEffect(*audioSource_, clip);
}

bool FrozenDish::IsDishEmpty() const {
    return layers.isEmpty();
}

void FrozenDish::OnAreaEntered(Collider& other) {
    count([](FrozenAnalyticsController& frozen) { frozen.isStarted = 1; });
    startRoutine(dropped(other.object().get<FrozenItem>()));
}

Routine FrozenDish::dropped(Handle<FrozenItem> item) {
    auto controller = level();
    controller->setNextInteractable(true);
    controller->setup.handTut->setActive(false);
    controller->canSwitch = controller->currentShelf < lastShelf;
    if (!item) co_return;
    PlaySfx(item->groupId == FrozenShelf::flavours ? setup.creamaAdded : setup.dropSfx);
    const auto putBack = [](FrozenItem& shelved) {
        shelved.DisableItem();
        shelved.object().localPosition = shelved.originalPos;
    };
    if (item->SingleItemInGroup) {
        layers.hideGroup(item->groupId, false);
        putBack(*item);
        controller->ActivateShelfItemsExcept(*item);
        layers.forgetGroup(item->groupId);
        if (lastAddedSandwichItem_ && lastAddedSandwichItem_->itemId != item->itemId) {
            lastAddedSandwichItem_->EnableItem();
        }
    } else {
        putBack(*item);
        if (lastAddedSandwichItem_ && item->itemId != layers.slices.front()->itemId) {
            item->EnableItem();
        }
        if (controller->tutorialRuns() && item->groupId >= FrozenShelf::fruits) {
            controller->ContinueTutorial_step();
        }
    }
    lastAddedSandwichItem_ = item;
    layers.show(item->itemId);
    const int group = item->groupId;
    co_await seconds(0.5f);
    count([group](FrozenAnalyticsController& frozen) {
        if (group == FrozenShelf::fruits) frozen.adsFruits = 1;
        if (group == FrozenShelf::toppings) frozen.adsSpinkles = 1;
    });
    if (!controller->tutorialRuns()) {
        controller->setup.NextStageArrow->setActive(controller->currentShelf < lastShelf);
    }
    co_await nextFrame();
}

Routine FrozenDish::OnClickableFrozenItemClicked(Handle<ClickableFrozenItem> frozenItem,
                                                 float delay) {
    co_await seconds(delay);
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
        PlaySfx(setup.creamaAdded);
    } else {
        PlaySfx(setup.dropSfx);
    }
    if (item.SingleItemInGroup) {
        layers.hideGroup(item.groupId, true);
        if (lastAddedSandwichItem_ && lastAddedSandwichItem_->itemId != item.itemId) {
            lastAddedSandwichItem_->EnableItem();
        }
        lastAddedSandwichItem_ = frozenItem;
        layers.show(item.itemId);
        if (!flavour) item.DisableItem();
    }
    if (!flavour) {
        controller->canSwitch = true;
        controller->setNextInteractable(true);
        co_return;
    }
    auto& maker = *controller->setup.frozenIcecreamMaker;
    co_await seconds(maker.setup.duration + 1);
    maker.SlideOut();
    animationPlaying_ = false;
    controller->canSwitch = true;
    controller->setNextInteractable(true);
}

void FrozenDish::OnPressed() {
    auto controller = level();
    if (!controller || !controller->nextInteractable()) return;
    const int shelf = controller->currentShelf;
    const auto top = layers.topOf(shelf);
    if (!top) return;
    if (shelf == FrozenShelf::fruits) {
        top->DisableSpecial();
    } else {
        top->DisableItem();
    }
    layers.activated[static_cast<std::size_t>(top->itemId)] = 0;
    spawnParticles(object(), object().position(), controller->setup.ItemRemovedParticle);
    PlaySfx(setup.removeItemSfx);
    if (shelf == FrozenShelf::cups) {
        for (const auto& cup : controller->shelfItems(FrozenShelf::cups)) {
            cup->object().setActive(true);
        }
        controller->setup.NextStageArrow->setActive(false);
    }
    controller->setNextInteractable(false);
}

void FrozenDish::DishStatus(bool status) {
    object().scaleTo(status ? cachedScale_ : Vec2(0), 0.3f);
}

void FrozenDish::ResetDish() {
    DishStatus(true);
    for (const auto& layer : layers.slices) {
        for (const auto& slice : layer->innerSlices) {
            if (slice) slice->setActive(false);
        }
        layer->object().setActive(false);
        layer->innerCounter = 0;
    }
    layers.clear();
    setColliderEnabled(object(), true);
}

void FrozenIceCreamMaker::OnCreated() {
    armOffset_ = setup.normalArmOffset;
}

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
    object().localPosition.y += setup.longerArmRaise;
}

}  // namespace Nimbrook
