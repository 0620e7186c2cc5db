// The tweens of an Object.
#include <numbers>

#include "platform/base/Random.h"
#include "platform/engine/Services.h"
#include "platform/scene/Object.h"

namespace Nimbrook {
namespace {

constexpr unsigned bothAxes = Tweened::x | Tweened::y;

TweenPlayer& player() {
    return services().tweens;
}

// `next` on the axes that a tween still owns; `xBit` is the first of the vector's two.
Vec2 onOwnAxes(Vec2 present, Vec2 next, unsigned owned, unsigned xBit) {
    // The shift binds before the `&`, so the y bit must come right after the x bit. An axis not
    // owned keeps its present value.
    return {owned & xBit ? next.x : present.x, owned & xBit << 1 ? next.y : present.y};
}

// The outer lambda reads `from` only when the player calls it, and the inner one then writes at
// each step. `value` is held by reference, so it must outlive the tween, as a field of the object
// does.
Tween changeAxes(Object& object, Vec2& value, unsigned axes, unsigned xBit, Vec2 to,
                 float seconds) {
    return player().start(object, axes, seconds, [&value, xBit, to] {
        return [&value, from = value, xBit, to](float progress, unsigned owned) {
            value = onOwnAxes(value, glm::mix(from, to, progress), owned, xBit);
        };
    });
}

// Works in world space and goes through `setPosition` at each step, so the target stays put in the
// world even if the parent moves meanwhile.
Tween travel(Object& object, unsigned axes, Vec2 to, float seconds, float height = 0,
             int jumps = 0) {
    return player().start(object, axes, seconds, [=, &object] {
        return [=, &object, from = object.position()](float progress, unsigned owned) {
            // `arc` runs from 0 to 1 in each jump, and 4 * arc * (1 - arc) is a parabola that
            // peaks at 1. With 2 jumps, progress 0.25 gives arc 0.5 and the full height, and 0.5
            // gives arc 0, a landing. With no jumps it stays 0.
            const float arc = glm::fract(progress * jumps);
            const Vec2 next = glm::mix(from, to, progress) + Vec2(0, 4 * height * arc * (1 - arc));
            object.setPosition(onOwnAxes(object.position(), next, owned, Tweened::x));
        };
    });
}

// Jolts to and fro, from rest to rest.
Tween shake(Object& object, unsigned property, const Shake& shake, std::function<void(Vec2)> lay) {
    // At least 2 stretches, so that one jolt lies between the two rests. Vibrato 10 over 0.5
    // seconds gives 5 stretches, with 6 points to join them.
    const int count = std::max(2, static_cast<int>(shake.vibrato * shake.seconds));
    std::vector<Vec2> jolts{{}};
    float angle = Random::between(-30, 30);
    for (int index = 1; index < count; ++index) {
        // With 5 stretches the four jolts fade through 1, 0.8, 0.6 and 0.4 of the strength.
        const float fade = shake.fadeOut ? 1 - (index - 1.f) / count : 1;
        jolts.push_back(direction(angle) * shake.strength * fade);
        // Each jolt points roughly against the last: randomness 90 turns it by 135 to 225 degrees.
        angle += 180 + Random::between(-shake.randomness, shake.randomness) / 2;
    }
    jolts.emplace_back();
    const TweenPlayer::Apply apply = [jolts, count, lay](float progress, unsigned) {
        const float place = glm::clamp(progress, 0.f, 1.f) * count;
        // At progress 1 `place` equals `count`; the cap keeps `index + 1` on the last point, at
        // rest.
        const int index = std::min(static_cast<int>(place), count - 1);
        lay(glm::mix(jolts[index], jolts[index + 1], eased(Ease::InOutSine, place - index)));
    };
    // Linear overall, since each stretch is eased by itself; another ease would make them unequal
    // in length.
    return player()
        .start(object, property, shake.seconds, [apply] { return apply; })
        .ease(Ease::Linear);
}

// The length of a jolt, to one side or the other.
float swing(Vec2 jolt) {
    return std::copysign(glm::length(jolt), jolt.x);
}

}  // namespace

Tween Object::moveTo(Vec2 world, float seconds) {
    return travel(*this, bothAxes, world, seconds);
}

Tween Object::moveXTo(float world, float seconds) {
    return travel(*this, Tweened::x, Vec2(world), seconds);
}

Tween Object::moveYTo(float world, float seconds) {
    return travel(*this, Tweened::y, Vec2(world), seconds);
}

Tween Object::moveZTo(float to, float seconds) {
    return player().change(this, Tweened::z, z, to, seconds);
}

Tween Object::moveLocalTo(Vec2 local, float seconds) {
    return changeAxes(*this, localPosition, bothAxes, Tweened::x, local, seconds);
}

Tween Object::moveLocalXTo(float local, float seconds) {
    return changeAxes(*this, localPosition, Tweened::x, Tweened::x, Vec2(local), seconds);
}

Tween Object::moveLocalYTo(float local, float seconds) {
    // The first bit is still that of x, since it locates the pair; the axes argument picks y.
    return changeAxes(*this, localPosition, Tweened::y, Tweened::x, Vec2(local), seconds);
}

Tween Object::jumpTo(Vec2 world, float height, int jumps, float seconds) {
    return travel(*this, bothAxes, world, seconds, height, jumps).ease(Ease::Linear);
}

Tween Object::jumpLocalTo(Vec2 local, float height, int jumps, float seconds) {
    return player()
        .start(this, bothAxes, seconds,
               [=, this] {
                   return [=, this, from = localPosition](float progress, unsigned owned) {
                       const float arc = glm::fract(progress * jumps);
                       const Vec2 next =
                           glm::mix(from, local, progress) + Vec2(0, 4 * height * arc * (1 - arc));
                       localPosition = onOwnAxes(localPosition, next, owned, Tweened::x);
                   };
               })
        .ease(Ease::Linear);
}

Tween Object::scaleTo(Vec2 to, float seconds) {
    return changeAxes(*this, scale, Tweened::scaleX | Tweened::scaleY, Tweened::scaleX, to,
                      seconds);
}

Tween Object::scaleXTo(float to, float seconds) {
    return changeAxes(*this, scale, Tweened::scaleX, Tweened::scaleX, Vec2(to), seconds);
}

Tween Object::scaleYTo(float to, float seconds) {
    return changeAxes(*this, scale, Tweened::scaleY, Tweened::scaleX, Vec2(to), seconds);
}

Tween Object::turnTo(float degrees, float seconds) {
    return player().start(this, Tweened::rotation, seconds, [this, degrees] {
        // Starts from the same angle written so that the way is shortest and the end exact: from
        // 350 to 10 the turn is 20, so it runs from -10 to 10. `spinTo` would go back through 340
        // degrees.
        const float from = degrees - shortestTurn(rotation, degrees);
        return [this, from, degrees](float progress, unsigned) {
            rotation = glm::mix(from, degrees, progress);
        };
    });
}

Tween Object::spinTo(float degrees, float seconds) {
    return player().change(this, Tweened::rotation, rotation, degrees, seconds);
}

Tween Object::tiltTo(Vec2 degrees, float seconds) {
    return player().change(this, Tweened::tilt, tilt, degrees, seconds);
}

Tween Object::resizeTo(Vec2 to, float seconds) {
    return player().change(this, Tweened::size, size, to, seconds);
}

Tween Object::fadeTo(float to, float seconds) {
    return player().change(this, Tweened::alpha, opacity, to, seconds);
}

Tween Object::shakePosition(Shake how) {
    // Written to `wobble_` rather than to `localPosition`, so a move can run at the same time, and
    // the jolts end at zero.
    return shake(*this, Tweened::shakenPosition, how,
                 [this](Vec2 jolt) { wobble_.position = jolt; });
}

Tween Object::shakeRotation(Shake how) {
    return shake(*this, Tweened::shakenRotation, how,
                 [this](Vec2 jolt) { wobble_.rotation = swing(jolt); });
}

Tween Object::shakeScale(Shake how) {
    return shake(*this, Tweened::shakenScale, how, [this](Vec2 jolt) { wobble_.scale = jolt; });
}

Tween Object::punch(float amount, float seconds) {
    const TweenPlayer::Apply apply = [this, amount](float progress, unsigned) {
        // One swing out and a smaller one back, zero at both ends. The factor 1.7 makes up for the
        // fading: at progress 0.25 it gives 1.7 * 0.5625, about 0.96 of `amount`, and at 0.75
        // about -0.11.
        const float wave = std::sin(progress * 2 * std::numbers::pi_v<float>);
        wobble_.scale = Vec2(1.7f * amount * wave * (1 - progress) * (1 - progress));
    };
    return player()
        .start(this, Tweened::shakenScale, seconds, [apply] { return apply; })
        .ease(Ease::Linear);
}

void Object::killTweens() {
    for (auto* tween : player().of(this)) tween->kill();
}

void Object::setTweensPaused(bool paused) {
    for (auto* tween : player().of(this)) tween->paused = paused;
}

bool Object::isTweening() const {
    return !player().of(this).empty();
}

}  // namespace Nimbrook
