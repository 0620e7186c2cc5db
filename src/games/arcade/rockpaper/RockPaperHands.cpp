/*
 * Keeps what a hand has chosen apart from what it shows, and turns the animator's events into
 * steps of the round. A press stores the child's choice while the picture stays a fist. StartSwing
 * runs a looping clip whose events CountAnimationCycle counts, and the last one resets the arms
 * and calls the controller, which makes both hands show their choice. PlayEndAnimation then plays
 * the result and freezes it for a moment.
 */
#include "games/arcade/rockpaper/RockPaperHands.h"

#include "games/arcade/rockpaper/RockPaperAnalyticsTracker.h"
#include "games/arcade/rockpaper/RockPaperController.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/scene/Object.h"

namespace Nimbrook {

void RockPaperPlayerBase::SwitchHandSprite(HandType hand) {
    const bool scissors = hand == HandType::Scissor;
    if (setup_.spRndHand) {
        setup_.spRndHand->picture = hand == HandType::Rock    ? setup_.spRock
                                    : hand == HandType::Paper ? setup_.spPaper
                                                              : setup_.spScissor;
    }
    if (setup_.spRndFinger) {
        // An empty picture hides the finger, which only scissors have.
        setup_.spRndFinger->picture = scissors ? setup_.spScissorsFinger : Picture{};
    }
}

void RockPaperPlayerBase::SetPaperWinHandSprite() {
    // Changes the picture alone; the choice stays as it is until ResetHandToDefault.
    if (setup_.spRndHand) setup_.spRndHand->picture = setup_.spPaperWin;
}

void RockPaperPlayerBase::ResetHandToDefault() {
    SwitchHandSprite(HandType::Rock);
    m_selectedHand = HandType::Rock;
}

void RockPaperPlayerBase::SetSortingOrder(int mainOrder, int fingerOrder) {
    // With the scene's base of 5, a main order of 2 puts the hand at 7.
    if (setup_.spRndHand) setup_.spRndHand->object().ordered(setup_.baseOrder + mainOrder);
    if (setup_.spRndFinger) setup_.spRndFinger->object().ordered(setup_.baseOrder + fingerOrder);
}

void RockPaperPlayer::SubmitPlayerAnswer(HandType hand) {
    SetHandType(hand);
    if (rockPaperController) rockPaperController->SubmitPlayerAnswer();
    if (rockPaperUIController) rockPaperUIController->PlayButtonSound(hand);
    if (const auto tracker = RockPaperAnalyticsTracker::Instance()) tracker->isStarted = 1;
}

void RockPaperAI::MakeRandomHandSelection() {
    HandType hand;
    // Draws again until the hand differs from the last: after Paper, 1, only Rock, 0, or Scissor,
    // 2, gets out. The cast relies on the order in HandType. ResetHandToDefault leaves
    // lastSelctedHand alone, so the rule holds from round to round.
    do {
        hand = static_cast<HandType>(Random::range(0, 3));
    } while (hand == lastSelctedHand);
    SwitchHandSprite(hand);
    lastSelctedHand = hand;
    SetHandType(hand);
}

void RockPaperHandsController::OnCreated() {
    m_LocalAnimator = object().get<Animator>();
}

void RockPaperHandsController::StartSwing() {
    m_loopCounter = 0;
    m_LocalAnimator->setTrigger(AnimPar::handSwing);
}

void RockPaperHandsController::CountAnimationCycle() {
    // With a maximum of 3 the counts 1, 2 and 3 return, and the fourth swing goes on.
    if (++m_loopCounter <= setup_.maxHandAnimCounter) return;
    m_loopCounter = 0;
    m_LocalAnimator->setTrigger(AnimPar::handReset);
    if (rockPaperController) rockPaperController->FinisheGameCycle();
}

void RockPaperHandsController::SwapHandWinSprite() {
    if (rockPaperController) rockPaperController->SwapPaperHandByWin();
}

void RockPaperHandsController::PlayEndAnimation(EndAnimation ending) {
    struct Ending {
        const char* trigger;
        float freeze;
    };
    const auto [trigger, freeze] = [&]() -> Ending {
        switch (ending) {
            case EndAnimation::AIWinRock:
                return {AnimPar::LeftWinRock, setup_.winRockPause};
            case EndAnimation::AIWinPaper:
                return {AnimPar::LeftWinPaper, setup_.winPaperPause};
            case EndAnimation::AIWinScissors:
                return {AnimPar::LeftWinScissors, setup_.winScissorPause};
            case EndAnimation::PlayerWinRock:
                return {AnimPar::RightWinRock, setup_.winRockPause};
            case EndAnimation::PlayerWinPaper:
                return {AnimPar::RightWinPaper, setup_.winPaperPause};
            case EndAnimation::PlayerWinScissors:
                return {AnimPar::RightWinScissors, setup_.winScissorPause};
            case EndAnimation::Idle:
                break;
        }
        return {AnimPar::handIdel, 0};
    }();
    m_LocalAnimator->setTrigger(trigger);
    // By 0.6 s the winner has reached out and the paper's swap at 0.5 s is done, so the pause
    // shows the result.
    if (ending != EndAnimation::Idle) PauseAnimation(freeze, setup_.pauseDelay);
}

void RockPaperHandsController::PauseAnimation(float pauseDuration, float delay) {
    startRoutine(pause(pauseDuration, delay));
}

Routine RockPaperHandsController::pause(float pauseDuration, float delay) {
    co_await seconds(delay);
    m_LocalAnimator->speed = 0;
    co_await seconds(pauseDuration);
    // One animator moves both arms, in the next swing too; left at 0 it would count no cycle, and
    // the round would stop.
    m_LocalAnimator->speed = 1;
}

}  // namespace Nimbrook
