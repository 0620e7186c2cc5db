/*
 * Works on its arguments alone and keeps no state: judge turns two hands into a result, whose
 * `ending` is what handOrders takes to lay the hands over each other.
 */
#include "games/arcade/rockpaper/RockPaperRules.h"

namespace Nimbrook {

RoundResult judge(HandType child, HandType computer) {
    using enum HandType;
    // The defaults of RoundResult are the draw: Draw, Idle and Rock, where Rock says nothing about
    // a winner.
    if (child == computer) return {};
    const bool childWins = (child == Rock && computer == Scissor) ||
                           (child == Paper && computer == Rock) ||
                           (child == Scissor && computer == Paper);
    if (childWins) {
        const EndAnimation ending = child == Rock    ? EndAnimation::PlayerWinRock
                                    : child == Paper ? EndAnimation::PlayerWinPaper
                                                     : EndAnimation::PlayerWinScissors;
        return {GameState::Win, ending, child};
    }
    // Unequal hands that the child didn't win with are the computer's: Rock against Paper gives
    // Loose, AIWinPaper and Paper.
    const EndAnimation ending = computer == Rock    ? EndAnimation::AIWinRock
                                : computer == Paper ? EndAnimation::AIWinPaper
                                                    : EndAnimation::AIWinScissors;
    return {GameState::Loose, ending, computer};
}

bool handOrders(EndAnimation ending, HandOrders& orders) {
    switch (ending) {
        case EndAnimation::AIWinRock:
            orders = {1, 1};
            return true;
        case EndAnimation::AIWinPaper:
            orders = {0, 1};
            return true;
        case EndAnimation::AIWinScissors:
            orders = {1, 2};
            return true;
        case EndAnimation::PlayerWinRock:
            orders = {2, 1};
            return true;
        case EndAnimation::PlayerWinPaper:
            orders = {1, 0};
            return true;
        case EndAnimation::PlayerWinScissors:
            // The caller orders the scissors' finger at 0, so the loser's 1 lies between it and
            // the hand at 2.
            orders = {2, 1};
            return true;
        case EndAnimation::Idle:
            // `orders` is left as it came, and false tells the caller not to use it.
            return false;
    }
    return false;
}

const char* nameOf(HandType hand) {
    switch (hand) {
        case HandType::Rock:
            return "Rock";
        case HandType::Paper:
            return "Paper";
        case HandType::Scissor:
            return "Scissor";
    }
    return "";
}

}  // namespace Nimbrook
