#include "games/arcade/trampoline/TrampolineController.h"

#include "core/AppManager.h"
#include "core/sound/Speech.h"
#include "games/arcade/trampoline/TrampolineAnalyticsTracker.h"
#include "games/arcade/trampoline/TrampolineTutorial.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/input/Pointer.h"
#include "platform/render/Camera.h"
#include "platform/scene/Object.h"
#include "platform/time/Time.h"

namespace Nimbrook {
namespace {

constexpr float pushDelay = 0.1f;
// Contacts are left alone this long after a push.
constexpr float quietAfterPush = 0.3f;
constexpr float guideOpacity = 0.3f;
constexpr float guideFade = 0.2f;
// The guide sits this far above the bottom of the view.
constexpr float guideAboveBottom = 0.6f;
constexpr float jumpTimeScale = 1.5f;
constexpr float splashScale = 2;
// A little hop makes a little splash.
constexpr float hopSplashScale = 1;
constexpr float splashLife = 2;
constexpr float endScreenDelay = 1;
constexpr float swayDegrees = -30;
constexpr float swaySeconds = 3;
constexpr float swayDelay = 0.1f;
// Until the child first takes the trampoline the avatar only hops on it, low enough that the
// camera stays where it is.
constexpr int hopForce = 260;
// Between two hops it stands on the mat a moment, as if to look for the child.
constexpr float hopRest = 1.5f;
// While it waits, every this many hops the child is told again what to do.
constexpr int hopsBetweenReminders = 3;
// The length of the mat's spring.
constexpr float matSpringSeconds = 0.45f;

bool isTrampolinePart(const std::string& name) {
    return name == "collideLeft" || name == "collideCenter" || name == "collideRight";
}

}  // namespace

void TrampolinePartCollisionController::OnCollisionEntered(const Collision&) {
    ++touching_;
    onCollision(object().name);
}

void TrampolinePartCollisionController::OnCollisionExited(const Collision&) {
    touching_ = std::max(0, touching_ - 1);
}

void TrampolineController::OnCreated() {
    trampolineInitPosY = object().position().y;
    for (const auto& detector : setup_.listCollisionsDetector) {
        detector->onCollision = {this,
                                 [this](const std::string& name) { onCollisionDetected(name); }};
    }
    canDetect_ = true;
}

void TrampolineController::OnStarted() {
    setup_.avatar->loadAvatar(true, false, false);
    charPosY = setup_.character->position().y;
    playAnimation("Jumping_2", false, jumpTimeScale);
}

void TrampolineController::OnUpdate() {
    if (hub().gameEnd && !freezeCharacter) {
        if (hub().isWon) {
            if (const auto tracker = TrampolineAnalyticsTracker::Instance()) {
                tracker->isCompleted = 1;
            }
        }
        canDetect_ = false;
        freezeCharacter = true;
    }
    // The world's pointer is still while play is held: during the lines, and at the end.
    if (pointer().pressed) taken_ = true;
    const Pointer& finger = worldPointer();
    if (finger.pressed) {
        isMouseDrag = true;
        offsetX = object().position().x - finger.world().x;
    }
    if (finger.released) {
        isMouseDrag = false;
    } else if (isMouseDrag && finger.held) {
        object().setPosition({finger.world().x + offsetX, trampolineInitPosY});
    }
}

void TrampolineController::OnLateUpdate() {
    // The guide shows where the trampoline is while the camera is above it.
    const Rect view = camera().visibleRect();
    if (setup_.trampolineOutline) {
        setup_.trampolineOutline->setPosition(
            {object().position().x, view.min.y + guideAboveBottom});
    }
    const bool inView = object().worldBounds().max.y > view.min.y;
    showGuide(!inView);

    const float height = setup_.character->position().y;
    if (standing_) {
        // Standing on the mat between two hops it breathes, whatever the mat's give.
    } else if (height < charPosY) {
        playAnimation("Jumping_2", false, jumpTimeScale);
    } else if (height > charPosY) {
        playAnimation("Jumping_1", false, jumpTimeScale);
    }
    charPosY = height;
}

void TrampolineController::showGuide(bool show) {
    if (show == guideShown_ || !setup_.trampolineOutline) return;
    guideShown_ = show;
    setup_.trampolineOutline->fadeTo(show ? guideOpacity : 0, guideFade);
    if (show && setup_.anm) setup_.anm->setInteger("Bounce", 0);
}

void TrampolineController::playAnimation(const std::string& name, bool loop, float timeScale) {
    if (gameEnd && name != "Idle") return;
    auto& skeleton = setup_.avatar->skeleton();
    if (skeleton.currentAnimation() == name) return;
    skeleton.setAnimation(0, name, loop);
    skeleton.timeScale = timeScale;
}

void TrampolineController::onCollisionDetected(const std::string& name) {
    if (!canDetect_) return;
    if (name == "ground") {
        canDetect_ = false;
        springForce_ = 0;
        gameEnd = true;
        onTrampoline = false;
        if (!landed_) {
            landed_ = true;
            playAnimation("Idle", true, 1);
            onGameEnd();
        }
    } else if (isTrampolinePart(name)) {
        if (setup_.anm) {
            // The mat gives once under each landing.
            setup_.anm->setInteger("Bounce", 1);
            cancelCalls("settleMat");
            after(matSpringSeconds, "settleMat", [this] {
                if (setup_.anm) setup_.anm->setInteger("Bounce", 0);
            });
        }
        onTrampoline = true;
        angle = name == "collideLeft"     ? static_cast<float>(Random::range(20, 25))
                : name == "collideCenter" ? static_cast<float>(Random::range(-8, 8))
                                          : static_cast<float>(Random::range(-24, -19));
        springForce_ = Random::range(springForceMin, springForceMax);
        setup_.sfxManager->playBounce();
        addSplashParticles();
        // Each landing starts the rise afresh; waiting for the child, it stands and breathes first.
        setup_.avatar->skeleton().clearTracks();
        standing_ = !taken_;
        if (standing_ && ++waitingHops_ % hopsBetweenReminders == 0) {
            speech().say(setup_.reminder, Turn::ifQuiet, object());
        }
        playAnimation(standing_ ? "Idle" : "Jumping_1", standing_, standing_ ? 1 : jumpTimeScale);
    } else if (name == "wallL" || name == "wallR") {
        canDetect_ = true;
        onTrampoline = false;
        angle = name == "wallL" ? -15.f : 15.f;
        springForce_ = 0;
        setup_.sfxManager->playHitWall();
    } else if (name == "ceiling") {
        onTrampoline = false;
        canDetect_ = true;
        springForce_ = 0;
    }

    if (setup_.isSoapLevel) {
        springForce_ += static_cast<int>(Random::between(0.1f, 0.35f) * springForce_);
    }
    if (onTrampoline) {
        canDetect_ = false;
        after(taken_ ? pushDelay : hopRest, "addForce", [this] { addForce(); });
    } else {
        addForce();
    }
}

void TrampolineController::addForce() {
    if (gameEnd) return;
    standing_ = false;
    if (!taken_) {
        angle = 0;
        springForce_ = hopForce;
    } else if (jumpsCount < maxJumpCount) {
        ++jumpsCount;
        springForceInit += springForceIncreaseInit;
        springForce_ = springForceInit;
    }
    const float radians = glm::radians(angle);
    setup_.rigid->addForce(Vec2(-std::sin(radians), std::cos(radians)) *
                           static_cast<float>(springForce_));
    if (onTrampoline) {
        cancelCalls("reenableCollision");
        after(quietAfterPush, "reenableCollision", [this] { reenableCollision(); });
    }
}

void TrampolineController::reenableCollision() {
    canDetect_ = true;
    for (const auto& detector : setup_.listCollisionsDetector) {
        if (detector) detector->object().setActive(true);
    }
    // An avatar that came to lie on the ground or the trampoline meanwhile is dealt with now,
    // as if it had just landed.
    for (const auto& detector : setup_.listCollisionsDetector) {
        if (!detector || !detector->isTouched()) continue;
        const std::string& name = detector->object().name;
        if (name == "ground" || isTrampolinePart(name)) {
            onCollisionDetected(name);
            return;
        }
    }
}

void TrampolineController::addSplashParticles() {
    if (!setup_.isSoapLevel || !setup_.splashPref) return;
    Log::info("addSplashParticles!!!");
    auto& parent = object().parent() ? *object().parent() : object();
    auto& splash = parent.instantiate("splash", setup_.splashPref);
    splash.setPosition({setup_.character->position().x, object().position().y});
    splash.scale = Vec2(taken_ ? splashScale : hopSplashScale);
    splash.destroyAfter(splashLife);
}

void TrampolineController::onGameEnd() {
    if (const auto tracker = TrampolineAnalyticsTracker::Instance()) tracker->isCompleted = 1;
    setup_.rigid->gravityScale = 0;
    setup_.rigid->velocity = {};
    hub().endGame(false, endScreenDelay);
}

void CameraFollow::OnLateUpdate() {
    if (!follow || !setup_.objectToFollow) return;
    Object& view = camera().object();
    const float from = view.position().y;
    const float height = setup_.objectToFollow->position().y;
    // It waits for the avatar to come down to it first, and then holds still while the avatar
    // bobs about the middle of the view, keeping it within that band once it leaves.
    met_ = met_ || height <= from;
    const float target =
        met_ ? std::clamp(from, height - setup_.above, height + setup_.below) : from;
    float result = target;
    if (target == from) {
        velocity = 0;
    } else {
        // A critically damped spring, as a smooth follow of one axis.
        const float dt = Time::delta();
        const float omega = 2 / setup_.smoothTime;
        const float x = omega * dt;
        const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
        const float change = from - target;
        const float temp = (velocity + omega * change) * dt;
        velocity = (velocity - omega * temp) * decay;
        result = target + (change + temp) * decay;
        if ((target - from > 0) == (result > target)) {
            result = target;
            velocity = dt > 0 ? (result - target) / dt : 0;
        }
    }
    if (met_) {
        const float size = camera().size;
        const float top = setup_.objectToFollow->worldBounds().max.y;
        result = std::clamp(result, top + setup_.headroom - size, height - setup_.footroom + size);
    }
    result = std::max(result, setup_.lowest);
    if (result != from) view.setPosition({view.position().x, result});
}

void resizeContentsController::OnStarted() {
    const float edge = camera().visibleRect().max.x;
    const auto place = [](const Handle<Object>& item, float x) {
        if (item) item->setPosition({x, item->position().y});
    };
    place(setup_.leftWall, -edge);
    place(setup_.rightWall, edge);
    for (const auto& item : setup_.listLeftItems) place(item, -edge);
    for (const auto& item : setup_.listRightItems) place(item, edge);
}

void RotatorController::OnStarted() {
    object().turnTo(swayDegrees, swaySeconds).loops(Tween::forever, Loop::yoyo).delay(swayDelay);
}

}  // namespace Nimbrook
