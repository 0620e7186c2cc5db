// Runs delayed calls and routines. Internal to the runtime.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/time/Clock.h"

namespace Nimbrook {

class Scheduler {
public:
    struct Running;

    explicit Scheduler(const Clock& clock);
    ~Scheduler();

    void callAfter(Owner owner, float seconds, std::string name, std::function<void()> call);
    // Without a name, all of the owner's.
    void cancel(Owner owner, std::optional<std::string_view> name);
    bool isPending(Owner owner, std::string_view name) const;

    RunningRoutine start(Component& starter, Routine routine);
    void stopAll(Component& starter);

    void runDueCalls();
    void resumeRoutines();
    void resumeAtEndOfFrame();

    static bool mayGoOn(const Running& running);

private:
    struct Call {
        Owner owner;
        double due;
        std::string name;
        std::function<void()> run;
    };
    void resumeWaiting(bool atEndOfFrame);
    void step(Running& running);

    const Clock& clock_;
    // Soonest first. Cancelling only empties the owner, so that it is safe during a run.
    std::vector<std::shared_ptr<Call>> calls_;
    std::vector<std::unique_ptr<Running>> routines_;
};

}  // namespace Nimbrook
