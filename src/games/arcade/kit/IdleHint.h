// The help for a child who waits: once a game has waited a while for the same move, a hand taps
// where that move is made and the game reminds the child in its own way; again after as long,
// until the move is made.
#pragma once

#include <functional>

#include "platform/scene/Object.h"

namespace Nimbrook {

class HandTutorialController;

class IdleHint : public Component {
public:
    struct Setup {
        // What the child should tap now, or none while no move of the child's is awaited. Another
        // target starts the wait again.
        std::function<Handle<Object>()> awaited;
        // Said or shown with each showing of the hand.
        std::function<void()> remind;
        Handle<HandTutorialController> hand;
        // Where the hand lives: a canvas over the targets, or the world.
        Handle<Object> container;
        float after = 8;
    };
    explicit IdleHint(Setup setup) : setup_(std::move(setup)) {}

    void OnUpdate() override;

private:
    void show(Object& target);

    Setup setup_;
    Handle<Object> waitingFor_;
    double since_ = 0;
};

}  // namespace Nimbrook
