/*
 * Makes waits out of conditions to be checked, and lets a promise hold what a routine awaits:
 * either a wait or an inner routine.
 */
#include "platform/time/Routine.h"

#include "platform/engine/Services.h"

namespace Nimbrook {

Wait until(std::function<bool()> condition) {
    return {[condition = std::move(condition)] {
        return condition() ? Wait::Verdict::resume : Wait::Verdict::keepWaiting;
    }};
}

Wait seconds(float gameSeconds) {
    const Clock& clock = services().clock;
    // The tolerance lets a sum that falls short count: from 10, a wait of 1.5 is due at 11.4999.
    return until(
        [&clock, due = clock.now + gameSeconds - Clock::tolerance] { return clock.now >= due; });
}

Wait realSeconds(float seconds) {
    const Clock& clock = services().clock;
    return until([&clock, due = clock.realNow + seconds - Clock::tolerance] {
        return clock.realNow >= due;
    });
}

Wait nextFrame() {
    return until([] { return true; });
}

Wait endOfFrame() {
    return {nextFrame().check, true};
}

std::suspend_always Routine::promise_type::await_transform(Wait next) {
    wait = std::move(next);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(Routine next) {
    // Takes the frame from `next`, whose destructor then has nothing to destroy; while it stays in
    // `inner`, this promise owns it.
    inner = std::exchange(next.frame_, {});
    return {};
}

Routine::promise_type::~promise_type() {
    if (inner) inner.destroy();
}

Routine::~Routine() {
    if (frame_) frame_.destroy();
}

}  // namespace Nimbrook
