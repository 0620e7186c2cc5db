// Endless small motions that keep scenery alive. Each starts from the object as it stands.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/Object.h"

namespace Nimbrook::Liveliness {

// Where an object last showed on the screen, for a slow motion that takes a step only once it
// shows: a turn of a fraction of a degree moves a picture by less than a pixel, and would redraw
// it for nothing.
class Pose {
public:
    // Whether the object as it now stands has moved by half a pixel somewhere from the pose last
    // shown, which it then becomes; the first is always shown.
    bool shows(const Object& object);

private:
    std::vector<Vec2> corners_;
};

// `seconds` is always the length of one whole cycle.
Object& bob(Object& object, float height, float seconds);
Object& drift(Object& object, float width, float seconds);
Object& sway(Object& object, float degrees, float seconds);
Object& spin(Object& object, float seconds);
Object& breathe(Object& object, float seconds);
Object& pulse(Object& object, float growth, float seconds);
Object& bounce(Object& object, float height, float seconds);
// Narrows the object to `share` of its width and back once a cycle, as wings beat.
Object& flap(Object& object, float share, float seconds);
// Shows another picture on the object's sprite for a moment of each cycle: a blink, a laugh.
Object& glance(Object& object, Picture other, float moment, float seconds);

}  // namespace Nimbrook::Liveliness
