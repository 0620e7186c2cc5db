// Routines: steps spread over time, written top to bottom.
//
//     Routine Monkey::splat(Handle<Fruit> fruit) {
//         co_await object().moveTo(stagePosition, 0.6f).ease(Ease::OutBack);
//         co_await seconds(1.5f);
//         if (fruit) fruit->smash();
//     }
//     startRoutine(splat(fruit));
//
// A routine does nothing until it is started or awaited by another. It ends early when the object
// it was started on goes inactive, or when the component it is a member of is destroyed.
// Take parameters by value, and never write one as a lambda: captures do not outlive a wait.
#pragma once

#include <coroutine>
#include <functional>
#include <type_traits>
#include <utility>

#include "platform/base/Handle.h"

namespace Nimbrook {

// What a routine is waiting for.
struct Wait {
    enum class Verdict { keepWaiting, resume, abandon };

    std::function<Verdict()> check;
    bool atEndOfFrame = false;
};

// These always wait for at least the next frame.
Wait seconds(float gameSeconds);
Wait realSeconds(float seconds);
Wait nextFrame();
Wait until(std::function<bool()> condition);
// Resumes once this frame is drawn.
Wait endOfFrame();

class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        promise_type() = default;
        template <class Self, class... Rest>
        requires std::is_base_of_v<Tracked, std::remove_cvref_t<Self>> promise_type(Self& self,
                                                                                    Rest&...)
            : self(&self), hasSelf(true) {}

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }

        std::suspend_always await_transform(Wait next);
        std::suspend_always await_transform(Routine next);

        Owner self;
        bool hasSelf = false;
        // What the last `co_await` asked for; the scheduler takes it from here.
        Wait wait;
        Frame inner;

        ~promise_type();
    };

    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(frame_, other.frame_);
        return *this;
    }
    ~Routine();

private:
    friend class Scheduler;
    explicit Routine(Frame frame) : frame_(frame) {}
    Frame frame_;
};

// A routine that has been started. Harmless to use after its end.
class RunningRoutine {
public:
    RunningRoutine() = default;
    bool isRunning() const;
    void stop();

private:
    friend class Scheduler;
    Handle<Tracked> record_;
};

}  // namespace Nimbrook
