/*
 * Runs endless motions by feeding a share of the cycle, from 0 to 1, to a small function that sets
 * one property of the object. The public functions note the object's value when called and compute
 * from that, not from the last frame, so errors do not add up. One shared helper owns the looping
 * tween and decides at which steps a new share is taken.
 */
#include "core/motion/Liveliness.h"

#include <cmath>
#include <numbers>

#include "platform/base/Log.h"
#include "platform/render/Renderer.h"
#include "platform/render/ScreenSteps.h"
#include "platform/time/Time.h"

namespace Nimbrook::Liveliness {
namespace {

constexpr float fullTurn = 2 * std::numbers::pi_v<float>;
// How much a breath stretches a figure upwards.
constexpr float breathDepth = 0.025f;

enum class Steps { whenSeen, always };

// Calls `apply` with the part of the cycle gone by, from 0 to 1, for as long as the object lives.
// The part moves on at the ambient steps, and holds between them; unless `always`, it also holds
// at a step that would not show. After each cycle it may stand still for `rest` seconds.
Object& cycle(Object& object, float seconds, std::function<void(float)> apply,
              Steps steps = Steps::whenSeen, float rest = 0) {
    const Tween tween =
        Tweens::value(&object, 0, 1, seconds,
                      [&object, apply = std::move(apply), steps, shown = -1.f,
                       corners = std::vector<Vec2>{}](float t) mutable {
                          // The starting -1 means that nothing has been shown yet, so the first
                          // call goes through without waiting for an ambient step. Later calls
                          // between steps set the last shown share again.
                          if (shown >= 0 && !Time::ambientStep()) {
                              apply(shown);
                              return;
                          }
                          // The new share has to be applied before the test, which looks at the
                          // object as it now stands; if the step would not show, the old share is
                          // put back.
                          apply(t);
                          if (steps == Steps::whenSeen && !ScreenSteps::shows(object, corners)) {
                              apply(shown);
                              return;
                          }
                          shown = t;
                      })
            .ease(Ease::Linear)
            .loops(Tween::forever);
    if (rest > 0) tween.rests(rest);
    return object;
}

}  // namespace

Object& bob(Object& object, float height, float seconds) {
    // Read once, at the call: place the object first, since a later change of its height is
    // overwritten. With height 2 it stands 2 above this at a quarter of the cycle and 2 below at
    // three quarters.
    const float rest = object.localPosition.y;
    return cycle(object, seconds, [&object, rest, height](float t) {
        object.localPosition.y = rest + height * std::sin(t * fullTurn);
    });
}

Object& drift(Object& object, float width, float seconds) {
    const float rest = object.localPosition.x;
    return cycle(object, seconds, [&object, rest, width](float t) {
        object.localPosition.x = rest + width * std::sin(t * fullTurn);
    });
}

Object& sway(Object& object, float degrees, float seconds) {
    const float rest = object.rotation;
    return cycle(object, seconds, [&object, rest, degrees](float t) {
        object.rotation = rest + degrees * std::sin(t * fullTurn);
    });
}

Object& spin(Object& object, float seconds) {
    const float rest = object.rotation;
    // A cycle ends 360 degrees from where it began, which looks the same, so the loop has no
    // visible jump.
    return cycle(object, seconds, [&object, rest](float t) { object.rotation = rest - 360 * t; });
}

Object& breathe(Object& object, float seconds) {
    const Vec2 rest = object.scale;
    return cycle(object, seconds, [&object, rest](float t) {
        // The swell runs from 0 to 0.025 and back. Halfway through, the object is 1.025 times as
        // tall and 0.9875 times as wide.
        const float swell = breathDepth * (0.5f - 0.5f * std::cos(t * fullTurn));
        object.scale = {rest.x * (1 - swell / 2), rest.y * (1 + swell)};
    });
}

Object& pulse(Object& object, float growth, float seconds, float rest) {
    const Vec2 standing = object.scale;
    return cycle(
        object, seconds,
        [&object, standing, growth](float t) {
            // The size is back at `standing` when a cycle ends, so a rest is spent at the usual
            // size. A growth of 0.1 peaks at 1.1 times.
            object.scale = standing * (1 + growth * (0.5f - 0.5f * std::cos(t * fullTurn)));
        },
        Steps::whenSeen, rest);
}

Object& bounce(Object& object, float height, float seconds) {
    const float rest = object.localPosition.y;
    return cycle(object, seconds, [&object, rest, height](float t) {
        // Half a sine wave makes one hop a cycle, highest in the middle. The absolute value keeps
        // rounding near the end from dipping below the rest.
        object.localPosition.y = rest + height * std::abs(std::sin(t * std::numbers::pi_v<float>));
    });
}

Object& flap(Object& object, float share, float seconds) {
    const float rest = object.scale.x;
    return cycle(object, seconds, [&object, rest, share](float t) {
        // With a share of 0.3 the width factor is 1 at t = 0, 0.65 at 0.25 and 0.3 at 0.5. A
        // mirrored object, with a negative scale, stays mirrored.
        object.scale.x = rest * (1 - (1 - share) * (1 - std::abs(2 * t - 1)));
    });
}

Object& glance(Object& object, Picture other, float moment, float seconds) {
    const auto sprite = object.get<Sprite>();
    if (!sprite) {
        Log::defect("'{}' has no picture to glance away from", object.path());
        return object;
    }
    const Picture usual = sprite->picture;
    // A moment of 0.2 in a cycle of 4 seconds gives 0.05, so the other picture shows once t passes
    // 0.95. A moment longer than the cycle counts as the whole of it.
    const float share = std::min(moment / seconds, 1.f);
    return cycle(
        object, seconds,
        [sprite, usual, other, share](float t) {
            if (sprite) sprite->picture = t > 1 - share ? other : usual;
        },
        Steps::always);
}

}  // namespace Nimbrook::Liveliness
