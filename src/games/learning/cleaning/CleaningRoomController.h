// The messy room: says what to do, shows the way once, praises and refuses, counts the tidied
// things on the star bar, and ends the game when the room is tidy.
#pragma once

#include <vector>

#include "core/sound/GenderedClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Callback.h"
#include "platform/scene/Object.h"

namespace Nimbrook {

class CleaningItem;
class CleaningDroppable;

class CleaningRoomController : public Component {
public:
    struct Setup {
        // Any one, but never the same twice running.
        std::vector<AudioClip> positiveFeedback;
        GenderedClip negativeFeedback;
        AudioClip introNarration;
        GenderedClip narrations;
        GenderedClip endingNarration;
        AudioClip dropSfx;
        // Set at the screen's right and left edges when the room wakes.
        Handle<Object> rightWall, leftWall;
        Handle<Object> floor;
        Handle<Object> handTutorial;
        // Where the hand starts, and where it points.
        Handle<Object> handFrom, handTo;
    };

    explicit CleaningRoomController(Setup setup) : setup_(std::move(setup)) {}

    // Called at once, for whoever lives in the room to answer the child.
    Event<> tidied, refused;

    bool holdingItem = false;
    bool gameCompleted = false;
    // A count of the room is under way.
    bool inProgress = false;
    bool negativeIsPlaying = false;
    int maxCorrect = 0;
    AudioClip dropSfx() const { return setup_.dropSfx; }

    // Counts the room once things have settled, unless a count is under way already.
    void CheckGameCompleted();
    // True the first time it is asked about that thing's id.
    bool IsValid(const CleaningItem& cleaningItem);
    // A tidied thing: counted again at once, whatever count was under way.
    void onTidied();
    Routine IncrementCorrect();
    Routine PlayNegativeFeedbackSfx();
    void PlayFeedbackSfx();
    void DecrementCorrect();
    void StopNarrationAudio();
    // The first pick-up sends the hand away for good.
    void dismissHand();
    // Where a dragged thing may be: between the walls and above the floor.
    Vec2 keepInRoom(Vec2 position, Vec2 halfSize) const;

    void OnCreated() override;
    void OnScreenShapeChanged() override;
    void OnStarted() override;

private:
    // Against the screen's sides, so that nothing is thrown out of sight.
    void wallsToTheEdges();
    Routine playIntro();
    Routine checkRoom();

    Setup setup_;
    std::vector<Handle<CleaningItem>> draggableItems_;
    std::vector<Handle<CleaningDroppable>> droppables_;
    std::vector<int> reservedDraggables_;
    RunningRoutine check_;
    int lastPlayedfeedbackSfx_ = 0;
    int feedbackCounter_ = 0;
    int gender_ = 0;
    bool handDismissed_ = false;
};

}  // namespace Nimbrook
