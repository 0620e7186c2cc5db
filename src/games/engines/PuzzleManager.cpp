/*
 * Makes puzzle engines from templates and enables them in list order. Creation and enabling run as
 * separate routines that meet in `puzzleList`: one appends, the other waits until its index
 * exists. An engine reports back through the completed call, which ends the game, or the skipped
 * call, which enables the next engine if there is one.
 */
#include "games/engines/PuzzleManager.h"

#include "analytics/Tracker.h"
#include "core/AppManager.h"
#include "platform/Runtime.h"

namespace Nimbrook {

namespace {

constexpr float firstEnableDelay = 1;
constexpr float endScreenDelay = 0.5f;
// The sequencer's own zoom, for a third engine.
constexpr int zoomedEngineIndex = 2;
constexpr float zoomedSize = 4.5f;
constexpr float zoomSeconds = 0.5f;

}  // namespace

void PuzzleBase::OnStarted() {
    puzzleManager = object().getInParents<PuzzleManager>();
}

void PuzzleManager::OnStarted() {
    if (!setup_.autoInstantiation) return;
    startRoutine(InstantiatePuzzles(setup_.instantInstantiation ? 0 : setup_.instantiationDelay));
    // Its delay runs alongside the creation, not after it; the wait inside the routine keeps the
    // order right when creation takes longer.
    startRoutine(EnableNextPuzzleEngine(firstEnableDelay));
}

void PuzzleManager::create(std::size_t templateIndex) {
    // Named by the list's size before the append, so the first is puzzle0.
    auto& engine = object().instantiate(fmt::format("puzzle{}", puzzleList.size()),
                                        setup_.puzzlePrefabList.at(templateIndex));
    puzzleList.push_back({engine});
}

Routine PuzzleManager::InstantiatePuzzles(float delay) {
    co_await seconds(delay);
    if (setup_.puzzlePrefabList.empty()) co_return;
    // Counting from here keeps a second call from adding the earlier engines' sets to the total
    // again.
    const auto firstNew = puzzleList.size();
    if (setup_.randomInstantiate) {
        create(Random::range(0, static_cast<int>(setup_.puzzlePrefabList.size())));
    } else {
        for (std::size_t index = 0; index < setup_.puzzlePrefabList.size(); ++index) {
            create(index);
            if (setup_.hasInBetweenDelay) co_await seconds(setup_.inBetweenDelay);
        }
    }
    bool waitsForItsEngine = false;
    for (auto index = firstNew; index < puzzleList.size(); ++index) {
        if (const auto engine = engineAt(index)) {
            // The bar spans all the new engines: sets of 3 and 4 give 7 steps.
            numberOfInstances += engine->numberOfSets();
            waitsForItsEngine |= engine->showsOwnProgressBar();
        }
    }
    // An engine that starts late shows the bar itself.
    if (AppManager::instance && !(setup_.randomInstantiate && waitsForItsEngine)) {
        hub().showProgressBar(numberOfInstances, false, false);
    }
}

Routine PuzzleManager::EnableNextPuzzleEngine(float delay) {
    co_await seconds(delay);
    // Fixed before the wait below, so the routine waits for one particular slot even if the index
    // moves meanwhile.
    const auto index = static_cast<std::size_t>(currentEngineIndex);
    // A slow creation is waited for rather than missed.
    co_await until([this, index] { return index < puzzleList.size(); });
    if (currentEngineIndex == zoomedEngineIndex) camera().zoomTo(zoomedSize, zoomSeconds);
    if (const auto engine = engineAt(index)) engine->EnablePuzzleEngine();
    // Steps on even when the slot holds no engine, so an empty one cannot hold up the sequence.
    ++currentEngineIndex;
}

Routine PuzzleManager::StartEngineProccess() {
    startRoutine(EnableNextPuzzleEngine(firstEnableDelay));
    co_await nextFrame();
}

// Ends the game even if further engines are in the list. Without an AppManager only the totals are
// kept.
void PuzzleManager::OnPuzzleCompleted(int points, int numberOfQuestions) {
    collectedGems_ += points;
    totalNumberOfQuestions_ += numberOfQuestions;
    if (!AppManager::instance) return;
    if (auto tracker = trackerOf<CaptureOnceTracker>()) tracker->isCompleted = 1;
    hub().endGame(true, endScreenDelay);
}

void PuzzleManager::OnPuzzleSkipped(int points, int numberOfQuestions) {
    collectedGems_ += points;
    totalNumberOfQuestions_ += numberOfQuestions;
    if (NextPuzzleEngineAvailable()) {
        startRoutine(StartEngineProccess());
    } else {
        Log::info("HidePuzzleTitle");
    }
}

bool PuzzleManager::NextPuzzleEngineAvailable() const {
    // The index has already moved past the enabled engine: of two, 1 < 2 holds after the first and
    // 2 < 2 fails after the second.
    return static_cast<std::size_t>(currentEngineIndex) < puzzleList.size();
}

void PuzzleManager::DisablePuzzleEngine() {
    if (const auto engine = engineAt(static_cast<std::size_t>(currentEngineIndex))) {
        engine->DisablePuzzleEngine();
    }
}

Handle<PuzzleBase> PuzzleManager::engineAt(std::size_t index) const {
    // Null for an index past the end or an empty object handle, so callers test the result before
    // use.
    if (index >= puzzleList.size() || !puzzleList[index].puzzleObject) return nullptr;
    return puzzleList[index].puzzleObject->get<PuzzleBase>();
}

}  // namespace Nimbrook
