/*
 * Breath becomes size in two steps: MicInputLoudness gathers loud frames into a slowly changing
 * level, and BallonMicController reads that level each frame and scales the balloon by it. Past
 * the explosion size the controller bursts the balloon and ignores the level until ResetGame() has
 * grown a new one. BallonAudio plays everything through one source, so its calls decide which
 * sound cuts which.
 */
#include "games/arcade/balloon/BalloonParts.h"

#include "avatar/AvatarHeadController.h"
#include "core/AppManager.h"
#include "platform/Runtime.h"
#include "platform/device/Device.h"

namespace Nimbrook {

namespace {

constexpr float growSeconds = 1.6f;
// Above the smallest size by this, the balloon is heard filling.
constexpr float airAbove = 0.05f;
constexpr Shake wobble{.seconds = 0.5f, .strength = 20, .vibrato = 10, .randomness = 50};
constexpr float callScale = 1.12f;
constexpr float callSeconds = 0.5f;
const std::string callId = "balloon-button-call";

}  // namespace

void MicInputLoudness::OnEnabled() {
    device().microphone().start();
}

void MicInputLoudness::OnDisabled() {
    device().microphone().stop();
}

void MicInputLoudness::ResetMaxLoudness() {
    // The balloon never shows less than its smallest size. With the default setup, a loudness of 1
    // adds 0.05 a second, so the first four seconds after a reset only bring the level up to 0.2.
    m_maxLevelLoudness = 0;
    m_LoudnessTimeTaken = 0;
    MicLoudness = 0;
}

void MicInputLoudness::OnUpdate() {
    const float level = device().microphone().level();
    MicLoudness = level;
    const auto now = Time::now();
    const float step = Time::delta();
    if (level > loudEnough) {
        // The whole loudness counts once it passes the threshold: 0.8 at a fillSpeed of 0.05 adds
        // 0.04 a second, whatever the frame rate.
        m_maxLevelLoudness = std::clamp(m_maxLevelLoudness + level * step * setup_.fillSpeed,
                                        setup_.minInput, setup_.maxInput);
        m_LoudnessTimeTaken = now;
    }
    if (setup_.ResetTime != 0 && now > m_LoudnessTimeTaken + setup_.ResetTime) {
        // Each frame takes a share of what is left, so the fall slows down near minInput: from 0.8
        // it reaches about 0.76 after one second.
        const float share = std::clamp(setup_.decentSpeed * step, 0.f, 1.f);
        m_maxLevelLoudness = std::clamp(glm::mix(m_maxLevelLoudness, setup_.minInput, share),
                                        setup_.minInput, setup_.maxInput);
    }
}

void BallonAudio::OnCreated() {
    m_audioSource = object().get<AudioSource>();
    if (!m_audioSource) m_audioSource = &object().add<AudioSource>();
}

void BallonAudio::PlayPopSound() {
    m_audioSource->play(setup_.clpPop);
}

void BallonAudio::PlayFillStart() {
    m_audioSource->play(setup_.clpFillStart);
}

void BallonAudio::PlayFillAir() {
    // This is called on every frame of a filled balloon, so without the check the clip would start
    // over each time.
    if (!m_audioSource->isPlaying()) m_audioSource->play(setup_.clpFillAir);
}

void BallonMicController::OnStarted() {
    // The wobble is stopped by this id, and the random number keeps it apart from another
    // balloon's.
    m_rotShakeTweenID = fmt::format("balloon-wobble-{}", Random::range(123456, 654321));
    hub().showProgressBar(pops, false, true);
    SelectRandomBallon();
    SelectRandomColor();
    m_currnetScale = setup_.minBallonSize;
    setup_.tranBallonTop->scale = Vec2(m_currnetScale);
}

void BallonMicController::OnUpdate() {
    UpdateBallonSize();
}

void BallonMicController::UpdateBallonSize() {
    // A burst balloon must stay burst, and while a new one grows its scale belongs to the tween in
    // ResetGame().
    if (m_wasExploded || m_isResetting) return;
    const float size =
        std::clamp(setup_.micInput->GetMicInput(), setup_.minBallonSize, setup_.maxBallonSize);
    m_currnetScale = size;
    CheckBallonSake(size);
    // The size is already clamped, so explosionSize must stay below maxBallonSize and the
    // microphone's maxInput, or the balloon can never burst.
    if (size > setup_.explosionSize) {
        MakeExplosion();
        return;
    }
    setup_.tranBallonTop->scale = Vec2(size);
    if (size > setup_.minBallonSize + airAbove) setup_.ballonAudio->PlayFillAir();
}

void BallonMicController::CheckBallonSake(float scale) {
    const float threshold = setup_.maxBallonSize * setup_.shakePercentage;
    // The wobble loops forever, so the flag lets it start only once per crossing. With the
    // defaults the threshold is 1 * 0.5 = 0.5, and a size of exactly that changes nothing.
    if (scale > threshold && !m_isShaking) {
        setup_.tranBallonTop->shakeRotation(wobble)
            .ease(Ease::InOutCubic)
            .loops(Tween::forever, Loop::yoyo)
            .id(m_rotShakeTweenID);
        m_isShaking = true;
    } else if (scale < threshold && m_isShaking) {
        StopBallonShake();
    }
}

void BallonMicController::StopBallonShake() {
    Tweens::kill(m_rotShakeTweenID);
    // Killing the tween can leave the balloon tilted in mid-swing.
    setup_.tranBallonTop->rotation = 0;
    m_isShaking = false;
}

void BallonMicController::MakeExplosion() {
    hub().addStepProgressbar(true);
    setup_.ballonAudio->PlayPopSound();
    // From here UpdateBallonSize() returns early, so one balloon counts as one step on the
    // progress bar.
    m_wasExploded = true;
    StopBallonShake();
    setup_.explosionParticles->setup.colors = {setup_.colours[colour_].shreds};
    setup_.explosionParticles->play();
    setup_.tranBallonTop->setActive(false);
    setup_.tranBallonTop->scale = Vec2(setup_.minBallonSize);
    if (setup_.watcher) setup_.watcher->playYesAnimation(true);
    if (setup_.newBalloonButton) {
        setup_.newBalloonButton->scaleTo(callScale, callSeconds)
            .loops(Tween::forever, Loop::yoyo)
            .id(callId);
    }
}

void BallonMicController::ResetGame() {
    // A second press while the balloon grows is ignored, but a press before any burst does bring a
    // new balloon.
    if (m_isResetting) return;
    Tweens::kill(callId);
    if (setup_.newBalloonButton) setup_.newBalloonButton->scale = Vec2(1);
    StopBallonShake();
    SelectRandomBallon();
    SelectRandomColor();
    m_isResetting = true;
    setup_.ballonAudio->PlayFillStart();
    setup_.micInput->ResetMaxLoudness();
    auto& balloon = *setup_.tranBallonTop;
    balloon.setActive(true);
    balloon.killTweens();
    balloon.scale = Vec2(0);
    balloon.scaleTo(setup_.minBallonSize, growSeconds)
        .ease(Ease::OutCubic)
        .onComplete(*this, [this] {
            // Only now does the balloon follow the breath again.
            m_wasExploded = false;
            m_isResetting = false;
        });
}

void BallonMicController::SelectRandomBallon() {
    // The first colour speaks for all: there must be at least one, and each must hold the same
    // number of shapes.
    const auto shapes = setup_.colours.front().shapes.size();
    shape_ = static_cast<std::size_t>(Random::range(0, static_cast<int>(shapes)));
    showChosen();
}

void BallonMicController::SelectRandomColor() {
    colour_ = static_cast<std::size_t>(Random::range(0, static_cast<int>(setup_.colours.size())));
    showChosen();
}

void BallonMicController::showChosen() {
    const auto& colour = setup_.colours[colour_];
    setup_.spRndBalloon->picture = colour.shapes[shape_];
    setup_.spRndBalloonBottom->picture = colour.knot;
}

}  // namespace Nimbrook
