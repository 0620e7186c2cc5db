/*
 * Moves items with the pointer and decides what becomes of them after release. Letting go starts a
 * short timer; within it the physics steps let a Droppable beneath claim the item through
 * checkedItem and pass it to the engine. If the engine has not set freeze when the timer ends,
 * ResetPosition takes the item home.
 */
#include "games/engines/DragAndDrop.h"

#include "core/AppManager.h"
#include "games/engines/DragNDropEngine.h"
#include "games/engines/MatchingAnalyticsTracker.h"
#include "platform/Runtime.h"

namespace Nimbrook {

namespace {

// The targets beneath see the released item in the physics steps of this interval.
constexpr float judgingInterval = 0.1f;
constexpr float returnDelay = 0.3f;
constexpr float returnSeconds = 0.3f;
constexpr float colliderOffSeconds = 0.4f;
constexpr const char* resetCall = "ResetPosition";

void setColliderEnabled(Object& object, bool enabled) {
    if (auto collider = object.get<Collider>()) collider->setEnabled(enabled);
}

}  // namespace

void Draggable::OnCreated() {
    ItemViewBase::OnCreated();
    // Home is the place where the item stands at creation, so it has to be laid out before that.
    originalPos = object().position();
    canDrag = true;
    dragNDropInstance = object().getInParents<DragNDropEngine>();
}

void Draggable::OnPressed() {
    if (canDrag) followMouse = true;
    if (auto tracker = trackerOf<MatchingAnalyticsTracker>()) tracker->isStarted = 1;
    if (!canDrag) {
        // Only an item that is locked but not yet placed is refused; a frozen one stays silent.
        refusing_ = !freeze && dragNDropInstance;
        if (refusing_) dragNDropInstance->refuseLocked(*this);
        return;
    }
    if (dragNDropInstance) {
        if (dragNDropInstance->hand) dragNDropInstance->hand->setActive(false);
        if (!dragNDropInstance->draggableSfx.empty()) {
            dragNDropInstance->PlayAudio(dragNDropInstance->draggableSfx.front());
        }
    }
}

void Draggable::OnUpdate() {
    if (!followMouse) return;
    object().setPosition(camera().screenToWorld(pointer().position));
}

void Draggable::OnReleased() {
    if (refusing_ && dragNDropInstance) {
        dragNDropInstance->refuseLockedAt(camera().screenToWorld(pointer().position));
    }
    refusing_ = false;
    if (!followMouse) return;
    followMouse = false;
    if ((dragNDropInstance && checkedItem) || freeze) return;
    // The wait gives a target time to judge. A right drop sets freeze, and ResetPosition then does
    // nothing.
    after(judgingInterval, resetCall, [this] { ResetPosition(); });
}

void Draggable::ResetPosition() {
    if (freeze) return;
    startRoutine(ResetPos());
    object().moveTo(originalPos, returnSeconds).ease(Ease::Linear).delay(returnDelay);
}

// Runs beside the flight in ResetPosition, counted from the same moment: the item flies from 0.3 s
// to 0.6 s, and the collider is off from 0.3 s to 0.7 s, a little longer than the flight.
Routine Draggable::ResetPos() {
    co_await seconds(returnDelay);
    setColliderEnabled(object(), false);
    co_await seconds(colliderOffSeconds);
    setColliderEnabled(object(), true);
}

Droppable::Droppable(Setup setup)
    : ItemViewBase({.itemId = setup.itemId, .hideOnAwake = setup.hideOnAwake}),
      droppableBG(setup.background) {}

void Droppable::OnCreated() {
    ItemViewBase::OnCreated();
    dragNDropEngine = object().getInParents<DragNDropEngine>();
    if (auto collider = object().get<Collider>()) {
        collider->isTrigger = true;
        collider->takesTouches = false;
    }
    if (droppableBG) droppableBG->setActive(false);
}

void Droppable::OnAreaStay(Collider& other) {
    if (!canDrop) return;
    const auto item = other.object().get<Draggable>();
    // A placed item that touches a neighbour is not a new drop.
    if (!item || item->followMouse || item->checkedItem || item->freeze) return;
    // This call repeats while the item rests here, so the claim is set before judgement starts;
    // otherwise the next step would start a second one.
    item->checkedItem = true;
    if (dragNDropEngine) startRoutine(dragNDropEngine->OnItemDropped(item, this));
}

void Droppable::OnAreaExited(Collider& other) {
    if (!canDrop) return;
    // Leaving drops the claim, so that the item can be judged again at its next landing.
    if (const auto item = other.object().get<Draggable>()) item->checkedItem = false;
}

}  // namespace Nimbrook
