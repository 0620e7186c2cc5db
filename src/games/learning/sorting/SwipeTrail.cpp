/*
 * Puts sparkles behind the finger: describeSwipeTrail gives an object its particle emitter and the
 * SwipeTrail component, which finds that emitter in OnCreated and then moves, plays and stops it
 * by the pointer's state at each update.
 */
#include "games/learning/sorting/SwipeTrail.h"

#include "core/Look.h"
#include "platform/input/Pointer.h"
#include "platform/particles/Particles.h"

namespace Nimbrook {

namespace {
constexpr int trailOrder = 850;
}

void describeSwipeTrail(Object& trail) {
    trail.ordered(trailOrder);
    trail.add<Particles>(Particles::Setup{.pictures = {"ui/sparkle"},
                                          .colors = {Palette::white, Palette::yellow},
                                          .rate = 45,
                                          .lifetime = {0.25f, 0.5f},
                                          .speed = {10, 60},
                                          .width = {22, 44},
                                          .endScale = 0.2f,
                                          .leaveBehind = true,
                                          .playOnEnable = false});
    trail.add<SwipeTrail>();
}

void SwipeTrail::OnCreated() {
    particles_ = object().get<Particles>();
}

void SwipeTrail::OnUpdate() {
    const auto& finger = pointer();
    if (finger.pressed && !finger.isOnInterface()) {
        // Moved before it plays, so that the sparkles start under the finger and not where the
        // last stroke ended.
        object().setPosition(finger.world());
        particles_->play();
    }
    // The emitter's playing state stands in for a flag that this press began off the interface.
    if (finger.held && particles_->isPlaying()) object().setPosition(finger.world());
    if (finger.released) particles_->stop();
}

}  // namespace Nimbrook
