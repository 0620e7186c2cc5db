/*
 * Checks on every update what the child has to do and, after setup_.after seconds without a
 * change, points the hand at it, makes the pawn hop and repeats the instruction. OnUpdate keeps
 * the state and the time it began, and help acts on that stored state.
 */
#include "games/arcade/snake/SnakeHint.h"

#include "core/tutorial/HandTutorialController.h"
#include "games/arcade/snake/SnakeBoard.h"
#include "games/arcade/snake/SnakeFlow.h"
#include "games/arcade/snake/SnakeSounds.h"
#include "platform/Runtime.h"

namespace Nimbrook {

namespace {

using VoType = SnakeAndLadderVoManager::VoType;

// The waiting pawn's little hop, as a share of its size.
constexpr float hopSwell = 0.15f;
constexpr float hopSeconds = 0.45f;

}  // namespace

SnakeHint::Waiting SnakeHint::waiting() const {
    const GameController& game = *setup_.game;
    if (game.awaitsChildThrow()) return Waiting::forThrow;
    if (game.awaitsChildCell()) return Waiting::forCell;
    return Waiting::nothing;
}

void SnakeHint::OnUpdate() {
    const Waiting now = waiting();
    if (now != waiting_) {
        waiting_ = now;
        since_ = Time::now();
        // A change of state takes the hand away and starts the wait again from zero.
        hideHand();
    }
    if (waiting_ == Waiting::nothing || Time::now() - since_ < setup_.after) return;
    // Restarting the clock repeats the help at the same interval for as long as nothing changes.
    since_ = Time::now();
    help();
}

void SnakeHint::help() {
    GameController& game = *setup_.game;
    const int player = game.turnPlayer();
    const bool forThrow = waiting_ == Waiting::forThrow;
    Object& target = forThrow ? *setup_.dieButton : game.cellAt(game.farthestCell())->object();
    auto& hand = *setup_.hand;
    hand.object().setActive(true);
    hand.moveTo(setup_.canvas->toLocal(target.position()), *setup_.canvas, true);
    if (const auto pawn = game.pawn(player)) pawn->object().punch(hopSwell, hopSeconds);
    if (const auto voice = SnakeAndLadderVoManager::Instance()) {
        if (forThrow) {
            voice->playVo(VoType::thrawDice, player, 0);
        } else {
            // The voice index counts from 0, so a roll of 4 asks for index 3.
            voice->playVo(VoType::moveSteps, player, game.diceValue() - 1);
        }
    }
}

void SnakeHint::hideHand() {
    if (setup_.hand) setup_.hand->object().setActive(false);
}

}  // namespace Nimbrook
