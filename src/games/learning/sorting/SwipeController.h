// The swipe-sorting game: one item at a time waits at a spot below three containers, and the child
// flicks it up toward one of them. It jumps in with a spin; a right one moves the star bar on, a
// wrong one brings the monkey (in the colours game) or a wrong voice. Every third right answer the
// containers pop up again in shuffled places, and after a random target of right answers the game
// is won. Variants change how containers are chosen, what matches and what a right answer does.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "analytics/AnalyticsNames.h"
#include "platform/scene/Object.h"

namespace Nimbrook {

class MonkeyController;
class SfxManager;
class Sprite;
class TutorialController;

enum class SwipeDirection { left, center, right };

// Where a drag from `from` to `to` throws, if anywhere yet: it must go up, be long enough once
// multiplied by `refactor`, and point into one of three bands of angle.
std::optional<SwipeDirection> swipeDirection(Vec2 from, Vec2 to, float refactor);
// Whether the side containers start further out: on screens wider than 4:3.
bool spreadsSideContainers(Vec2 screenPixels);
// How much further.
inline constexpr float sideContainerSpread = 1.4f;
// The screen's height in whole multiples of 1080 pixels, at least 1.
float swipeRefactor(Vec2 screenPixels);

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
    };

    explicit SwipeController(Setup setup) : setup_(std::move(setup)) {}

    // What the travel globe calls, where the game waits for it.
    void startGame();
    void onGameEnd();
    void prepareLevel();

    void OnStarted() override;
    void OnUpdate() override;
    void OnDestroyed() override;

protected:
    struct Throw {
        float jumpHeight = 3.5f;
        float seconds = 1;
        float spinShare = 1;
        float bumpSeconds = 0.5f;
    };

    // The variants' own steps.
    virtual void startSequence();
    virtual void setContainers();
    virtual void addNewItem();
    virtual void checkIfCorrect();
    // Whether the item belongs in the container.
    virtual bool matches(const Object& item, const Object& container) const;
    // What the lesson is told of the item's container.
    virtual int tutorialNumber(const Object& item) const;
    virtual void onLanded();
    // After the checks that every throw makes: sends the item on its way to the target.
    virtual void throwTo(Object& target);
    virtual void onAudioIconHidden();

    void startGame_();
    // From 12 to 19.
    static int drawTarget();
    // The target and the game's kind, for the session report; this starts its clock.
    void reportStart();
    void prepareTrailAndLesson();
    void showItem(Object& next, int frontOrder);
    void setTutorialStep();
    void playNow();
    void allowUserInteraction() { canThrow = true; }
    void renameContainers();
    // Every third right answer.
    void shuffleBaskets();
    void win();
    // A right answer: the bar, the praise, and the next item, or the win.
    void judgeRight(bool reshuffles);
    // The colours game's monkey, and how small a thrown item gets.
    void chooseThrowStyle();
    void trackRight();
    void trackWrong();

    Setup setup_;
    Throw throw_;
    int itemBackOrder_ = 2;
    bool destroysLessonWhenSeen_ = false;

    Vec2 a_pos, b_pos;
    bool canThrow = false;
    bool isSwiping = false;
    Vec2 containerL, containerC, containerR;
    Handle<Object> containerLeft, containerCenter, containerRight;
    std::vector<Handle<Object>> listContainers;
    std::vector<Handle<Object>> listItems;
    Handle<Object> item;
    int itemIndex = 0;
    Vec2 itemDefaultScale{0.7f};
    Vec2 itemDefaultPosition;
    float itemDefaultRotation = 1;
    Handle<Object> activeContainer;
    bool gameStarted = false;
    Handle<TutorialController> tutorialController;
    bool isTutorial = false;
    Vec2 itemThrowScale{0.2f};
    int shuffleBasketsCountMax = 3;
    int shuffleBasketsCount = 0;
    float refactor = 1;
    bool hasMonkey = false;
    int maxCorrectIndex = 13;
    int correctIndex = 0;

private:
    void onPC();
    void Calculate();
    void throwItem(SwipeDirection dir);
    void onThrowComplete();
    void shakeContainer();
    void setContainerSlots();
    void setItems(const std::vector<Handle<Object>>& listContainerItems);
    void popupContainers();
    void showMonkey();
};

}  // namespace Nimbrook
