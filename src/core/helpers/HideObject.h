// Switches its object off again a moment after each time it is switched on.
#pragma once

#include "platform/scene/Object.h"

namespace Nimbrook {

class HideObject : public Component {
public:
    explicit HideObject(float hideDelay = 0.1f) : hideDelay(hideDelay) {}

    float hideDelay;

    void HideMe() { object().setActive(false); }
    void OnEnabled() override {
        after(hideDelay, [this] { HideMe(); });
    }
};

}  // namespace Nimbrook
