/*
 * Moves the clock on by a frame and gives access to the one the services hold, with scaled and
 * real time kept side by side.
 */
#include "platform/time/Time.h"

#include <cmath>

#include "platform/engine/Services.h"

namespace Nimbrook {

void Clock::advance(float realSeconds) {
    ++frame;
    realDelta = realSeconds;
    delta = held ? 0 : realSeconds * scale;
    realNow += realDelta;
    now += delta;
    // Lasts one frame, so whoever waits must ask again in each.
    keepPace = false;
}

double Time::now() {
    return services().clock.now;
}
float Time::delta() {
    return services().clock.delta;
}
double Time::realNow() {
    return services().clock.realNow;
}
float Time::realDelta() {
    return services().clock.realDelta;
}
void Time::setScale(float scale) {
    services().clock.scale = scale;
}
float Time::scale() {
    return services().clock.scale;
}
void Time::setHeld(bool held) {
    services().clock.held = held;
}
namespace {
constexpr double ambientStepsPerSecond = 20;
}  // namespace

bool Time::ambientStep() {
    const Clock& clock = services().clock;
    // True when the frame crosses a multiple of 0.05 s. From 1.04 to 1.06 the floors are 20 and
    // 21, a step; from 1.06 to 1.08 both are 21, none.
    return clock.delta > 0 && std::floor(clock.now * ambientStepsPerSecond) !=
                                  std::floor((clock.now - clock.delta) * ambientStepsPerSecond);
}
long Time::ambientSteps() {
    return std::lround(std::floor(services().clock.now * ambientStepsPerSecond));
}
void Time::keepPace() {
    services().clock.keepPace = true;
}

}  // namespace Nimbrook
