// The engine of the matching games: a series of item sets, in each of which the child drags every
// item onto the target of the same id. A finished set shrinks away, the star bar moves on a step,
// and the next set pops in; after the last one the game ends. A child's first play of the scene
// shows the first move with a hand, and only the shown item can be dragged until it is placed.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "core/sound/GenderedClip.h"
#include "games/engines/DragAndDrop.h"
#include "games/engines/PuzzleManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/particles/Particles.h"

namespace Nimbrook {

class DragNDropEngine : public PuzzleBase {
public:
    enum class Tutorial {
        // The second item to its target, and every target takes drops meanwhile.
        secondItem,
        // The first item, and only its own target takes drops until it is there.
        firstItemOnly,
    };

    struct Setup {
        // Alternated at the end of each set.
        std::vector<AudioClip> positiveFeedback;
        GenderedClip intrNarration;
        // The first is the pick-up sound.
        std::vector<AudioClip> draggableSfx;
        Handle<Object> puzzleContent;
        // The item sets in play order; all but the first switched off.
        std::vector<Handle<Object>> instances;
        Handle<Object> hand;
        // A right drop fades in the target's background, instead of hiding the target.
        bool showBackgroundOnCorrect = true;
        // Bubbles, sparkles or hearts burst from each placed item.
        bool hasParticleFeedback = false;
        // Play waits for the travel globe to land and call `StartGame`, which then shows the
        // star bar as well.
        bool startsWhenLanded = false;
        Tutorial tutorial = Tutorial::secondItem;
        // A placed item plays its animation, and its target's own picture goes.
        bool animatesPlacedItems = false;
        // The camera's size as a set is shown, if it changes then.
        std::function<std::optional<float>(int set)> cameraSizeFor;
    };

    explicit DragNDropEngine(Setup setup);

    // The effects of a right drop, of which one is drawn each time.
    std::vector<Particles::Setup> feedbackParticles;

    std::vector<AudioClip> draggableSfx;
    Handle<Object> hand;
    // Right drops needed to finish the set that is showing.
    int totalQuestions = 0;
    // Drops are judged only while true.
    bool canInteract = false;

    void OnCreated() override;

    void EnablePuzzleEngine() override;
    void DisablePuzzleEngine() override;
    void PuzzleEngineCompleted() override;
    int numberOfSets() const override { return static_cast<int>(setup_.instances.size()); }
    bool showsOwnProgressBar() const override { return setup_.startsWhenLanded; }

    // Started by the target that the item was released on.
    virtual Routine OnItemDropped(Handle<Draggable> draggableItem, Handle<Droppable> droppableItem);
    virtual Routine LoadNextQuestion(float delay);

    // Starts play: through `EnablePuzzleEngine`, or from the travel globe where play waits for it.
    void StartGame();
    // An effect on the engine's own source, cutting the one before; lines go on meanwhile.
    void PlayAudio(const AudioClip& clip);
    void ActivateAllDraggables();
    void SetDroppableState(bool state, int instanceId);
    // A press on an item that may not be dragged yet, while the hand shows another: it wiggles,
    // with a soft "oops", and stays. Counts as no mistake.
    void refuseLocked(Draggable& item);
    // Where that press ends: the target under the finger shakes its head kindly.
    void refuseLockedAt(Vec2 world);

    int currentSet() const { return questionId; }

protected:
    int questionId = -1;

private:
    void setUpTutorial();
    void endTutorial();
    Routine AnimateItems(int set);
    Routine AnimateReverse(int set);
    Routine PlayIntroNarration();
    Routine judgeRightDrop(Handle<Draggable> item, Handle<Droppable> target);
    Routine judgeWrongDrop(Handle<Draggable> item, Handle<Droppable> target);

    Setup setup_;
    Handle<AudioSource> effects_;
    int innerCounter_ = 0;
    int lastPlayedFeedbackNarration_ = 0;
    std::vector<Handle<Draggable>> draggableTutorialItems_;
    std::vector<Handle<Droppable>> innerItems_;
    std::vector<Handle<Draggable>> innerItems2_;
    Handle<Draggable> firstDrag_;
    Handle<Droppable> firstDrop_;
};

}  // namespace Nimbrook
