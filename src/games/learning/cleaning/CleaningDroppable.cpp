/*
 * Decides what happens when a thing touches the furniture or the floor. Rejected ids are tested
 * first and send the thing home; any other thing must be claimed through the controller's
 * `IsValid`, and is then hidden while its tidy picture pops up. The controller later adds up
 * `completedItems` over the furniture to tell whether the room is done.
 */
#include "games/learning/cleaning/CleaningDroppable.h"

#include "games/learning/cleaning/CleaningItem.h"
#include "games/learning/cleaning/CleaningRoomController.h"
#include "platform/Runtime.h"

namespace Nimbrook {

namespace {

constexpr float popSeconds = 0.35f;

Handle<CleaningItem> itemOf(const Collision& collision) {
    return collision.other ? collision.other->object().get<CleaningItem>() : nullptr;
}

bool lists(const std::vector<int>& ids, int id) {
    return std::ranges::find(ids, id) != ids.end();
}

}  // namespace

void CleaningDroppable::OnCreated() {
    cleaningRoom_ = instanceOf<CleaningRoomController>();
}

void CleaningDroppable::OnCollisionEntered(const Collision& collision) {
    const auto item = itemOf(collision);
    if (!item || item->checkedItem || !cleaningRoom_) return;
    if (lists(setup_.rejectedIds, item->itemId)) {
        Log::info("this item can't be placed here");
        cleaningRoom_->refused();
        // A refusal while the line is still being spoken does not start it over.
        if (!cleaningRoom_->negativeIsPlaying) {
            startRoutine(cleaningRoom_->PlayNegativeFeedbackSfx());
        }
        // Ends the drag, or `OnUpdate` would keep pulling the thing back to the pointer during its
        // flight.
        item->followMouse = false;
        item->ResetPosition();
        return;
    }
    // A boundary is ruled out before `IsValid` is called, since that call uses up the thing's
    // claim.
    if (setup_.boundariesCollider || !cleaningRoom_->IsValid(*item)) return;
    // Runs on the furniture, because the thing itself is switched off next.
    startRoutine(cleaningRoom_->IncrementCorrect());
    item->object().setActive(false);
    PlaceItem(*item);
    cleaningRoom_->onTidied();
}

void CleaningDroppable::OnCollisionExited(const Collision& collision) {
    if (const auto item = itemOf(collision)) {
        item->canDrag = true;
        item->freeze = false;
    }
}

void CleaningDroppable::PlaceItem(CleaningItem& cleaningItem) {
    // With `correctIds` {4, 7}, id 7 shows `correctItems[1]`. An id without a picture at its index
    // adds nothing to the count.
    for (std::size_t index = 0; index < setup_.correctIds.size(); ++index) {
        if (setup_.correctIds[index] != cleaningItem.itemId) continue;
        if (index >= setup_.correctItems.size() || !setup_.correctItems[index]) continue;
        auto& picture = *setup_.correctItems[index];
        picture.setActive(true);
        const Vec2 scale = picture.scale;
        picture.scale = {};
        picture.scaleTo(scale, popSeconds).ease(Ease::OutBack);
        ++completedItems;
        // Starting from 3, the first picture gets order 4 and the next 5.
        if (!setup_.preventLayering) picture.ordered(++sortingOrder);
    }
}

void CleaningRoomGroundCounter::OnCollisionEntered(const Collision& collision) {
    const auto item = itemOf(collision);
    if (!item || item->followMouse) return;
    ++onFloorItems;
    item->ResetRotation(true);
}

void CleaningRoomGroundCounter::OnCollisionExited(const Collision& collision) {
    if (itemOf(collision)) --onFloorItems;
}

}  // namespace Nimbrook
