// A kitchen clock that times a wait: it slides in upright, ticks while its hand turns a quarter
// round, then rings and shakes. What follows the ring is the game's: a pot may be opened at once,
// while a fridge or a mould lets the clock leave first.
//
//     auto& clock = addCookingClock(kitchen, {.insideScreenVal = {5, 3}, .outsideScreenVal = {5,
//     9},
//                                             .leavesWhenRung = true, .rung = [] { ... }});
//     clock.SlideIn();
//     tray.startRoutine(clock.StartTimer(10));
#pragma once

#include <functional>

#include "platform/audio/AudioClip.h"
#include "platform/scene/Object.h"

namespace Nimbrook {

class AudioSource;

class CookingClock : public Component {
public:
    struct Setup {
        // Local places, on screen and off it.
        Vec2 insideScreenVal, outsideScreenVal;
        AudioClip ticksClip = "cookware/tick";
        AudioClip endClip = "cookware/ring";
        // The hand, which turns about its own origin.
        Handle<Object> clockPin;
        // After the ring the clock slides out, and `rung` comes half a second after it has gone
        // on its way; otherwise `rung` comes with the ring.
        bool leavesWhenRung = false;
        std::function<void()> rung;
    };

    explicit CookingClock(Setup setup) : setup_(std::move(setup)) {}

    void SlideIn();
    void SlideOut();
    // A second to settle, then `timerLength` seconds of ticking; the ring follows on the clock.
    // Runs on whichever object starts it, and ends with that object.
    Routine StartTimer(float timerLength);
    // The shake of the ring, by itself.
    void PlayShakeAnim();
    bool isTicking() const { return ticking_; }

    void OnCreated() override;

private:
    Routine StopTimer();

    Setup setup_;
    Handle<AudioSource> audioSource_;
    bool ticking_ = false;
};

// The clock's look, a round wall clock with its hand and its own sound, at its outside place.
CookingClock& addCookingClock(Object& parent, CookingClock::Setup setup,
                              std::string name = "clock");

}  // namespace Nimbrook
