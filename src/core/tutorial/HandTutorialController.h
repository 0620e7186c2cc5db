// The games' hand: it flies to a point and taps there. Its tweens have the ids "move" and "bounce",
// so only one hand of a scene is in motion at a time.
#pragma once

#include "platform/scene/Object.h"

namespace Nimbrook {

class HandTutorialController : public Component {
public:
    // On a canvas the destination is a position within the container, elsewhere one in the world.
    void moveTo(Vec2 destination, Object& container, bool autoBounce);
    // Without `loop` the hand presses once and stays pressed.
    void bounce(bool loop);

private:
    void rest();
};

}  // namespace Nimbrook
