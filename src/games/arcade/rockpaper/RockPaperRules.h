// What a round of rock, paper, scissors is: the three hands, and what two of them make.
#pragma once

namespace Nimbrook {

enum class HandType { Rock, Paper, Scissor };
// Of the child.
enum class GameState { Draw, Win, Loose };
enum class EndAnimation {
    Idle,
    AIWinRock,
    AIWinPaper,
    AIWinScissors,
    PlayerWinRock,
    PlayerWinPaper,
    PlayerWinScissors
};

struct RoundResult {
    GameState state = GameState::Draw;
    EndAnimation ending = EndAnimation::Idle;
    // The hand that won; none in a draw.
    HandType winner = HandType::Rock;
};

// Rock blunts scissors, scissors cut paper, paper wraps rock.
RoundResult judge(HandType child, HandType computer);

// How the two hands lie on each other as the round ends: the winner on top. Nothing changes in a
// draw.
struct HandOrders {
    int child;
    int computer;
};
bool handOrders(EndAnimation ending, HandOrders& orders);

const char* nameOf(HandType hand);

}  // namespace Nimbrook
