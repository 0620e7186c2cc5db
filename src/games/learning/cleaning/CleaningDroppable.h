// A piece of furniture of the messy room. A thing that lands on it is tidied, when it belongs
// there, and shows as its tidy picture; or it is sent home, when it does not. A wall or a ledge
// only holds things up. The floor counts what lies on it.
#pragma once

#include <vector>

#include "platform/physics/Collider.h"
#include "platform/scene/Object.h"

namespace Nimbrook {

class CleaningItem;
class CleaningRoomController;

class CleaningDroppable : public Component {
public:
    struct Setup {
        // Parallel to `correctIds`: the pictures of the things put away here.
        std::vector<Handle<Object>> correctItems;
        std::vector<int> correctIds;
        std::vector<int> rejectedIds;
        // Takes nothing and refuses only what `rejectedIds` says.
        bool boundariesCollider = false;
        // Keep the pictures' own orders, instead of drawing each new one over the last.
        bool preventLayering = false;
    };

    explicit CleaningDroppable(Setup setup) : setup_(std::move(setup)) {}

    // The order of the tidy picture shown last.
    int sortingOrder = 3;
    int completedItems = 0;

    void PlaceItem(CleaningItem& cleaningItem);

    void OnCreated() override;
    void OnCollisionEntered(const Collision& collision) override;
    void OnCollisionExited(const Collision& collision) override;

private:
    Setup setup_;
    Handle<CleaningRoomController> cleaningRoom_;
};

class CleaningRoomGroundCounter : public Component {
public:
    int onFloorItems = 0;

    int OnFloorItemsCounter() const { return onFloorItems; }

    void OnCollisionEntered(const Collision& collision) override;
    void OnCollisionExited(const Collision& collision) override;
};

}  // namespace Nimbrook
