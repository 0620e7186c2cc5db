// The voices and the music of the spot-the-difference games. The intro holds the pause while it
// is said; the other lines are dropped while the voice is busy, except the end of a picture's,
// which cuts in.
#pragma once

#include <vector>

#include "platform/audio/AudioSource.h"

namespace Nimbrook {

class StdSfxManager : public Component {
public:
    struct Setup {
        AudioClip bgMusic;
        AudioClip intro;
        std::vector<AudioClip> listHintVoMale, listHintVoFemale;
        std::vector<AudioClip> listExcellentMale, listExcellentFemale;
        std::vector<AudioClip> listWrongAttemptsFemale, listWorngAttemptsMale;
        std::vector<AudioClip> listKeepFetchingMale, listKeepFetchingFemale;
        AudioClip congratsImageFinishedMale, congratsImageFinishedFemale;
    };

    explicit StdSfxManager(Setup setup) : setup_(std::move(setup)) {}

    void playExcellentVo();
    void playWrongVo();
    void playHintVo();
    void playKeepFetchingVo();
    // Gives the line's length, which the game waits for.
    float playImageFinishedVo();

    void OnCreated() override;
    void OnStarted() override;

private:
    void playIntroVo();
    void playIntroVoAfterDelay();
    void introVoCompleted();
    void onMusicChangeState();
    void playAnyOf(const std::vector<AudioClip>& male, const std::vector<AudioClip>& female);

    Setup setup_;
    Handle<AudioSource> audioSourceBg_;
    bool isPlayingIntro_ = false;
};

}  // namespace Nimbrook
