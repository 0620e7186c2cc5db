// What the game says and plays: the intro, the chant of every round, and after it a reaction, the
// winning hand's sound and name and a verdict to the child. Its effects follow the effects switch,
// also while they sound.
#pragma once

#include "core/sound/GenderedClip.h"
#include "core/sound/MuteController.h"
#include "games/arcade/rockpaper/RockPaperRules.h"

namespace Nimbrook {

class RockPaperAudio : public MuteController {
public:
    struct Setup {
        // Between the reaction and the winning hand's name.
        float delaytime = 0.4f;
        AudioClip clpStart1;
        GenderedClip clpStart2;
        AudioClip clpStart3;
        AudioClip clpRockPaper;
        AudioClip clpDrawGame;
        GenderedClip clpWin, clpLoose;
        AudioClip clpRockWin, clpPaperWin, clpScissorWin;
        AudioClip clpSFXRockWin, clpSFXPaperWin, clpSFXScissorWin;
        AudioClip clpCheerUp, clpOhhhh;
        // Further sources of the scene that follow the switch.
        std::vector<Handle<AudioSource>> lstOtherSources;
    };
    explicit RockPaperAudio(Setup setup) : setup_(std::move(setup)) {}

    void PlayRockPaperSound();
    void PlayGameDrawSound();
    void PlayGameWinSound(HandType hand);
    void PlayGameLooseSound(HandType hand);
    // The instruction to choose a hand, again, unless something is being said.
    void RemindToPick();
    // Mutes the effects by the switch as it stands, however often it is called.
    void CheckSoundMute();

    void OnMusicChangeState() override;
    void OnCreated() override;
    void OnStarted() override;

private:
    Routine PlayStartSound();
    Routine DelayGameDrawSound();
    Routine announce(HandType hand, bool childWon);
    void say(const GenderedClip& line);

    Setup setup_;
    Handle<AudioSource> m_CheerSource, m_SFXSource;
};

}  // namespace Nimbrook
