/*
 * Keeps a character idling and lets it answer moves and touches. Breathing runs in the update,
 * while a routine swaps in blinks and looks. Cheering and greeting share one countdown: while it
 * runs, the routine leaves the picture alone, and the update brings the usual one back when it
 * ends.
 */
#include "core/motion/Resident.h"

#include <cmath>
#include <functional>
#include <numbers>

#include "platform/Runtime.h"

namespace Nimbrook {

namespace {

constexpr float fullTurn = 2 * std::numbers::pi_v<float>;
constexpr float breathDepth = 0.03f;
constexpr float blinkSeconds = 0.14f;
constexpr float idleSeconds = 1.1f;
constexpr float shortestStare = 1.6f, longestStare = 4.2f;
// One pause in this many ends in a look about rather than a blink.
constexpr int looksEvery = 3;
constexpr float cheerSeconds = 1.6f;
constexpr float hopSeconds = 0.5f;
constexpr float greetSeconds = 1;
constexpr float joy = 0.12f;
constexpr Shake headShake{.seconds = 0.5f, .strength = 7, .vibrato = 8, .randomness = 10};

}  // namespace

float Resident::between(float low, float high) {
    return std::uniform_real_distribution<float>(low, high)(dice_);
}

Picture Resident::variant(const std::string& suffix) const {
    // For "travel/cat" and "blink" this is "travel/cat-blink". If the sheet lacks it, the result
    // is an empty picture, which callers test before use.
    const std::string name = setup_.picture + "-" + suffix;
    return !suffix.empty() && Picture::exists(name) ? Picture(name) : Picture{};
}

void Resident::OnCreated() {
    if (!object().get<Sprite>()) object().sprite(setup_.picture);
    blink_ = variant("blink");
    happy_ = variant(setup_.happy);
    idle_ = variant(setup_.idle);
    // Breathing is computed from this scale, so one set after creation is overwritten at the next
    // ambient step.
    restScale_ = object().scale;
    // Seeded before the first draw below. Residents with the same picture get the same sequence.
    dice_.seed(static_cast<unsigned>(std::hash<std::string>{}(setup_.picture)));
    breath_ = between(0, fullTurn);
}

void Resident::OnEnabled() {
    stopRoutines();
    startRoutine(liveOn());
}

void Resident::OnUpdate() {
    breath_ = std::fmod(breath_ + Time::delta() * fullTurn / setup_.breathSeconds, fullTurn);
    if (Time::ambientStep()) {
        const float swell = breathDepth * (0.5f - 0.5f * std::cos(breath_));
        object().scale = {restScale_.x * (1 - swell / 2), restScale_.y * (1 + swell)};
    }
    if (cheering_ <= 0) return;
    cheering_ -= Time::delta();
    // Reached only in the frame in which the countdown runs out, so later blinks are not
    // overwritten.
    if (cheering_ <= 0) show(setup_.picture);
}

void Resident::show(const Picture& picture) {
    if (auto sprite = object().get<Sprite>()) sprite->picture = picture;
}

void Resident::cheer() {
    cheering_ = cheerSeconds;
    show(happy_ ? happy_ : Picture(setup_.picture));
    object().punch(joy, hopSeconds);
    // A second cheer during a hop renews the face and its time but starts no new jump, which would
    // take a point in mid-air as its landing place.
    if (hopping_) return;
    hopping_ = true;
    object().jumpTo(object().position(), setup_.hopHeight, 1, hopSeconds).onComplete(this, [this] {
        hopping_ = false;
    });
}

void Resident::greet() {
    // A touch does not cut a cheer short or replace its happy face.
    if (isCheering()) return;
    cheering_ = greetSeconds;
    show(idle_ ? idle_ : happy_ ? happy_ : Picture(setup_.picture));
    object().punch(joy, hopSeconds);
}

void Resident::OnTapped() {
    greet();
}

void touchedOnItsInk(Object& resident) {
    auto& area = resident.add<Touchable>();
    const Handle<Object> self(&resident);
    area.filter = [self](Vec2 local) {
        // Without a resident or a sprite, no press counts.
        const auto sprite = self ? self->get<Sprite>() : nullptr;
        return sprite && sprite->picture.isSolidAt(local / self->pictureUnit());
    };
}

void Resident::console() {
    object().shakeRotation(headShake);
}

Routine Resident::liveOn() {
    int pause = 0;
    while (true) {
        co_await seconds(between(shortestStare, longestStare));
        if (isCheering()) continue;
        // With an idle picture, two pauses end in a blink and the third in a look. Pauses cut off
        // by a cheer are not counted.
        const bool looks = idle_ && ++pause % looksEvery == 0;
        const Picture& other = looks ? idle_ : blink_;
        if (!other) continue;
        show(other);
        co_await seconds(looks ? idleSeconds : blinkSeconds);
        // If a cheer or greeting began meanwhile, its face stays until the update ends it.
        if (!isCheering()) show(setup_.picture);
    }
}

}  // namespace Nimbrook
