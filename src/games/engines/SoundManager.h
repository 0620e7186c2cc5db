// The sounds of a puzzle-engine game: its looping tune from the start, the engines' feedback and
// jingles on a source of their own, and the fade of the tune as the game ends. It is also the
// scene's MuteController, so the music switch silences the tune.
#pragma once

#include <vector>

#include "core/sound/MuteController.h"

namespace Nimbrook {

class SoundManager : public MuteController {
public:
    struct Setup {
        AudioClip audioClip;
        AudioClip endingSfx;
        // The matching engine plays 0 on a right drop and 1 on a wrong one.
        std::vector<AudioClip> feedbackSfx;
        std::vector<AudioClip> instanceCompletedSfx;
        float musicVolume = 0.35f;
    };

    explicit SoundManager(Setup setup) : setup_(std::move(setup)) {}

    static Handle<SoundManager> Instance();

    const std::vector<AudioClip>& feedbackSfx() const { return setup_.feedbackSfx; }
    const std::vector<AudioClip>& instanceCompletedSfx() const {
        return setup_.instanceCompletedSfx;
    }

    void PlayAudioLoop();
    // Cuts whatever effect still plays.
    void PlayAudio(const AudioClip& clip);
    void PlayFeedbackSfx(int feedbackId);
    void PlayAndInstantiateAudio(const AudioClip& clip);
    void PlayEndingMusic();
    // Start it on whatever should own the fade.
    Routine FadeOutMusicLoop();

    void OnCreated() override;
    void OnStarted() override;

private:
    Setup setup_;
    Handle<AudioSource> sfxAudioSource_;
};

}  // namespace Nimbrook
