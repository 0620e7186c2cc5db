// The two hands: what each shows, the computer's choice, and the animator that swings them to the
// chant and plays out who won.
#pragma once

#include <string>

#include "games/arcade/rockpaper/RockPaperRules.h"
#include "platform/animation/Animator.h"
#include "platform/render/Renderer.h"

namespace Nimbrook {

class RockPaperController;
class RockPaperUIController;

// A hand's pictures on its two renderers: the hand, and the second finger of the scissors, which
// lies under the other hand when they cross.
class RockPaperPlayerBase : public Component {
public:
    struct Setup {
        Handle<Sprite> spRndHand;
        Handle<Sprite> spRndFinger;
        Picture spRock, spPaper, spScissor, spScissorsFinger, spPaperWin;
        // Added to the orders that the round gives, to lie above the room.
        int baseOrder = 0;
    };
    explicit RockPaperPlayerBase(Setup setup) : setup_(std::move(setup)) {}

    void SwitchHandSprite(HandType hand);
    void SetPaperWinHandSprite();
    void ResetHandToDefault();
    void SetHandType(HandType hand) { m_selectedHand = hand; }
    HandType GetSelecteddHandType() const { return m_selectedHand; }
    void SetSortingOrder(int mainOrder, int fingerOrder);

protected:
    HandType m_selectedHand = HandType::Rock;

private:
    Setup setup_;
};

// The child's hand, which the three buttons choose.
class RockPaperPlayer : public RockPaperPlayerBase {
public:
    using RockPaperPlayerBase::RockPaperPlayerBase;

    Handle<RockPaperController> rockPaperController;
    Handle<RockPaperUIController> rockPaperUIController;

    // A button pressed: remembered until the round can start.
    void SubmitPlayerAnswer(HandType hand);
    void SetHandSpriteByPlayerSelection() { SwitchHandSprite(m_selectedHand); }
};

// The computer's: never the same hand twice in a row, and, as it starts from rock, never rock
// first.
class RockPaperAI : public RockPaperPlayerBase {
public:
    using RockPaperPlayerBase::RockPaperPlayerBase;

    void MakeRandomHandSelection();

private:
    HandType lastSelctedHand = HandType::Rock;
};

// The animator's triggers.
namespace AnimPar {
inline constexpr auto handSwing = "HandSwing";
inline constexpr auto handReset = "HandReset";
inline constexpr auto LeftWinRock = "LeftWinRock";
inline constexpr auto LeftWinPaper = "LeftWinPaper";
inline constexpr auto LeftWinScissors = "LeftWinScissor";
inline constexpr auto RightWinRock = "RightWinRock";
inline constexpr auto RightWinPaper = "RightWinPaper";
inline constexpr auto RightWinScissors = "RightWinScissor";
inline constexpr auto handIdel = "Idel";
}  // namespace AnimPar

// On the hands' animator. The swing calls `CountAnimationCycle` once a swing, and the paper's
// wins `SwapHandWinSprite` as the paper closes round the rock.
class RockPaperHandsController : public Component {
public:
    struct Setup {
        // The hands freeze in their final pose this long after a decided round begins to play out.
        float pauseDelay = 0.6f;
        float winRockPause = 0.8f;
        float winPaperPause = 0.8f;
        float winScissorPause = 0.8f;
        int maxHandAnimCounter = 3;
    };
    explicit RockPaperHandsController(Setup setup) : setup_(setup) {}

    Handle<RockPaperController> rockPaperController;

    void StartSwing();
    void CountAnimationCycle();
    void SwapHandWinSprite();
    void PlayEndAnimation(EndAnimation ending);
    void PauseAnimation(float pauseDuration, float delay);

    void OnCreated() override;

private:
    Routine pause(float pauseDuration, float delay);

    Setup setup_;
    int m_loopCounter = 0;
    Handle<Animator> m_LocalAnimator;
};

}  // namespace Nimbrook
