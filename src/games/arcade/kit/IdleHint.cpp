/*
 * Checks the awaited target on each update, starts the wait again when it changes, and after a
 * full wait shows the hand there and calls remind.
 */
#include "games/arcade/kit/IdleHint.h"

#include "core/tutorial/HandTutorialController.h"
#include "platform/Runtime.h"

namespace Nimbrook {

void IdleHint::OnUpdate() {
    const Handle<Object> now = setup_.awaited();
    if (now.get() != waitingFor_.get()) {
        waitingFor_ = now;
        since_ = Time::now();
        setup_.hand->object().setActive(false);
    }
    if (!waitingFor_ || Time::now() - since_ < setup_.after) return;
    // Restarting the clock repeats the hint after another full wait, 8 seconds by default, instead
    // of on every update.
    since_ = Time::now();
    show(*waitingFor_);
}

void IdleHint::show(Object& target) {
    Object& container = *setup_.container;
    const Vec2 at =
        container.isOnCanvas() ? container.toLocal(target.position()) : target.position();
    auto& hand = *setup_.hand;
    hand.object().setActive(true);
    hand.moveTo(at, container, true);
    if (setup_.remind) setup_.remind();
}

}  // namespace Nimbrook
