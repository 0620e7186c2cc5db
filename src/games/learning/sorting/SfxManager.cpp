/*
 * Sends the scene's sounds along three paths: effects through one audio source, voices through the
 * shared speech queue, and the tune through a looping source of its own. OnCreated makes the
 * sources, and OnStarted then ties the tune to the hub, whose music callback leads to
 * onMusicChangeState. Delayed voices are named calls, and the two narrations share one handler and
 * one timer.
 */
#include "games/learning/sorting/SfxManager.h"

#include "core/AppManager.h"
#include "core/sound/Effects.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/scene/Object.h"

namespace Nimbrook {

namespace {
constexpr auto audioClipFinished = "onAudioClipFinished";
}

void SfxManager::OnCreated() {
    audioSource_ = object().add<AudioSource>();
    // Made here rather than when the scene starts, so that a request to start the tune that comes
    // first still finds it.
    if (!bgMusicAudioSource) {
        bgMusicAudioSource = object().child("tune").add<AudioSource>(
            {.clip = setup_.bgMusic, .loop = true, .volume = setup_.musicVolume});
    }
}

void SfxManager::OnStarted() {
    // Set again here because OnCreated keeps a source that was already assigned, and that one has
    // not had this volume yet.
    bgMusicAudioSource->volume = setup_.musicVolume;
    hub().setMusicSfxCallback({this, [this] { onMusicChangeState(); }}, {});
    hub().screenBgMusicAudioSource = bgMusicAudioSource;
}

void SfxManager::onMusicChangeState() {
    Log::info("onMusicChangeState!!");
    if (bgMusicAudioSource) applyMusicSwitch(*bgMusicAudioSource, true);
}

void SfxManager::playEffect(const AudioClip& clip) {
    Nimbrook::playEffect(*audioSource_, clip);
}

void SfxManager::playVoice(const AudioClip& clip, Turn turn) {
    speech().say(clip, turn, object());
}

void SfxManager::playSwipe() {
    playEffect(setup_.swipeSfx);
}

void SfxManager::playHit() {
    // The upper bound is left out, so the draw is 0 or 1 and the knocks are equally likely.
    playEffect(Random::range(0, 2) == 0 ? setup_.hitSfx1 : setup_.hitSfx2);
}

void SfxManager::playHitBasket() {
    playEffect(setup_.sfxHitBasket);
}

void SfxManager::playSfxSmoke() {
    playEffect(setup_.sfxSmoke);
}

void SfxManager::playMonkey() {
    playEffect(setup_.sfxMonkey);
}

void SfxManager::playFruitSmash() {
    playEffect(setup_.sfxFruitSmash);
}

void SfxManager::playRight() {
    playEffect(setup_.sfxRight);
}

void SfxManager::playVoCorrect(float delay) {
    after(delay, "playVoCorrectHandler", [this] {
        const auto& praises = setup_.listExcellentVo;
        // With four praises the draw runs from 0 to 5, and 4 and 5 stay silent. With none it is 0
        // or 1, both past the end, so nothing is read from the empty list.
        const auto pick = Random::range(0, static_cast<int>(praises.size()) + 2);
        if (pick < static_cast<int>(praises.size())) playVoice(praises[pick], Turn::ifQuiet);
    });
}

void SfxManager::playVoWrong(float delay) {
    after(delay, "playVoWrongHandler",
          [this] { playVoice(setup_.voWrong.clip(), Turn::interrupt); });
}

void SfxManager::playVoDone(float delay) {
    Log::info("playVoDone!!");
    after(delay, "playVoDoneHandler", [this] { playVoice(setup_.voDone, Turn::queue); });
}

void SfxManager::playTutorialVo(OnAudioClipCompleted onAudioClipCompleted) {
    playNarration(setup_.tutorialVo, std::move(onAudioClipCompleted));
}

void SfxManager::playWelcomeVo(OnAudioClipCompleted onAudioClipCompleted) {
    playNarration(setup_.welcomeVo, std::move(onAudioClipCompleted));
}

void SfxManager::playNarration(const GenderedClip& line,
                               OnAudioClipCompleted onAudioClipCompleted) {
    // The handler belongs to its caller: once that is gone, the end of the line calls nobody.
    onAudioClipCompleted_ = std::move(onAudioClipCompleted);
    const AudioClip clip = line ? line.clip() : AudioClip{};
    if (!clip) {
        onAudioClipCompleted_();
        return;
    }
    // The timer of an earlier line would otherwise go off during this one and call the new handler
    // too soon.
    cancelCalls(audioClipFinished);
    playVoice(clip, Turn::interrupt);
    // The end is reckoned from the clip's length, not reported by the voice. That fits because the
    // line interrupts whatever is being said instead of waiting its turn.
    after(clip.length(), audioClipFinished, [this] { onAudioClipCompleted_(); });
}

// Returns the length so that the caller can time what follows; without a clip that is 0.
float SfxManager::playIntroVoJapan() {
    playVoice(setup_.introVoJapan, Turn::interrupt);
    return setup_.introVoJapan ? setup_.introVoJapan.length() : 0;
}

}  // namespace Nimbrook
