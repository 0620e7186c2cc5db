// Tweens. Objects, renderers, sounds and the camera make them: `card.scaleTo(0, 0.3f).delay(1)`.
//
// A tween reads its start value when its delay ends, runs on inactive objects, lands exactly and
// ends with its target. Of two on one property the later to begin wins, and both complete.
// A routine can `co_await` one; if the tween is killed instead, the routine ends there.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/base/Handle.h"
#include "platform/time/Routine.h"
#include "platform/tween/Ease.h"

namespace Nimbrook {

enum class Loop { restart, yoyo, incremental };

// A light reference to a tween. Harmless to use after its end.
class Tween {
public:
    static constexpr int forever = -1;

    Tween() = default;

    // OutQuad unless set.
    Tween ease(Ease ease) const;
    Tween delay(float seconds) const;
    // Counts legs: there and back again is `loops(2, Loop::yoyo)`.
    Tween loops(int legs, Loop kind = Loop::restart) const;
    // An endless loop stands still that long after each round: a leg, or there and back again for
    // a yoyo. A hand that shows what to do then rests between its showings.
    Tween rests(float seconds) const;
    // Ids are global, see `Tweens::kill`.
    Tween id(std::string id) const;
    // Runs on real time, also while game time stands still.
    Tween realTime() const;
    // Moves on at the ambient steps of the clock and holds between them, as slow motions of the
    // scenery do, a dimming or a breath; it still starts and lands on time.
    Tween ambient() const;
    Tween onStart(Owner owner, std::function<void()> handler) const;
    Tween onUpdate(Owner owner, std::function<void()> handler) const;
    Tween onComplete(Owner owner, std::function<void()> handler) const;

    bool isRunning() const;
    void kill() const;
    void setPaused(bool paused) const;

    operator Wait() const;

private:
    friend class TweenPlayer;
    Handle<Tracked> record_;
};

namespace Tweens {

// Hands `apply` the eased values between two numbers, for as long as `owner` lives.
Tween value(Owner owner, float from, float to, float seconds, std::function<void(float)> apply);

// An empty id matches nothing. A killed tween never completes.
void kill(std::string_view id);
void setPaused(std::string_view id, bool paused);
bool isRunning(std::string_view id);

}  // namespace Tweens

struct Shake {
    float seconds = 0.5f;
    // Units for a position, degrees for a rotation, a fraction of the size for a scale.
    float strength = 1;
    // Jolts a second.
    int vibrato = 10;
    // How far, in degrees, each jolt may stray from the opposite of the last.
    float randomness = 90;
    bool fadeOut = true;
};

}  // namespace Nimbrook
