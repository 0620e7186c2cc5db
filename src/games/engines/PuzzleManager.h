// The puzzle sequencer of the matching and memory games. It makes the scene's puzzle engines from
// templates, sizes the header's star bar by their item sets, enables them one after another, and
// ends the game on the shared end screen when an engine says that it is done.
#pragma once

#include <vector>

#include "platform/scene/Object.h"

namespace Nimbrook {

class PuzzleManager;

// What an engine is to the sequencer. It finds its manager among its parents when it starts.
class PuzzleBase : public Component {
public:
    // The engine shrinks its content away when it is disabled.
    bool HideEngineVisualsOnComplete = true;

    void OnStarted() override;

    // Shows the engine's content and begins its first question.
    virtual void EnablePuzzleEngine() = 0;
    virtual void DisablePuzzleEngine() = 0;
    // The engine calls it when its last question is done.
    virtual void PuzzleEngineCompleted() = 0;

    // The steps that the engine adds to the star bar.
    virtual int numberOfSets() const = 0;
    // Whether the engine shows the bar itself, later than the sequencer would.
    virtual bool showsOwnProgressBar() const { return false; }

protected:
    Handle<PuzzleManager> puzzleManager;
};

struct PuzzleInstance {
    Handle<Object> puzzleObject;
};

class PuzzleManager : public Component {
public:
    struct Setup {
        // The engines, each a template whose object carries a PuzzleBase.
        std::vector<Template> puzzlePrefabList;
        bool autoInstantiation = false;
        bool instantInstantiation = true;
        // One template, chosen at random, instead of all.
        bool randomInstantiate = false;
        float instantiationDelay = 1;
        bool hasInBetweenDelay = false;
        float inBetweenDelay = 1;
    };

    explicit PuzzleManager(Setup setup) : setup_(std::move(setup)) {}

    std::vector<PuzzleInstance> puzzleList;
    int currentEngineIndex = 0;
    // The star bar's steps.
    int numberOfInstances = 0;

    void OnStarted() override;

    Routine InstantiatePuzzles(float delay);
    Routine EnableNextPuzzleEngine(float delay);
    Routine StartEngineProccess();

    // Marks the game won and opens the end screen.
    void OnPuzzleCompleted(int points, int numberOfQuestions);
    void OnPuzzleSkipped(int points, int numberOfQuestions);
    bool NextPuzzleEngineAvailable() const;

    // For scene events.
    void DisablePuzzleEngine();

private:
    Handle<PuzzleBase> engineAt(std::size_t index) const;
    void create(std::size_t templateIndex);

    Setup setup_;
    int collectedGems_ = 0;
    int totalNumberOfQuestions_ = 0;
};

}  // namespace Nimbrook
