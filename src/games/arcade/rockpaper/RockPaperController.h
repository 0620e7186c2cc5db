// The rounds: the child picks, both hands swing four times to the chant, and the picks are shown
// and judged. A won round fills a star; five won rounds win the game, which cannot be lost.
#pragma once

#include <vector>

#include "core/motion/CastMember.h"
#include "games/arcade/rockpaper/RockPaperHands.h"
#include "platform/audio/AudioSource.h"
#include "platform/particles/Particles.h"

namespace Nimbrook {

class RockPaperAudio;

// The three buttons, and the room behind the hands, which widens on a win and shakes on a loss.
class RockPaperUIController : public Component {
public:
    struct Setup {
        Handle<Object> transBackGround;
        // Rock, paper, scissors.
        std::vector<Handle<Object>> uiPlayButtons;
        float delayRockScale = 0.2f;
        float delayPaperScale = 0.4f;
        float delayScissorsScale = 0.6f;
        AudioClip clpRock, clpPaper, clpSccissor;
        // The room's scale while a round is played, and after a win.
        float playScale = 2.6f;
        float winScale = 1.4f;
    };
    explicit RockPaperUIController(Setup setup) : setup_(std::move(setup)) {}

    void MakeScaleTween();
    void PlayWinAnimationEffect();
    void PlayLooseAnimationEffect();
    void ResetUIElements();
    void SetGamePlayButtonsStatus(bool interactable);
    void PlayButtonSound(HandType hand);

    void OnCreated() override;
    void OnStarted() override;

private:
    Setup setup_;
    Handle<AudioSource> srcButtons;
};

// The confetti of a won round.
class RockPaperEffect : public Component {
public:
    explicit RockPaperEffect(std::vector<Handle<Particles>> winParticles)
        : winParticles(std::move(winParticles)) {}

    void ShowWinParticles();

private:
    std::vector<Handle<Particles>> winParticles;
};

class RockPaperController : public Component {
public:
    struct Setup {
        Handle<RockPaperHandsController> handController;
        Handle<RockPaperAI> playerAI;
        Handle<RockPaperPlayer> playerMain;
        Handle<RockPaperUIController> uiController;
        Handle<RockPaperAudio> rockPaperAudio;
        Handle<RockPaperEffect> rockPaperEffect;
        // The friend who plays the other hand, and shows what the round made of them.
        Handle<CastMember> opponent;
    };
    explicit RockPaperController(Setup setup) : setup_(std::move(setup)) {}

    void SubmitPlayerAnswer() { m_isAnswerSubmitted = true; }
    // From the swing's last cycle: the computer chooses and both hands show.
    void FinisheGameCycle();
    void SwapPaperHandByWin();
    int GetRoundCount() const { return roundCount; }
    // Whether the buttons wait for the child's pick.
    bool awaitsPick() const { return waitingForPick_; }
    // For a child who waits: the friend calls out, and the instruction is said again.
    void remindToPick();

    void OnStarted() override;

private:
    Routine LoopGameSequence();
    bool VerifyPlayerAnswers();
    void SetHandsSpritesOrder();
    void PlayEnding();
    void MakeEndEffects();
    void AddingProgressBarValue();
    void ResetGameElements();

    Setup setup_;
    bool m_isAnimateHands = false;
    bool m_isAnswerSubmitted = false;
    bool waitingForPick_ = false;
    RoundResult result_;
    int roundCount = 0;
    bool isGameOver = false;
};

}  // namespace Nimbrook
