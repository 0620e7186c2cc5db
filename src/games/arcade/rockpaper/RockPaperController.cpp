/*
 * One routine, LoopGameSequence, runs the whole game and sleeps on two flags that others change: a
 * button's press sets m_isAnswerSubmitted, and the swing's last cycle clears m_isAnimateHands
 * through FinisheGameCycle. VerifyPlayerAnswers then stores the round in result_, which the steps
 * after it read for the drawing order, the end animation, the sounds and the progress, so it has
 * to run first. Tweens, particles and sounds run on their own while the routine counts the seconds
 * until it resets the round.
 */
#include "games/arcade/rockpaper/RockPaperController.h"

#include "core/AppManager.h"
#include "core/sound/Effects.h"
#include "games/arcade/rockpaper/RockPaperAnalyticsTracker.h"
#include "games/arcade/rockpaper/RockPaperAudio.h"
#include "platform/base/Log.h"
#include "platform/scene/Object.h"
#include "platform/ui/Controls.h"

namespace Nimbrook {
namespace {

// The intro's three lines are said meanwhile.
constexpr float introSeconds = 9.7f;
constexpr int roundsToWin = 5;
constexpr float revealDelay = 0.1f;
// How long a result shows, and the rest before the next pick.
constexpr float drawShows = 1.3f;
// Long enough for the end clip: 1.7 s of motion and a freeze of 0.8 s make 2.5 s, so the hands are
// back in place before their pictures return to rock.
constexpr float resultShows = 3.3f;
constexpr float restAfterDraw = 0.5f;
constexpr float restAfterResult = 2;
constexpr float endScreenDelay = 2;

constexpr float buttonPulseScale = 0.9f;
constexpr float buttonPulseSeconds = 0.25f;
constexpr float roomTweenDelay = 0.5f;
constexpr float roomWidensSeconds = 0.65f;
constexpr float roomResetSeconds = 0.25f;
constexpr Shake roomShake{.seconds = 0.5f, .strength = 0.5f, .vibrato = 30, .randomness = 90};
constexpr float particlesDelay = 1.5f;
constexpr float reactionSeconds = 2.5f;

}  // namespace

void RockPaperUIController::OnCreated() {
    srcButtons = &object().add<AudioSource>();
}

void RockPaperUIController::OnStarted() {
    MakeScaleTween();
}

void RockPaperUIController::MakeScaleTween() {
    const float delays[] = {setup_.delayRockScale, setup_.delayPaperScale,
                            setup_.delayScissorsScale};
    // The bound of 3 keeps the index inside `delays`, however many buttons the setup lists.
    for (std::size_t index = 0; index < setup_.uiPlayButtons.size() && index < 3; ++index) {
        if (!setup_.uiPlayButtons[index]) continue;
        // Two yoyo loops make one pulse, down to 0.9 and back, 0.5 s in all; with the default
        // delays paper begins 0.2 s after rock.
        setup_.uiPlayButtons[index]
            ->scaleTo(buttonPulseScale, buttonPulseSeconds)
            .ease(Ease::InOutCubic)
            .loops(2, Loop::yoyo)
            .delay(delays[index]);
    }
}

void RockPaperUIController::PlayWinAnimationEffect() {
    if (!setup_.transBackGround) return;
    // The scale falls from 2.6 to 1.4, so more of the room comes into view; with the delay it
    // settles after 1.15 s, well before the reset at 3.3 s.
    setup_.transBackGround->scaleTo(setup_.winScale, roomWidensSeconds)
        .ease(Ease::InOutExpo)
        .delay(roomTweenDelay);
}

void RockPaperUIController::PlayLooseAnimationEffect() {
    if (!setup_.transBackGround) return;
    setup_.transBackGround->shakePosition(roomShake).ease(Ease::InOutExpo).delay(roomTweenDelay);
}

void RockPaperUIController::ResetUIElements() {
    if (!setup_.transBackGround) return;
    // Runs after every round; after a draw or a loss the room already has this scale and nothing
    // moves.
    setup_.transBackGround->scaleTo(setup_.playScale, roomResetSeconds).ease(Ease::InOutExpo);
}

void RockPaperUIController::SetGamePlayButtonsStatus(bool interactable) {
    for (const auto& button : setup_.uiPlayButtons) {
        if (!button) continue;
        if (const auto control = button->get<Button>()) control->setInteractable(interactable);
    }
}

void RockPaperUIController::PlayButtonSound(HandType hand) {
    const AudioClip& clip = hand == HandType::Rock    ? setup_.clpRock
                            : hand == HandType::Paper ? setup_.clpPaper
                                                      : setup_.clpSccissor;
    replaceEffect(*srcButtons, clip);
}

void RockPaperEffect::ShowWinParticles() {
    after(particlesDelay, "DelayWinParticles", [this] {
        for (const auto& particles : winParticles) {
            if (particles) particles->play();
        }
    });
}

void RockPaperController::OnStarted() {
    startRoutine(LoopGameSequence());
    if (AppManager::instance) hub().showProgressBar(roundsToWin, false, false);
}

Routine RockPaperController::LoopGameSequence() {
    // The buttons are built unusable and stay so through this wait.
    co_await seconds(introSeconds);
    while (true) {
        if (!isGameOver) setup_.uiController->SetGamePlayButtonsStatus(true);
        // Reached after the fifth win by way of `continue`: the buttons stay off, and the routine
        // ends here.
        if (roundCount >= roundsToWin) {
            if (AppManager::instance) hub().endGame(true, endScreenDelay);
            co_return;
        }
        waitingForPick_ = true;
        co_await until([this] { return m_isAnswerSubmitted; });
        waitingForPick_ = false;
        setup_.rockPaperAudio->PlayRockPaperSound();
        setup_.uiController->SetGamePlayButtonsStatus(false);
        // Raised before the swing starts, as FinisheGameCycle lowers it; raised later, it could
        // undo that and leave the wait below without an end.
        m_isAnimateHands = true;
        setup_.handController->StartSwing();
        co_await until([this] { return !m_isAnimateHands; });
        co_await seconds(revealDelay);

        const bool isDraw = VerifyPlayerAnswers();
        SetHandsSpritesOrder();
        PlayEnding();
        AddingProgressBarValue();
        if (roundCount >= roundsToWin) isGameOver = true;
        co_await seconds(isDraw ? drawShows : resultShows);
        ResetGameElements();
        if (isGameOver) continue;
        // After the swing a decided round holds the buttons back for 0.1 + 3.3 + 2 = 5.4 s, a draw
        // for 0.1 + 1.3 + 0.5 = 1.9 s.
        co_await seconds(isDraw ? restAfterDraw : restAfterResult);
    }
}

void RockPaperController::remindToPick() {
    if (setup_.opponent) setup_.opponent->react("excited", reactionSeconds);
    setup_.rockPaperAudio->RemindToPick();
}

void RockPaperController::FinisheGameCycle() {
    Log::info("Animation full cycle must be finished");
    // The computer chooses only now, before the flag lets the loop go on to judge; the child's
    // pick plays no part in its choice.
    setup_.playerAI->MakeRandomHandSelection();
    m_isAnimateHands = false;
    setup_.playerMain->SetHandSpriteByPlayerSelection();
}

bool RockPaperController::VerifyPlayerAnswers() {
    const HandType child = setup_.playerMain->GetSelecteddHandType();
    const HandType computer = setup_.playerAI->GetSelecteddHandType();
    Log::info("verifying player answers : {} , AI Choice : {}", nameOf(child), nameOf(computer));
    const RoundResult result = judge(child, computer);
    // A draw keeps the winning hand of the round before.
    const HandType winner = result_.winner;
    result_ = result;
    if (result.state == GameState::Draw) result_.winner = winner;
    if (result.state == GameState::Loose) {
        // A draw adds to neither count.
        if (const auto tracker = RockPaperAnalyticsTracker::Instance()) ++tracker->wrongAttempts;
    }
    return result.state == GameState::Draw;
}

void RockPaperController::SetHandsSpritesOrder() {
    HandOrders orders{};
    // A draw leaves the orders of the last decided round in place.
    if (!handOrders(result_.ending, orders)) return;
    setup_.playerMain->SetSortingOrder(orders.child, 0);
    setup_.playerAI->SetSortingOrder(orders.computer, 0);
}

void RockPaperController::PlayEnding() {
    setup_.handController->PlayEndAnimation(result_.ending);
    MakeEndEffects();
}

void RockPaperController::MakeEndEffects() {
    auto& audio = *setup_.rockPaperAudio;
    switch (result_.state) {
        case GameState::Draw:
            audio.PlayGameDrawSound();
            if (setup_.opponent) setup_.opponent->react("laugh", reactionSeconds);
            break;
        case GameState::Win:
            audio.PlayGameWinSound(result_.winner);
            setup_.uiController->PlayWinAnimationEffect();
            setup_.rockPaperEffect->ShowWinParticles();
            if (setup_.opponent) setup_.opponent->react("cheer", reactionSeconds);
            break;
        case GameState::Loose:
            audio.PlayGameLooseSound(result_.winner);
            setup_.uiController->PlayLooseAnimationEffect();
            if (setup_.opponent) setup_.opponent->react("excited", reactionSeconds);
            break;
    }
}

void RockPaperController::AddingProgressBarValue() {
    if (result_.state != GameState::Win) return;
    if (AppManager::instance) hub().addStepProgressbar(true);
    ++roundCount;
    if (const auto tracker = RockPaperAnalyticsTracker::Instance()) {
        // Copied, not added, so the tracker can't drift from the count that ends the game.
        tracker->CorrectAttempts = roundCount;
        if (roundCount >= roundsToWin) tracker->isCompleted = 1;
    }
}

void RockPaperController::SwapPaperHandByWin() {
    // Only the paper's winning clips lead here, so any state but Win means that the computer's
    // paper won.
    if (result_.state == GameState::Win) {
        setup_.playerMain->SetPaperWinHandSprite();
    } else {
        setup_.playerAI->SetPaperWinHandSprite();
    }
}

void RockPaperController::ResetGameElements() {
    // Without this the next wait for a pick would end at once and a round would play with no
    // press.
    m_isAnswerSubmitted = false;
    setup_.uiController->ResetUIElements();
    Log::info("Resetting Hands");
    setup_.playerMain->ResetHandToDefault();
    setup_.playerAI->ResetHandToDefault();
}

}  // namespace Nimbrook
