// Keeps the overlay's globe turning while it is shown.
#pragma once

#include "platform/scene/Object.h"

namespace Nimbrook {

// Spins its object without end from the moment it is enabled. Starting again kills the running
// spin first, so repeated calls never stack.
class GlobeRotator : public Component {
public:
    void startRotation() {
        Tweens::kill(tweenID);
        object().rotation = 0;
        // Incremental loops carry on from the last angle instead of jumping back to 0.
        object()
            .spinTo(359, 2.5f)
            .ease(Ease::Linear)
            .loops(Tween::forever, Loop::incremental)
            .id(tweenID);
    }

    void OnEnabled() override { startRotation(); }
    void OnDisabled() override { Tweens::kill(tweenID); }

private:
    static constexpr const char* tweenID = "globe";
};

}  // namespace Nimbrook
