/*
 * Passes a component's requests on to the shared services, with the component itself as the key:
 * the scene graph settles and destroys it, the scheduler holds its delayed calls and routines, and
 * its tweens are looked up by owner. Only the enabled flag is written here.
 */
#include "platform/scene/Component.h"

#include "platform/engine/Services.h"

namespace Nimbrook {

void Component::setEnabled(bool enabled) {
    enabled_ = enabled;
    // In a constructor there is no object yet, so just the flag is stored.
    if (object_) services().graph.settle({this});
}

void Component::destroy() {
    services().graph.destroyLater(*this);
}

void Component::after(float seconds, std::function<void()> call) {
    after(seconds, {}, std::move(call));
}

void Component::after(float seconds, std::string name, std::function<void()> call) {
    services().scheduler.callAfter(this, seconds, std::move(name), std::move(call));
}

void Component::cancelCalls(std::string_view name) {
    services().scheduler.cancel(this, name);
}

void Component::cancelAllCalls() {
    services().scheduler.cancel(this, std::nullopt);
}

bool Component::hasPendingCall(std::string_view name) const {
    return services().scheduler.isPending(this, name);
}

RunningRoutine Component::startRoutine(Routine routine) {
    return services().scheduler.start(*this, std::move(routine));
}

void Component::stopRoutines() {
    services().scheduler.stopAll(*this);
}

void Component::killTweens() {
    for (auto* tween : services().tweens.of(this)) tween->kill();
}

}  // namespace Nimbrook
