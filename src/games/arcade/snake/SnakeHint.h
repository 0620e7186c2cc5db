// The help of snakes and ladders for a child who waits: after a while with the die untouched, or
// with the glowing cells untapped, a hand taps where the next move is, the pawn whose turn it is
// hops on its spot, and the instruction is said again.
#pragma once

#include "platform/scene/Object.h"

namespace Nimbrook {

class GameController;
class HandTutorialController;

class SnakeHint : public Component {
public:
    struct Setup {
        Handle<GameController> game;
        Handle<HandTutorialController> hand;
        // Where the hand lives, over the board and the die.
        Handle<Object> canvas;
        Handle<Object> dieButton;
        // Quiet that long brings the help, and again each time as long.
        float after = 8;
    };
    explicit SnakeHint(Setup setup) : setup_(std::move(setup)) {}

    void OnUpdate() override;

private:
    enum class Waiting { nothing, forThrow, forCell };

    Waiting waiting() const;
    void help();
    void hideHand();

    Setup setup_;
    Waiting waiting_ = Waiting::nothing;
    double since_ = 0;
};

}  // namespace Nimbrook
