/*
 * Plays the first-visit lesson with coroutines that share the flag hidden_. CheckTutorialStart
 * begins the wait, after which showTheWay repeats the hand's movement and the first line is
 * spoken. StopTutorialAnimation ends the loop, records the lesson as seen and schedules the last
 * two lines.
 */
#include "games/arcade/blocks/ShapeTutorial.h"

#include "core/AppManager.h"

namespace Nimbrook::Blocks {

namespace {

constexpr float handFlight = 0.45f;
constexpr float pressSeconds = 0.25f;
constexpr float carrySeconds = 1.1f;
constexpr float restSeconds = 0.6f;
constexpr float pressedScale = 0.85f;

}  // namespace

void ShapeTutorial::OnCreated() {
    if (setup_.hand) setup_.hand->setActive(false);
}

bool ShapeTutorial::CanPlayTutorial() {
    return AppManager::instance && !hub().getTutorialSeen();
}

void ShapeTutorial::CheckTutorialStart() {
    // Without an AppManager there is no record to ask, so the lesson does not start.
    canPlayTutorial_ = CanPlayTutorial();
    if (canPlayTutorial_) startRoutine(StartTutorialAnimation());
}

Routine ShapeTutorial::StartTutorialAnimation() {
    co_await seconds(setup_.delay);
    // A block made before the hand came keeps it away, but the line is still said.
    if (!hidden_ && setup_.hand) {
        setup_.hand->setActive(true);
        startRoutine(showTheWay());
    }
    if (setup_.voice) setup_.voice->PlayAudio(ShapeVoiceController::UseShapes);
}

// From the first button down onto the rug, again and again.
Routine ShapeTutorial::showTheWay() {
    Object& hand = *setup_.hand;
    while (!hidden_) {
        hand.opacity = 1;
        hand.scale = Vec2(1);
        co_await hand.moveLocalTo(setup_.from, handFlight).ease(Ease::OutCubic);
        co_await hand.scaleTo(pressedScale, pressSeconds);
        co_await hand.moveLocalTo(setup_.to, carrySeconds).ease(Ease::InOutSine);
        co_await hand.scaleTo(1, pressSeconds);
        co_await hand.fadeTo(0, restSeconds);
    }
}

void ShapeTutorial::StopTutorialAnimation() {
    // ShapeCreator calls this for each new block; only the first call gets through, as the flag is
    // cleared below.
    if (!canPlayTutorial_) return;
    // Raised before the tweens are killed, so the loop in showTheWay starts no further round. It
    // also keeps the hand away if the opening delay is still running.
    hidden_ = true;
    if (setup_.hand) {
        setup_.hand->killTweens();
        setup_.hand->setActive(false);
    }
    if (AppManager::instance) hub().setTutorialSeen(true);
    canPlayTutorial_ = false;
    after(setup_.addCubesAfter, [this] {
        if (setup_.voice) setup_.voice->PlayAudio(ShapeVoiceController::AddCubes);
    });
    after(setup_.focusAfter, [this] {
        if (setup_.voice) setup_.voice->PlayAudio(ShapeVoiceController::Focus);
    });
}

}  // namespace Nimbrook::Blocks
