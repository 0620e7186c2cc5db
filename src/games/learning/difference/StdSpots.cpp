/*
 * Eases a found difference's circle into place, and answers a tap on the picture's ground with a
 * counted miss and a spoken line, each left out if its tracker or voice is absent.
 */
#include "games/learning/difference/StdSpots.h"

#include "games/learning/difference/StdIceCreamAnalyticsTracker.h"
#include "games/learning/difference/StdSfxManager.h"
#include "platform/Runtime.h"

namespace Nimbrook {

namespace {

constexpr float circleStartScale = 5;
constexpr float circlePopSeconds = 0.35f;

}  // namespace

void SelectionCircleController::OnStarted() {
    // Read before the next line overwrites it, since it is where the tween ends.
    scale_ = object().scale;
    object().scale = Vec2(circleStartScale);
    object().scaleTo(scale_, circlePopSeconds).ease(Ease::OutBack);
}

void ButtonWrongController::OnStarted() {
    object().get<Button>()->onClick.add(this, [this] {
        if (const auto tracker = StdIceCreamAnalyticsTracker::Instance()) {
            tracker->setWrongAttempts();
        }
        if (setup_.stdSfxManager) setup_.stdSfxManager->playWrongVo();
    });
}

}  // namespace Nimbrook
