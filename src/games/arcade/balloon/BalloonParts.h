// The balloon that the child's breath blows up: the microphone's level that rises while the child
// blows and falls slowly after a pause, the balloon that follows it, wobbles and bursts, and its
// sounds.
#pragma once

#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/particles/Particles.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Object.h"

namespace Nimbrook {

class AvatarHeadController;

// Turns the microphone into an inflation level between `minInput` and `maxInput`.
class MicInputLoudness : public Component {
public:
    struct Setup {
        float minInput = 0, maxInput = 1;
        // Quiet seconds after which the level starts to fall; 0 for never.
        float ResetTime = 2;
        // Rise a second for each unit of loudness above the threshold.
        float fillSpeed = 0.05f;
        // Share of the way down that the level falls in a second.
        float decentSpeed = 0.05f;
    };
    // Quieter than this, a breath does not count: about an amplitude of 0.55.
    static constexpr float loudEnough = 0.3f;

    explicit MicInputLoudness(Setup setup) : setup_(setup) {}

    // The loudness of the last frame, 0 to 1.
    static inline float MicLoudness = 0;

    float GetMicInput() const { return m_maxLevelLoudness; }
    void ResetMaxLoudness();

    void OnEnabled() override;
    void OnDisabled() override;
    void OnUpdate() override;

private:
    Setup setup_;
    float m_maxLevelLoudness = 0;
    double m_LoudnessTimeTaken = 0;
};

// The game's one source: the pop and the new balloon cut what plays, the air waits for silence.
// They sound whatever the switches say.
class BallonAudio : public Component {
public:
    struct Setup {
        AudioClip clpPop, clpFillStart, clpFillAir;
    };

    explicit BallonAudio(Setup setup) : setup_(std::move(setup)) {}

    void PlayPopSound();
    void PlayFillStart();
    void PlayFillAir();

    void OnCreated() override;

private:
    Setup setup_;
    Handle<AudioSource> m_audioSource;
};

class BallonMicController : public Component {
public:
    struct Setup {
        Handle<Object> tranBallonTop;
        Handle<MicInputLoudness> micInput;
        Handle<Particles> explosionParticles;
        Handle<BallonAudio> ballonAudio;
        // Each colour holds one drawing of every shape, in the same order, and its knot.
        struct Colour {
            std::vector<Picture> shapes;
            Picture knot;
            // The rubber's shreds at the burst.
            Color shreds;
        };
        std::vector<Colour> colours;
        Handle<Sprite> spRndBalloon, spRndBalloonBottom;
        // Who watches, and cheers at each burst.
        Handle<AvatarHeadController> watcher;
        // The button that brings the next balloon: it calls the child after a burst.
        Handle<Object> newBalloonButton;
        float minBallonSize = 0.2f;
        float maxBallonSize = 1;
        float explosionSize = 0.9f;
        float shakePercentage = 0.5f;
    };
    static constexpr int pops = 5;

    explicit BallonMicController(Setup setup) : setup_(std::move(setup)) {}

    // The new-balloon button.
    void BtnResetGame_OnClick() { ResetGame(); }
    bool wasExploded() const { return m_wasExploded; }
    bool isShaking() const { return m_isShaking; }
    float currentScale() const { return m_currnetScale; }

    void OnStarted() override;
    void OnUpdate() override;

private:
    void ResetGame();
    void UpdateBallonSize();
    void CheckBallonSake(float scale);
    void MakeExplosion();
    void StopBallonShake();
    void SelectRandomBallon();
    void SelectRandomColor();
    void showChosen();

    Setup setup_;
    float m_currnetScale = 0.2f;
    bool m_wasExploded = false;
    bool m_isResetting = false;
    bool m_isShaking = false;
    std::string m_rotShakeTweenID;
    std::size_t shape_ = 0, colour_ = 0;
};

}  // namespace Nimbrook
