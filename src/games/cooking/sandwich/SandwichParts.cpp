/*
 * Runs a sandwich order from the first dropped ingredient to the payment, as routines that hand
 * over to one another. Drops on the dish lay layers, and the top bread frees the whole sandwich
 * and brings the grill. Back on the dish, the sandwich can be dragged to the customer, and the
 * eating ends in a verdict that slides in the till, whose own routine starts the next order. The
 * level holds what they share, such as the verdict, the bread masks and the served count.
 * Colliders and drag flags switched along the way decide what the child can do next.
 */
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
// Item ids of the three top breads. topBreadLanded turns 12, 13 and 14 into bread types 1, 2 and
// 3, so the items on the shelf must carry these ids.
constexpr int burgerTop = 12, sandwichTop = 13, frenchTop = 14;
// The pause after each bite picture, 1.9 seconds for all five. Eating stops at the end of the
// shorter list, this one or the bread's frames.
constexpr float biteSeconds[] = {0.5f, 0.3f, 0.3f, 0.3f, 0.5f};

Handle<SandwichLevelController> level() {
    return SandwichLevelController::Instance();
}

Handle<SandwichAnalyticsTracker> tracker() {
    return SandwichAnalyticsTracker::Instance();
}

// Calls the write at once if there is a tracker and drops it otherwise, so callers need no check
// of their own.
template <class Write>
void count(Write write) {
    if (auto sandwich = tracker()) write(*sandwich);
}

void slide(Object& object, bool in) {
    if (auto animate = object.get<AnimateObject>()) animate->SlideObject(in);
}

// Loops the hand from under `from` to `to`, after a first flight of its own.
void pointFromTo(Object& hand, Vec2 from, Vec2 to, float firstSeconds) {
    hand.killTweens();
    mirrorHand(hand, false);
    // With from at (2, 1) the loop starts at (2, 0.5), and each restart jumps back there.
    const Vec2 start = from - Vec2(0, handBelow);
    hand.moveTo(start, firstSeconds).onComplete(&hand, [&hand, start, to] {
        hand.setPosition(start);
        hand.moveTo(to, 0.8f).loops(Tween::forever, Loop::restart);
    });
}

}  // namespace

Handle<SandwichLevelController> SandwichLevelController::Instance() {
    return instanceOf<SandwichLevelController>();
}

void SandwichLevelController::OnCreated() {
    ShopLevel::OnCreated();
    fitShopCamera(true);
    // Read after the camera has been fitted, so the stored size and height are those of the fitted
    // view.
    initCameraAspectRatio = camera().size;
    initCamYPos = camera().object().localPosition.y;
    // Keeps the unbitten pictures, because Eating overwrites them bite by bite. ResetItems puts
    // them back by index, so both lists must keep the same order.
    for (const auto& mask : setup.breadMasks) cachedMaskSprites_.push_back(mask->picture);
}

void MakSandwichController::OnStarted() {
    if (AppManager::instance) hub().hideLoadingScreen(0.7f, true);
}

void SandwichLevelController::OnStarted() {
    openShop();
}

// Draws by position on the shelves, then turns the choice into pictures for the bubble and flags
// for the comparison.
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
    // The lesson's order is fixed because the teaching hand leads to the first vegetable and then
    // the second. The vegetable shelf must therefore hold at least two items.
    if (tutorial) bread = 0, first = 0, second = 1, meat = 0;

    Order order;
    // One flag for each slice of the dish, indexed by item id. An id beyond the slices makes the
    // at() below throw.
    order.selected.assign(setup.sandwichDish->layers.slices.size(), 0);
    // The top is taken with the index of the bottom: bread 2 gives bottoms[2] and tops[2]. Both
    // bread shelves must list the breads in the same order.
    for (const auto* chosen :
         {&bottoms[bread], &vegetables[first], &vegetables[second], &meats[meat], &tops[bread]}) {
        const auto& item = **chosen;
        order.pictures.push_back(item.object().get<Sprite>()->picture);
        order.selected.at(static_cast<std::size_t>(item.itemId)) = 1;
    }
    return order;
}

void SandwichLevelController::ShowNextShelf() {
    // With nothing on the dish the shelf stays, so an order can't skip its first layer.
    if (setup.sandwichDish->IsDishEmpty()) return;
    if (nextShelf()) {
        // Read after the move, so the number names the shelf that has just come in.
        const int shelf = currentShelf();
        count([shelf](SandwichAnalyticsTracker& sandwich) {
            if (shelf == SandwichShelf::meats) sandwich.pressArrowToMeat = 1;
            if (shelf == SandwichShelf::vegetables) sandwich.pressArrowToVeg = 1;
        });
    }
    shop.NextStageArrow->setActive(false);
    // In the lesson the button stays off until something lands on the dish, where CheckItemDrop
    // switches it on again.
    if (tutorialRuns()) setNextInteractable(false);
}

void SandwichLevelController::ShowGrill() {
    auto& grill = *setup.grillController;
    slide(grill.object(), true);
    // The first time it comes, its hand asks for the tap that opens it; it goes with that tap.
    if (!std::exchange(grillShown_, true) && grill.setup.handTut) {
        loopHint(*grill.setup.handTut, true);
    }
}

void SandwichLevelController::HideGrill() {
    slide(setup.grillController->object(), false);
}

// Teaches one shelf: all its items but the first are put out of reach, and the hand loops from
// that one to the dish. An empty shelf ends the lesson step before front() is used.
Routine SandwichLevelController::PlayTutorial(float delay) {
    co_await seconds(delay);
    shop.handTut->setActive(true);
    sandwichItems = shelfItems(currentShelf());
    for (const auto& item : sandwichItems) setColliderEnabled(item->object(), false);
    if (sandwichItems.empty()) co_return;
    setColliderEnabled(sandwichItems.front()->object(), true);
    pointFromTo(*shop.handTut, sandwichItems.front()->object().position(),
                setup.sandwichDish->object().position(), 1);
    co_await seconds(0.3f);
    shop.narration->PlayAudio(SandwichLine::firstShelfHint + currentShelf());
}

// Moves the hand on to the second vegetable once the first has landed. On another shelf, or with
// fewer than two vegetables, the hand is left as it is.
void SandwichLevelController::ShowVegeTutorial() {
    if (currentShelf() != SandwichShelf::vegetables) return;
    const auto vegetables = shelfItems(SandwichShelf::vegetables);
    if (vegetables.size() < 2) return;
    pointFromTo(*shop.handTut, vegetables[1]->object().position(),
                setup.sandwichDish->object().position(), 1);
}

Routine SandwichLevelController::OrderCompleted() {
    co_await nextFrame();
    slides().canSwitch = false;
    auto& till = *setup.cashMachineController;
    // One layer that wasn't asked for is forgiven, two are not, however many layers match.
    if (matchLayers < shop.minimumScoreToWin || nonRequestedLayers > 1) {
        success = false;
        // After a wrong order the till runs by itself, so it must not take a tap. ResetItems makes
        // it tappable again.
        setColliderEnabled(till.object(), false);
        till.startRoutine(till.PlayFail(1.2f));
        slide(till.object(), true);
        count([](SandwichAnalyticsTracker& sandwich) { ++sandwich.numberOfFailOrders; });
        co_return;
    }
    success = true;
    // Counted for right orders alone, so a wrong one brings another customer without moving the
    // game towards its end.
    ++servedOrders;
    if (AppManager::instance) hub().addStepProgressbar(true);
    co_await seconds(0.4f);
    shop.narration->PlayAudio(SandwichLine::praise);
    // Waits out the praise, so that the till and its spoken line come after it.
    co_await seconds(shop.narration->lastLine().length());
    slide(till.object(), true);
    till.startRoutine(till.ShowHandTut());
    co_await seconds(1);
    shop.narration->PlayAudio(SandwichLine::pay);
}

// Started by the till after a right and a wrong order alike. The count is checked only when the
// customer has had a second to leave.
Routine SandwichLevelController::MoveToNextOrder() {
    shop.customer->SlideOut();
    co_await seconds(1);
    if (servedOrders >= shop.numberOfOrders) {
        Log::info("Game Completed");
        if (AppManager::instance) {
            count([](SandwichAnalyticsTracker& sandwich) { sandwich.isCompleted = 1; });
            hub().endGame(true, 1.0f);
        }
        co_return;
    }
    co_await nextCustomer([this] {
        setup.sandwichDish->ResetDish();
        setup.movableSandwich->park();
        setup.grillController->ResetGrill();
    });
    // From here the list holds the items of all shelves, until PlayTutorial narrows it to the
    // current one.
    sandwichItems.clear();
    for (int shelf = 0; shelf < SandwichShelf::count; ++shelf) {
        for (const auto& item : shelfItems(shelf)) sandwichItems.push_back(item);
    }
}

Handle<Mask> SandwichLevelController::breadMask(int breadType) const {
    const auto index = static_cast<std::size_t>(breadType - 1);
    // Types start at 1 and the list at 0, so type 3 gives index 2. Type 0 would wrap round to a
    // huge index, but the first test already answers with none.
    return breadType >= 1 && index < setup.breadMasks.size() ? setup.breadMasks[index] : nullptr;
}

void SandwichLevelController::ResetItems() {
    ShopLevel::ResetItems();
    for (std::size_t index = 0; index < setup.breadMasks.size(); ++index) {
        // Eating switches the used mask off and topBreadLanded the other two, so all of them are
        // brought back. The first one cuts the stack until a top bread chooses its own.
        setup.breadMasks[index]->object().setActive(true);
        setup.breadMasks[index]->picture = cachedMaskSprites_[index];
    }
    if (!setup.breadMasks.empty()) setup.stack->maskedBy(setup.breadMasks.front());
    setColliderEnabled(setup.cashMachineController->object(), true);
}

void SandwichDish::OnAreaEntered(Collider& other) {
    startRoutine(
        CheckItemDrop(other.object().get<ShopItem>(), other.object().get<MovableSandwich>()));
}

// Advances the lesson after a drop. The bottom bread makes the step count 1, the second vegetable
// 2 and the meat 3, after which the hand is no longer led from here. The first vegetable doesn't
// count as a step, since the shelf needs two.
void SandwichDish::tutorialStep() {
    auto controller = level();
    auto& hand = *controller->shop.handTut;
    if (!controller->tutorialRuns() || !hand.isActiveSelf() || numberOftutTimes_ > 2) return;
    const Vec2 nextButton = controller->shop.nextButton->position() + besideNextButton;
    const auto& items = controller->sandwichItems;
    if (controller->currentShelf() == SandwichShelf::vegetables) {
        // CheckItemDrop has just switched the button on; one vegetable is not enough to go on, so
        // it goes off again until the second.
        controller->setNextInteractable(false);
        if (++vegeCounter_ > 1) {
            ++numberOftutTimes_;
            hand.killTweens();
            controller->setNextInteractable(true);
            mirrorHand(hand, true);
            hand.moveTo(nextButton, 1);
        } else {
            hand.killTweens();
            controller->ShowVegeTutorial();
            if (items.size() > 1) {
                // The first vegetable is already on the dish, so reach passes from it to the
                // second, where the hand now points.
                items[0]->keptFromReach = true;
                setColliderEnabled(items[0]->object(), false);
                setColliderEnabled(items[1]->object(), true);
            }
        }
        return;
    }
    ++numberOftutTimes_;
    hand.killTweens();
    mirrorHand(hand, true);
    hand.moveTo(nextButton, 1);
    if (controller->currentShelf() >= SandwichShelf::meats && !items.empty()) {
        setColliderEnabled(items[0]->object(), true);
    }
}

// Handles both things that can land here: an ingredient becomes a layer, while the whole sandwich
// is settled for feeding.
Routine SandwichDish::CheckItemDrop(Handle<ShopItem> item, Handle<MovableSandwich> sandwich) {
    auto controller = level();
    // Must come before tutorialStep, which may take the button away again.
    controller->setNextInteractable(true);
    controller->slides().canSwitch = controller->currentShelf() < controller->lastShelf();
    tutorialStep();
    if (item) {
        addIngredient(*item);
        co_await seconds(0.5f);
        if (item->groupId == SandwichShelf::tops) topBreadLanded(*item);
    } else if (sandwich) {
        // The flag isn't cleared between orders, so this hand appears for the first returned
        // sandwich only.
        if (!std::exchange(postHandTutShowed, true) && postHandTut) postHandTut->setActive(true);
        startRoutine(OnSandwichEnter(sandwich));
    }
    if (!controller->tutorialRuns() && item) {
        controller->shop.NextStageArrow->setActive(controller->currentShelf() <
                                                   controller->lastShelf());
    }
    co_await nextFrame();
}

void SandwichDish::addIngredient(ShopItem& item) {
    PlaySfx(setup.dropSfx);
    const int group = item.groupId;
    count([group](SandwichAnalyticsTracker& sandwich) {
        if (group == SandwichShelf::bottoms) sandwich.lowerSideBreadAdded = 1;
        if (group == SandwichShelf::meats) ++sandwich.numberOfMeatAdded;
    });
    // Every one-per-group layer counts here, the breads too.
    if (item.SingleItemInGroup) {
        count([](SandwichAnalyticsTracker& sandwich) { ++sandwich.numberOfAddedVegesToSandwich; });
    }
    lay(item);
}

// Ends the building: the dish stops taking drops, the whole sandwich becomes one draggable thing
// and the grill slides in.
void SandwichDish::topBreadLanded(const ShopItem& item) {
    auto controller = level();
    // ResetDish clears this flag, so the grill line plays once per order even if the top is laid
    // again.
    if (!std::exchange(isSandwichUpperAdded_, true)) {
        controller->shop.narration->PlayAudio(SandwichLine::grill);
    }
    setColliderEnabled(object(), false);
    auto& sandwich = *controller->setup.movableSandwich;
    setColliderEnabled(sandwich.object(), true);
    sandwich.freeze = false;
    sandwich.canDrag = true;
    controller->ShowGrill();
    controller->shop.handTut->setActive(false);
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
        // One mask stays active, the one that fits the bread. Any other id leaves masks and type
        // as they were.
        for (int type = 1; type <= 3; ++type) {
            controller->breadMask(type)->object().setActive(type == breadType);
        }
        selectedBreadType = breadType;
        controller->setup.stack->maskedBy(controller->breadMask(breadType));
    }
}

// Settles the returned sandwich on the dish. Dragging and both colliders are off while it is
// placed, so the move can't start another drop.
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
    // Taken after the move, so the remembered place is the one on the dish.
    sandwich.originalPos = sandwich.object().localPosition;
    if (sandwich.setup.smoke) sandwich.setup.smoke->stop();
    controller->HideGrill();
    // From now on the customer can be reached, and a second later the sandwich can be dragged
    // there.
    setColliderEnabled(controller->shop.customer->object(), true);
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
    const auto top = takeOffTop();
    if (!top) return;
    const int group = top->groupId;
    // Taking a layer off undoes its mark, so the tracker tells what is on the dish and not what
    // once was.
    count([group](SandwichAnalyticsTracker& sandwich) {
        if (group == SandwichShelf::tops) sandwich.upperSideBreadAdded = 0;
        if (group == SandwichShelf::bottoms) sandwich.lowerSideBreadAdded = 0;
    });
}

void SandwichDish::ResetDish() {
    // The slices are hidden before the layer list is cleared, and the collider comes back on
    // because the top bread had switched it off.
    for (const auto& slice : layers.slices) slice->object().setActive(false);
    layers.clear();
    setColliderEnabled(object(), true);
    isSandwichUpperAdded_ = false;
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

// Undoes what grill, dragging and feeding changed: place, scale and rotation. topBreadLanded frees
// the sandwich again in the next order.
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
    if (setup.handTut) loopHint(*setup.handTut, false);
}

void MovableSandwich::OnAreaEntered(Collider& other) {
    const auto customer = other.object().get<ShopCustomer>();
    // Contact with anything but a customer is ignored, and so is a second contact during the meal,
    // which would start Eating twice.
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
        if (const auto& hint = controller->setup.sandwichDish->postHandTut) {
            hint->setActive(false);
        }
    }
    count([](SandwichAnalyticsTracker& sandwich) { sandwich.feedAvatar = 1; });
}

// Plays the meal and then hands over to OrderCompleted. The sandwich must already be still and out
// of reach, which OnAreaEntered sees to.
Routine MovableSandwich::Eating(Handle<ShopCustomer> customer) {
    isEating_ = true;
    co_await nextFrame();
    auto controller = level();
    auto& bubble = *controller->shop.bubbleController;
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
    // Type 1 takes frame list 0 and type 3 list 2. The clamp gives type 0, when no known top bread
    // has landed, the first list too, though it has no mask to cut.
    const auto& frames = controller->setup.bittenFrames.at(static_cast<std::size_t>(
        std::clamp(breadType, 1, static_cast<int>(controller->setup.bittenFrames.size())) - 1));
    // Worked out before the first bite, as the face already shows during the meal whether the
    // order was right.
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
    // After the last frame the mask goes off; ResetItems brings it back with its whole picture.
    if (mask) mask->object().setActive(false);
    if (audioSource_) {
        // The eating sound loops, so it has to be stopped by hand, and the loop flag cleared for
        // later sounds on this source.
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
        controller->shop.narration->PlayAudio(SandwichLine::wrong);
    }
    co_await seconds(1);
    // Started on the level, so the verdict runs as the level's routine and not as part of the
    // sandwich's.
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
    // Off at the first tap, so that one order is paid once.
    setColliderEnabled(object(), false);
    if (setup.handTut) setup.handTut->setActive(false);
    ToggleCash();
}

void CashMachineController::ToggleCash() {
    // The exchange returns the old state: a closed till becomes open and pays out, while an open
    // one is just marked closed.
    if (!std::exchange(opened_, !opened_)) OpenCash();
}

void CashMachineController::OpenCash() {
    // While a wrong order plays out, PlayFail moves the drawer itself and a payment must not be
    // counted.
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

// Opens the drawer without a tap. The flag is set before the wait, so OpenCash and the hint hand
// are held back from the start.
Routine CashMachineController::PlayFail(float delay) {
    if (setup.handTut) setup.handTut->setActive(false);
    setColliderEnabled(object(), false);
    playFailAutomatically = true;
    co_await seconds(delay);
    setDrawer(true);
    if (audioSource_) replaceEffect(*audioSource_, setup.CashOpened);
    startRoutine(ReceiveCashProcess(0.5f, level()->success));
}

// Shows gain or loss, shuts the till, slides it away and calls the next order. A payment takes 1 +
// 2 + 0.5 + 1 = 4.5 seconds; a wrong order takes 5.2, with the 1.2 that PlayFail waits first.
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
    // After a wrong order the flag is still set, so this returns early and no closing sound plays.
    // The drawer is then shut by the last line of this method.
    CloseCash();
    setup.successParticles->object().setActive(false);
    setup.failParticles->object().setActive(false);
    playFailAutomatically = false;
    setDrawer(false);
}

// The hand comes with the till, when it has slid in to be paid at: waiting for the next payment
// while the till is away, it would stand out of sight beyond the edge.
Routine CashMachineController::ShowHandTut() {
    // OrderCompleted speaks the pay line one second after starting this, so the hand appears about
    // 0.4 seconds before it.
    co_await seconds(0.6f);
    // Not once the child has paid already.
    if (setup.handTut && !opened_ && !playFailAutomatically) setup.handTut->setActive(true);
}

}  // namespace Nimbrook
