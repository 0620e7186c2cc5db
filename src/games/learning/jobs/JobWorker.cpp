/*
 * Ties a worker's face and body to the Droppable on its own object: a match runs cheer(), a
 * refusal runs refuse(). Until the match, blink() swaps the face at random gaps, while OnUpdate()
 * breathes before and after it. They share happy_, which cheer() sets and nothing here clears, so
 * the blinking ends for good.
 */
#include "games/learning/jobs/JobWorker.h"

#include <numbers>

#include "games/engines/DragAndDrop.h"
#include "platform/Runtime.h"
#include "platform/render/ScreenSteps.h"

namespace Nimbrook {

namespace {

constexpr float breathsPerSecond = 0.45f;
constexpr float breathDepth = 0.012f;
constexpr float blinkSeconds = 0.14f;
constexpr float shortestGap = 1.8f;
constexpr float longestGap = 4.2f;
constexpr float hopHeight = 0.2f;
constexpr float hopSeconds = 0.45f;
constexpr Shake headShake{.seconds = 0.6f, .strength = 6, .vibrato = 10, .randomness = 20};

}  // namespace

void JobWorker::OnCreated() {
    const auto target = object().get<Droppable>();
    if (!target) return;
    target->matched.add(this, [this] { cheer(); });
    target->refused.add(this, [this] { refuse(); });
    // A random starting phase keeps workers side by side from breathing in unison.
    breath_ = Random::between(0, 1);
}

void JobWorker::OnEnabled() {
    if (!happy_) startRoutine(blink());
}

void JobWorker::OnUpdate() {
    breath_ += Time::delta() * breathsPerSecond;
    if (!setup_.figure || !Time::ambientStep()) return;
    const float swell = breathDepth * std::sin(breath_ * 2 * std::numbers::pi_v<float>);
    const Vec2 before = setup_.figure->scale;
    // Written outright, not multiplied, so the figure has to rest at scale 1; at the peak it is
    // 0.994 wide and 1.012 tall.
    setup_.figure->scale = {1 - swell / 2, 1 + swell};
    if (!ScreenSteps::shows(*setup_.figure, shown_)) setup_.figure->scale = before;
}

Routine JobWorker::blink() {
    while (!happy_) {
        co_await seconds(Random::between(shortestGap, longestGap));
        if (happy_) break;
        showFace(setup_.blinking);
        co_await seconds(blinkSeconds);
        // The match may come during the blink's 0.14 seconds; without this check the waiting face
        // would replace the happy one.
        if (!happy_) showFace(setup_.waiting);
    }
}

void JobWorker::showFace(const Picture& picture) {
    if (!setup_.face) return;
    if (auto sprite = setup_.face->get<Sprite>()) sprite->picture = picture;
}

void JobWorker::cheer() {
    happy_ = true;
    showFace(setup_.happy);
    if (!setup_.figure) return;
    const Vec2 rest = setup_.figure->localPosition;
    setup_.figure->moveLocalYTo(rest.y + hopHeight, hopSeconds / 2)
        .ease(Ease::OutQuad)
        .onComplete(this, [this, rest] {
            if (setup_.figure) {
                setup_.figure->moveLocalYTo(rest.y, hopSeconds / 2).ease(Ease::OutBounce);
            }
        });
}

void JobWorker::refuse() {
    if (setup_.figure) setup_.figure->shakeRotation(headShake);
}

}  // namespace Nimbrook
