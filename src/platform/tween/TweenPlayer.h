// Runs the tweens. Internal to the runtime.
#pragma once

#include <memory>
#include <vector>

#include "platform/base/Callback.h"
#include "platform/base/Math.h"
#include "platform/time/Clock.h"
#include "platform/tween/Tween.h"

namespace Nimbrook {

// What a tween changes on its target, so that a later one can take over from it.
namespace Tweened {
enum : unsigned {
    // A target with several values gives each a bit; those of a vector lie side by side.
    x = 1 << 0,
    y = 1 << 1,
    z = 1 << 2,
    scaleX = 1 << 3,
    scaleY = 1 << 4,
    rotation = 1 << 5,
    tilt = 1 << 6,
    size = 1 << 7,
    alpha = 1 << 8,
    hue = 1 << 9,
    amount = 1 << 10,
    shakenPosition = 1 << 11,
    shakenRotation = 1 << 12,
    shakenScale = 1 << 13,
};
}

class TweenPlayer {
public:
    // Gets the eased progress, and those of the tween's properties that are still its own.
    using Apply = std::function<void(float progress, unsigned properties)>;
    // Called when the delay ends, to read the start value.
    using Begin = std::function<Apply()>;

    struct Playing : Tracked {
        enum class State { running, completed, killed };

        Owner target;
        unsigned properties = 0;
        Begin begin;
        Apply apply;
        float seconds = 0;
        float delay = 0;
        double elapsed = 0;
        std::uint64_t madeInFrame = 0;
        Ease ease = Ease::OutQuad;
        int legs = 1;
        Loop loop = Loop::restart;
        float rest = 0;
        std::string id;
        bool realTime = false;
        bool ambient = false;
        // It has applied a value since it began.
        bool shown = false;
        bool paused = false;
        Callback<> onStart, onUpdate, onComplete;
        // Shared with the routines that wait for it.
        std::shared_ptr<State> state = std::make_shared<State>(State::running);

        bool isRunning() const { return *state == State::running && target; }
        void kill();
    };

    explicit TweenPlayer(const Clock& clock) : clock_(clock) {}

    Tween start(Owner target, unsigned properties, float seconds, Begin begin);

    // Tweens a member of the target.
    template <class Value>
    Tween change(Owner target, unsigned property, Value& value, Value to, float seconds) {
        return start(target, property, seconds, [&value, to] {
            return [&value, from = value, to](float progress, unsigned) {
                value = glm::mix(from, to, progress);
            };
        });
    }

    std::vector<Playing*> of(Owner target) const;
    std::vector<Playing*> withId(std::string_view id) const;
    void advance();

private:
    void advance(Playing& tween);

    const Clock& clock_;
    std::vector<std::unique_ptr<Playing>> tweens_;
};

}  // namespace Nimbrook
