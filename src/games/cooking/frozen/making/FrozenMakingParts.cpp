/*
 * Pours ingredients into a bowl, shelf by shelf, and ends with the avatar being fed. An item that
 * enters the dish's trigger is taken from the finger and poured by a coroutine; the finished pour
 * raises the dish's counters, which bring up the next arrow and tick the recipe card. A press on
 * the arrow checks the same counters before it moves the shelves or, after the lemon, brings the
 * blender. The parts look up the level controller when they need it and reach one another through
 * its setup, so it must exist before the first drag.
 */
#include "games/cooking/frozen/making/FrozenMakingParts.h"

#include "avatar/AvatarHeadController.h"
#include "core/AppManager.h"
#include "core/sound/Effects.h"
#include "core/sound/MuteController.h"
#include "core/tutorial/TutorialProps.h"
#include "games/cooking/frozen/making/FrozenBlender.h"
#include "games/cooking/kit/CookingTrackers.h"
#include "games/cooking/kit/ShopCounter.h"
#include "platform/Runtime.h"
#include "platform/ui/Controls.h"

namespace Nimbrook {

namespace {

// Yogurt, ice and honey are told by itemId, cranberries and lemon by groupId. The item ids are
// also indexes into the dish's layers, so a change here has to go with the order in which the
// layers are built.
constexpr int yogurtId = 0;
constexpr int iceId = 2;
constexpr int honeyId = 3;
constexpr int cranberryGroup = 1;
constexpr int lemonGroup = 4;
constexpr int lemonShelf = 4;
constexpr float nextPopSeconds = 0.35f;
constexpr Vec2 intoTheBowl{0, 0.2f};
// The pictures' unit, a hundredth of the world's.
constexpr float pictureUnit = 0.01f;
// The honey spoon lifts out of the tipped jar, over the bowl, and leans to let the honey run.
constexpr float spoonRise = 60 * pictureUnit;
constexpr float spoonReach = 30 * pictureUnit;
constexpr float spoonLean = 30;

Handle<FrozenYogurtMakingLevelController> level() {
    return FrozenYogurtMakingLevelController::Instance();
}

Handle<FrozenMakingAnalyticsController> tracker() {
    return FrozenMakingAnalyticsController::Instance();
}

}  // namespace

Handle<FrozenYogurtMakingLevelController> FrozenYogurtMakingLevelController::Instance() {
    return instanceOf<FrozenYogurtMakingLevelController>();
}

int FrozenYogurtMakingLevelController::currentShelf() const {
    return setup.shelves->currentShelf;
}

bool FrozenYogurtMakingLevelController::canSwitch() const {
    return setup.shelves->canSwitch;
}

void FrozenYogurtMakingLevelController::setCanSwitch(bool can) {
    setup.shelves->canSwitch = can;
}

void FrozenYogurtMakingLevelController::OnCreated() {
    fitShopCamera(false);
    initCameraAspectRatio = camera().size;
    if (AppManager::instance) hub().setTutorialSeen(true);
    DisableNextArrowWhileAddingItems();
}

// Runs on the globe's arrival; until then the character and the shelves wait offstage. The
// character holds back one second before it slides in and the hand two, so the hand comes after
// the character has set off.
void FrozenYogurtMakingLevelController::StartGame() {
    setCanSwitch(false);
    setup.frozenCharacter->SlideIn(1);
    setup.shelves->slideIn(1);
    startRoutine(PlayIntroTutorial(2));
    say(1);
}

// Ids count from 1 in the order in which the scene lists its lines: 1 is the start, 5 the lemon,
// 11 the one heard while the avatar eats. Without a narrator nothing is said and play goes on.
void FrozenYogurtMakingLevelController::say(int id) const {
    if (setup.frozenNarrationController) setup.frozenNarrationController->PlayAudio(id);
}

void FrozenYogurtMakingLevelController::playClickable(const AudioClip& clip) const {
    if (setup.clickablesAudioSource && clip) replaceEffect(*setup.clickablesAudioSource, clip);
}

// Waits, then leads the hand to the first item of the shelf and on to the bowl, over and over.
// Hidden items are searched too. With no item or no hand there is nothing to show and the routine
// ends. Pressing an item hides the hand through DisableNextArrowWhileAddingItems.
Routine FrozenYogurtMakingLevelController::PlayIntroTutorial(float delay) {
    co_await seconds(delay);
    if (AppManager::instance) hub().hideAudioIconIndecator();
    const auto items =
        setup.shelves->current().getAllInChildren<DraggableFrozenItem>(Search::includeInactive);
    if (items.empty() || !setup.handTut) co_return;
    auto& hand = *setup.handTut;
    hand.setActive(true);
    mirrorHand(hand, false);
    setColliderEnabled(items.front()->object(), true);
    const Vec2 first = items.front()->object().position() - Vec2(0, 0.5f);
    // Its fingertip in the bowl, so that all of the hand stays above the screen's bottom edge.
    const Vec2 dish = setup.frozenDish->object().position() + intoTheBowl;
    hand.moveTo(first, 0.7f).onComplete(this, [this, dish] {
        if (setup.handTut) {
            setup.handTut->moveTo(dish, 0.8f)
                .loops(Tween::forever, Loop::restart)
                .rests(showingRest);
        }
    });
}

// The counts asked for here are the ones at which the dish brings up the arrow, so the two sets of
// limits must change together. On shelf 0, one yogurt gives 1 >= 2 and the press does nothing; the
// second gives 2 >= 2 and the shelves move on. The shelf numbers follow the order of the scene's
// table.
void FrozenYogurtMakingLevelController::ShowNextShelf() {
    const auto& dish = *setup.frozenDish;
    if (dish.IsDishEmpty()) return;
    const int shelf = currentShelf();
    const bool gateMet = (shelf == 0 && dish.yogurtAmount >= 2) ||
                         (shelf == 1 && dish.cherryAmount >= 2) ||
                         (shelf == 2 && dish.iceAmount >= 1) ||
                         (shelf == 3 && dish.honeyAmount >= 3) || shelf == lemonShelf;
    if (!gateMet) return;
    // The last shelf has no successor: its press brings the blender. It passed the gate above
    // without a count, so the lemon juice is checked here.
    if (shelf == lemonShelf) {
        if (dish.lemonJuiceAmount <= 0) return;
        setup.frozenIcecreamMixer->SlideIn();
        setup.shelves->current().setActive(false);
        DisableNextArrowWhileAddingItems();
        // Nothing more goes into the bowl: the arrow that would never answer again goes.
        if (setup.nextButton) setup.nextButton->object().setActive(false);
        say(6);
        return;
    }
    if (setup.shelves->next()) {
        // currentShelf() already gives the new shelf here. The lemon cup must not be dragged
        // before its lemon is squeezed; squeezedOut turns the collider on again.
        if (currentShelf() == lemonShelf) {
            for (const auto& item : setup.shelves->current().getAllInChildren<DraggableFrozenItem>(
                     Search::includeInactive)) {
                setColliderEnabled(item->object(), false);
            }
        }
        say(currentShelf() + 1);
    }
    DisableNextArrowWhileAddingItems();
}

// After a step back, the items of the shelf at index 3, the honey, are enabled again, whichever
// shelf is now in view. That index needs at least four shelves, which is what the count check
// keeps.
void FrozenYogurtMakingLevelController::ShowPrevShelf() {
    if (!setup.shelves->previous()) return;
    if (setup.shelves->count() <= 3) return;
    for (const auto& item :
         setup.shelves->setup.shelves[3]->object().getAllInChildren<ItemViewBase>(
             Search::includeInactive)) {
        item->EnableItem();
    }
}

void FrozenYogurtMakingLevelController::DisableNextArrowWhileAddingItems() {
    if (setup.handTut) setup.handTut->setActive(false);
    if (!setup.nextButton) return;
    setup.nextButton->setInteractable(false);
    // Out of sight, it takes no press either: a press on what the child cannot see is lost.
    setColliderEnabled(setup.nextButton->object(), false);
}

void FrozenYogurtMakingLevelController::EnableNextArrowAfterDoneAddingItems() {
    if (currentShelf() >= 5 || !setup.handTut || !setup.nextButton) return;
    auto& hand = *setup.handTut;
    hand.setActive(true);
    // The intro's move loops forever; left running, it would go on pulling the hand between the
    // item and the bowl.
    hand.killTweens();
    auto& next = setup.nextButton->object();
    if (!setup.nextButton->isInteractable()) {
        // It shows only when it can be pressed: it comes with the hand that points to it.
        next.scale = {};
        next.scaleTo(Vec2(1), nextPopSeconds).ease(Ease::OutBack);
    }
    setup.nextButton->setInteractable(true);
    setColliderEnabled(next, true);
    // The arrow stands by the right edge: the hand reaches for it from the left.
    mirrorHand(hand, true);
    hand.moveTo(next.position() + Vec2(-0.2f, -0.7f), 1);
}

// A stroke takes 0.1 off the opacity over one second. The start value is read from the picture as
// it is now, so quick strokes, made while a fade still runs, take off less than slow ones. A
// stroke that begins at 0.5 aims for 0.4 and returns; one that begins at 0.1 or below hides the
// splash at once and hands over to the blender.
void FrozenYogurtMakingLevelController::FadeOutScreenSplash() {
    auto& mixer = *setup.frozenIcecreamMixer;
    auto& splash = *setup.screenMoldFrames;
    mixer.doneCleaning = true;
    auto& throwing = *mixer.setup.ThrowingContentFrames;
    const float before = throwing.opacity;
    ++splash.wipes;
    splash.object().fadeTo(splash.object().opacity - 0.1f, 1);
    throwing.fadeTo(before - 0.1f, 1);
    if (before > 0.1f) return;
    if (setup.cleaningHandTut) setup.cleaningHandTut->setActive(false);
    mixer.AfterDoneCleaning();
    mixer.ShowEndingArrow();
    splash.doneFading = true;
    splash.object().setActive(false);
}

DraggableFrozenItem::DraggableFrozenItem(Setup setup)
    : DraggableItem({.itemId = setup.itemId}),
      groupId(setup.groupId),
      innerParticle(setup.innerParticle),
      placeSfx(std::move(setup.placeSfx)),
      isInfinite(setup.isInfinite) {}

// Ignored while the dish holds the item, because the pour clears canDrag. A press that counts also
// takes away the arrow, so the child cannot leave the shelf with an item in hand.
void DraggableFrozenItem::OnPressed() {
    if (!canDrag) return;
    followMouse = true;
    // The juicer on the lemon cup lets presses through to the cup, and its hint goes with it.
    if (auto juicer = object().getInChildren<FrozenLemonJuicer>()) juicer->OnPressed();
    auto controller = level();
    controller->DisableNextArrowWhileAddingItems();
    controller->playClickable(controller->setup.dragStartSfx);
}

// Letting go does not pour. The dish takes an item as soon as it enters the trigger, still held or
// not.
void DraggableFrozenItem::OnReleased() {
    StopDrag();
    auto controller = level();
    controller->playClickable(controller->setup.dragStopSfx);
}

void FrozenHoneySpoon::EnableParticle() {
    if (innerParticle) innerParticle->setActive(true);
}

void FrozenHoneySpoon::DisableParticle() {
    if (innerParticle) innerParticle->setActive(false);
}

void FrozenMakingDish::OnCreated() {
    ItemViewBase::OnCreated();
    audioSource_ = object().get<AudioSource>();
}

bool FrozenMakingDish::IsDishEmpty() const {
    for (const auto& layer : setup.slicesItems) {
        if (layer && layer->object().isActiveSelf()) return false;
    }
    return true;
}

void FrozenMakingDish::PlaySfx(const AudioClip& sfx) {
    if (audioSource_ && sfx) replaceEffect(*audioSource_, sfx);
}

// One routine per entry, so several cups can pour at the same time. That is why the guard against
// pouring twice sits on the item and not on the dish.
void FrozenMakingDish::OnAreaEntered(Collider& other) {
    startRoutine(CheckItemDrop(&other.object()));
}

Routine FrozenMakingDish::CheckItemDrop(Handle<Object> entered) {
    auto controller = level();
    controller->setCanSwitch(controller->currentShelf() < 4);
    if (auto item = entered->get<DraggableFrozenItem>()) {
        // Marks the item and tests the old value in one step. A second entry during the pour finds
        // true and ends here; OnDraggableLiquidEnter clears the mark when it is done.
        if (std::exchange(item->pouring, true)) co_return;
        if (!item->hasPlacingSfx()) PlaySfx(setup.dropSfx);
        startRoutine(OnDraggableLiquidEnter(item));
        co_await seconds(0.5f);
    } else if (auto bowl = entered->get<MovableYogurt>()) {
        if (!std::exchange(postHandTutShowed, true) && setup.postHandTut) {
            setup.postHandTut->setActive(true);
        }
        startRoutine(OnFrozenEnter(bowl));
    }
}

void FrozenMakingDish::enableLayer(int itemId) {
    // A negative id turns into a huge unsigned number, so the one comparison below rejects ids
    // past either end.
    const auto id = static_cast<std::size_t>(itemId);
    if (id < setup.slicesItems.size() && setup.slicesItems[id]) setup.slicesItems[id]->EnableItem();
}

// Takes the item from the finger, moves it over the bowl, pours it and hands it back. Honey leaves
// for honeyPour, which does its own counting; the rest go through pourOut and then counted().
Routine FrozenMakingDish::OnDraggableLiquidEnter(Handle<DraggableFrozenItem> item) {
    item->followMouse = item->canDrag = false;
    item->freeze = true;
    setColliderEnabled(item->object(), false);
    auto frozen = tracker();
    if (frozen) frozen->isStarted = 1;
    const auto id = static_cast<std::size_t>(item->itemId);
    // Counts kinds, not cups: the second yogurt finds slot 0 already at 1 and leaves addedItems
    // alone.
    if (id < reservedSlicesItems.size() && reservedSlicesItems[id] == 0) {
        reservedSlicesItems[id] = 1;
        ++addedItems;
    }
    const Vec2 dish = object().position();
    Vec2 pourAt = dish + Vec2(-2, 1);
    if (item->itemId == honeyId) {
        if (frozen) frozen->addsHoney = 1;
    } else if (item->groupId == lemonGroup) {
        if (frozen) frozen->addsLemon = 1;
        if (auto juicer =
                item->object().getInChildren<FrozenLemonJuicer>(Search::includeInactive)) {
            juicer->object().turnTo(0, 0.2f);
        }
        pourAt = dish + Vec2(-0.5f, 2.5f);
    } else if (item->groupId == cranberryGroup) {
        if (frozen) frozen->addsCranberries = 1;
        pourAt = dish + Vec2(-2.5f, 2.4f);
    }
    item->object().moveTo(pourAt, 1);
    co_await seconds(0.8f);

    if (item->itemId == honeyId) {
        co_await honeyPour(item);
        item->pouring = false;
        co_return;
    }
    const bool lemon = item->groupId == lemonGroup;
    const bool cranberries = !lemon && item->groupId == cranberryGroup;
    const Handle<FrozenMakingDish> self(this);
    const Picture emptyCup = level()->setup.emptyCup;
    // The lemon cup tips less, -70 against -90, and stays 2.5 seconds after landing instead of 1.
    // The cranberries wait 0.5 seconds for their layer, the others 0.2.
    Pour pour{.item = &item->object(),
              .stream = item->innerParticle,
              .tilt = lemon ? -70.f : -90.f,
              .beforeLanding = cranberries ? 0.5f : 0.2f,
              .afterLanding = lemon ? 2.5f : 1.f,
              .streams =
                  [self, item] {
                      if (self && item && item->hasPlacingSfx()) self->PlaySfx(item->placeSfx);
                  },
              .lands =
                  [self, item] {
                      if (self && item) self->enableLayer(item->itemId);
                  },
              .stops =
                  [item, lemon, emptyCup] {
                      if (lemon || !item) return;
                      if (auto sprite = item->object().get<Sprite>()) sprite->picture = emptyCup;
                  }};
    co_await pourOut(std::move(pour));
    item->canDrag = true;
    item->freeze = false;
    item->StopDrag();
    co_await seconds(0.3f);
    if (!item->isInfinite) {
        item->setEnabled(false);
        item->canDrag = false;
    }
    item->pouring = false;
    counted(*item);
}

// The counter goes up first and is then compared: the first yogurt gives 1 > 1 and brings nothing,
// the second gives 2 > 1, brings the arrow and ticks the card. Lemon and ice need one pour. Groups
// are asked before ids, and honey is counted in honeyPour.
void FrozenMakingDish::counted(const DraggableFrozenItem& item) {
    auto controller = level();
    auto& recipe = *controller->setup.recipe;
    auto frozen = tracker();
    if (item.groupId == cranberryGroup) {
        if (++cherryAmount > 1) {
            controller->EnableNextArrowAfterDoneAddingItems();
            recipe.CherryStepCompleted();
        }
    } else if (item.groupId == lemonGroup) {
        if (++lemonJuiceAmount > 0) {
            controller->EnableNextArrowAfterDoneAddingItems();
            recipe.ActivateLemonStep();
        }
    } else if (item.itemId == yogurtId) {
        if (frozen) frozen->addsYogurt = 1;
        if (++yogurtAmount > 1) {
            controller->EnableNextArrowAfterDoneAddingItems();
            recipe.YogurtStepCompleted();
        }
    } else if (item.itemId == iceId) {
        if (frozen) frozen->addsIce = 1;
        if (++iceAmount > 0) {
            controller->EnableNextArrowAfterDoneAddingItems();
            recipe.IceStepCompleted();
        }
    }
    recipe.CheckRecipeSlideOut();
    controller->setup.frozenCharacter->cheer();
}

// The waits add up to 3.1 seconds. The honey starts at 0.9, while the spoon still moves sideways,
// and runs until 1.7; the jar stands up again from 2.3, once the spoon is back. The caller clears
// pouring after this returns.
Routine FrozenMakingDish::honeyPour(Handle<DraggableFrozenItem> item) {
    auto& jar = item->object();
    const auto spoon = jar.getInChildren<FrozenHoneySpoon>(Search::includeInactive);
    jar.turnTo(-90, 0.8f);
    Vec2 rest;
    float restAngle = 0;
    if (spoon) {
        auto& held = spoon->object();
        rest = held.localPosition;
        restAngle = held.rotation;
        held.moveLocalYTo(rest.y + spoonRise, 0.6f);
        held.turnTo(spoonLean, 0.6f);
    }
    co_await seconds(0.6f);
    if (spoon) spoon->object().moveLocalXTo(rest.x + spoonReach, 0.6f);
    co_await seconds(0.3f);
    if (item->hasPlacingSfx()) PlaySfx(item->placeSfx);
    if (spoon) spoon->EnableParticle();
    enableLayer(item->itemId);
    co_await seconds(0.8f);
    if (spoon) {
        auto& held = spoon->object();
        spoon->DisableParticle();
        held.moveLocalYTo(rest.y, 0.6f);
        held.moveLocalXTo(rest.x, 0.6f);
        // Back as it lay in the jar, ready for the next spoonful.
        held.turnTo(restAngle, 0.6f);
    }
    co_await seconds(0.6f);
    jar.turnTo(0, 0.5f);
    co_await seconds(0.6f);
    item->canDrag = true;
    item->freeze = false;
    item->StopDrag();
    co_await seconds(0.2f);
    // The third spoonful brings the arrow, matching the 3 that ShowNextShelf asks for. The jar is
    // not used up, so later spoonfuls come here too; HoneyStepCompleted adds to the card only
    // once.
    if (++honeyAmount > 2) {
        auto controller = level();
        controller->EnableNextArrowAfterDoneAddingItems();
        controller->setup.recipe->HoneyStepCompleted();
    }
    level()->setup.recipe->CheckRecipeSlideOut();
    level()->setup.frozenCharacter->cheer();
}

Routine FrozenMakingDish::OnFrozenEnter(Handle<MovableYogurt> bowl) {
    auto controller = level();
    const auto& grill = controller->setup.grillController;
    co_await setBowlOnDish(object(), bowl,
                           grill ? Handle<Object>(&grill->object()) : Handle<Object>(),
                           &controller->setup.frozenCharacter->object());
}

void FrozenYogurtRecipe::show(int index) {
    const auto at = static_cast<std::size_t>(index);
    if (at < recipeItems.size() && recipeItems[at]) {
        recipeItems[at]->setActive(true);
        recipeItems[at]->scale = {};
        recipeItems[at]->scaleTo(1, 0.4f).ease(Ease::OutBack);
    }
}

// The tick's own active flag is the record of a finished step; a missing or out-of-range slot
// reads as not ticked.
bool FrozenYogurtRecipe::isTicked(int index) const {
    const auto at = static_cast<std::size_t>(index);
    return at < recipeItems.size() && recipeItems[at] && recipeItems[at]->isActiveSelf();
}

void FrozenYogurtRecipe::tickOnce(int index) {
    if (isTicked(index)) return;
    ++counter;
    show(index);
}

// Unlike in tickOnce, the counter rises on every call, while the tick pops up the first time only.
void FrozenYogurtRecipe::tickAgain(int index) {
    if (!isTicked(index)) show(index);
    ++counter;
}

void FrozenYogurtRecipe::StepCompleted() {
    if (counter >= static_cast<int>(recipeItems.size())) return;
    show(counter);
    ++counter;
}

// The card stays while the counter is 4 or less and leaves from 5 on.
void FrozenYogurtRecipe::CheckRecipeSlideOut() {
    if (counter <= 4) return;
    if (auto slide = object().get<AnimateObject>()) slide->SlideObject(false);
}

void FrozenLemonJuicer::OnCreated() {
    DraggableItem::OnCreated();
    // It sits on the cup and never moves by itself: its collider stays off for good.
    freeze = true;
    if (setup.lemonJuiceItem) setup.lemonJuiceItem->setActive(true);
    setColliderEnabled(object(), false);
}

void FrozenLemonJuicer::OnPressed() {
    if (setup.handTut) setup.handTut->setActive(false);
}

void FrozenLemonJuicer::SlideIn(bool) {
    object().moveLocalTo(setup.insideScreenVal, 1);
}

void FrozenLemonJuicer::SlideOut() {
    object().moveLocalTo(setup.outsideScreenVal, 1);
}

FrozenLemonJuicerItem::FrozenLemonJuicerItem(Setup setup) : LemonJuicerItem(std::move(setup)) {
    // The parameter has been moved from by now, so this-> is needed to reach the member. A
    // callback that the caller put in squeezed is replaced.
    this->setup.squeezed = [this] { squeezedOut(); };
}

void FrozenLemonJuicerItem::OnEnabled() {
    if (auto cup = object().getInParents<DraggableFrozenItem>()) {
        setColliderEnabled(cup->object(), false);
    }
}

// The cup becomes draggable before the hint is looked for, so a missing juicer or hand costs only
// the hint.
void FrozenLemonJuicerItem::squeezedOut() {
    if (auto cup = object().getInParents<DraggableFrozenItem>()) {
        setColliderEnabled(cup->object(), true);
    }
    const auto juicer = object().getInParents<FrozenLemonJuicer>();
    if (!juicer || !juicer->setup.handTut) return;
    auto& hand = *juicer->setup.handTut;
    hand.setActive(true);
    hand.setPosition(juicer->object().position() - Vec2(0, 0.8f));
    if (auto controller = level()) {
        hand.moveTo(controller->setup.frozenDish->object().position(), 1)
            .loops(Tween::forever, Loop::restart)
            .rests(showingRest);
    }
}

AvatarHeadController& FrozenMakingCharacter::avatar() const {
    return *object().getInChildren<AvatarHeadController>(Search::includeInactive);
}

void FrozenMakingCharacter::OnCreated() {
    audioSource_ = object().get<AudioSource>();
}

void FrozenMakingCharacter::OnStarted() {
    LoadAvatar();
}

void FrozenMakingCharacter::LoadAvatar() {
    if (AppManager::instance) avatar().loadAvatar(true, false, true);
    setColliderEnabled(object(), false);
}

void FrozenMakingCharacter::SlideIn(float delay) {
    object().moveLocalTo(setup.insideScreenVal, setup.slideSpeed).ease(Ease::OutBack).delay(delay);
}

void FrozenMakingCharacter::SlideOut() {
    object().moveLocalTo(setup.outsideScreenVal, setup.slideSpeed).ease(Ease::InBack);
    startRoutine(playSound(setup.swipeSfx, 0));
}

// The clip comes by value because the routine outlives the call: a reference could be gone after
// the wait.
Routine FrozenMakingCharacter::playSound(AudioClip clip, float delay) {
    co_await seconds(delay);
    if (audioSource_ && clip) replaceEffect(*audioSource_, clip);
}

void FrozenMakingCharacter::SlideIntoEndScreenPos() {
    object().moveLocalTo(setup.endScreenVal, 1);
}

void FrozenMakingCharacter::PlayEatingSfx() {
    if (!audioSource_ || audioSource_->isPlaying() || setup.eatingSfx.empty()) return;
    replaceEffect(*audioSource_, Random::pick(setup.eatingSfx));
}

void FrozenMakingCharacter::cheer() {
    if (!eating_) avatar().playYesAnimation(true);
}

void FrozenMakingCharacter::OnAreaEntered(Collider& other) {
    const auto cup = other.object().get<FridgeFrozenCup>();
    if (!cup || eating_) return;
    // Set before anything else changes, so a second cup that touches the avatar is ignored.
    eating_ = true;
    cup->DisableItem();
    if (setup.food) setup.food->setActive(true);
    auto controller = level();
    auto& fridge = *controller->setup.fridge;
    if (fridge.setup.objectToBeDragged) fridge.setup.objectToBeDragged->setActive(false);
    fridge.SlideOut();
    startRoutine(EatingFrozenYogurt());
}

Routine FrozenMakingCharacter::EatingFrozenYogurt() {
    co_await nextFrame();
    if (auto frozen = tracker()) frozen->feedAvatar = 1;
    avatar().playEatingNormalAnimation(true);
    PlayEatingSfx();
    // Spoonful by spoonful the cup empties.
    if (setup.food) setup.food->scaleTo(0.55f, 2.5f).ease(Ease::Linear);
    co_await seconds(2);
    level()->say(11);
    co_await seconds(1);
    if (auto frozen = tracker()) frozen->isCompleted = 1;
    hub().endGame(true, 1.0f);
    co_await seconds(1);
}

}  // namespace Nimbrook
