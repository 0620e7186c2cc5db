// The two ends of drag and drop. A Draggable follows the finger and, when let go, either stays
// where a drop target took it or goes back to where it started. A Droppable hands each released
// item that rests on it to the matching engine for judgement. Both work without an engine as well.
#pragma once

#include "games/engines/ItemViewBase.h"
#include "platform/base/Callback.h"

namespace Nimbrook {

class DragNDropEngine;

class Draggable : public ItemViewBase {
public:
    using ItemViewBase::ItemViewBase;

    // While true the item follows the pointer.
    bool followMouse = false;
    // Whether a press starts a drag.
    bool canDrag = false;
    // From the moment a target takes the released item until the engine lets it go, or it leaves.
    bool checkedItem = false;
    // Placed for good: it never goes home again.
    bool freeze = false;

    // Home again, unless it has been placed.
    virtual void ResetPosition();
    void StopDrag() { followMouse = false; }
    Vec2 home() const { return originalPos; }

    void OnCreated() override;
    void OnPressed() override;
    void OnReleased() override;
    void OnUpdate() override;

protected:
    // Switches the collider off while the item flies home, so that it lands on no target.
    virtual Routine ResetPos();

    Vec2 originalPos;

private:
    Handle<DragNDropEngine> dragNDropInstance;
    // Pressed while it may not be dragged: the engine answers where the finger lets go.
    bool refusing_ = false;
};

class Droppable : public ItemViewBase {
public:
    struct Setup {
        int itemId = 0;
        bool hideOnAwake = false;
        // Hidden at the start, and faded in by the engine when the right item arrives.
        Handle<Object> background;
    };

    explicit Droppable(Setup setup);

    // Whether drops are taken now; the engine's tutorial switches it.
    bool canDrop = true;
    Handle<Object> droppableBG;
    // When the right item has been placed here.
    Event<> matched;
    // When a wrong one was brought.
    Event<> refused;

    void OnCreated() override;
    virtual void OnAreaStay(Collider& other) override;
    void OnAreaExited(Collider& other) override;

protected:
    Handle<DragNDropEngine> dragNDropEngine;
};

}  // namespace Nimbrook
