/*
 * Holds the avatar weightless and the game paused until play starts, and plays the scene's sounds.
 * On a first visit voices() speaks its lines in turn and then calls playGame(); a touch calls it
 * sooner, and where the tutorial was already seen a timer does. playGame() flips startTut, which
 * turns OnUpdate() from pausing the hub to unpausing it, then brings gravity back, starts the tune
 * through the sound manager and removes its own object shortly after.
 */
#include "games/arcade/trampoline/TrampolineTutorial.h"

#include "core/AppManager.h"
#include "core/sound/Effects.h"
#include "core/sound/Speech.h"
#include "games/arcade/trampoline/TrampolineAnalyticsTracker.h"
#include "games/arcade/trampoline/TrampolineController.h"
#include "platform/base/Random.h"
#include "platform/input/Pointer.h"
#include "platform/scene/Object.h"

namespace Nimbrook {
namespace {

constexpr float musicVolume = 0.7f;
constexpr float startWhenSeen = 1.7f;
constexpr float pointerSway = 0.75f;
constexpr float pointerSeconds = 2;
// The trampoline has been dragged far enough to show that the child has understood.
constexpr float movedEnough = 0.75f;
constexpr float removedAfter = 0.5f;
constexpr float gravityRamp = 0.4f;

}  // namespace

void SfxManagerTrampoline::OnCreated() {
    audioSource = &object().child("tune").add<AudioSource>(
        {.clip = setup_.music, .loop = true, .volume = musicVolume});
    effects_ = &object().add<AudioSource>();
}

void SfxManagerTrampoline::OnStarted() {
    hub().setMusicSfxCallback({this, [this] { OnMusicChangeState(); }}, {});
    hub().screenBgMusicAudioSource = audioSource;
}

void SfxManagerTrampoline::startMusic() {
    playing_ = true;
    OnMusicChangeState();
}

// Until startMusic() sets playing_, a change of the switch does nothing here; startMusic() then
// applies whatever state the switch has by that time.
void SfxManagerTrampoline::OnMusicChangeState() {
    if (playing_) applyMusicSwitch(*audioSource, true);
}

void SfxManagerTrampoline::playCollect() {
    if (setup_.listCollectSfx.empty()) return;
    playEffect(*effects_, Random::pick(setup_.listCollectSfx));
}

void SfxManagerTrampoline::playBounce() {
    playEffect(*effects_, setup_.isBathLevel ? setup_.splashWaterSfx : setup_.bounceSfx);
}

void SfxManagerTrampoline::playHitWall() {
    playEffect(*effects_, setup_.hitWallSfx);
}

void TutorialTrampolineController::OnStarted() {
    seen_ = hub().getTutorialSeen();
    if (setup_.pointer) {
        setup_.pointer->setActive(false);
        // The hand swings evenly about its placed position: from x = 0 it starts at -0.75, glides
        // to 0.75 in two seconds, and comes back.
        const float x = setup_.pointer->localPosition.x - pointerSway;
        setup_.pointer->localPosition.x = x;
        setup_.pointer->moveLocalXTo(x + 2 * pointerSway, pointerSeconds)
            .ease(Ease::InOutCubic)
            .loops(Tween::forever, Loop::yoyo);
    }
    // The scale must be read before it is zeroed, since playGame() ramps back up to this value.
    defaultGravity = setup_.rigid->gravityScale;
    setup_.rigid->gravityScale = 0;
    posX = setup_.trampoline->position().x;
    if (seen_) {
        after(startWhenSeen, "playGame", [this] { playGame(); });
    } else {
        startRoutine(voices());
    }
}

Routine TutorialTrampolineController::voices() {
    if (setup_.welcome) {
        const auto welcome = speech().say(setup_.welcome, Turn::queue, object());
        co_await speech().end(welcome);
    }
    hub().showAudioIconIndecator();
    const auto intro = speech().say(setup_.intro, Turn::queue, object());
    co_await speech().end(intro);
    if (setup_.pointer) setup_.pointer->setActive(true);
    const auto lesson = speech().say(setup_.tutorial, Turn::queue, object());
    co_await speech().end(lesson);
    hub().hideAudioIconIndecator();
    playGame();
}

void TutorialTrampolineController::OnUpdate() {
    if (!startTut) {
        // Any touch, the header's too, skips the lines.
        if (pointer().pressed && !seen_) {
            playGame();
        } else {
            hub().setPaused(true);
        }
        return;
    }
    if (done) return;
    hub().setPaused(false);
    // The distance counts in both directions: from a start at 2, reaching 1.25 or 2.75 is enough.
    done = std::abs(setup_.trampoline->position().x - posX) >= movedEnough;
}

void TutorialTrampolineController::playGame() {
    // The lines may still run on after a touch started play: play starts once.
    if (startTut) return;
    startTut = true;
    cancelCalls("playGame");
    // This has to be asked before setTutorialSeen(true) below, or the demo would never be counted
    // as completed.
    if (!hub().getTutorialSeen()) {
        if (const auto tracker = TrampolineAnalyticsTracker::Instance()) {
            tracker->isDemoCompleted = 1;
        }
    }
    hub().setTutorialSeen(true);
    hub().setPaused(false);
    if (setup_.camera) setup_.camera->startFollow();
    setup_.sfxManager->startMusic();
    object().destroyAfter(removedAfter);
    if (hub().progressBar) hub().progressBar->setActive(true);
    // The tween belongs to the body's object and captures the body alone, because this component's
    // object is on its way to being destroyed.
    const auto body = setup_.rigid;
    Tweens::value(body->object(), 0, defaultGravity, gravityRamp, [body](float gravity) {
        if (body) body->gravityScale = gravity;
    });
}

// A touch can start play before voices() reaches its own hide, so the icon is hidden here too. The
// pause is left alone once the game has ended.
void TutorialTrampolineController::OnDestroyed() {
    hub().hideAudioIconIndecator();
    if (!hub().gameEnd) hub().setPaused(false);
}

}  // namespace Nimbrook
