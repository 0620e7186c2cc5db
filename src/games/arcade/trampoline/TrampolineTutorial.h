// The trampoline's sounds, and its start: the avatar floats while a few lines and a pointing hand
// show the drag, then falls onto the trampoline. A child who has heard them starts after a moment,
// and any touch during them starts at once.
#pragma once

#include <vector>

#include "core/sound/GenderedClip.h"
#include "core/sound/MuteController.h"
#include "platform/physics/Collider.h"

namespace Nimbrook {

class CameraFollow;

// The scene's one tune, which starts with play, and its effects and lines.
class SfxManagerTrampoline : public MuteController {
public:
    struct Setup {
        AudioClip music;
        std::vector<AudioClip> listCollectSfx;
        AudioClip bounceSfx, splashWaterSfx, hitWallSfx;
        // The bath's bounce is a splash.
        bool isBathLevel = false;
    };
    explicit SfxManagerTrampoline(Setup setup) : setup_(std::move(setup)) {}

    // Starts the tune under the music switch; before play it stays silent.
    void startMusic();
    void OnMusicChangeState() override;
    void playCollect();
    void playBounce();
    void playHitWall();

    void OnCreated() override;
    void OnStarted() override;

private:
    Setup setup_;
    Handle<AudioSource> audioSource;
    Handle<AudioSource> effects_;
    bool playing_ = false;
};

class TutorialTrampolineController : public Component {
public:
    struct Setup {
        Handle<Object> pointer;
        Handle<Object> trampoline;
        Handle<Body> rigid;
        Handle<SfxManagerTrampoline> sfxManager;
        Handle<CameraFollow> camera;
        // Said before the intro, where the place has a welcome.
        GenderedClip welcome;
        AudioClip intro;
        GenderedClip tutorial;
    };
    explicit TutorialTrampolineController(Setup setup) : setup_(std::move(setup)) {}

    // Starts play, once: the avatar falls, the camera follows, the tune plays.
    void playGame();
    bool hasStarted() const { return startTut; }

    void OnStarted() override;
    void OnUpdate() override;
    void OnDestroyed() override;

private:
    Routine voices();

    Setup setup_;
    float posX = 0;
    float defaultGravity = 1;
    bool done = false;
    bool startTut = false;
    bool seen_ = false;
};

}  // namespace Nimbrook
