/*
 * Speaks through the speech queue and plays effects through two sources of its own. OnCreated
 * makes those sources, and OnStarted sets their mute before it starts the intro, so OnCreated has
 * to run first. The calls from the round either speak at once or start a routine that waits before
 * it speaks. Each spoken line is marked as feedback.
 */
#include "games/arcade/rockpaper/RockPaperAudio.h"

#include "core/AppManager.h"
#include "core/sound/Effects.h"
#include "core/sound/Speech.h"
#include "platform/base/Log.h"
#include "platform/scene/Object.h"

namespace Nimbrook {

void RockPaperAudio::OnCreated() {
    m_CheerSource = &object().add<AudioSource>();
    m_SFXSource = &object().add<AudioSource>();
}

void RockPaperAudio::OnStarted() {
    MuteController::OnStarted();
    onSfxSwitched.add(this, [this] {
        Log::info("<b>On SFX Change</b>");
        CheckSoundMute();
    });
    CheckSoundMute();
    startRoutine(PlayStartSound());
}

// The scene has no tune of its own, so nothing is heard to change.
void RockPaperAudio::OnMusicChangeState() {
    Log::info("<b>On Music Change</b>");
    MuteController::OnMusicChangeState();
}

void RockPaperAudio::CheckSoundMute() {
    const bool muted = IsSfxMuted();
    Log::info("<color=#2288aa>Checking for Audio</Color> SFX : {} , Music : {}",
              muted ? "False" : "True",
              AppManager::instance && !hub().musicMute ? "True" : "False");
    // The two sources made in OnCreated are used unchecked; the scene's further ones may be empty
    // handles and are tested.
    for (const auto& source : {m_CheerSource, m_SFXSource}) source->mute = muted;
    for (const auto& source : setup_.lstOtherSources) {
        if (source) source->mute = muted;
    }
}

// Every line but the intro answers a round, and so is feedback, silent while effects are off.
void RockPaperAudio::say(const GenderedClip& line) {
    speech().say(line, Turn::queue, object(), {.isFeedback = true});
}

Routine RockPaperAudio::PlayStartSound() {
    // The list lives in the routine, so its lines outlast each wait; every line is awaited to its
    // end before the next is said.
    const std::vector<GenderedClip> intro{GenderedClip::neutral(setup_.clpStart1), setup_.clpStart2,
                                          GenderedClip::neutral(setup_.clpStart3)};
    // The intro is the game's own sound, and so it follows the effects switch.
    for (const GenderedClip& line : intro) {
        const auto ticket = speech().say(line, Turn::queue, object(), {.isFeedback = true});
        co_await speech().end(ticket);
    }
}

void RockPaperAudio::RemindToPick() {
    speech().say(setup_.clpStart2, Turn::ifQuiet, object(), {.isFeedback = true});
}

void RockPaperAudio::PlayRockPaperSound() {
    // The chant interrupts, so that a reminder still being said doesn't hold it back while the
    // hands begin to swing.
    speech().say(setup_.clpRockPaper, Turn::interrupt, object(), {.isFeedback = true});
}

void RockPaperAudio::PlayGameDrawSound() {
    startRoutine(DelayGameDrawSound());
}

Routine RockPaperAudio::DelayGameDrawSound() {
    co_await speech().quiet();
    say(GenderedClip::neutral(setup_.clpDrawGame));
}

void RockPaperAudio::PlayGameWinSound(HandType hand) {
    startRoutine(announce(hand, true));
}

void RockPaperAudio::PlayGameLooseSound(HandType hand) {
    startRoutine(announce(hand, false));
}

// `hand` is the winning hand, whoever showed it; `childWon` picks only the reaction and the
// verdict. When the computer's paper beats rock, clpOhhhh and clpSFXPaperWin are started together,
// and 0.4 s later clpPaperWin is queued with clpLoose behind it.
Routine RockPaperAudio::announce(HandType hand, bool childWon) {
    replaceEffect(*m_CheerSource, childWon ? setup_.clpCheerUp : setup_.clpOhhhh);
    const AudioClip& effect = hand == HandType::Rock    ? setup_.clpSFXRockWin
                              : hand == HandType::Paper ? setup_.clpSFXPaperWin
                                                        : setup_.clpSFXScissorWin;
    replaceEffect(*m_SFXSource, effect);
    co_await seconds(setup_.delaytime);
    const AudioClip& name = hand == HandType::Rock    ? setup_.clpRockWin
                            : hand == HandType::Paper ? setup_.clpPaperWin
                                                      : setup_.clpScissorWin;
    say(GenderedClip::neutral(name));
    say(childWon ? setup_.clpWin : setup_.clpLoose);
}

}  // namespace Nimbrook
