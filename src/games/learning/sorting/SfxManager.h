// The sounds of a swipe-sorting scene: its effects, its narration for a boy or a girl, and its
// tune, which waits to be started and then follows the music switch. Effects obey the
// sound-effect switch; voices play whatever it says.
#pragma once

#include <vector>

#include "core/sound/Speech.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Callback.h"

namespace Nimbrook {

class SfxManager : public Component {
public:
    using OnAudioClipCompleted = Callback<>;

    struct Setup {
        AudioClip bgMusic;
        AudioClip swipeSfx, hitSfx1, hitSfx2, sfxHitBasket, sfxSmoke, sfxMonkey, sfxFruitSmash;
        // A happy sound for a right answer.
        AudioClip sfxRight;
        GenderedClip voWrong;
        std::vector<AudioClip> listExcellentVo;
        AudioClip voDone;
        GenderedClip tutorialVo, welcomeVo;
        AudioClip introVoJapan;
        float musicVolume = 0.35f;
    };

    explicit SfxManager(Setup setup) : setup_(std::move(setup)) {}

    void playSwipe();
    // One of the two knocks, at random.
    void playHit();
    void playHitBasket();
    void playSfxSmoke();
    void playMonkey();
    void playFruitSmash();
    void playRight();

    // Two answers in n + 2, for n praises, go without one.
    void playVoCorrect(float delay);
    void playVoWrong(float delay);
    void playVoDone(float delay);
    // The handler runs when the line has played through, at once if there is none. A second call
    // takes the place of the first one's handler.
    void playTutorialVo(OnAudioClipCompleted onAudioClipCompleted);
    void playWelcomeVo(OnAudioClipCompleted onAudioClipCompleted);
    // In seconds.
    float playIntroVoJapan();

    // Starts the tune, looping, unless music is off; stops it if it is.
    void onMusicChangeState();

    Handle<AudioSource> bgMusicAudioSource;

    void OnCreated() override;
    void OnStarted() override;

private:
    void playEffect(const AudioClip& clip);
    void playVoice(const AudioClip& clip, Turn turn);
    void playNarration(const GenderedClip& clip, OnAudioClipCompleted onAudioClipCompleted);

    Setup setup_;
    Handle<AudioSource> audioSource_;
    OnAudioClipCompleted onAudioClipCompleted_;
};

}  // namespace Nimbrook
