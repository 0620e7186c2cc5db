// A loose thing of the messy room. The child drags it and lets it go; it falls, and the furniture
// that it lands on takes it or sends it home.
#pragma once

#include "games/engines/ItemViewBase.h"
#include "platform/audio/AudioClip.h"
#include "platform/physics/Collider.h"

namespace Nimbrook {

class CleaningRoomController;

class CleaningItem : public ItemViewBase {
public:
    struct Setup {
        int itemId = 0;
        bool canDrag = true;
        AudioClip clickSfx;
    };

    explicit CleaningItem(Setup setup)
        : ItemViewBase({.itemId = setup.itemId}),
          canDrag(setup.canDrag),
          clickSfx(setup.clickSfx) {}

    bool followMouse = false;
    bool canDrag = false;
    bool freeze = false;
    // True while it flies home: the furniture ignores it then.
    bool checkedItem = false;
    // Its order while it is dragged, above everything of the room.
    int targetSpriteSortingOrder = 10;
    AudioClip clickSfx;

    virtual void StopDrag();
    virtual void ResetPosition();
    void ResetRotation(bool zeroRot);
    void PlaySfx(const AudioClip& clip);

    void OnCreated() override;
    void OnStarted() override;
    void OnPressed() override;
    void OnReleased() override;
    void OnUpdate() override;

protected:
    virtual Routine ResetPos();

    Vec2 originalPos;

private:
    void setKinematic(bool kinematic);
    void setCarried(bool carried);

    Handle<Body> rigidbodyObj_;
    Handle<CleaningRoomController> cleaningRoom_;
    int cachedSortingOrder_ = 0;
};

}  // namespace Nimbrook
