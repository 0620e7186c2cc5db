// What a window, or whatever stands in for one, tells the engine.
#pragma once

#include "platform/base/Math.h"

namespace Nimbrook {

struct InputEvent {
    enum class Kind { down, move, up, back };

    Kind kind;
    // Pixels from the bottom left.
    Vec2 position;
};

}  // namespace Nimbrook
