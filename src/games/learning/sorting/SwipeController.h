// The swipe-sorting game: one item at a time waits at a spot below three containers, and the child
// flicks it up toward one of them. It jumps in with a spin; a right one moves the star bar on, a
// wrong one brings the monkey (in the colours game) or a wrong voice. Every third right answer the
// containers pop up again in shuffled places, and after a random target of right answers the game
// is won. A variant is described to it (SwipeVariant): how containers are chosen, what matches and
// what a right or wrong answer does.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "analytics/AnalyticsNames.h"
#include "games/learning/sorting/SwipeContainers.h"
#include "games/learning/sorting/SwipeInput.h"
#include "games/learning/sorting/SwipeVariant.h"
#include "platform/base/Callback.h"
#include "platform/scene/Object.h"

namespace Nimbrook {

class MonkeyController;
class SfxManager;
class TutorialController;

class SwipeController : public Component {
public:
    struct Setup {
        // What stands at the left, centre and right places at the start. The centre one must be at
        // x = 0 exactly, the others to either side, as the places are told apart by that.
        Handle<Object> containerLeft, containerCenter, containerRight;
        // Three or more, each with a SortingGameContainerController.
        std::vector<Handle<Object>> listContainers;
        Handle<SfxManager> sfxManager;
        // Its dashed lines are hidden at each throw.
        Handle<Object> tutorialContainer;
        Template starSwipeEffectPref;
        Handle<Object> trailEffectContainer;
        // Comes out of a container to throw back a wrong item; without one a voice says no.
        Handle<Object> monkey;
        // The game waits for the travel globe to land and call its start, with the star bar
        // hidden until then.
        bool startsWhenLanded = false;
        // What the session report calls the game, if anything.
        std::optional<ScreenNames> gameType;
        SwipeVariant variant;
    };

    explicit SwipeController(Setup setup) : setup_(std::move(setup)) {}

    // What the travel globe calls, where the game waits for it.
    void startGame();
    void onGameEnd();
    void prepareLevel();

    // What a variant's own steps read and ask for.
    int rightAnswers() const { return correctIndex_; }
    int target() const { return maxCorrectIndex_; }
    SfxManager& sounds() const { return *setup_.sfxManager; }
    void nextItemAfter(float seconds);

    void OnStarted() override;
    void OnUpdate() override;
    void OnDestroyed() override;

    // A right answer, with the container that took it, and a wrong one.
    Event<Object&> rightAnswer;
    Event<> wrongAnswer;

private:
    void startSequence();
    // The target and the game's kind, for the session report; this starts its clock.
    void reportStart();
    void prepareTrailAndLesson();
    // The containers and their items; false if there is nothing to show.
    bool setUpPlay();
    void firstItem();
    void chooseThrowStyle();

    void setContainers();
    // Every third right answer.
    void shuffleBaskets();
    // After each pass over the items.
    void newSet();
    void allowUserInteraction() { canThrow_ = true; }

    void addNewItem();
    void showItem(Object& next);
    void itemReady();
    void setTutorialStep();
    int tutorialNumber(const Object& shown) const;
    void playNow();
    void onAudioIconHidden();

    void throwItem(SwipeDirection dir);
    void jumpTo(Object& target);
    void onThrowComplete();
    void shakeContainer();
    bool matches(const Object& shown, const Object& container) const;
    void checkIfCorrect();
    void judgeRight();
    void showMonkey();
    void win();

    Setup setup_;
    const SwipeVariant& variant() const { return setup_.variant; }

    SwipeReader reader_;
    float refactor_ = 1;
    bool canThrow_ = false;
    bool gameStarted_ = false;
    SwipeContainers containers_;
    std::vector<Handle<Object>> items_;
    Handle<Object> item_;
    int itemIndex_ = 0;
    Vec2 itemHome_;
    Handle<Object> activeContainer_;
    Handle<TutorialController> tutorialController_;
    bool isTutorial_ = false;
    bool hasMonkey_ = false;
    Vec2 itemThrowScale_{0.2f};
    int itemBackOrder_ = 2;
    int maxCorrectIndex_ = 13;
    int correctIndex_ = 0;
};

}  // namespace Nimbrook
