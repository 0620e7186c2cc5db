// The puzzle engine of the games in which the child taps items rather than dragging them. The
// engine shows its content when the sequencer enables it, judges the taps that its items report,
// and shrinks its content away at the end; `TappingItem` is an item that gives a little squeeze
// when pressed and then tells the nearest tapping engine above it.
#pragma once

#include "games/engines/ItemViewBase.h"
#include "games/engines/PuzzleManager.h"

namespace Nimbrook {

class TappingItem;

class TappingEngine : public PuzzleBase {
public:
    TappingEngine() = default;
    explicit TappingEngine(Handle<Object> puzzleContent) : puzzleContent(puzzleContent) {}

    // Shown when the engine is enabled, shrunk and hidden when it is disabled.
    Handle<Object> puzzleContent;
    // Taps are judged only while true.
    bool canInteract = false;
    int questionId = 0;

    void EnablePuzzleEngine() override;
    void DisablePuzzleEngine() override;
    void PuzzleEngineCompleted() override;
    int numberOfSets() const override { return 0; }

    virtual Routine OnItemTapped(Handle<TappingItem> tappingItem);
    virtual Routine LoadNextQuestion(float delay);
    virtual Routine AnimateItems(Handle<Object> set);

protected:
    // Reports a skip to the sequencer instead of a completion.
    bool isSkipped = false;
    // Question groups finished.
    int rewardGemsAmount = 0;
};

class TappingItem : public ItemViewBase {
public:
    using ItemViewBase::ItemViewBase;

    // The item's task is done.
    bool solved = false;

    void OnCreated() override;
    void OnPressed() override;

    // The squeeze, then the report.
    virtual Routine OnItemClicked();

protected:
    Handle<TappingEngine> tappingEngine;
    // The size that the squeeze returns to.
    Vec2 cachedScale;
};

}  // namespace Nimbrook
