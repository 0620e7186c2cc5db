/*
 * Animates a figure through its scale, for the breath, and through its sprite's picture, for poses
 * and blinks. Both picture changes build their name from the current pose, so a blink that ends
 * after a change of pose shows the new one. A timed reaction leaves the resting pose alone and
 * comes back to it later.
 */
#include "core/motion/CastMember.h"

#include <cmath>
#include <numbers>

#include "platform/Runtime.h"
#include "platform/render/ScreenSteps.h"

namespace Nimbrook {
namespace {
constexpr float fullTurn = 2 * std::numbers::pi_v<float>;
constexpr float breathSeconds = 2.8f;
// At the peak of the sine the figure is 0.994 wide and 1.016 tall, at the trough 1.006 and 0.984.
constexpr Vec2 breathSwell{-0.006f, 0.016f};
constexpr float blinkSeconds = 0.14f;
constexpr float shortestStare = 2, longestStare = 5;
constexpr float poseBounce = 0.08f;
}  // namespace

CastMember::CastMember(std::string who, std::string pose, Object& figure)
    : who_(std::move(who)),
      restingPose_(pose),
      pose_(std::move(pose)),
      figure_(figure),
      breath_(Random::between(0, fullTurn)) {
    figure.sprite(pictureName());
}

void CastMember::setPose(std::string pose) {
    // Without this, the return still due from an earlier `react` would cut the new pose short.
    cancelAllCalls();
    restingPose_ = pose;
    show(std::move(pose));
}

void CastMember::react(std::string pose, float seconds) {
    cancelAllCalls();
    show(std::move(pose));
    after(seconds, [this] { show(restingPose_); });
}

void CastMember::OnEnabled() {
    figure_->get<Sprite>()->picture = pictureName();
    // Leaves one blink routine running, however often the object is switched on.
    stopRoutines();
    startRoutine(blink());
}

void CastMember::OnUpdate() {
    breath_ = std::fmod(breath_ + Time::delta() * fullTurn / breathSeconds, fullTurn);
    if (!Time::ambientStep()) return;
    const Vec2 before = figure_->scale;
    // Replaces the figure's scale outright, so a lasting size belongs on the outer object.
    figure_->scale = 1.f + breathSwell * std::sin(breath_);
    if (!ScreenSteps::shows(*figure_, shown_)) figure_->scale = before;
}

std::string CastMember::pictureName() const {
    return "cast/" + who_ + (pose_.empty() ? "" : "-" + pose_);
}

void CastMember::show(std::string pose) {
    if (pose == pose_) return;
    pose_ = std::move(pose);
    figure_->get<Sprite>()->picture = pictureName();
    figure_->punch(poseBounce);
}

Routine CastMember::blink() {
    const auto sprite = figure_->get<Sprite>();
    while (true) {
        co_await seconds(Random::between(shortestStare, longestStare));
        const std::string eyesShut = pictureName() + "-blink";
        // A pose without a picture of shut eyes skips its blink, and a new wait begins.
        if (!Picture::exists(eyesShut)) continue;
        sprite->picture = eyesShut;
        co_await seconds(blinkSeconds);
        sprite->picture = pictureName();
    }
}

CastMember& addCastMember(Object& parent, std::string who, std::string pose) {
    auto& member = parent.child(who);
    return member.add<CastMember>(std::move(who), std::move(pose), member.child("figure"));
}

}  // namespace Nimbrook
