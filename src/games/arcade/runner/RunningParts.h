// The runner: the child's avatar runs towards the viewer down a road of three lanes, swipes aside,
// jumps, gathers coins and loses a life to whatever it meets. The world sends its obstacles from
// the near end of the road; they pass the avatar, shrink and go back to the pool behind it.
#pragma once

#include <optional>
#include <vector>

#include "avatar/AvatarHeadController.h"
#include "core/sound/Narrator.h"
#include "games/arcade/runner/RunningAnalyticsTracker.h"
#include "platform/Runtime.h"
#include "platform/animation/Scroller.h"
#include "platform/particles/Particles.h"
#include "platform/physics/Volume.h"

namespace Nimbrook {

class RunningPlayerController;
class RunningWorldController;

// Turns a press and a drag into one swipe, or a tap. Each flag is true for one frame.
class MobileInputs : public Component {
public:
    static constexpr float DEAD_ZONE = 20;

    static Handle<MobileInputs> Instance();

    bool Tap() const { return tap; }
    bool SwipeLeft() const { return swipeLeft; }
    bool SwipeRight() const { return swipeRight; }
    bool SwipeUp() const { return swipeUp; }
    bool SwipeDown() const { return swipeDown; }
    Vec2 SwipeDelta() const { return swipeDelta; }

    void OnUpdate() override;

private:
    void reset();

    bool tap = false, swipeLeft = false, swipeRight = false, swipeUp = false, swipeDown = false;
    Vec2 swipeDelta;
    // Where the press being followed began; none between gestures.
    std::optional<Vec2> startTouch;
};

// The lane anchors: middle, left, right, then the two roadsides.
class RunningLaneController : public Component {
public:
    explicit RunningLaneController(std::vector<Handle<Object>> lanes) : lanes(std::move(lanes)) {}
    std::vector<Handle<Object>> lanes;
};

// Warns the child of the obstacle ahead: an arrow up to jump, or aside to change lanes.
class RunningIndicator : public Component {
public:
    explicit RunningIndicator(bool horizontalIndicator)
        : horizontalIndicator(horizontalIndicator) {}

    bool horizontalIndicator;

    void PlayIndicatorAnim();
    void PlayTutorialIndicatorAnim();

    void OnCreated() override;
    void OnEnabled() override;

private:
    Handle<Sprite> spriteRenderer;
    Vec2 cachedPos;
};

// Everything that comes along the road: barriers, logs, animals, roadside things and coins.
class RunningObstacle : public Component {
public:
    struct Setup {
        float movementSpeed = 6;
        bool jumpObstacle = false;
        bool isCoin = false;
        bool isCenterObstacle = false, isLeftObstacle = false;
        bool isLeftEnvSideObstacle = false, isRightEnvSideObstacle = false;
        bool isLeftRightObstacle = false;
        bool isCoinTutorialObject = false;
        bool showIndicatorAtAwake = false;
        bool isHighBarrier = false, isLogBarrier = false;
        bool isGeraffe = false, isElephant = false;
        Handle<Object> arrow;
        Handle<Object> particle;
    };

    explicit RunningObstacle(Setup setup);

    bool canMove = true;
    float movementSpeed;
    int laneId = 0;
    bool spriteLayerFlipped = false;
    bool jumpObstacle, isCoin;
    bool isCenterObstacle, isLeftObstacle, isLeftEnvSideObstacle, isRightEnvSideObstacle;
    bool isLeftRightObstacle, isCoinTutorialObject, showIndicatorAtAwake;
    bool isHighBarrier, isLogBarrier, isGeraffe, isElephant;
    Handle<Object> arrow;
    Handle<Object> particle;
    bool obstacleCollidedWithPlayer = false;

    bool isRoadside() const { return isLeftEnvSideObstacle || isRightEnvSideObstacle; }
    // The obstacle's own picture: the first sprite below it.
    Handle<Sprite> firstSprite() const;

    void EnableObstacle();
    bool IsFacingPlayer(int lane) const;
    void CollectCoin();
    void HitObstacle();
    void DestroyObstacle();

    void OnCreated() override;
    void OnEnabled() override { EnableObstacle(); }
    void OnUpdate() override;

private:
    void GraduallyScaleDown();
    void setShapeOn(bool on);

    Handle<RunningPlayerController> player;
    Vec2 cachedScale{1, 1};
    bool scaledDown = false;
    // A coin counts once each time it comes, however often the avatar touches it meanwhile.
    bool collected = false;
};

// Behind the avatar: what reaches it goes back to the pool.
class Destroyer : public Component {
public:
    void OnVolumeEntered(Volume& other) override;
};

class RunningNarrationController : public Narrator {
    using Narrator::Narrator;
};

struct RunningClips {
    AudioClip hit, running, landing, jumpBoy, jumpGirl, left, right;
};

class RunningPlayerController : public Component {
public:
    struct Setup {
        float LANE_OFFSET = 5;
        std::vector<Handle<Scroller>> scrollingEnv;
        RunningClips clips;
        std::vector<Handle<Object>> health;
        Handle<Text> attemptsText;
        Handle<Object> hitGroundParticle;
        // A child of the player that stays on the ground below it, smaller and paler the higher
        // the jump.
        Handle<Object> shadow;
        Handle<AvatarHeadController> avatar;
        Handle<RunningNarrationController> narration;
    };

    explicit RunningPlayerController(Setup setup)
        : LANE_OFFSET(setup.LANE_OFFSET), setup_(std::move(setup)) {}

    int desiredLane = 1;
    float LANE_OFFSET;
    float changeLaneSpeed = 10;
    float jumpForce = 10;
    float gravity = 25;
    bool gameOver = false;
    float verticalVelocity = 0;
    float groundHeight = 0;
    int attempts = 10;
    bool invisible = false;
    bool enableMovement = false;
    int tutorialQueue = -1;
    int targetObstaclesToPass = 20;
    int passedOsbtacleCounter = 0;
    bool startRunning = false;
    bool movedToLeft = false, movedToRight = false, movedUp = false;
    bool touchedTheGround = true;
    bool waitsForSwipe = false;

    const std::vector<Handle<Scroller>>& scrollingEnv() const { return setup_.scrollingEnv; }
    Skeleton* skeletonAnimation() const;

    void StartRunningSfx();
    // While a lesson's obstacle stands in the way until the child swipes, the road stands still
    // too, and the runner waits, breathing, without footsteps.
    void waitForSwipe(bool waiting);
    void OnObstaclePassed();
    void SetTutorialCompleted();
    bool IsGrounded() const;
    void HitAnObstacle(RunningObstacle& obstacle);
    void MoveLane(bool goingRight);

    void OnCreated() override;
    void OnStarted() override;
    void OnUpdate() override;
    void OnVolumeEntered(Volume& other) override;

private:
    void move();
    void readLaneSwipes(const MobileInputs& input);
    void readTutorialSwipes(const MobileInputs& input);
    void jump();
    void keepShadowOnGround();
    void land();
    void playOnEffects(const AudioClip& clip);
    Routine HitEffect(float betweenDelay);
    Routine GameOver(int endingClipId);

    Setup setup_;
    Handle<CharacterBody> controller;
    Handle<AudioSource> audioSource;
    Handle<AudioSource> sfxAudioSource;
    Handle<RunningWorldController> runningWorldController;
};

class RunningWorldController : public Component {
public:
    struct Setup {
        // The kinds of what comes; a kind listed twice comes twice as often.
        std::vector<Template> Assets;
        int InitialWaveAsests = 10;
        // How many of the lane anchors, from the first, a random draw may give.
        int drawnLanes = 5;
        Handle<RunningLaneController> lanes;
        Handle<RunningPlayerController> player;
        Handle<RunningNarrationController> narrationController;
        Handle<Object> handTut;
        std::vector<Handle<RunningObstacle>> tutorialObstacles;
        AudioClip completedStep;
        Handle<Object> GameCanvas;
    };

    explicit RunningWorldController(Setup setup) : setup_(std::move(setup)) {}

    std::vector<Handle<RunningObstacle>> InstantiatedAssets;
    float timeConsumed = 0;
    float timeTick = 0.5f;
    float maximumWaveDelay = 2.5f;
    bool gameOver = false;
    bool completedTutorial = false;
    bool obstacleTutStarted = false;
    int sameLaneCounter = 0;
    int cachedLaneId = 0;

    void StartGame();
    void StartGameWithoutTutorial();
    void GameOver();
    void TutorialCompleted();
    void StartTutorialLeft() { startRoutine(tutorialLeft()); }
    void StartTutorialUp() { startRoutine(tutorialUp()); }
    // After the tutorial's jump: the hand goes, and the coin comes.
    void ShowTutorialCoin();
    // The lane for an obstacle, by the rules of fixed and repeated lanes.
    int laneFor(const RunningObstacle& obstacle);

    void OnCreated() override;
    void OnStarted() override;

private:
    void InstantiateObstacles();
    Routine InsertObstaclesOnLanes(float delay);
    Routine StartTutorial();
    Routine tutorialLeft();
    Routine tutorialUp();
    Routine HideAudioIcon();
    // While a lesson waits for its swipe, says what to do, and again after a while of nothing.
    Routine remindTheLessons();
    int drawLane() const;
    void hint(Vec3 start, float reach, Vec2 along, float arrive);
    void playStep(const AudioClip& clip);

    Setup setup_;
};

}  // namespace Nimbrook
