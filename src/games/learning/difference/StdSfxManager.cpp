/*
 * Plays the music and the spoken lines. OnCreated makes the looping music source, which OnStarted
 * then hands to the hub and matches to the music switch. The intro is a chain of timed calls, from
 * playIntroVo through playIntroVoAfterDelay to introVoCompleted; the first link sets the hub's
 * pause and the last lifts it.
 */
#include "games/learning/difference/StdSfxManager.h"

#include "core/AppManager.h"
#include "core/sound/Effects.h"
#include "core/sound/Speech.h"
#include "platform/Runtime.h"

namespace Nimbrook {

namespace {

constexpr float musicVolume = 0.7f;
constexpr float introDelay = 1;
constexpr float afterIntro = 0.2f;
constexpr float praiseDelay = 0.7f;

}  // namespace

void StdSfxManager::OnCreated() {
    audioSourceBg_ = object().add<AudioSource>(
        AudioSource::Setup{.clip = setup_.bgMusic, .loop = true, .volume = musicVolume});
}

void StdSfxManager::OnStarted() {
    playIntroVo();
    hub().setMusicSfxCallback({this, [this] { onMusicChangeState(); }}, {});
    hub().screenBgMusicAudioSource = audioSourceBg_;
    onMusicChangeState();
}

void StdSfxManager::playIntroVo() {
    Log::info("set app paused!!!!!!");
    hub().setPaused(true);
    after(introDelay, "playIntroVoAfterDelay", [this] { playIntroVoAfterDelay(); });
}

void StdSfxManager::playIntroVoAfterDelay() {
    hub().showAudioIconIndecator();
    speech().say(setup_.intro, Turn::interrupt, object());
    // With an intro of 4 seconds the pause ends 4.2 seconds after the voice starts, and 5.2 after
    // the pause began.
    after(setup_.intro.length() + afterIntro, "introVoCompleted", [this] { introVoCompleted(); });
    isPlayingIntro_ = true;
}

void StdSfxManager::introVoCompleted() {
    hub().setPaused(false);
    isPlayingIntro_ = false;
    hub().hideAudioIconIndecator();
}

void StdSfxManager::onMusicChangeState() {
    applyMusicSwitch(*audioSourceBg_, true);
}

void StdSfxManager::playAnyOf(const std::vector<AudioClip>& male,
                              const std::vector<AudioClip>& female) {
    // An empty list for the child's gender means silence; the other list is not tried.
    const auto& clips = hub().isGirl() ? female : male;
    if (!clips.empty()) speech().say(Random::pick(clips), Turn::ifQuiet, object());
}

void StdSfxManager::playExcellentVo() {
    // A second find within 0.7 seconds replaces the praise still waiting: finds at 0 and 0.3
    // seconds give one line, at 1.0.
    cancelCalls("playExcellentVoAfterDelay");
    after(praiseDelay, "playExcellentVoAfterDelay",
          [this] { playAnyOf(setup_.listExcellentMale, setup_.listExcellentFemale); });
}

void StdSfxManager::playWrongVo() {
    playAnyOf(setup_.listWorngAttemptsMale, setup_.listWrongAttemptsFemale);
}

void StdSfxManager::playHintVo() {
    Log::info("playHintVo!!!");
    playAnyOf(setup_.listHintVoMale, setup_.listHintVoFemale);
}

void StdSfxManager::playKeepFetchingVo() {
    Log::info("playKeepFetchingVo!!!");
    playAnyOf(setup_.listKeepFetchingMale, setup_.listKeepFetchingFemale);
}

float StdSfxManager::playImageFinishedVo() {
    const auto& clip =
        hub().isGirl() ? setup_.congratsImageFinishedFemale : setup_.congratsImageFinishedMale;
    speech().say(clip, Turn::interrupt, object());
    return clip.length();
}

}  // namespace Nimbrook
