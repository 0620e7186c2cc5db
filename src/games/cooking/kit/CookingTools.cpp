/*
 * Moves the cooking tools on and off the screen with tweens, and keeps the flags that say what may
 * happen next. The board swaps a dropped ingredient for the cuttable item with the same id, then
 * carries the pieces over the dish. A shelf group's done button slides the shelf away and calls
 * the game's action a second later. Colliders serve as the gates between steps: a tool that must
 * not be met has its collider off, so the order in which they are switched matters. Delayed steps
 * run as routines or tween callbacks.
 */
#include "games/cooking/kit/CookingTools.h"

#include "avatar/AvatarHeadController.h"
#include "core/motion/UIAnimatedObject.h"
#include "core/sound/Effects.h"
#include "platform/Runtime.h"
#include "platform/animation/Animator.h"

namespace Nimbrook {

namespace {

constexpr float slideSeconds = 1;
constexpr float intoDishDelay = 0.5f;
constexpr float intoDishSeconds = 1;
constexpr float overDishWait = 1.4f;
// As long as `slideSeconds`, so the shelf has finished leaving when the button's action runs.
constexpr float buttonActsAfter = 1;
constexpr float overDishTilt = 30;
constexpr float overDishTiltSeconds = 0.5f;
constexpr Vec2 tapHandOffset{0.6f, -0.3f};
constexpr Shake mixingShake{.seconds = 0.5f, .strength = 0.5f, .vibrato = 5, .randomness = 60};

void setAnimatorEnabled(Object& object, bool enabled) {
    if (auto animator = object.get<Animator>()) animator->setEnabled(enabled);
}

}  // namespace

Maframeh::Maframeh(Setup setup)
    : cuttableItems(std::move(setup.cuttableItems)),
      insideScreenVal(setup.insideScreenVal),
      outsideScreenVal(setup.outsideScreenVal),
      handTut(setup.handTut),
      shelf(setup.shelf),
      dish(setup.dish),
      overDish(setup.overDish) {}

void Maframeh::OnCreated() {
    DraggableItem::OnCreated();
    // Set after the base call, so nothing done there can leave dragging on.
    canDrag = false;
    cachedSpriteSortingOrder = object().order();
    // One flag per cuttable item, so an id that passes the range check in `IngredientItemDropped`
    // fits both lists.
    consumedCuttableItems.assign(cuttableItems.size(), false);
    for (const auto& item : cuttableItems) {
        if (item) item->maframeh = this;
    }
}

void Maframeh::setColliderEnabled(bool enabled) {
    // The member hides the free function of the same name, so the namespace has to be spelled out.
    Nimbrook::setColliderEnabled(object(), enabled);
}

void Maframeh::IngredientItemDropped(IngredientItem& ingredientItem) {
    // A negative id turns into a huge index here and fails the range check below.
    const auto id = static_cast<std::size_t>(ingredientItem.itemId);
    // An ingredient that was on the board before changes nothing: it stays as it is, and so does
    // the board's collider.
    if (id >= cuttableItems.size() || consumedCuttableItems[id]) return;
    consumedCuttableItems[id] = true;
    if (cuttableItems[id]) cuttableItems[id]->EnableItem();
    // With the collider off the board meets no second ingredient while it holds this one.
    setColliderEnabled(false);
    ingredientItem.DisableItem();
    if (!handTutShowed && handTut) {
        handTutShowed = true;
        handTut->setActive(true);
    }
    if (shelf) shelf->SetGroupItemState(false);
}

void Maframeh::SlideIn() {
    setColliderEnabled(false);
    // Undoes the raised order that a trip to the dish leaves on the board.
    object().ordered(cachedSpriteSortingOrder);
    isMoving = true;
    // Arrival only clears `isMoving`; the collider stays off until another call turns it on.
    object().moveLocalTo(insideScreenVal, slideSeconds).onComplete(this, [this] {
        isMoving = false;
    });
    originalPos.x = insideScreenVal.x;
}

void Maframeh::SlideOut() {
    setColliderEnabled(false);
    if (holdingItem) holdingItem->DisableItem();
    isMoving = true;
    // The collider and the resting place change only on arrival, so the board cannot be met on its
    // way out.
    object().moveLocalTo(outsideScreenVal, slideSeconds).onComplete(this, [this] {
        isMoving = false;
        setColliderEnabled(true);
        originalPos.x = outsideScreenVal.x;
    });
}

Routine Maframeh::PlayMaframahIntoDishAnimation() {
    co_await nextFrame();
    setColliderEnabled(false);
    if (holdingItem) Nimbrook::setColliderEnabled(holdingItem->object(), false);
    liftSortingOrders();
    // Read after the lift, so the held item lands one above the board's raised order: a board at
    // 20 puts it at 21.
    if (holdingItem) holdingItem->object().ordered(object().order() + 1);
    if (dish) {
        // The target is worked out once, so a dish that moves later is not followed. A dish at (0,
        // -1) with the offset (2.5, 2) gives (2.5, 1).
        const Vec2 over = dish->position() + overDish;
        object().moveTo(over, intoDishSeconds).delay(intoDishDelay);
    }
    // Counted from the same moment as the move, which takes 0.5 + 1 = 1.5 seconds. The collider
    // therefore comes on at 1.4, just before the board stops. Without a dish the wait is the same.
    co_await seconds(overDishWait);
    setColliderEnabled(true);
}

void Maframeh::tiltOverDish() {
    if (handTut) {
        // A hint tween still running would pull the hand away from the place set below.
        handTut->killTweens();
        handTut->setActive(true);
        handTut->setPosition(object().position() + tapHandOffset);
    }
    freeze = keepOnTopAfterRelease = true;
    followMouse = false;
    object().turnTo(overDishTilt, overDishTiltSeconds);
}

OilJug::OilJug(Setup setup)
    : insideScreenVal(setup.insideScreenVal),
      outsideScreenVal(setup.outsideScreenVal),
      handTut(setup.handTut) {}

void OilJug::OnPressed() {
    DraggableItem::OnPressed();
    if (handTut) handTut->setActive(false);
}

void OilJug::setPouring(bool pouring) {
    // Kept even without an animator, so `PlayAnim` still toggles correctly.
    rotated = pouring;
    if (auto animator = object().get<Animator>()) animator->setBool("Spill", pouring);
}

void OilJug::SlideIn() {
    // Set before the slide starts, so the jug's resting place is already the one on screen while
    // it travels.
    originalPos = insideScreenVal;
    object().moveLocalTo(insideScreenVal, slideSeconds);
}

void OilJug::SlideOut() {
    object().moveLocalTo(outsideScreenVal, slideSeconds);
}

CookedItem::CookedItem(Setup setup)
    : ItemViewBase({.itemId = setup.itemId, .hideOnAwake = setup.hideOnAwake}),
      innerSlices(std::move(setup.innerSlices)),
      hasIntroAnimation(setup.hasIntroAnimation),
      cookingState(std::move(setup.cookingState)) {}

void CookedItem::showCookingState(std::size_t stage) {
    // A stage past the last picture leaves the present look.
    if (stage >= cookingState.size()) return;
    if (auto sprite = object().get<Sprite>()) sprite->picture = cookingState[stage];
}

void CookedItem::show(Object& part, bool visible) const {
    part.setActive(visible);
    // Without an intro animation the part's animator is left as it was, on or off.
    if (hasIntroAnimation) setAnimatorEnabled(part, visible);
}

// The counter itself is the slice index. The first call shows the item and leaves the counter at
// 1, the second shows `innerSlices[1]`, the third `innerSlices[2]`. Past the end, or at an empty
// entry, nothing more shows but the call still counts.
void CookedItem::EnableItem() {
    ItemViewBase::EnableItem();
    const auto counter = static_cast<std::size_t>(innerCounter);
    if (innerCounter == 0) {
        show(object(), true);
    } else if (counter < innerSlices.size() && innerSlices[counter]) {
        show(*innerSlices[counter], true);
    }
    ++innerCounter;
}

void CookedItem::DisableItem() {
    const auto counter = static_cast<std::size_t>(innerCounter);
    if (innerCounter == 0) {
        show(object(), false);
        return;
    }
    if (counter < innerSlices.size() && innerSlices[counter]) show(*innerSlices[counter], false);
    ItemViewBase::DisableItem();
}

void CookedItem::DisableSpecial() {
    const bool inSlices = static_cast<std::size_t>(innerCounter) < innerSlices.size();
    DisableItem();
    // Steps back only from a counter within the slices and above 0, so it never goes negative:
    // from 2 it returns to 1, and the next `EnableItem` shows `innerSlices[1]`.
    if (inSlices && innerCounter > 0) --innerCounter;
}

void CookedItem::ShakeItemOnMixing() {
    // Calls during a shake are dropped, so quick stirring does not pile one shake on another.
    if (std::exchange(isShaking_, true)) return;
    object().shakePosition(mixingShake).onComplete(this, [this] { isShaking_ = false; });
}

FoodShelf::FoodShelf(Setup setup)
    : instances(std::move(setup.instances)),
      insideScreenVal(setup.insideScreenVal),
      outsideScreenVal(setup.outsideScreenVal),
      handTut(setup.handTut) {}

void FoodShelf::SlideIn() {
    object().moveLocalTo(insideScreenVal, slideSeconds);
}

void FoodShelf::SlideMeOutScreen() {
    object().moveLocalTo(outsideScreenVal, slideSeconds);
}

void FoodShelf::DoneAddingItems() {
    const auto group = static_cast<std::size_t>(activeGroupId_);
    if (group >= instances.size() || !instances[group]) return;
    // The button may still be inactive, as this is what shows it, so the search has to include
    // inactive objects.
    if (auto button = instances[group]->getInChildren<FoodShelfButton>(Search::includeInactive)) {
        button->object().setActive(true);
    }
}

void FoodShelf::ResetInstances() {
    for (const auto& group : instances) {
        if (group) group->setActive(false);
    }
}

// Leaves other groups showing; `ResetInstances` hides them. An id without a group is still stored,
// and the calls that use the active group then do nothing.
void FoodShelf::ActivateGroupById(int groupId) {
    activeGroupId_ = groupId;
    const auto group = static_cast<std::size_t>(groupId);
    if (group < instances.size() && instances[group]) instances[group]->setActive(true);
}

void FoodShelf::SetGroupItemState(bool active) {
    const auto group = static_cast<std::size_t>(activeGroupId_);
    if (group >= instances.size() || !instances[group]) return;
    for (const auto& item : instances[group]->getAllInChildren<IngredientItem>()) {
        if (auto collider = item->object().get<Collider>()) collider->setEnabled(active);
    }
}

FoodShelfButton::FoodShelfButton(Setup setup)
    : id(setup.id), action_(std::move(setup.action)), isBlocked_(std::move(setup.isBlocked)) {}

void FoodShelfButton::OnCreated() {
    foodShelf_ = object().getInParents<FoodShelf>();
}

void FoodShelfButton::OnPressed() {
    // A blocked press leaves `isClicked` unset, so the button still works once the block ends.
    if (isBlocked_ && isBlocked_()) return;
    if (auto animation = object().get<UIAnimatedObject>()) animation->PlayAnimation();
    DoAction();
}

void FoodShelfButton::DoAction() {
    // Marks the click before anything starts, so a second press within the delay cannot run the
    // action twice.
    if (std::exchange(isClicked, true)) return;
    if (foodShelf_) foodShelf_->SlideMeOutScreen();
    startRoutine(DoActionTrigger());
}

Routine FoodShelfButton::DoActionTrigger() {
    co_await seconds(buttonActsAfter);
    if (action_) action_(id);
}

// Needs an `AvatarHeadController` somewhere below the character, active or not, since the result
// is dereferenced.
AvatarHeadController& CookingCharacter::avatar() const {
    return *object().getInChildren<AvatarHeadController>(Search::includeInactive);
}

void CookingCharacter::OnCreated() {
    audioSource_ = object().get<AudioSource>();
}

void CookingCharacter::OnStarted() {
    avatar().loadAvatar(true, false, true);
}

void CookingCharacter::SlideIn() {
    object().moveLocalTo(setup.insideScreenVal, slideSeconds);
}

void CookingCharacter::SlideOut() {
    object().moveLocalTo(setup.outsideScreenVal, slideSeconds);
}

void CookingCharacter::SlideIntoEndScreenPos() {
    object().moveLocalTo(setup.endScreenVal, slideSeconds);
}

void CookingCharacter::PlayEatingSfx() {
    // The empty list is ruled out before a clip is picked from it.
    if (!audioSource_ || audioSource_->isPlaying() || setup.eatingSfx.empty()) return;
    replaceEffect(*audioSource_, Random::pick(setup.eatingSfx));
}

void CookingCharacter::PlayPostEatingSfx(const AudioClip& clip) {
    if (audioSource_) replaceEffect(*audioSource_, clip);
}

float CookingCharacter::soundLength() const {
    // The clip's whole length, not what is left of it. Without a source it is one second, so a
    // caller that waits on it still pauses.
    return audioSource_ ? audioSource_->clip.length() : 1;
}

void CookingCharacter::cheer() {
    avatar().playYesAnimation(true);
}

void CookingCharacter::wince() {
    avatar().playNoAnimation(true);
}

void AnimateObject::OnCreated() {
    if (setup.slideOutOnAwake) object().localPosition = setup.outsideScreenValue;
    if (setup.scaleDownOnAwake) {
        // Saved before the scale is zeroed, as `ScaleUp` returns to it. Without `scaleDownOnAwake`
        // it stays (1, 1), whatever the object's own scale.
        cachedScale_ = object().scale;
        object().scale = {};
    }
}

void AnimateObject::slide(Vec2 to) {
    // `animateSpeed` is a duration in seconds, so a larger value moves more slowly.
    object().moveLocalTo(to, setup.animateSpeed).ease(setup.ease);
    if (auto source = object().get<AudioSource>(); source && setup.swipeSfx) {
        replaceEffect(*source, setup.swipeSfx);
    }
}

void AnimateObject::ScaleUp() {
    object().scaleTo(cachedScale_, setup.animateSpeed).ease(setup.ease);
}

void AnimateObject::ScaleDown() {
    object().scaleTo(0, setup.animateSpeed).ease(setup.ease);
}

void ShelfSlides::OnCreated() {
    audioSource_ = object().get<AudioSource>();
}

void ShelfSlides::PlaySfx(const AudioClip& clip, float delay) {
    if (!audioSource_) return;
    audioSource_->stop();
    // Drops a sound still waiting under this name, so only the latest request is heard.
    cancelCalls("PlaySfx");
    // The clip is captured by value, because the caller's reference may be gone when the delay
    // ends.
    after(delay, "PlaySfx", [this, clip] { replaceEffect(*audioSource_, clip); });
}

void ShelfSlides::slideIn(float delay) {
    canSwitch = false;
    startRoutine(SlideShelf(currentShelf, delay));
}

void ShelfSlides::slideOut() {
    setup.shelves.at(static_cast<std::size_t>(currentShelf))->SlideObject(false);
}

void ShelfSlides::restart(float delay) {
    currentShelf = 0;
    slideIn(delay);
}

// Takes the index by value, so it finishes with the shelf it began with. With a delay of 0.6 the
// shelf starts at 0.6, its sound at 0.7, and switching opens at 1.6 seconds.
Routine ShelfSlides::SlideShelf(int index, float delay) {
    co_await seconds(delay);
    setup.shelves.at(static_cast<std::size_t>(index))->SlideObject(true);
    co_await seconds(0.1f);
    PlaySfx(setup.sliderIn, 0);
    co_await seconds(0.9f);
    // Opened before the callback, so `onSettled` may itself call `next` or `previous`.
    canSwitch = true;
    if (setup.onSettled) setup.onSettled(index);
}

bool ShelfSlides::next(float delay) {
    // With no shelves `count() - 1` is -1, so this returns false before any shelf is looked up.
    if (currentShelf >= count() - 1 || !canSwitch) return false;
    canSwitch = false;
    PlaySfx(setup.sliderOut, 0.1f);
    // Must come before the index moves on, since `slideOut` acts on `currentShelf`.
    slideOut();
    ++currentShelf;
    slideIn(delay);
    return true;
}

bool ShelfSlides::previous(float delay) {
    if (currentShelf == 0 || !canSwitch) return false;
    canSwitch = false;
    slideOut();
    --currentShelf;
    slideIn(delay);
    return true;
}

}  // namespace Nimbrook
