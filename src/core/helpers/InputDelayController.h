// Switches its object's collider off for a while after each tap, so that a double tap counts once.
#pragma once

#include "platform/scene/Component.h"

namespace Nimbrook {

class InputDelayController : public Component {
public:
    explicit InputDelayController(float delay = 0) : delay_(delay) {}

    void OnTapped() override { startRoutine(block()); }

private:
    Routine block();

    float delay_;
};

}  // namespace Nimbrook
