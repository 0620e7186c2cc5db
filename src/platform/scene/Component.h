// The base of all behaviour. A component belongs to one object and overrides the calls it needs.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/base/Handle.h"
#include "platform/time/Routine.h"

namespace Nimbrook {

class Collider;
class Volume;
class Object;
struct Collision;

class Component : public Tracked {
public:
    // Not yet there in the constructor: use `OnCreated`.
    Object& object() const { return *object_; }

    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    // Enabled, and on an active object.
    bool isRunning() const { return running_; }
    // Removes this component alone, at the end of the frame.
    void destroy();

    // Delayed calls stack, go on while the object is inactive, and are dropped with the component.
    // A delay of 0 is still deferred.
    void after(float seconds, std::function<void()> call);
    void after(float seconds, std::string name, std::function<void()> call);
    void cancelCalls(std::string_view name);
    void cancelAllCalls();
    bool hasPendingCall(std::string_view name) const;

    // Runs the routine at once, up to its first wait. Does nothing while the object is inactive.
    RunningRoutine startRoutine(Routine routine);
    void stopRoutines();

    // Tweens of this component's own values (a fade, a volume), not those of its object.
    void killTweens();

    // Once, when the object is first active; while a scene or template is built, after the builder
    // has finished. Components are called in the order in which they were added.
    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    // Once, before the first update and after every `OnCreated` of the scene.
    virtual void OnStarted() {}
    virtual void OnFixedUpdate() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    // Also when an ancestor goes off or the scene is unloaded.
    virtual void OnDisabled() {}
    virtual void OnDestroyed() {}
    // The app is about to end; everything is still there.
    virtual void OnQuit() {}
    // The screen has changed its size while the scene is open, as when a window is maximised: lay
    // out again what follows the screen's shape, as it would have been laid out at the new size.
    // Also on an inactive object, so that what shows later is right, even before its `OnCreated`.
    // The camera has been fitted to the new shape before.
    virtual void OnScreenShapeChanged() {}

    // The pointer on a touch area of this object. Dragged comes every frame while it is held,
    // released wherever it is lifted, and tapped before that if it is lifted on the same area.
    virtual void OnPressed() {}
    virtual void OnDragged() {}
    virtual void OnTapped() {}
    virtual void OnReleased() {}
    virtual void OnPointerEntered() {}
    virtual void OnPointerLeft() {}

    // Another collider and one of this object overlap, one of them being a trigger.
    virtual void OnAreaEntered(Collider&) {}
    virtual void OnAreaStay(Collider&) {}
    virtual void OnAreaExited(Collider&) {}
    virtual void OnCollisionEntered(const Collision&) {}
    // After every step while they touch, once for each other object that moves as one, however
    // many of its colliders touch.
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExited(const Collision&) {}
    // Two volumes overlap, one of them being a trigger (physics/Volume.h).
    virtual void OnVolumeEntered(Volume&) {}
    virtual void OnVolumeExited(Volume&) {}

private:
    friend class Object;
    friend class SceneGraph;

    Object* object_ = nullptr;
    std::uint64_t serial_ = 0;
    bool enabled_ = true;
    bool running_ = false;
    bool created_ = false;
    bool started_ = false;
    bool ended_ = false;
};

}  // namespace Nimbrook
