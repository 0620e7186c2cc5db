// The sounds that every screen shares, and the birds of the home screens: `appSounds()`.
#pragma once

#include <vector>

#include "core/sound/GenderedClip.h"
#include "platform/audio/AudioSource.h"

namespace Nimbrook {

class SfxAppManager : public Component {
public:
    // Of a list, any one is played.
    struct Setup {
        AudioClip ProgressbarStarSfx;
        std::vector<AudioClip> listBtnCategodySfx;
        std::vector<AudioClip> swipeCategodySfxList;
        std::vector<AudioClip> listBgPopupSfx;
        AudioClip popupButtonSmall;
        AudioClip popoutButtonMain;
        AudioClip bgBirdMusic;
        std::vector<AudioClip> listEndScreenWinSfx;
        AudioClip endScreenLoseSfx;
        GenderedClip yourTurnVo;
        GenderedClip youWinVo;
        GenderedClip youLoseVo;
    };

    explicit SfxAppManager(Setup clips) : clips_(std::move(clips)) {}

    // Effects are skipped while the sound-effect switch is off.
    void playButtonCategorySfx();
    void playSwipeCategorySfx();
    void playButtonSmallPopupSfx();
    void playButtonMainPopoutSfx();
    void playStarSfx();
    void playBgPopupSfx(float delay = 0);
    void playEndScreenWinSfx();
    void playEndScreenLoseSfx();

    // Lines are not. Your turn cuts what was being said, which it ends; the result waits for it.
    void playYourTurnVo(float delay = 0);
    // For a scene that says it itself, so that the line goes with the scene.
    const GenderedClip& yourTurnLine() const { return clips_.yourTurnVo; }
    void playYouWinVo();
    void playYouLoseVo();

    // Starts the birds afresh or stops them, as the scene and the sound-effect switch have it.
    void playBirdBgMusic();
    void stopBirdBgMusic();

    // The effects; the lines go to `speech()`.
    Handle<AudioSource> audioSource;
    Handle<AudioSource> audioSourceBirdBgMusic;

    void OnCreated() override;
    void OnStarted() override;

private:
    void playAnyOf(const std::vector<AudioClip>& clips);

    Setup clips_;
};

SfxAppManager& appSounds();

}  // namespace Nimbrook
