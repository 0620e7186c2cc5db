/*
 * Gives the things a child handles their behaviour: dragging, cutting, feeding, squeezing and
 * pouring. A press sets followMouse, OnUpdate keeps the item under the pointer, and a release
 * sends it back to originalPos as long as canDrag holds, so code that keeps an item where it was
 * dropped clears canDrag first. Items to be cut start with canDrag off and gain it at the last
 * cut, when a BaseVegeItem hands itself to its maframeh. The hints for cutting and squeezing wait
 * on countdowns that each cut or squeeze refills.
 */
#include "games/cooking/kit/CookingItems.h"

#include "core/sound/Effects.h"
#include "games/cooking/kit/CookingTools.h"
#include "platform/Runtime.h"

namespace Nimbrook {

namespace {

constexpr int liftedOrder = 10;
constexpr float returnDelay = 0.1f;
constexpr float returnSeconds = 0.3f;
constexpr float colliderOffSeconds = 0.4f;
constexpr float idleSeconds = 1;
// The board's hand that shows how to cut: a stroke across the vegetable, just below its middle.
constexpr Vec2 idleHandBelow{0, -0.4f};
constexpr Vec2 idleHandReach{1.2f, 0};
constexpr float idleHandSeconds = 0.5f;

}  // namespace

void setColliderEnabled(Object& object, bool enabled) {
    if (auto collider = object.get<Collider>()) collider->setEnabled(enabled);
}

// Taking the absolute value first makes repeated calls harmless: a scale of 1.2 becomes -1.2 and
// stays so until the hand is turned back.
void mirrorHand(Object& hand, bool mirrored) {
    hand.scale.x = mirrored ? -std::abs(hand.scale.x) : std::abs(hand.scale.x);
}

void DraggableItem::OnCreated() {
    ItemViewBase::OnCreated();
    originalPos = object().localPosition;
    canDrag = true;
}

// Home is wherever the item stands when it is enabled, so place it before enabling it.
void DraggableItem::OnEnabled() {
    originalPos = object().localPosition;
    StopDrag();
}

void DraggableItem::OnPressed() {
    if (canDrag) followMouse = true;
    liftSortingOrders();
}

void DraggableItem::OnReleased() {
    StopDrag();
    if (!keepOnTopAfterRelease) restoreSortingOrders();
}

void DraggableItem::OnUpdate() {
    if (followMouse) object().setPosition(camera().screenToWorld(pointer().position));
}

void DraggableItem::StopDrag() {
    followMouse = false;
    if (canDrag) ResetPosition();
}

// The way home takes 0.1 s of delay and 0.3 s of movement, and ResetPos keeps the collider off for
// the same 0.4 s, so the item touches nothing on its way. A frozen item stays where it is.
void DraggableItem::ResetPosition() {
    if (freeze) return;
    startRoutine(ResetPos());
    object().moveLocalTo(originalPos, returnSeconds).ease(Ease::Linear).delay(returnDelay);
}

Routine DraggableItem::ResetPos() {
    setColliderEnabled(object(), false);
    co_await seconds(colliderOffSeconds);
    setColliderEnabled(object(), true);
}

// The sprites are gathered at the first lift only, hidden ones included; parts added later are not
// lifted. They are numbered from 10 in the order found, so three sprites get 10, 11 and 12.
void DraggableItem::liftSortingOrders() {
    if (sprites.empty()) {
        for (const auto& sprite : object().getAllInChildren<Sprite>(Search::includeInactive)) {
            sprites.emplace_back(&sprite->object());
        }
        originalSortingLayer.assign(sprites.size(), 0);
    }
    for (std::size_t index = 0; index < sprites.size(); ++index) {
        if (!sprites[index]) continue;
        // Read again at every lift, so the release gives back the orders in force just before this
        // press.
        originalSortingLayer[index] = sprites[index]->order();
        sprites[index]->ordered(liftedOrder + static_cast<int>(index));
    }
}

void DraggableItem::restoreSortingOrders() {
    for (std::size_t index = 0; index < sprites.size(); ++index) {
        if (sprites[index]) sprites[index]->ordered(originalSortingLayer[index]);
    }
}

CuttableItem::CuttableItem(Setup setup)
    : DraggableItem({.itemId = setup.itemId, .hideOnAwake = setup.hideOnAwake}),
      cutFrames(std::move(setup.cutFrames)),
      cutAudios(std::move(setup.cutAudios)),
      secondLevelVege(setup.secondLevelVege),
      slicingDelay(setup.slicingDelay) {}

void CuttableItem::OnCreated() {
    DraggableItem::OnCreated();
    audioSource = object().get<AudioSource>();
}

// Doesn't call DraggableItem::OnEnabled, so originalPos is not taken afresh and no return home
// begins.
void CuttableItem::OnEnabled() {
    canDrag = false;
    currentFrame = 0;
    showFrame();
    after(slicingDelay, "EnableSlicing", [this] { EnableSlicing(); });
}

void CuttableItem::showFrame() {
    if (cutFrames.empty()) return;
    // Frames past the end show the last picture: with three pictures, frame 5 shows index 2. The
    // check for an empty list above keeps size() - 1 from wrapping round.
    const auto index = std::min(static_cast<std::size_t>(currentFrame), cutFrames.size() - 1);
    if (auto sprite = object().get<Sprite>()) sprite->picture = cutFrames[index];
}

void CuttableItem::Slice() {
    if (!canSlice) return;
    if (!isLast()) {
        idleTime = idleSeconds;
        ++currentFrame;
        const auto frame = static_cast<std::size_t>(currentFrame);
        // The frame has already moved on, so the first cut after enabling plays cutAudios[1]. A
        // frame without a sound is cut silently.
        if (audioSource && frame < cutAudios.size()) {
            replaceEffect(*audioSource, cutAudios[frame]);
        }
    }
    // Tested again after the step, so the cut that reaches the last frame also finishes the item.
    if (isLast() || doneSlicing) {
        canDrag = true;
        DoneSlicing();
    }
    showFrame();
}

void CuttableItem::OnUpdate() {
    if (!canSlice) return;
    idleTime -= Time::delta();
    if (idleTime >= 0 || doneSlicing) return;
    idleTime = idleSeconds;
    onIdle();
}

void CuttableItem::onIdle() {
    Log::info("Count over");
}

void BaseVegeItem::OnEnabled() {
    // An item cut to the end earlier is being used again: it goes back to its place, upright and
    // touchable, before the base class shows the first frame.
    if (doneSlicing) {
        doneSlicing = sliced = canSlice = false;
        object().localPosition = originalPos;
        object().rotation = 0;
        setColliderEnabled(object(), true);
    }
    CuttableItem::OnEnabled();
}

void BaseVegeItem::Slice() {
    if (!canSlice) return;
    if (maframeh && maframeh->handTut) maframeh->handTut->setActive(false);
    CuttableItem::Slice();
}

void BaseVegeItem::onIdle() {
    // A hand already showing is left alone, so there is one stroke until Slice hides it and the
    // item falls idle again.
    if (!maframeh || !maframeh->handTut || maframeh->handTut->isActiveSelf()) return;
    auto& hand = *maframeh->handTut;
    hand.killTweens();
    hand.setActive(true);
    // For a vegetable at (2, 1) the hand goes from (0.8, 0.6) to (3.2, 0.6).
    const Vec2 across = object().position() + idleHandBelow;
    hand.setPosition(across - idleHandReach);
    hand.moveTo(across + idleHandReach, idleHandSeconds).ease(Ease::Linear);
}

void BaseVegeItem::DoneSlicing() {
    CuttableItem::DoneSlicing();
    // `sliced` lets the handover happen once, even if DoneSlicing is called again.
    if (std::exchange(sliced, true) || !maframeh) return;
    maframeh->holdingItem = this;
    maframeh->setColliderEnabled(true);
    // The item must already be in holdingItem here. The routine runs on the maframeh, not on the
    // item.
    maframeh->startRoutine(maframeh->PlayMaframahIntoDishAnimation());
}

// Unlike DraggableItem::OnPressed, this leaves the sorting orders as they are.
void CookedFood::OnPressed() {
    if (canDrag) followMouse = true;
    if (handTut) handTut->setActive(false);
}

void CookedFood::OnAreaEntered(Collider& other) {
    if (!eater || &other.object() != eater.get() || !canDrag) return;
    if (auto sprite = object().get<Sprite>()) sprite->picture = emptySpoon;
    setColliderEnabled(object(), false);
    // Both freeze and canDrag keep a later release from sending the spoon home in the middle of
    // the eating.
    freeze = true;
    followMouse = canDrag = false;
    startRoutine(StartFoodEatingAnim());
}

IngredientItem::IngredientItem(Setup setup)
    : DraggableItem({.itemId = setup.itemId, .hideOnAwake = setup.hideOnAwake}),
      board(setup.board),
      shelf(setup.shelf) {}

void IngredientItem::OnPressed() {
    DraggableItem::OnPressed();
    if (board) board->setColliderEnabled(true);
    if (shelf && shelf->handTut) shelf->handTut->setActive(false);
}

// The touch itself counts as the drop, without waiting for the release, but only on a board that
// is in and isn't being dragged.
void IngredientItem::OnAreaEntered(Collider& other) {
    const auto touched = other.object().get<Maframeh>();
    if (touched && !touched->followMouse && touched->isIn()) touched->IngredientItemDropped(*this);
}

void LemonJuicerItem::OnCreated() {
    audioSource_ = object().get<AudioSource>();
}

void LemonJuicerItem::OnPressed() {
    Log::info("OnMouseEnter");
    if (setup.handTut) setup.handTut->setActive(false);
}

// Each entry of the pointer is one squeeze, with no press needed. With a mouseEnterCount of 3, the
// third entry calls `squeezed` and hides the lemon.
void LemonJuicerItem::OnPointerEntered() {
    if (stopCounting_) return;
    if (audioSource_ && !setup.squeezeClips.empty()) {
        replaceEffect(*audioSource_, Random::pick(setup.squeezeClips));
    }
    if (setup.handTut) setup.handTut->setActive(false);
    idleTime_ = 1;
    flipped_ = !flipped_;
    if (auto sprite = object().get<Sprite>()) sprite->flipX = flipped_;
    ++mixingCounter_;
    if (mixingCounter_ < setup.mouseEnterCount) return;
    stopCounting_ = true;
    setColliderEnabled(object(), false);
    if (setup.squeezed) setup.squeezed();
    object().setActive(false);
}

void LemonJuicerItem::OnUpdate() {
    if (stopCounting_ || !setup.handTut) return;
    idleTime_ -= Time::delta();
    if (idleTime_ >= 0 || setup.handTut->isActiveSelf()) return;
    // Refilled before the check for visibility, so a lemon out of view is looked at again a second
    // later.
    idleTime_ = 1;
    // A lemon that is still on its way, on a shelf beyond the edge, is not shown to the child yet:
    // the hint waits until the lemon can be seen.
    if (!camera().visibleRect().contains(object().position())) return;
    remind();
}

void LemonJuicerItem::remind() {
    auto& hand = *setup.handTut;
    hand.killTweens();
    hand.setActive(true);
    // In the frame of the hand's parent: a hand that is given a place under the lemon rubs on it
    // wherever the lemon goes.
    const auto inFrame = [&hand](Vec2 world) {
        const auto frame = hand.parent();
        return frame ? frame->toLocal(world) : world;
    };
    const Vec2 middle = object().position() + Vec2(0, -0.3f);
    hand.localPosition = inFrame(middle - Vec2(0.6f, 0));
    // The hand rubs from 0.6 left of the lemon's middle to 0.6 right of it and back, half a second
    // each way.
    hand.moveLocalTo(inFrame(middle + Vec2(0.6f, 0)), 0.5f)
        .ease(Ease::Linear)
        .loops(Tween::forever, Loop::yoyo);
}

// The pour is taken by value, so the routine keeps its own copy through the waits. Each wait
// counts from the start of the step before it, not its end: with tiltSeconds longer than
// beforeStream, the stream starts while the item is still tilting.
Routine pourOut(Pour pour) {
    if (!pour.item) co_return;
    pour.item->turnTo(pour.tilt, pour.tiltSeconds);
    co_await seconds(pour.beforeStream);
    if (pour.streams) pour.streams();
    if (pour.stream) pour.stream->setActive(true);
    co_await seconds(pour.beforeLanding);
    if (pour.lands) pour.lands();
    co_await seconds(pour.afterLanding);
    if (pour.stream) pour.stream->setActive(false);
    if (pour.stops) pour.stops();
    // Checked again because the item may have gone during the waits.
    if (pour.item) pour.item->turnTo(0, pour.uprightSeconds);
    co_await seconds(pour.afterUpright);
}

}  // namespace Nimbrook
