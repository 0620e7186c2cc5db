/*
 * Moves a loose thing between the pointer, the physics and its home. While it is carried its body
 * is kinematic and `OnUpdate` sets its position; a release gives it back to the physics. Furniture
 * that refuses it calls `ResetPosition`, and `checkedItem` then keeps further contacts from being
 * handled until the flight is over. The controller hears of each pick-up and release, and counts
 * the room after a release.
 */
#include "games/learning/cleaning/CleaningItem.h"

#include "core/AppManager.h"
#include "core/sound/Effects.h"
#include "games/learning/cleaning/CleaningRoomAnalyticsTracker.h"
#include "games/learning/cleaning/CleaningRoomController.h"
#include "platform/Runtime.h"

namespace Nimbrook {

namespace {

constexpr float returnDelay = 0.1f;
constexpr float returnSeconds = 0.3f;
constexpr float solidAgain = 0.2f;
constexpr float passingThrough = 0.4f;

}  // namespace

void CleaningItem::OnCreated() {
    // Read before any drag raises the order, so that `StopDrag` can put it back.
    cachedSortingOrder_ = object().order();
    cleaningRoom_ = instanceOf<CleaningRoomController>();
    ItemViewBase::OnCreated();
}

void CleaningItem::OnStarted() {
    originalPos = object().localPosition;
    rigidbodyObj_ = object().get<Body>();
}

void CleaningItem::setKinematic(bool kinematic) {
    if (!rigidbodyObj_) return;
    rigidbodyObj_->isKinematic = kinematic;
    // Cleared on both changes, so a thing let go falls from rest and one picked up stops spinning.
    rigidbodyObj_->velocity = {};
    rigidbodyObj_->angularVelocity = 0;
}

void CleaningItem::setCarried(bool carried) {
    // Carried, it passes over the other things instead of sweeping them aside.
    if (auto collider = object().get<Collider>()) collider->isTrigger = carried;
}

void CleaningItem::OnPressed() {
    if (!canDrag) return;
    if (auto tracker = CleaningRoomAnalyticsTracker::Instance()) tracker->isStarted = 1;
    object().ordered(targetSpriteSortingOrder);
    object().rotation = 0;
    setKinematic(true);
    setCarried(true);
    followMouse = true;
    PlaySfx(clickSfx);
    if (cleaningRoom_) {
        cleaningRoom_->holdingItem = true;
        cleaningRoom_->dismissHand();
    }
}

void CleaningItem::OnUpdate() {
    if (!followMouse) return;
    Vec2 position = pointer().world();
    if (cleaningRoom_) {
        const Rect bounds = object().worldBounds();
        // Half the size goes along so that the thing's edges, not just its centre, stay inside the
        // room.
        position = cleaningRoom_->keepInRoom(position, (bounds.max - bounds.min) / 2.f);
    }
    object().setPosition(position);
}

void CleaningItem::OnReleased() {
    StopDrag();
    if (cleaningRoom_) PlaySfx(cleaningRoom_->dropSfx());
    setKinematic(false);
    setCarried(false);
    if (cleaningRoom_) {
        // Must come before the check, which returns at once while something is held.
        cleaningRoom_->holdingItem = false;
        cleaningRoom_->CheckGameCompleted();
    }
}

void CleaningItem::StopDrag() {
    followMouse = false;
    object().ordered(cachedSortingOrder_);
}

void CleaningItem::ResetPosition() {
    if (freeze) return;
    object().rotation = 0;
    startRoutine(ResetPos());
    object().moveLocalTo(originalPos, returnSeconds).ease(Ease::Linear).delay(returnDelay);
}

// Timed against the tween of `ResetPosition`, which starts after 0.1 s and lands at 0.4 s. The
// collider is off from 0.2 s to 0.6 s, so the thing passes through the furniture on its way and
// turns solid only after it is home. Changing one of these times means checking the others.
Routine CleaningItem::ResetPos() {
    checkedItem = true;
    co_await seconds(solidAgain);
    setKinematic(true);
    if (auto collider = object().get<Collider>()) collider->setEnabled(false);
    co_await seconds(passingThrough);
    setKinematic(false);
    if (auto collider = object().get<Collider>()) collider->setEnabled(true);
    checkedItem = false;
}

void CleaningItem::ResetRotation(bool zeroRot) {
    if (zeroRot) object().rotation = 0;
}

void CleaningItem::PlaySfx(const AudioClip& clip) {
    playEffect(clip);
}

}  // namespace Nimbrook
