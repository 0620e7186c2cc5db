// The trampoline under the falling avatar: the child drags it sideways, and each landing throws the
// avatar up again at a random slant and strength; until the child first touches the screen the
// avatar only hops on the spot, waiting. Touching the ground ends the game. Also the
// camera that follows the avatar up, the walls at the screen's edges, and the swaying decoration.
#pragma once

#include <string>
#include <vector>

#include "avatar/AvatarHeadController.h"
#include "core/sound/GenderedClip.h"
#include "platform/animation/Animator.h"
#include "platform/base/Callback.h"
#include "platform/physics/Collider.h"

namespace Nimbrook {

class SfxManagerTrampoline;

// A part that the avatar can touch; it reports by its own object's name.
class TrampolinePartCollisionController : public Component {
public:
    Callback<const std::string&> onCollision;
    // Whether a body lies on it now, whether or not that was reported.
    bool isTouched() const { return touching_ > 0; }

    void OnCollisionEntered(const Collision&) override;
    void OnCollisionExited(const Collision&) override;

private:
    int touching_ = 0;
};

class TrampolineController : public Component {
public:
    struct Setup {
        Handle<SfxManagerTrampoline> sfxManager;
        std::vector<Handle<TrampolinePartCollisionController>> listCollisionsDetector;
        Handle<Object> character;
        Handle<Body> rigid;
        Handle<AvatarHeadController> avatar;
        Handle<Object> trampolineOutline;
        Handle<Animator> anm;
        // The bath: stronger pushes, and a splash at every bounce.
        bool isSoapLevel = false;
        Template splashPref;
        // Said again now and then while the avatar hops, waiting for the child.
        GenderedClip reminder;
    };
    explicit TrampolineController(Setup setup) : setup_(std::move(setup)) {}

    void onCollisionDetected(const std::string& name);
    int springForce() const { return springForce_; }
    bool canDetect() const { return canDetect_; }

    void OnCreated() override;
    void OnStarted() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

private:
    void addForce();
    void reenableCollision();
    void addSplashParticles();
    void onGameEnd();
    void playAnimation(const std::string& name, bool loop, float timeScale);
    void showGuide(bool show);

    Setup setup_;
    bool isMouseDrag = false;
    float offsetX = 0;
    int jumpsCount = 0;
    int maxJumpCount = 3;
    int springForceInit = 450;
    int springForceIncreaseInit = 60;
    int springForceMin = 700;
    int springForceMax = 1000;
    int springForce_ = 700;
    float angle = 0;
    float trampolineInitPosY = 0;
    bool canDetect_ = true;
    float charPosY = 0;
    bool gameEnd = false;
    bool onTrampoline = false;
    bool freezeCharacter = false;
    bool guideShown_ = false;
    // The child has touched the screen since play began.
    bool taken_ = false;
    // On the mat between two hops, waiting for the child.
    bool standing_ = false;
    int waitingHops_ = 0;
    // Down on the ground, which has ended the game.
    bool landed_ = false;
};

// Smoothly up after the avatar, never down below 3.
class CameraFollow : public Component {
public:
    struct Setup {
        Handle<Object> objectToFollow;
        float smoothTime = 0.27f;
        float lowest = 3;
        // How far the avatar may be above or below the middle of the view before it moves.
        float above = 0.5f, below = 1.5f;
        // However fast the avatar flies, it stays in view: the top of its pictures below the
        // `headroom` at the top of the view that the header covers, and its feet above the
        // `footroom` at the bottom.
        float headroom = 0;
        float footroom = 0;
    };
    explicit CameraFollow(Setup setup) : setup_(setup) {}

    void startFollow() { follow = true; }

    void OnLateUpdate() override;

private:
    Setup setup_;
    float velocity = 0;
    bool follow = false;
    bool met_ = false;
};

// Puts the walls, and what hangs on them, at the screen's edges.
class resizeContentsController : public Component {
public:
    struct Setup {
        Handle<Object> leftWall, rightWall;
        std::vector<Handle<Object>> listLeftItems, listRightItems;
    };
    explicit resizeContentsController(Setup setup) : setup_(std::move(setup)) {}

    void OnStarted() override;

private:
    Setup setup_;
};

// Sways to -30 degrees and back, for ever.
class RotatorController : public Component {
public:
    void OnStarted() override;
};

}  // namespace Nimbrook
