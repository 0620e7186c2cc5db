/*
 * Shows and hides the content of a tapping puzzle, and plays the squeeze of its items. A press
 * starts a routine on the item, which squeezes it and then passes it to the engine found among its
 * parents. The engine's own virtual routines only wait here.
 */
#include "games/engines/TappingEngine.h"

#include "core/AppManager.h"
#include "platform/Runtime.h"

namespace Nimbrook {

namespace {

constexpr float firstQuestionDelay = 0.8f;
constexpr float contentShrinkSeconds = 0.4f;
constexpr float squeezeSeconds = 0.2f;
constexpr float squeeze = 0.3f;

}  // namespace

void TappingEngine::EnablePuzzleEngine() {
    if (puzzleContent) puzzleContent->setActive(true);
    startRoutine(LoadNextQuestion(firstQuestionDelay));
}

Routine TappingEngine::LoadNextQuestion(float delay) {
    co_await seconds(delay);
}

Routine TappingEngine::OnItemTapped(Handle<TappingItem>) {
    co_await nextFrame();
}

Routine TappingEngine::AnimateItems(Handle<Object>) {
    co_await nextFrame();
}

void TappingEngine::DisablePuzzleEngine() {
    if (!HideEngineVisualsOnComplete || !puzzleContent) return;
    puzzleContent->scaleTo(0, contentShrinkSeconds).ease(Ease::InOutBack).onComplete(this, [this] {
        // The content may be gone by the time the tween ends.
        if (!puzzleContent) return;
        puzzleContent->scale = {};
        puzzleContent->setActive(false);
    });
}

void TappingEngine::PuzzleEngineCompleted() {
    DisablePuzzleEngine();
    object().setActive(false);
}

void TappingItem::OnCreated() {
    ItemViewBase::OnCreated();
    tappingEngine = object().getInParents<TappingEngine>();
    // Taken before any squeeze, so that a press in the middle of one still returns to the full
    // size.
    cachedScale = object().scale;
}

void TappingItem::OnPressed() {
    // A tap during the squeeze starts it again, and only the last one reports.
    stopRoutines();
    object().killTweens();
    startRoutine(OnItemClicked());
}

Routine TappingItem::OnItemClicked() {
    // Subtracted, not multiplied: a scale of 1 goes to 0.7, and 0.5 to 0.2.
    object().scaleTo(cachedScale - Vec2(squeeze), squeezeSeconds).ease(Ease::InBack);
    co_await seconds(squeezeSeconds);
    object().scaleTo(cachedScale, squeezeSeconds).ease(Ease::OutBack);
    co_await seconds(squeezeSeconds);
    // Reached 0.4 s after the press, once both halves have played.
    if (tappingEngine) startRoutine(tappingEngine->OnItemTapped(this));
    co_await nextFrame();
}

}  // namespace Nimbrook
