/*
 * Runs delayed calls and routines against one clock. Calls wait in a list sorted by due time until
 * runDueCalls fires them. A routine runs in step up to its next wait, and resumeWaiting checks
 * that wait on later passes, once for ordinary waits and once for those that want the end of the
 * frame. Cancelling and stopping only mark an entry, which is erased after the loops, so code
 * called from here can start, stop or cancel without upsetting the pass that called it.
 */
#include "platform/time/Scheduler.h"

#include <algorithm>

#include "platform/base/Guarded.h"
#include "platform/scene/Object.h"

namespace Nimbrook {

struct Scheduler::Running : Tracked {
    Handle<Component> starter;
    // The object's deactivations_ as it stood at the start. mayGoOn wants it unchanged, so a
    // routine that lost its object's activity does not revive with it.
    std::uint32_t deactivations = 0;
    // The started routine first, then each one that the one before awaits.
    std::vector<Routine> stack;
    Wait wait;
    std::uint64_t waitingSince = 0;
    bool stopped = false;
};

bool RunningRoutine::isRunning() const {
    return record_ && Scheduler::mayGoOn(static_cast<Scheduler::Running&>(*record_));
}

void RunningRoutine::stop() {
    if (record_) static_cast<Scheduler::Running&>(*record_).stopped = true;
}

Scheduler::Scheduler(const Clock& clock) : clock_(clock) {}

Scheduler::~Scheduler() = default;

void Scheduler::callAfter(Owner owner, float seconds, std::string name,
                          std::function<void()> call) {
    const double due = clock_.now + seconds;
    // The upper bound puts a call behind those due at the same time, so equal ones run in the
    // order they were made.
    const auto place = std::ranges::upper_bound(calls_, due, {}, &Call::due);
    calls_.insert(place,
                  std::make_shared<Call>(Call{owner, due, std::move(name), std::move(call)}));
}

void Scheduler::cancel(Owner owner, std::optional<std::string_view> name) {
    for (const auto& call : calls_) {
        if (call->owner == owner && (!name || call->name == *name)) call->owner = nullptr;
    }
}

bool Scheduler::isPending(Owner owner, std::string_view name) const {
    return std::ranges::any_of(
        calls_, [&](const auto& call) { return call->owner == owner && call->name == name; });
}

void Scheduler::runDueCalls() {
    const auto end =
        std::ranges::upper_bound(calls_, clock_.now + Clock::tolerance, {}, &Call::due);
    // A copy, because a call may add others and so move the elements of calls_. One added with no
    // delay waits for the next run.
    const std::vector due(calls_.begin(), end);
    for (const auto& call : due) {
        // The owner is emptied first, so during its own call the name is no longer pending and can
        // be scheduled again.
        if (std::exchange(call->owner, nullptr)) guarded(call->run);
    }
    std::erase_if(calls_, [](const auto& call) { return !call->owner; });
}

RunningRoutine Scheduler::start(Component& starter, Routine routine) {
    if (!starter.object().isActive()) return {};
    // Held by pointer, so that this reference survives when the first step starts further routines
    // and the vector grows.
    Running& running = *routines_.emplace_back(std::make_unique<Running>());
    running.starter = starter;
    running.deactivations = starter.object().deactivations_;
    running.stack.push_back(std::move(routine));
    // The first stretch runs at once, so a routine without waits is over before start returns.
    step(running);
    RunningRoutine started;
    started.record_ = running;
    return started;
}

void Scheduler::stopAll(Component& starter) {
    for (const auto& running : routines_) {
        if (running->starter == starter) running->stopped = true;
    }
}

bool Scheduler::mayGoOn(const Running& running) {
    return !running.stopped && !running.stack.empty() && running.starter &&
           running.starter->object().deactivations_ == running.deactivations &&
           std::ranges::all_of(running.stack, [](const Routine& routine) {
               const auto& promise = routine.frame_.promise();
               return !promise.hasSelf || promise.self;
           });
}

void Scheduler::step(Running& running) {
    while (mayGoOn(running)) {
        const Routine::Frame frame = running.stack.back().frame_;
        if (!guarded(frame)) {
            running.stopped = true;
        } else if (frame.done()) {
            running.stack.pop_back();
        } else if (auto& promise = frame.promise(); promise.inner) {
            // Emptied on taking, or the outer routine would seem to await the same inner one again
            // after that has ended and been popped. The outer one then goes on within this same
            // loop.
            running.stack.push_back(Routine(std::exchange(promise.inner, {})));
        } else {
            running.wait = std::move(promise.wait);
            running.waitingSince = clock_.frame;
            return;
        }
    }
}

void Scheduler::resumeRoutines() {
    resumeWaiting(false);
}

void Scheduler::resumeAtEndOfFrame() {
    resumeWaiting(true);
    std::erase_if(routines_, [](const auto& running) { return !mayGoOn(*running); });
}

void Scheduler::resumeWaiting(bool atEndOfFrame) {
    // The count is taken beforehand, so routines started during the pass are not visited by it.
    for (std::size_t index = 0, count = routines_.size(); index < count; ++index) {
        Running& running = *routines_[index];
        if (!mayGoOn(running) || running.wait.atEndOfFrame != atEndOfFrame) continue;
        // A wait begun in this frame is first checked in a later one. End-of-frame waits are
        // exempt and can end in the frame they began.
        if (!atEndOfFrame && running.waitingSince == clock_.frame) continue;
        // Stands if the check fails before it gives a verdict, and so ends the routine.
        auto verdict = Wait::Verdict::abandon;
        guarded([&] { verdict = running.wait.check(); });
        if (verdict == Wait::Verdict::resume) step(running);
        if (verdict == Wait::Verdict::abandon) running.stopped = true;
    }
}

}  // namespace Nimbrook
