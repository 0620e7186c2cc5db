/*
 * Runs a round of the runner: obstacles come closer by raising their z, while the avatar keeps its
 * depth and only changes lane or jumps. MobileInputs turns the pointer into flags, which the
 * player reads in one of two modes, lessons or free play, chosen by enableMovement. The world
 * picks obstacles from a pool, places them on a lane and switches them on; a collision then counts
 * a coin or costs a life. The lessons form a chain: a stopped obstacle raises tutorialQueue, the
 * right swipe frees it and brings the next, and the lesson's coin opens free play.
 */
#include "games/arcade/runner/RunningParts.h"

#include <algorithm>

#include "core/AppManager.h"
#include "core/sound/Effects.h"
#include "core/sound/MuteController.h"
#include "platform/base/Format.h"

namespace Nimbrook {
namespace {

// The runner's shadow at rest, as a scale of the shadow picture, and how it shrinks and pales as
// the runner rises: to its smallest share at this height above the ground.
constexpr Vec2 shadowSize{1.9f, 1.3f};
constexpr float shadowFadesOver = 3;
constexpr float shadowSmallest = 0.5f;

// Where the lesson's hand starts its swipe, under the runner's feet: lower, and the hand would
// leave the bottom of the screen.
constexpr float handBelowFeet = -0.2f;

// Between two showings of the swipe by the lesson's hand.
constexpr float handRest = 0.8f;
// A lesson that has waited this long with nothing done says its instruction again.
constexpr float remindAfter = 6;

// Calls to hub() in these parts stand behind this check, so a scene opened without the hub can
// still be played, without progress bar, tutorial record or end screen.
bool hasHub() {
    return static_cast<bool>(AppManager::instance);
}

// Without a hub the answer is false, so StartGame asks hasHub() as well before it chooses the
// lessons.
bool tutorialSeen() {
    return hasHub() && hub().getTutorialSeen();
}

Handle<RunningAnalyticsTracker> tracker() {
    return RunningAnalyticsTracker::Instance();
}

// A draw between two bounds in either order: the pace may bring the upper one below the lower.
float between(float a, float b) {
    // Once the wave delay has shrunk to 0.1 the call is between(0.2, 0.1); put in order, it draws
    // from 0.1 to 0.2.
    return Random::between(std::min(a, b), std::max(a, b));
}

}  // namespace

// --- Swipes

Handle<MobileInputs> MobileInputs::Instance() {
    // Searched for anew at each call and possibly empty, so move() tests the result before it
    // reads a swipe.
    return SceneManager::root().getInChildren<MobileInputs>();
}

void MobileInputs::reset() {
    startTouch.reset();
    swipeDelta = {};
}

// A swipe is decided while the finger is still down, as soon as the drag is longer than DEAD_ZONE;
// a shorter one leaves only the tap set at the press. The longer axis wins and a tie counts as
// vertical: a drag of (-30, 12) is about 32 long and gives swipeLeft.
void MobileInputs::OnUpdate() {
    tap = swipeLeft = swipeRight = swipeUp = swipeDown = false;
    const Pointer& finger = worldPointer();
    if (finger.pressed) {
        tap = true;
        startTouch = finger.position;
    } else if (finger.released) {
        reset();
    }
    swipeDelta = {};
    if (startTouch && finger.held) swipeDelta = finger.position - *startTouch;
    if (glm::length(swipeDelta) > DEAD_ZONE) {
        if (std::abs(swipeDelta.x) > std::abs(swipeDelta.y)) {
            (swipeDelta.x > 0 ? swipeRight : swipeLeft) = true;
        } else {
            (swipeDelta.y > 0 ? swipeUp : swipeDown) = true;
        }
        // Forgetting the start ends the gesture: the rest of the same drag gives no second swipe
        // until a new press sets startTouch again.
        reset();
    }
}

// --- Indicator

void RunningIndicator::OnCreated() {
    // Taken before a tween has moved the arrow. The animations measure from this place, and
    // OnEnabled returns the arrow to it, since a tween may have left it displaced and faded.
    cachedPos = object().localPosition;
    spriteRenderer = object().getInChildren<Sprite>(Search::includeInactive);
}

void RunningIndicator::OnEnabled() {
    object().killTweens();
    if (spriteRenderer) {
        spriteRenderer->killTweens();
        spriteRenderer->color.a = 1;
    }
    object().localPosition = cachedPos;
    PlayIndicatorAnim();
}

// An upward arrow rises and fades once; a sideways one repeats for as long as it is shown. The
// side depends on the obstacle's lane: from lane 1 it points right, from lane 2 left, and from
// lane 0, the middle, a draw decides. Lanes above 2 are roadsides, where the arrow fades without
// moving.
void RunningIndicator::PlayIndicatorAnim() {
    if (!spriteRenderer) return;
    const auto obstacle = object().getInParents<RunningObstacle>();
    if (!horizontalIndicator) {
        spriteRenderer->fadeTo(0, 1).delay(0.1f);
        object().moveLocalYTo(cachedPos.y + 1, 0.4f).ease(Ease::Linear);
        return;
    }
    spriteRenderer->fadeTo(0, 1).delay(0.1f).loops(Tween::forever);
    const int lane = obstacle ? obstacle->laneId : 0;
    if (lane > 2) return;
    const bool pointsLeft = lane == 2 || (lane == 0 && Random::range(0, 2) == 0);
    object().rotation = pointsLeft ? 180 : 0;
    object()
        .moveLocalXTo(cachedPos.x + (pointsLeft ? -1.4f : 1.4f), 0.4f)
        .ease(Ease::Linear)
        .loops(Tween::forever);
}

void RunningIndicator::PlayTutorialIndicatorAnim() {
    object().setActive(true);
    // Switching the arrow on may already have started the plain animation through OnEnabled, so
    // its tweens are stopped and the opacity and place are set again before the endless ones
    // begin.
    object().killTweens();
    if (!spriteRenderer) return;
    spriteRenderer->killTweens();
    spriteRenderer->color.a = 1;
    spriteRenderer->fadeTo(0, 1).delay(0.3f).loops(Tween::forever);
    object().localPosition = cachedPos;
    object().moveLocalYTo(cachedPos.y + 1, 0.6f).ease(Ease::Linear).loops(Tween::forever);
}

// --- Obstacles

RunningObstacle::RunningObstacle(Setup setup)
    : movementSpeed(setup.movementSpeed),
      jumpObstacle(setup.jumpObstacle),
      isCoin(setup.isCoin),
      isCenterObstacle(setup.isCenterObstacle),
      isLeftObstacle(setup.isLeftObstacle),
      isLeftEnvSideObstacle(setup.isLeftEnvSideObstacle),
      isRightEnvSideObstacle(setup.isRightEnvSideObstacle),
      isLeftRightObstacle(setup.isLeftRightObstacle),
      isCoinTutorialObject(setup.isCoinTutorialObject),
      showIndicatorAtAwake(setup.showIndicatorAtAwake),
      isHighBarrier(setup.isHighBarrier),
      isLogBarrier(setup.isLogBarrier),
      isGeraffe(setup.isGeraffe),
      isElephant(setup.isElephant),
      arrow(setup.arrow),
      particle(setup.particle) {}

// Sprites under the arrow are skipped, or the fades and layer changes meant for the obstacle could
// land on its arrow. Inactive ones are included because EnableObstacle has to find a picture that
// is switched off.
Handle<Sprite> RunningObstacle::firstSprite() const {
    for (const auto& sprite : object().getAllInChildren<Sprite>(Search::includeInactive)) {
        if (!arrow || !sprite->object().isWithin(*arrow)) return sprite;
    }
    return nullptr;
}

void RunningObstacle::OnCreated() {
    player = SceneManager::root().getInChildren<RunningPlayerController>();
    cachedScale = object().scale;
}

void RunningObstacle::setShapeOn(bool on) {
    if (const auto shape = object().get<Volume>()) shape->setEnabled(on);
}

// Undoes what the last trip down the road left behind, since pooled obstacles are used again:
// running tweens, a shrunken scale, a faded picture, a disabled shape and the marks of a hit or a
// gathered coin. It runs through OnEnabled, so anything set here overrides what was set before
// activation.
void RunningObstacle::EnableObstacle() {
    object().killTweens();
    if (arrow && !showIndicatorAtAwake) arrow->setActive(false);
    scaledDown = false;
    obstacleCollidedWithPlayer = false;
    collected = false;
    setShapeOn(true);
    if (particle) particle->setActive(false);
    object().scale = cachedScale;
    if (const auto sprite = firstSprite()) {
        sprite->killTweens();
        sprite->object().setActive(true);
        sprite->color.a = 1;
    }
    // A spawning routine may still be in its delay when the round ends; an obstacle it switches on
    // afterwards goes straight off again.
    const auto world = object().getInParents<RunningWorldController>();
    if (world && world->gameOver) object().setActive(false);
}

// The two sides number lanes differently. Obstacles use the anchor order, 0 middle, 1 left, 2
// right, while desiredLane runs from left to right, so an obstacle in lane 0 faces a player whose
// desiredLane is 1. Roadside lanes 3 and 4 face nobody.
bool RunningObstacle::IsFacingPlayer(int lane) const {
    if (!player) return false;
    switch (lane) {
        case 0:
            return player->desiredLane == 1;
        case 1:
            return player->desiredLane == 0;
        case 2:
            return player->desiredLane == 2;
        default:
            return false;
    }
}

void RunningObstacle::OnUpdate() {
    if (canMove) object().z += movementSpeed * Time::delta();
    const float z = object().z;
    const auto sprite = firstSprite();
    // At z 3 the obstacle drops to layer 0, once per trip. A jump obstacle reaching this point
    // while the runner is in the air loses its shape, so that coming down does not count as a hit.
    if (z >= 3 && !spriteLayerFlipped) {
        if (jumpObstacle && player && !player->IsGrounded()) setShapeOn(false);
        spriteLayerFlipped = true;
        if (sprite) sprite->object().ordered(0);
        if (arrow) arrow->ordered(0);
    }
    if (z >= 4 && !scaledDown) {
        scaledDown = true;
        // The shape returns after a successful jump because Destroyer notices obstacles by their
        // volume; without it this one would not be sent back to the pool.
        setShapeOn(true);
        GraduallyScaleDown();
    }
    // A jump obstacle's arrow goes out once it is past, and does not come back: a lesson's
    // obstacle would otherwise stop again behind the avatar and hold it waiting.
    const bool pastJump = jumpObstacle && z >= 6;
    // An inactive arrow is the condition for entering here, so a lesson's obstacle stops once: its
    // arrow stays on after the swipe sets canMove again, and z may grow past 0.6 without another
    // stop.
    if (arrow && !arrow->isActiveSelf() && z >= 0.6f && !pastJump &&
        (IsFacingPlayer(laneId) || isLeftRightObstacle)) {
        arrow->setActive(true);
        if (isLeftRightObstacle) {
            canMove = false;
            if (player) {
                // The count starts at -1, so the first lesson's obstacle makes it 0, the second 1
                // and the third 2. These are the values the tutorial swipes are checked against.
                ++player->tutorialQueue;
                player->waitForSwipe(true);
            }
            if (const auto indicator = arrow->get<RunningIndicator>())
                indicator->PlayTutorialIndicatorAnim();
        }
    }
    if (arrow && arrow->isActiveSelf() && pastJump) arrow->setActive(false);
}

// Lanes 1 and 4 drift by +2 and lanes 2 and 3 by -2 while the obstacle shrinks; lane 0 shrinks in
// place. Both tweens are long, and DestroyObstacle cuts them short.
void RunningObstacle::GraduallyScaleDown() {
    object().scaleTo(0, 12);
    const float aside = laneId == 1 || laneId == 4 ? 2.f : laneId == 0 ? 0.f : -2.f;
    if (aside != 0) object().moveLocalXTo(object().localPosition.x + aside, 10);
}

// Coins are the only thing that moves the score: OnObstaclePassed is called from here alone. For
// the lesson's coin the tutorial is completed first, and then the coin counts towards the target
// like any other.
void RunningObstacle::CollectCoin() {
    if (!isCoin || collected) return;
    collected = true;
    if (particle) particle->setActive(true);
    object().scaleTo(0, 0.4f).onComplete(this, [this] { object().setActive(false); });
    if (isCoinTutorialObject && player) player->SetTutorialCompleted();
    if (player) player->OnObstaclePassed();
}

void RunningObstacle::HitObstacle() {
    if (particle) particle->setActive(true);
    obstacleCollidedWithPlayer = true;
    // A roadside thing only fades its picture and stays active, moving on until Destroyer meets
    // it. Other obstacles shrink and switch themselves off.
    if (isRoadside()) {
        if (const auto sprite = firstSprite()) sprite->fadeTo(0, 0.4f);
        return;
    }
    object().scaleTo(0, 0.4f).onComplete(this, [this] { object().setActive(false); });
}

// Tweens are stopped first, so that a shrink or drift does not go on working on a pooled obstacle.
// It rests inactive at the origin with canMove off until InsertObstaclesOnLanes places it again.
void RunningObstacle::DestroyObstacle() {
    object().killTweens();
    canMove = false;
    object().setActive(false);
    spriteLayerFlipped = false;
    if (const auto sprite = firstSprite()) sprite->object().ordered(2);
    object().localPosition = {};
    object().z = 0;
}

void Destroyer::OnVolumeEntered(Volume& other) {
    if (const auto obstacle = other.object().get<RunningObstacle>()) obstacle->DestroyObstacle();
}

// --- Player

void RunningPlayerController::OnCreated() {
    controller = object().get<CharacterBody>();
    audioSource = object().get<AudioSource>();
    const auto sources = object().getAllInChildren<AudioSource>(Search::includeInactive);
    // The second source found serves short effects, apart from the looping footsteps. With fewer
    // than two, the field stays empty and playOnEffects does nothing.
    if (sources.size() > 1) sfxAudioSource = sources[1];
    runningWorldController = SceneManager::root().getInChildren<RunningWorldController>();
}

Skeleton* RunningPlayerController::skeletonAnimation() const {
    return setup_.avatar ? &setup_.avatar->skeleton() : nullptr;
}

// A child who has seen the tutorial starts in free play: enableMovement sends input to the free
// branches of move(), and the lesson branches are not read.
void RunningPlayerController::OnStarted() {
    if (setup_.avatar) setup_.avatar->loadAvatar(false, false, false);
    if (tutorialSeen()) {
        enableMovement = true;
        tutorialQueue = 10;
    }
    if (const auto tracked = tracker()) tracked->lifeLeft = attempts;
}

void RunningPlayerController::playOnEffects(const AudioClip& clip) {
    if (sfxAudioSource) replaceEffect(*sfxAudioSource, clip);
}

// Besides starting the footsteps, this sets startRunning, which the jump, landing and hit sounds
// also wait for. A second call changes nothing.
void RunningPlayerController::StartRunningSfx() {
    if (MuteController::IsSfxMuted() || startRunning || !audioSource) return;
    startRunning = true;
    audioSource->stop();
    audioSource->loop = true;
    audioSource->clip = setup_.clips.running;
    startEffect(*audioSource);
}

void RunningPlayerController::waitForSwipe(bool waiting) {
    // Only a change of state goes further, so repeated calls do not restart the animation.
    // Footsteps are stopped here but not resumed: move() starts them again on a grounded frame,
    // once waitsForSwipe is false.
    if (std::exchange(waitsForSwipe, waiting) == waiting) return;
    for (const auto& scenery : setup_.scrollingEnv) {
        if (scenery) scenery->setEnabled(!waiting);
    }
    if (waiting && audioSource) audioSource->stop();
    if (!setup_.avatar) return;
    if (!waiting) return setup_.avatar->playRunningAnimation();
    setup_.avatar->playRunnerStandingAnimation();
}

bool RunningPlayerController::IsGrounded() const {
    if (!controller) return false;
    const Vec3 centre = controller->centre();
    const float bottom = centre.y - controller->halfSize().y;
    // The probe begins 0.2 above the feet and reaches 0.3 down, so ground counts down to 0.1 below
    // them. With feet at height 1.0 it searches from 1.2 to 0.9, which also finds the ground when
    // the feet have sunk in a little.
    return Physics::groundBelow({centre.x, bottom + 0.2f, centre.z}, 0.3f).has_value();
}

void RunningPlayerController::OnUpdate() {
    if (gameOver) return;
    move();
}

void RunningPlayerController::land() {
    playOnEffects(setup_.clips.landing);
    if (audioSource && !audioSource->isPlaying()) startEffect(*audioSource);
    if (setup_.hitGroundParticle) {
        setup_.hitGroundParticle->setActive(true);
        if (const auto dust = setup_.hitGroundParticle->get<Particles>()) dust->play();
    }
}

void RunningPlayerController::jump() {
    // With the default force of 10, gravity of 25 and the factor 2.2 in move(), the rise lasts
    // about 0.4 seconds and reaches about 2.2 * 10 * 10 / (2 * 25) = 4.4 units.
    verticalVelocity = jumpForce;
    if (!MuteController::IsSfxMuted() && startRunning) {
        const bool girl = hasHub() && hub().isGirl();
        playOnEffects(girl ? setup_.clips.jumpGirl : setup_.clips.jumpBoy);
        if (audioSource) audioSource->stop();
        if (setup_.hitGroundParticle) setup_.hitGroundParticle->setActive(false);
    }
}

// The shadow is a child of the player, so moving it down by the lift cancels the rise. The share
// falls with height and stops at one half: a lift of 0.6 gives 0.8, and from 1.5 upwards it stays
// 0.5. A negative lift counts as zero.
void RunningPlayerController::keepShadowOnGround() {
    if (!setup_.shadow) return;
    const float lift = std::max(0.f, object().position().y - groundHeight);
    const float share = std::max(shadowSmallest, 1 - lift / shadowFadesOver);
    setup_.shadow->localPosition.y = -lift;
    setup_.shadow->scale = shadowSize * share;
    setup_.shadow->opacity = share;
}

// Order matters here. The ground test settles the vertical speed, a jump may then replace it, and
// only after that is the body moved, so a swipe acts in its own frame. The shadow follows the move
// because it reads the new position, and lane swipes come last, taking effect in the next frame's
// targetX.
void RunningPlayerController::move() {
    const auto input = MobileInputs::Instance();
    const float targetX = desiredLane == 0 ? -LANE_OFFSET : desiredLane == 2 ? LANE_OFFSET : 0;
    auto* skeleton = skeletonAnimation();
    const bool free = enableMovement;
    if (IsGrounded()) {
        groundHeight = object().position().y;
        if (skeleton) skeleton->paused = false;
        // A slight downward speed keeps the runner pressed to the ground, and fall speed does not
        // build up while standing.
        verticalVelocity = -0.1f;
        if (!touchedTheGround) {
            touchedTheGround = true;
            if (!MuteController::IsSfxMuted() && startRunning) land();
        }
        if (!MuteController::IsSfxMuted() && startRunning && !waitsForSwipe && audioSource &&
            !audioSource->isPlaying())
            startEffect(*audioSource);
        if (input && free && input->SwipeUp()) {
            jump();
            if (const auto tracked = tracker()) tracked->isStarted = 1;
        } else if (input && free && input->SwipeDown()) {
            if (const auto tracked = tracker()) tracked->isStarted = 1;
        } else if (input && !free && input->SwipeUp() && tutorialQueue >= 2 && !movedUp) {
            movedUp = true;
            tutorialQueue = 3;
            waitForSwipe(false);
            jump();
            if (runningWorldController) runningWorldController->ShowTutorialCoin();
        }
    } else {
        touchedTheGround = false;
        // The pose holds in the air; the figure is still drawn.
        if (skeleton) skeleton->paused = true;
        verticalVelocity -= gravity * Time::delta();
        if (input && free && input->SwipeDown()) {
            // A swipe down in the air drops the runner fast: with a force of 10 the speed becomes
            // -25, or 55 units a second after the factor 2.2.
            verticalVelocity = jumpForce * -2.5f;
            if (!MuteController::IsSfxMuted() && startRunning) {
                touchedTheGround = true;
                land();
            }
            if (const auto tracked = tracker()) tracked->isStarted = 1;
        }
    }
    if (controller) {
        const Vec3 centre = controller->centre();
        // The sideways step is a share of the distance left, so the runner starts quickly and
        // eases into the lane. At 60 frames a second with speed 10, a sixth is covered each frame:
        // from 0 towards 5, the first step is about 0.83.
        controller->move({changeLaneSpeed * (targetX - centre.x) * Time::delta(),
                          verticalVelocity * 2.2f * Time::delta(), 0});
    }
    keepShadowOnGround();
    if (!input) return;
    if (free) {
        readLaneSwipes(*input);
    } else {
        readTutorialSwipes(*input);
    }
}

void RunningPlayerController::readLaneSwipes(const MobileInputs& input) {
    if (!input.SwipeLeft() && !input.SwipeRight()) return;
    MoveLane(input.SwipeRight());
    playOnEffects(input.SwipeRight() ? setup_.clips.right : setup_.clips.left);
    if (const auto tracked = tracker()) tracked->isStarted = 1;
}

// Each lesson accepts one direction, first right, then left, so the runner ends in the middle
// again for the jump. tutorialQueue keeps its value until the next obstacle stops, and the moved
// flags keep a repeated swipe in that gap from starting the next lesson twice.
void RunningPlayerController::readTutorialSwipes(const MobileInputs& input) {
    if (input.SwipeRight() && tutorialQueue == 0 && !movedToRight) {
        movedToRight = true;
        waitForSwipe(false);
        if (runningWorldController) runningWorldController->StartTutorialLeft();
        MoveLane(true);
    } else if (input.SwipeLeft() && tutorialQueue == 1 && !movedToLeft) {
        movedToLeft = true;
        waitForSwipe(false);
        if (runningWorldController) runningWorldController->StartTutorialUp();
        MoveLane(false);
    }
}

void RunningPlayerController::MoveLane(bool goingRight) {
    // At the outer lanes the clamp keeps desiredLane where it is: a right swipe from 2 stays at 2.
    desiredLane = std::clamp(desiredLane + (goingRight ? 1 : -1), 0, 2);
}

void RunningPlayerController::OnVolumeEntered(Volume& other) {
    const auto obstacle = other.object().get<RunningObstacle>();
    // While the avatar blinks after a hit it touches nothing, coins included, so one collision
    // cannot cost several lives in a row.
    if (!obstacle || invisible || gameOver) return;
    if (obstacle->isCoin) {
        obstacle->CollectCoin();
    } else {
        HitAnObstacle(*obstacle);
    }
}

void RunningPlayerController::HitAnObstacle(RunningObstacle& obstacle) {
    if (setup_.narration) {
        if (obstacle.isGeraffe) setup_.narration->PlayAudio(6);
        if (obstacle.isElephant) setup_.narration->PlayAudio(7);
    }
    obstacle.HitObstacle();
    if (const auto tracked = tracker()) {
        if (obstacle.isHighBarrier) {
            ++tracked->incorrectHighBarrier;
        } else if (obstacle.isLogBarrier) {
            ++tracked->incorrectLogBarrier;
        } else if (obstacle.isRoadside()) {
            // Roadside things are added to the high barrier count; they have no count of their
            // own.
            ++tracked->incorrectHighBarrier;
        } else {
            ++tracked->incorrectLowbarrier;
        }
    }
    --attempts;
    if (attempts >= 0) {
        // Icons go out from the end of the list: the first hit takes attempts from 10 to 9 and
        // hides health[9]. With fewer icons than lives, the first hits hide nothing until attempts
        // is a valid index.
        if (attempts < static_cast<int>(setup_.health.size()) && setup_.health[attempts])
            setup_.health[attempts]->setActive(false);
        if (const auto tracked = tracker()) tracked->lifeLeft = attempts;
    }
    if (!MuteController::IsSfxMuted() && startRunning) playOnEffects(setup_.clips.hit);
    if (setup_.attemptsText) setup_.attemptsText->text = inArabicDigits(std::max(attempts, 0));
    if (attempts > 0) {
        startRoutine(HitEffect(0.1f));
    } else {
        attempts = 0;
        if (const auto tracked = tracker()) tracked->userScore = passedOsbtacleCounter;
        startRoutine(GameOver(1));
    }
}

Routine RunningPlayerController::HitEffect(float betweenDelay) {
    invisible = true;
    auto* skeleton = skeletonAnimation();
    // Odd passes hide the figure and even ones show it, so the count must stay even for the avatar
    // to end up visible. Six passes of 0.1 make 0.6 seconds without collisions.
    for (int pass = 1; pass <= 6; ++pass) {
        co_await seconds(betweenDelay);
        if (skeleton) skeleton->object().setActive(pass % 2 == 0);
    }
    invisible = false;
}

void RunningPlayerController::OnObstaclePassed() {
    ++passedOsbtacleCounter;
    if (hasHub()) hub().addStepProgressbar(true);
    // With the default target the twentieth coin wins the round; the ending number 2 passed on
    // stands for a win, and 1 for the last life lost.
    if (passedOsbtacleCounter >= targetObstaclesToPass) {
        if (const auto tracked = tracker()) tracked->userScore = passedOsbtacleCounter;
        startRoutine(GameOver(2));
    }
}

void RunningPlayerController::SetTutorialCompleted() {
    if (runningWorldController) runningWorldController->TutorialCompleted();
}

Routine RunningPlayerController::GameOver(int endingClipId) {
    // After this wait the collision callback that led here has returned, so the world does not
    // switch obstacles off in the middle of it.
    co_await nextFrame();
    for (const auto& scenery : setup_.scrollingEnv) {
        if (scenery) scenery->setEnabled(false);
    }
    if (runningWorldController) runningWorldController->GameOver();
    if (const auto sounds = MuteController::Instance(); sounds && sounds->audioSource) {
        sounds->audioSource->volume = 0.2f;
        sounds->audioSource->stop();
    }
    // Set before the pose is frozen: OnUpdate stops calling move(), which would otherwise unpause
    // a grounded skeleton on the next frame. The figure is switched on as well, in case a blink
    // had hidden it.
    gameOver = true;
    if (auto* skeleton = skeletonAnimation()) {
        skeleton->paused = true;
        skeleton->object().setActive(true);
    }
    if (audioSource) audioSource->stop();
    if (endingClipId == 2 && setup_.narration) {
        const auto line = setup_.narration->PlayAudio(8);
        // The end screen waits for the winning line to be spoken; after a loss it comes without
        // this wait.
        co_await speech().end(line);
    }
    if (!hasHub()) co_return;
    if (endingClipId == 2) hub().isWon = true;
    if (const auto tracked = tracker()) tracked->isCompleted = 1;
    hub().ShowEndScreen("Running", targetObstaclesToPass, 1.0f);
}

// --- World

void RunningWorldController::OnCreated() {
    InstantiateObstacles();
}

void RunningWorldController::OnStarted() {
    if (hasHub()) hub().showAudioIconIndecator();
    startRoutine(HideAudioIcon());
}

Routine RunningWorldController::HideAudioIcon() {
    co_await seconds(8.5f);
    if (hasHub()) hub().hideAudioIconIndecator();
}

// Fills the pool with inactive copies drawn at random, so a kind may appear several times or not
// at all. A copy without a RunningObstacle is left out of the list.
void RunningWorldController::InstantiateObstacles() {
    if (setup_.Assets.empty()) return;
    const auto copy = [this](const Template& kind) {
        auto& made =
            object().instantiate(fmt::format("obstacle-{}", InstantiatedAssets.size()), kind);
        made.localPosition = {};
        made.z = 0;
        made.setActive(false);
        return made.get<RunningObstacle>();
    };
    for (int index = 0; index < setup_.InitialWaveAsests; ++index) {
        if (const auto made = copy(Random::pick(setup_.Assets))) InstantiatedAssets.push_back(made);
    }
    // A pool without a coin could never be won: one copy makes way for a coin.
    const auto isCoin = [](const Handle<RunningObstacle>& each) { return each && each->isCoin; };
    if (InstantiatedAssets.empty() || std::ranges::any_of(InstantiatedAssets, isCoin)) return;
    for (const auto& kind : setup_.Assets) {
        // Whether a kind is a coin shows only on the built component, hence the trial copy, which
        // is destroyed if it is something else. If no kind is a coin, the pool stays as drawn.
        const auto made = copy(kind);
        if (!made) continue;
        if (!made->isCoin) {
            made->object().destroy();
            continue;
        }
        auto& replaced =
            InstantiatedAssets[Random::range(0, static_cast<int>(InstantiatedAssets.size()))];
        replaced->object().destroy();
        replaced = made;
        return;
    }
}

void RunningWorldController::StartGame() {
    if (tutorialSeen() || !hasHub()) {
        StartGameWithoutTutorial();
    } else {
        startRoutine(StartTutorial());
    }
}

void RunningWorldController::StartGameWithoutTutorial() {
    if (hasHub() && setup_.player)
        hub().showProgressBar(setup_.player->targetObstaclesToPass, false, false);
    if (setup_.player) {
        if (auto* skeleton = setup_.player->skeletonAnimation()) skeleton->paused = false;
    }
    obstacleTutStarted = false;
    if (setup_.GameCanvas) setup_.GameCanvas->setActive(true);
    // Has to be set before the spawning routine starts, as InsertObstaclesOnLanes ends at once
    // while the tutorial is not complete.
    completedTutorial = true;
    if (setup_.player) {
        for (const auto& scenery : setup_.player->scrollingEnv()) {
            if (scenery) scenery->setEnabled(true);
        }
        setup_.player->StartRunningSfx();
    }
    startRoutine(InsertObstaclesOnLanes(1));
}

int RunningWorldController::drawLane() const {
    const int count = setup_.lanes ? static_cast<int>(setup_.lanes->lanes.size()) : 0;
    return Random::range(0, std::min(setup_.drawnLanes, count));
}

// Kinds tied to a place get their lane, the others a random one. sameLaneCounter counts matches
// with the previous lane and is cleared only when it reaches 2: starting from lane 0, draws of 0,
// 2, 2 match twice, so the last is drawn again until it is not 2.
int RunningWorldController::laneFor(const RunningObstacle& obstacle) {
    int lane = drawLane();
    if (obstacle.isCenterObstacle) {
        lane = 0;
    } else if (obstacle.isLeftObstacle) {
        lane = 1;
    } else if (obstacle.isLeftEnvSideObstacle) {
        lane = 3;
    } else if (obstacle.isRightEnvSideObstacle) {
        lane = 4;
    }
    if (lane == cachedLaneId) ++sameLaneCounter;
    if (sameLaneCounter >= 2) {
        sameLaneCounter = 0;
        // With a single lane to draw from there is nothing else to take.
        const bool canDiffer =
            std::min<int>(setup_.drawnLanes,
                          setup_.lanes ? static_cast<int>(setup_.lanes->lanes.size()) : 0) > 1;
        while (canDiffer && lane == cachedLaneId) lane = drawLane();
    }
    // Roadside and middle kinds are put back in their lanes, since the redraw above may have moved
    // them.
    if (obstacle.isLeftEnvSideObstacle) return 3;
    if (obstacle.isRightEnvSideObstacle) return 4;
    if (obstacle.isCenterObstacle) return 0;
    return lane;
}

// Sends one obstacle and then starts itself again, so spawning is a chain of single routines that
// ends when gameOver is seen at the start of a link. A pick that is still on the road is not used:
// the chain tries again after a short random delay, without speeding up the pace.
Routine RunningWorldController::InsertObstaclesOnLanes(float delay) {
    if (gameOver || !completedTutorial) co_return;
    co_await seconds(delay);
    if (InstantiatedAssets.empty() || !setup_.lanes) co_return;
    auto obstacle = Random::pick(InstantiatedAssets);
    if (!obstacle) co_return;
    if (obstacle->object().isActiveSelf()) {
        startRoutine(InsertObstaclesOnLanes(Random::between(0.2f, 0.8f)));
        co_return;
    }
    timeConsumed += 0.1f;
    // The pace tightens with each obstacle sent: from about the fifth, the longest delay loses 0.1
    // each time, from 2.5 down to a floor of 0.1. The fixed 0.8 of the next link is added to the
    // drawn delay.
    if (timeConsumed >= timeTick) maximumWaveDelay -= 0.1f;
    maximumWaveDelay = std::max(maximumWaveDelay, 0.1f);
    obstacle->canMove = true;
    const int lane = laneFor(*obstacle);
    if (lane < static_cast<int>(setup_.lanes->lanes.size()) && setup_.lanes->lanes[lane]) {
        const Object& anchor = *setup_.lanes->lanes[lane];
        obstacle->object().setPosition(anchor.position());
        obstacle->object().z = anchor.z;
    }
    obstacle->laneId = lane;
    cachedLaneId = lane;
    if (const auto sprite = obstacle->firstSprite()) sprite->object().ordered(2);
    obstacle->spriteLayerFlipped = false;
    if (obstacle->arrow) obstacle->arrow->ordered(3);
    if (obstacleTutStarted) co_return;
    // Activation comes after place, lane and layer are set, because an arrow that shows at once
    // reads laneId when it is enabled.
    obstacle->object().setActive(true);
    co_await seconds(between(0.2f, maximumWaveDelay));
    startRoutine(InsertObstaclesOnLanes(0.8f));
}

void RunningWorldController::GameOver() {
    gameOver = true;
    for (const auto& obstacle : object().getAllInChildren<RunningObstacle>()) {
        obstacle->object().setActive(false);
    }
}

void RunningWorldController::playStep(const AudioClip& clip) {
    if (!setup_.player) return;
    const auto sources =
        setup_.player->object().getAllInChildren<AudioSource>(Search::includeInactive);
    // The same second source that the player uses for its effects, so a step's sound and a
    // player's effect replace each other.
    if (sources.size() > 1) replaceEffect(*sources[1], clip);
}

// Brings the hand to a start point relative to the player, then repeats the swipe from there. The
// player's position is read again on arrival, as a lane change may have moved it. With the player
// at (0, 0), a start of (2, -0.2), reach 5 and an upward direction move the hand from (2, -0.2) to
// (2, 5).
void RunningWorldController::hint(Vec3 start, float reach, Vec2 along, float arrive) {
    if (!setup_.handTut || !setup_.player) return;
    Object& hand = *setup_.handTut;
    // The previous lesson's swipe repeats forever, so it has to be stopped before the hand can be
    // led elsewhere.
    hand.killTweens();
    hand.setActive(true);
    const Vec2 from = setup_.player->object().position() + Vec2(start);
    hand.z = setup_.player->object().z + start.z;
    hand.moveTo(from, arrive).onComplete(this, [this, from, reach, along] {
        if (!setup_.handTut || !setup_.player) return;
        const Vec2 to = along.x != 0 ? Vec2(setup_.player->object().position().x + reach, from.y)
                                     : Vec2(from.x, setup_.player->object().position().y + reach);
        setup_.handTut->moveTo(to, 1).loops(Tween::forever).rests(handRest);
    });
}

// Only sets the first lesson going. From here the obstacle's arrival and the child's swipes carry
// the lessons on, through StartTutorialLeft, StartTutorialUp and ShowTutorialCoin.
Routine RunningWorldController::StartTutorial() {
    if (setup_.tutorialObstacles.size() > 0 && setup_.tutorialObstacles[0])
        setup_.tutorialObstacles[0]->object().setActive(true);
    if (setup_.player) {
        if (auto* skeleton = setup_.player->skeletonAnimation()) skeleton->paused = false;
        setup_.player->StartRunningSfx();
    }
    hint({0, handBelowFeet, 0}, 4, {1, 0}, 1);
    startRoutine(remindTheLessons());
    co_await seconds(0.8f);
}

Routine RunningWorldController::remindTheLessons() {
    int told = -1;
    float quiet = 0;
    while (!completedTutorial && setup_.player) {
        co_await nextFrame();
        if (!setup_.player || !setup_.player->waitsForSwipe) {
            quiet = 0;
            continue;
        }
        // The lessons' lines are the narration's first numbers, in their order.
        const int lesson = setup_.player->tutorialQueue;
        // A press starts the silence over, so a child who is trying is not interrupted. A new
        // lesson is spoken at once, because its number differs from told; the same one only after
        // 6 quiet seconds.
        quiet = pointer().pressed ? 0 : quiet + Time::delta();
        if (lesson == told && quiet < remindAfter) continue;
        told = lesson;
        quiet = 0;
        if (setup_.narrationController) setup_.narrationController->PlayAudio(lesson);
    }
}

// Frees the obstacle just answered and sends the next one, which will stop the road in its turn.
// The pause gives the runner time to change lane before the hand is placed beside it.
Routine RunningWorldController::tutorialLeft() {
    if (setup_.tutorialObstacles.size() < 4) co_return;
    if (setup_.tutorialObstacles[1]) setup_.tutorialObstacles[1]->object().setActive(true);
    if (setup_.tutorialObstacles[0]) setup_.tutorialObstacles[0]->canMove = true;
    playStep(setup_.completedStep);
    if (setup_.handTut) setup_.handTut->killTweens();
    co_await seconds(1);
    hint({0, handBelowFeet, 0}, -4, {1, 0}, 0.3f);
}

Routine RunningWorldController::tutorialUp() {
    if (setup_.tutorialObstacles.size() < 4) co_return;
    if (setup_.tutorialObstacles[1]) setup_.tutorialObstacles[1]->canMove = true;
    if (setup_.tutorialObstacles[2]) setup_.tutorialObstacles[2]->object().setActive(true);
    playStep(setup_.completedStep);
    if (setup_.handTut) setup_.handTut->killTweens();
    co_await seconds(1);
    // The hand starts 2 units to the side of the runner, so the upward swipe is not drawn over the
    // figure.
    hint({2, handBelowFeet, 0}, 5, {0, 1}, 0.3f);
}

void RunningWorldController::ShowTutorialCoin() {
    if (setup_.tutorialObstacles.size() < 4) return;
    if (setup_.tutorialObstacles[2]) setup_.tutorialObstacles[2]->canMove = true;
    if (!setup_.handTut) return;
    setup_.handTut->killTweens();
    // The coin is sent only when this move is finished, about 3 seconds after the jump, so nothing
    // may stop the hand's tweens in between. The progress bar also appears here, since this path
    // does not pass through StartGameWithoutTutorial.
    setup_.handTut->moveXTo(20, 2).delay(1).onComplete(this, [this] {
        if (setup_.handTut) setup_.handTut->setActive(false);
        if (setup_.tutorialObstacles[3]) setup_.tutorialObstacles[3]->object().setActive(true);
        if (hasHub() && setup_.player)
            hub().showProgressBar(setup_.player->targetObstaclesToPass, false, false);
    });
}

// Reached from the lesson's coin. It opens free play: enableMovement switches the player to free
// input, while completedTutorial ends the reminders and must be true before spawning starts below.
// The hub remembers the tutorial, so StartGame then skips the lessons.
void RunningWorldController::TutorialCompleted() {
    if (hasHub()) hub().setTutorialSeen(true);
    if (const auto tracked = tracker()) tracked->demoCompleted = 1;
    if (setup_.tutorialObstacles.size() >= 4 && setup_.tutorialObstacles[3])
        setup_.tutorialObstacles[3]->canMove = true;
    playStep(setup_.completedStep);
    if (setup_.handTut) setup_.handTut->killTweens();
    if (setup_.player) setup_.player->enableMovement = true;
    completedTutorial = true;
    if (setup_.GameCanvas) setup_.GameCanvas->setActive(true);
    if (setup_.narrationController) setup_.narrationController->PlayAudio(5);
    if (setup_.tutorialObstacles.size() >= 3 && setup_.tutorialObstacles[2]) {
        // Without this mark the jump lesson's obstacle no longer halts at z 0.6 to wait for a
        // swipe.
        setup_.tutorialObstacles[2]->isLeftRightObstacle = false;
        setup_.tutorialObstacles[2]->canMove = true;
    }
    startRoutine(InsertObstaclesOnLanes(Random::between(2, 3)));
}

}  // namespace Nimbrook
