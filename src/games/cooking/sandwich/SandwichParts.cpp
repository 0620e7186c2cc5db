#include "games/cooking/sandwich/SandwichParts.h"

#include "avatar/AvatarHeadController.h"
#include "core/AppManager.h"
#include "core/motion/UIAnimatedObject.h"
#include "core/sound/Effects.h"
#include "games/cooking/kit/CookingTrackers.h"
#include "platform/Runtime.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Controls.h"

namespace Nimbrook {

namespace {

constexpr float handBelow = 0.5f;
constexpr Vec2 besideNextButton{-0.2f, -0.7f};
constexpr int lastShelf = SandwichShelf::count - 1;
constexpr int burgerTop = 12, sandwichTop = 13, frenchTop = 14;
constexpr float biteSeconds[] = {0.5f, 0.3f, 0.3f, 0.3f, 0.5f};
constexpr float grillHintSeconds = 4;

Handle<SandwichLevelController> level() {
    return SandwichLevelController::Instance();
}

Handle<SandwichAnalyticsTracker> tracker() {
    return SandwichAnalyticsTracker::Instance();
}

template <class Write>
void count(Write write) {
    if (auto sandwich = tracker()) write(*sandwich);
}

void clickable(const AudioClip& clip) {
    if (auto controller = level(); controller && controller->setup.clickablesAudioSource) {
        replaceEffect(*controller->setup.clickablesAudioSource, clip);
    }
}

void slide(Object& object, bool in) {
    if (auto animate = object.get<AnimateObject>()) animate->SlideObject(in);
}

// Loops the hand from under `from` to `to`, after a first flight of its own.
void pointFromTo(Object& hand, Vec2 from, Vec2 to, float firstSeconds) {
    hand.killTweens();
    const Vec2 start = from - Vec2(0, handBelow);
    hand.moveTo(start, firstSeconds).onComplete(&hand, [&hand, start, to] {
        hand.setPosition(start);
        hand.moveTo(to, 0.8f).loops(Tween::forever, Loop::restart);
    });
}

// The hand's tween between the start and end of its animation settings, for ever.
void pulseHint(Object& hand, bool byScale) {
    hand.setActive(true);
    hand.killTweens();
    if (auto settings = hand.get<UIAnimatedObject>()) {
        const auto& animation = settings->animationSettings;
        if (byScale) {
            hand.scale = animation.startValue;
            hand.scaleTo(animation.endValue, 1).loops(Tween::forever, Loop::restart);
        } else {
            hand.localPosition = animation.startValue;
            hand.moveLocalTo(animation.endValue, 1).loops(Tween::forever, Loop::restart);
        }
    }
}

}  // namespace

Handle<SandwichLevelController> SandwichLevelController::Instance() {
    return instanceOf<SandwichLevelController>();
}

bool SandwichLevelController::tutorialRuns() const {
    return AppManager::instance && !hub().getTutorialSeen();
}

void SandwichLevelController::OnCreated() {
    fitShopCamera(true);
    initCameraAspectRatio = camera().size;
    initCamYPos = camera().object().localPosition.y;
    audioSource_ = object().get<AudioSource>();
    for (const auto& mask : setup.breadMasks) cachedMaskSprites_.push_back(mask->picture);
}

void SandwichLevelController::OnStarted() {
    canSwitch = false;
    if (AppManager::instance) hub().showAudioIconIndecator();
    setup.narration->PlayAudio(SandwichLine::opening);
    const float opening = setup.narration->lastLine().length();
    setup.sandwichCharacter->SlideIn(opening + 0.5f);
    setup.bubbleController->ShowBubble(opening + 3, tutorialRuns());
    startRoutine(SlideShelf(SandwichShelf::bottoms, opening + 2));
    if (AppManager::instance) hub().showProgressBar(setup.numberOfOrders, false, false);
    if (tutorialRuns()) startRoutine(PlayIntroTutorial(opening + 3));
}

std::vector<Handle<SandwichItem>> SandwichLevelController::shelfItems(int shelf) const {
    return setup.sliderGroup[static_cast<std::size_t>(shelf)]->getAllInChildren<SandwichItem>(
        Search::includeInactive);
}

Order SandwichLevelController::drawOrder(bool tutorial) const {
    const auto bottoms = shelfItems(SandwichShelf::bottoms);
    const auto vegetables = shelfItems(SandwichShelf::vegetables);
    const auto meats = shelfItems(SandwichShelf::meats);
    const auto tops = shelfItems(SandwichShelf::tops);
    const auto size = [](const auto& list) { return static_cast<int>(list.size()); };
    int bread = Random::range(0, size(bottoms));
    int first = Random::range(0, size(vegetables));
    int second = Random::range(0, size(vegetables));
    while (second == first && vegetables.size() > 1) second = Random::range(0, size(vegetables));
    int meat = Random::range(0, size(meats));
    if (tutorial) bread = 0, first = 0, second = 1, meat = 0;

    Order order;
    order.selected.assign(setup.sandwichDish->layers.slices.size(), 0);
    for (const auto* chosen :
         {&bottoms[bread], &vegetables[first], &vegetables[second], &meats[meat], &tops[bread]}) {
        const auto& item = **chosen;
        order.pictures.push_back(item.object().get<Sprite>()->picture);
        order.selected.at(static_cast<std::size_t>(item.itemId)) = 1;
    }
    return order;
}

void SandwichLevelController::sayTheOrder() {
    Nimbrook::sayTheOrder(*setup.narration, SandwichLine::order);
}

void SandwichLevelController::setNextInteractable(bool interactable) {
    if (auto button = setup.nextButton->get<Button>()) button->setInteractable(interactable);
}

Routine SandwichLevelController::SlideShelf(int shelf, float delay) {
    co_await seconds(delay);
    slide(*setup.sliderGroup[static_cast<std::size_t>(shelf)], true);
    co_await seconds(0.1f);
    PlaySfx(setup.sliderIn, 0);
    co_await seconds(0.9f);
    if (canPlayItemTutorial && tutorialRuns()) {
        setNextInteractable(false);
        startRoutine(PlayTutorial(1));
    }
    canSwitch = true;
    if (currentShelf == SandwichShelf::bottoms && tutorialRuns()) {
        canSwitch = false;
        sandwichItems = shelfItems(SandwichShelf::bottoms);
        for (const auto& item : sandwichItems) setColliderEnabled(item->object(), false);
    }
}

void SandwichLevelController::ShowNextShelf() {
    if (setup.sandwichDish->IsDishEmpty()) return;
    if (currentShelf < lastShelf && canSwitch) {
        canSwitch = false;
        PlaySfx(setup.sliderOut, 0.1f);
        slide(*setup.sliderGroup[static_cast<std::size_t>(currentShelf)], false);
        ++currentShelf;
        startRoutine(SlideShelf(currentShelf, 0.6f));
        count([this](SandwichAnalyticsTracker& sandwich) {
            if (currentShelf == SandwichShelf::meats) sandwich.pressArrowToMeat = 1;
            if (currentShelf == SandwichShelf::vegetables) sandwich.pressArrowToVeg = 1;
        });
    }
    setup.NextStageArrow->setActive(false);
    if (tutorialRuns()) setNextInteractable(false);
}

void SandwichLevelController::ShowPrevShelf() {
    // While the first game teaches, going back would leave the child nothing to take.
    if (tutorialRuns()) return;
    if (currentShelf <= 0 || !canSwitch) return;
    canSwitch = false;
    slide(*setup.sliderGroup[static_cast<std::size_t>(currentShelf)], false);
    --currentShelf;
    startRoutine(SlideShelf(currentShelf, 1));
    for (const auto& top : shelfItems(SandwichShelf::tops)) top->EnableItem();
}

void SandwichLevelController::ActivateShelfItemsExcept(const SandwichItem& sandwichItem) {
    for (const auto& item : shelfItems(currentShelf)) {
        if (item->itemId != sandwichItem.itemId) item->EnableItem();
    }
}

void SandwichLevelController::ShowGrill() {
    slide(setup.grillController->object(), true);
}

void SandwichLevelController::HideGrill() {
    slide(setup.grillController->object(), false);
}

void SandwichLevelController::HideShelf() {
    slide(*setup.sliderGroup[static_cast<std::size_t>(currentShelf)], false);
}

Routine SandwichLevelController::PlayIntroTutorial(float delay) {
    co_await seconds(delay);
    // A child who has already opened the order needs no pointing.
    if (setup.bubbleController->opened) co_return;
    setup.handTutBubble->setActive(true);
    setup.handTutBubble->moveTo(setup.bubbleController->object().position(), 1);
}

Routine SandwichLevelController::PlayTutorial(float delay) {
    co_await seconds(delay);
    setup.handTut->setActive(true);
    sandwichItems = shelfItems(currentShelf);
    for (const auto& item : sandwichItems) setColliderEnabled(item->object(), false);
    if (sandwichItems.empty()) co_return;
    setColliderEnabled(sandwichItems.front()->object(), true);
    pointFromTo(*setup.handTut, sandwichItems.front()->object().position(),
                setup.sandwichDish->object().position(), 1);
    co_await seconds(0.3f);
    setup.narration->PlayAudio(SandwichLine::firstShelfHint + currentShelf);
}

void SandwichLevelController::ShowVegeTutorial() {
    if (currentShelf != SandwichShelf::vegetables) return;
    const auto vegetables = shelfItems(SandwichShelf::vegetables);
    if (vegetables.size() < 2) return;
    pointFromTo(*setup.handTut, vegetables[1]->object().position(),
                setup.sandwichDish->object().position(), 1);
}

bool SandwichLevelController::CalculateResult() {
    const auto verdict = judgeOrder(setup.bubbleController->SelectedLayers,
                                    setup.sandwichDish->layers.activated, setup.minimumScoreToWin);
    matchLayers = verdict.matchLayers;
    nonRequestedLayers = verdict.nonRequestedLayers;
    return verdict.correct;
}

void SandwichLevelController::PlayFeedbackSfx(bool right) {
    if (audioSource_ && setup.orderResult.size() == 2) {
        replaceEffect(*audioSource_, setup.orderResult[right ? 0 : 1]);
    }
}

void SandwichLevelController::PlaySfx(const AudioClip& clip, float delay) {
    if (!audioSource_) return;
    if (delay <= 0) {
        replaceEffect(*audioSource_, clip);
        return;
    }
    after(delay, [this, clip] { replaceEffect(*audioSource_, clip); });
}

Routine SandwichLevelController::OrderCompleted() {
    co_await nextFrame();
    canSwitch = false;
    auto& till = *setup.cashMachineController;
    if (matchLayers < setup.minimumScoreToWin || nonRequestedLayers > 1) {
        success = false;
        setColliderEnabled(till.object(), false);
        till.startRoutine(till.PlayFail(1.2f));
        slide(till.object(), true);
        count([](SandwichAnalyticsTracker& sandwich) { ++sandwich.numberOfFailOrders; });
        co_return;
    }
    success = true;
    ++servedOrders;
    if (AppManager::instance) hub().addStepProgressbar(true);
    co_await seconds(0.4f);
    setup.narration->PlayAudio(SandwichLine::praise);
    co_await seconds(setup.narration->lastLine().length());
    slide(till.object(), true);
    co_await seconds(1);
    setup.narration->PlayAudio(SandwichLine::pay);
}

Routine SandwichLevelController::MoveToNextOrder() {
    auto& customer = *setup.sandwichCharacter;
    customer.SlideOut();
    co_await seconds(1);
    if (servedOrders >= setup.numberOfOrders) {
        Log::info("Game Completed");
        if (AppManager::instance) {
            count([](SandwichAnalyticsTracker& sandwich) { sandwich.isCompleted = 1; });
            hub().endGame(true, 1.0f);
        }
        co_return;
    }
    customer.GenerateRandomCharacter();
    customer.SlideIn(0);
    setup.sandwichDish->ResetDish();
    setup.movableSandwich->park();
    setup.grillController->ResetGrill();
    co_await seconds(1);

    currentShelf = SandwichShelf::bottoms;
    success = false;
    ResetItems();
    setup.bubbleController->opened = false;
    startRoutine(SlideShelf(SandwichShelf::bottoms, 1));
    co_await seconds(1.5f);
    setup.bubbleController->ShowBubble(0, false);
    canSwitch = true;
    sandwichItems.clear();
    for (int shelf = 0; shelf < SandwichShelf::count; ++shelf) {
        for (const auto& item : shelfItems(shelf)) {
            setColliderEnabled(item->object(), true);
            sandwichItems.push_back(item);
        }
    }
}

Handle<Mask> SandwichLevelController::breadMask(int breadType) const {
    const auto index = static_cast<std::size_t>(breadType - 1);
    return breadType >= 1 && index < setup.breadMasks.size() ? setup.breadMasks[index] : nullptr;
}

void SandwichLevelController::ResetItems() {
    for (int shelf = 0; shelf < SandwichShelf::count; ++shelf) {
        for (const auto& item : shelfItems(shelf)) item->object().setActive(true);
    }
    for (std::size_t index = 0; index < setup.breadMasks.size(); ++index) {
        setup.breadMasks[index]->object().setActive(true);
        setup.breadMasks[index]->picture = cachedMaskSprites_[index];
    }
    if (!setup.breadMasks.empty()) setup.stack->maskedBy(setup.breadMasks.front());
    setColliderEnabled(setup.cashMachineController->object(), true);
    setup.NextStageArrow->setActive(false);
    setNextInteractable(false);
}

void SandwichItem::OnPressed() {
    if (!canDrag) return;
    followMouse = true;
    if (auto controller = level()) clickable(controller->setup.dragStartSfx);
}

void SandwichItem::OnReleased() {
    StopDrag();
    if (auto controller = level()) clickable(controller->setup.dragStopSfx);
}

void SandwichDish::OnCreated() {
    ItemViewBase::OnCreated();
    audioSource_ = object().get<AudioSource>();
}

void SandwichDish::OnStarted() {
    layers.clear();
}

void SandwichDish::PlaySfx(const AudioClip& clip) {
    if (audioSource_) replaceEffect(*audioSource_, clip);
}

bool SandwichDish::IsDishEmpty() const {
    return layers.isEmpty();
}

void SandwichDish::OnAreaEntered(Collider& other) {
    startRoutine(
        CheckItemDrop(other.object().get<SandwichItem>(), other.object().get<MovableSandwich>()));
}

void SandwichDish::tutorialStep() {
    auto controller = level();
    auto& hand = *controller->setup.handTut;
    if (!controller->tutorialRuns() || !hand.isActiveSelf() || numberOftutTimes_ > 2) return;
    const Vec2 nextButton = controller->setup.nextButton->position() + besideNextButton;
    const auto& items = controller->sandwichItems;
    if (controller->currentShelf == SandwichShelf::vegetables) {
        controller->setNextInteractable(false);
        if (++vegeCounter_ > 1) {
            ++numberOftutTimes_;
            hand.killTweens();
            controller->setNextInteractable(true);
            hand.moveTo(nextButton, 1);
        } else {
            hand.killTweens();
            controller->ShowVegeTutorial();
            if (items.size() > 1) {
                setColliderEnabled(items[0]->object(), false);
                setColliderEnabled(items[1]->object(), true);
            }
        }
        return;
    }
    ++numberOftutTimes_;
    hand.killTweens();
    hand.moveTo(nextButton, 1);
    if (controller->currentShelf >= SandwichShelf::meats && !items.empty()) {
        setColliderEnabled(items[0]->object(), true);
    }
}

Routine SandwichDish::CheckItemDrop(Handle<SandwichItem> item, Handle<MovableSandwich> sandwich) {
    auto controller = level();
    controller->setNextInteractable(true);
    controller->canSwitch = controller->currentShelf < lastShelf;
    tutorialStep();
    if (item) {
        addIngredient(*item);
        co_await seconds(0.5f);
        if (item->groupId == SandwichShelf::tops) topBreadLanded(*item);
    } else if (sandwich) {
        if (!std::exchange(postHandTutShowed, true) && setup.postHandTut) {
            setup.postHandTut->setActive(true);
        }
        startRoutine(OnSandwichEnter(sandwich));
    }
    if (!controller->tutorialRuns() && item) {
        controller->setup.NextStageArrow->setActive(controller->currentShelf < lastShelf);
    }
    co_await nextFrame();
}

void SandwichDish::addIngredient(SandwichItem& item) {
    PlaySfx(setup.dropSfx);
    const auto putBack = [](SandwichItem& ingredient) {
        ingredient.DisableItem();
        ingredient.object().localPosition = ingredient.originalPos;
    };
    if (item.SingleItemInGroup) {
        if (item.groupId == SandwichShelf::bottoms) {
            count([](SandwichAnalyticsTracker& sandwich) { sandwich.lowerSideBreadAdded = 1; });
        }
        layers.hideGroup(item.groupId, false);
        putBack(item);
        level()->ActivateShelfItemsExcept(item);
        // Every one-per-group layer counts here, the breads too.
        count([](SandwichAnalyticsTracker& sandwich) { ++sandwich.numberOfAddedVegesToSandwich; });
        layers.forgetGroup(item.groupId);
        if (lastAddedSandwichItem_ && lastAddedSandwichItem_->itemId != item.itemId) {
            lastAddedSandwichItem_->EnableItem();
        }
    } else {
        if (item.groupId == SandwichShelf::meats) {
            count([](SandwichAnalyticsTracker& sandwich) { ++sandwich.numberOfMeatAdded; });
        }
        putBack(item);
        if (lastAddedSandwichItem_ && layers.slices.front()->itemId != item.itemId) {
            item.EnableItem();
        }
    }
    lastAddedSandwichItem_ = &item;
    layers.show(item.itemId);
}

void SandwichDish::topBreadLanded(const SandwichItem& item) {
    auto controller = level();
    if (!std::exchange(isSandwichUpperAdded_, true)) {
        controller->setup.narration->PlayAudio(SandwichLine::grill);
    }
    setColliderEnabled(object(), false);
    auto& sandwich = *controller->setup.movableSandwich;
    setColliderEnabled(sandwich.object(), true);
    sandwich.freeze = false;
    sandwich.canDrag = true;
    controller->ShowGrill();
    controller->setup.handTut->setActive(false);
    const bool teaching = controller->tutorialRuns();
    count([teaching](SandwichAnalyticsTracker& sandwich) {
        sandwich.upperSideBreadAdded = 1;
        if (teaching) sandwich.demoCompleted = 1;
    });
    if (AppManager::instance) hub().setTutorialSeen(true);

    const int breadType = item.itemId == burgerTop     ? 1
                          : item.itemId == sandwichTop ? 2
                          : item.itemId == frenchTop   ? 3
                                                       : 0;
    if (breadType != 0) {
        for (int type = 1; type <= 3; ++type) {
            controller->breadMask(type)->object().setActive(type == breadType);
        }
        selectedBreadType = breadType;
        controller->setup.stack->maskedBy(controller->breadMask(breadType));
    }
}

Routine SandwichDish::OnSandwichEnter(Handle<MovableSandwich> movableSandwich) {
    co_await nextFrame();
    auto controller = level();
    auto& sandwich = *movableSandwich;
    sandwich.freeze = true;
    sandwich.followMouse = false;
    sandwich.canDrag = false;
    setColliderEnabled(object(), false);
    setColliderEnabled(sandwich.object(), false);
    sandwich.object().setPosition(object().position());
    sandwich.originalPos = sandwich.object().localPosition;
    if (sandwich.setup.smoke) sandwich.setup.smoke->stop();
    controller->HideGrill();
    setColliderEnabled(controller->setup.sandwichCharacter->object(), true);
    co_await seconds(1);
    setColliderEnabled(sandwich.object(), true);
    sandwich.canDrag = true;
    sandwich.freeze = false;
}

bool SandwichDish::sandwichWentToTheGrill() const {
    auto controller = level();
    return controller && controller->setup.grillController->isFilled();
}

void SandwichDish::OnPressed() {
    auto controller = level();
    if (!controller || controller->tutorialRuns()) return;
    // Once toasted the sandwich keeps its top: a new one would switch the dish off for good, as
    // the grill that alone switches it on again has done its work.
    if (sandwichWentToTheGrill()) return;
    const auto top = layers.topOf(controller->currentShelf);
    if (!top) return;
    takeOff(*top);
    if (controller->currentShelf == SandwichShelf::bottoms) {
        for (const auto& item : controller->shelfItems(SandwichShelf::bottoms)) {
            item->object().setActive(true);
        }
        controller->setup.NextStageArrow->setActive(false);
    }
}

void SandwichDish::takeOff(ShopLayer& slice) {
    slice.DisableItem();
    const int group = slice.groupId;
    count([group](SandwichAnalyticsTracker& sandwich) {
        if (group == SandwichShelf::tops) sandwich.upperSideBreadAdded = 0;
        if (group == SandwichShelf::bottoms) sandwich.lowerSideBreadAdded = 0;
    });
    layers.activated[static_cast<std::size_t>(slice.itemId)] = 0;
    spawnParticles(object(), object().position(), level()->setup.ItemRemovedParticle);
    PlaySfx(setup.removeItemSfx);
}

void SandwichDish::ResetDish() {
    for (const auto& slice : layers.slices) slice->object().setActive(false);
    layers.clear();
    setColliderEnabled(object(), true);
    isSandwichUpperAdded_ = false;
}

void GrillController::OnCreated() {
    ItemViewBase::OnCreated();
    audioSource_ = object().get<AudioSource>();
}

void GrillController::setOpen(bool open) {
    if (auto animator = object().get<Animator>()) animator->setBool("OpenGrill", open);
}

void GrillController::OnPressed() {
    if (setup.handTut) {
        if (setup.handTut->isActiveSelf()) {
            level()->setup.movableSandwich->ActivateMoveToGrillDemo();
        }
        setup.handTut->setActive(false);
    }
    ToggleGrill();
    clickable(setup.grillClicked);
}

void GrillController::ToggleGrill() {
    opened_ = !opened_;
    if (opened_) {
        OpenGrill();
    } else {
        CloseGrill();
    }
}

void GrillController::OpenGrill() {
    if (filled_ && inProgress_) return;
    setOpen(true);
    auto controller = level();
    setColliderEnabled(controller->setup.sandwichDish->object(), false);
    controller->setup.movableSandwich->setEnabled(true);
}

void GrillController::CloseGrill() {
    if (filled_ && doneGrilling_) return;
    setOpen(false);
    if (filled_) startRoutine(StartGrillProcess(0.2f));
}

void GrillController::OnAreaEntered(Collider& other) {
    const auto sandwich = other.object().get<MovableSandwich>();
    if (!sandwich || !opened_ || filled_) return;
    if (setup.handTut) pulseHint(*setup.handTut, true);
    holdingItem_ = sandwich;
    filled_ = true;
    level()->canSwitch = false;
    sandwich->followMouse = false;
    sandwich->canDrag = false;
    setColliderEnabled(sandwich->object(), false);
    sandwich->object().setPosition(setup.sandwichPlaceholder->position());
    clickable(setup.sandwichDropped);
}

Routine GrillController::StartGrillProcess(float delay) {
    inProgress_ = true;
    setColliderEnabled(object(), false);
    co_await seconds(delay);
    auto& sandwich = *holdingItem_;
    sandwich.object().setActive(false);
    if (audioSource_) {
        audioSource_->stop();
        audioSource_->clip = setup.grillSfx;
        audioSource_->loop = true;
        startEffect(*audioSource_);
    }
    co_await seconds(setup.timer);
    doneGrilling_ = true;
    inProgress_ = false;
    if (audioSource_) {
        audioSource_->stop();
        audioSource_->loop = false;
        replaceEffect(*audioSource_, setup.grillDoneSfx);
    }
    OpenGrill();
    co_await seconds(0.1f);
    sandwich.object().setActive(true);
    sandwich.canDrag = true;
    setColliderEnabled(sandwich.object(), true);
    if (sandwich.setup.smoke) {
        sandwich.setup.smoke->object().setActive(true);
        sandwich.setup.smoke->play();
    }
    setColliderEnabled(level()->setup.sandwichDish->object(), true);
    if (setup.postHandTut && !std::exchange(postHandShowed_, true)) {
        setup.postHandTut->setActive(true);
        co_await seconds(grillHintSeconds);
        setup.postHandTut->setActive(false);
    }
}

void GrillController::ResetGrill() {
    opened_ = filled_ = doneGrilling_ = inProgress_ = false;
    setColliderEnabled(object(), true);
    setOpen(false);
}

void MovableSandwich::OnCreated() {
    DraggableItem::OnCreated();
    // Parked on the dish until the top bread is on: were it free, the first return home would
    // switch its collider on over the dish, and the dish would take it at once.
    freeze = true;
    setColliderEnabled(object(), false);
    audioSource_ = object().get<AudioSource>();
    dishInitPosition = object().position();
    initScale = object().scale;
}

void MovableSandwich::park() {
    setColliderEnabled(object(), false);
    freeze = true;
    canDrag = false;
    object().setPosition(dishInitPosition);
    object().scale = initScale;
    object().rotation = 0;
}

void MovableSandwich::OnPressed() {
    if (canDrag) followMouse = true;
    if (setup.handTut) setup.handTut->setActive(false);
}

void MovableSandwich::ActivateMoveToGrillDemo() {
    if (setup.handTut) pulseHint(*setup.handTut, false);
}

void MovableSandwich::OnAreaEntered(Collider& other) {
    const auto customer = other.object().get<ShopCustomer>();
    if (!customer || isEating_) return;
    freeze = true;
    followMouse = false;
    canDrag = false;
    setColliderEnabled(object(), false);
    if (const auto& mouth = customer->setup.eatingOffset) {
        object().setPosition(mouth->position());
        object().rotation = mouth->worldRotation();
    }
    startRoutine(Eating(customer));
    if (auto controller = level()) {
        if (const auto& hint = controller->setup.sandwichDish->setup.postHandTut) {
            hint->setActive(false);
        }
    }
    count([](SandwichAnalyticsTracker& sandwich) { sandwich.feedAvatar = 1; });
}

Routine MovableSandwich::Eating(Handle<ShopCustomer> customer) {
    isEating_ = true;
    co_await nextFrame();
    auto controller = level();
    auto& bubble = *controller->setup.bubbleController;
    bubble.startRoutine(bubble.HideBubble(0));
    if (setup.smoke) setup.smoke->object().setActive(false);
    controller->HideShelf();
    if (audioSource_ && !setup.eatingSfx.empty()) {
        audioSource_->stop();
        audioSource_->clip = Random::pick(setup.eatingSfx);
        audioSource_->loop = true;
        startEffect(*audioSource_);
    }
    if (setup.eatingParticles) setup.eatingParticles->setActive(true);

    const int breadType = controller->setup.sandwichDish->selectedBreadType;
    const auto mask = controller->breadMask(breadType);
    const auto& frames = controller->setup.bittenFrames.at(static_cast<std::size_t>(
        std::clamp(breadType, 1, static_cast<int>(controller->setup.bittenFrames.size())) - 1));
    const bool right = controller->CalculateResult();
    auto& face = customer->avatar();
    if (right) {
        face.playEatingNormalAnimation(true);
    } else {
        face.playEatingYukkyAnimation(true);
    }
    for (std::size_t bite = 0; bite < frames.size() && bite < std::size(biteSeconds); ++bite) {
        if (mask) mask->picture = frames[bite];
        co_await seconds(biteSeconds[bite]);
    }
    if (mask) mask->object().setActive(false);
    if (audioSource_) {
        audioSource_->stop();
        audioSource_->loop = false;
    }
    co_await seconds(0.5f);

    controller->PlayFeedbackSfx(right);
    if (setup.eatingParticles) setup.eatingParticles->setActive(false);
    isEating_ = false;
    if (right) {
        face.playYesAnimation(true);
    } else {
        face.playNoAnimation(false);
        controller->setup.narration->PlayAudio(SandwichLine::wrong);
    }
    co_await seconds(1);
    controller->startRoutine(controller->OrderCompleted());
}

void CashMachineController::OnCreated() {
    ItemViewBase::OnCreated();
    audioSource_ = object().get<AudioSource>();
}

void CashMachineController::setDrawer(bool open) {
    if (auto animator = object().get<Animator>()) animator->setBool("OpenCash", open);
}

void CashMachineController::OnPressed() {
    setColliderEnabled(object(), false);
    if (setup.handTut) setup.handTut->setActive(false);
    ToggleCash();
}

void CashMachineController::ToggleCash() {
    if (!std::exchange(opened_, !opened_)) OpenCash();
}

void CashMachineController::OpenCash() {
    if (playFailAutomatically) return;
    setDrawer(true);
    if (audioSource_) replaceEffect(*audioSource_, setup.CashOpened);
    count([](SandwichAnalyticsTracker& sandwich) { sandwich.receiveCash = 1; });
    startRoutine(ReceiveCashProcess(1, level()->success));
}

void CashMachineController::CloseCash() {
    if (playFailAutomatically) return;
    setDrawer(false);
    if (audioSource_) replaceEffect(*audioSource_, setup.CashClosed);
}

Routine CashMachineController::PlayFail(float delay) {
    if (setup.handTut) setup.handTut->setActive(false);
    setColliderEnabled(object(), false);
    playFailAutomatically = true;
    co_await seconds(delay);
    setDrawer(true);
    if (audioSource_) replaceEffect(*audioSource_, setup.CashOpened);
    startRoutine(ReceiveCashProcess(0.5f, level()->success));
}

Routine CashMachineController::ReceiveCashProcess(float delay, bool success) {
    co_await seconds(delay);
    auto& effect = success ? *setup.successParticles : *setup.failParticles;
    effect.object().setActive(true);
    effect.play();
    if (audioSource_) {
        playEffect(*audioSource_, success ? setup.CashIncreasedSfx : setup.CashDecreasedSfx);
    }
    co_await seconds(2);
    ResetCash();
    co_await seconds(0.5f);
    slide(object(), false);
    co_await seconds(1);
    auto controller = level();
    controller->startRoutine(controller->MoveToNextOrder());
}

void CashMachineController::ResetCash() {
    opened_ = false;
    CloseCash();
    setup.successParticles->object().setActive(false);
    setup.failParticles->object().setActive(false);
    playFailAutomatically = false;
    setDrawer(false);
    startRoutine(ShowHandTut());
}

Routine CashMachineController::ShowHandTut() {
    co_await seconds(3);
    if (setup.handTut) setup.handTut->setActive(true);
}

}  // namespace Nimbrook
