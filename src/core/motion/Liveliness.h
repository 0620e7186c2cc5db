// Endless small motions that keep scenery alive. Each starts from the object as it stands.
#pragma once

#include <string>

#include "platform/scene/Object.h"

namespace Nimbrook::Liveliness {

// `seconds` is always the length of one whole cycle.
Object& bob(Object& object, float height, float seconds);
Object& drift(Object& object, float width, float seconds);
Object& sway(Object& object, float degrees, float seconds);
Object& spin(Object& object, float seconds);
Object& breathe(Object& object, float seconds);
// It may stand still for `rest` seconds after each cycle.
Object& pulse(Object& object, float growth, float seconds, float rest = 0);
Object& bounce(Object& object, float height, float seconds);
// Narrows the object to `share` of its width and back once a cycle, as wings beat.
Object& flap(Object& object, float share, float seconds);
// Shows another picture on the object's sprite for a moment of each cycle: a blink, a laugh.
Object& glance(Object& object, Picture other, float moment, float seconds);

}  // namespace Nimbrook::Liveliness
