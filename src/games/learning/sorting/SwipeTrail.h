// Sparkles that follow the finger while it is held on the world, so that a flick leaves a trail.
#pragma once

#include "platform/scene/Object.h"

namespace Nimbrook {

class Particles;

class SwipeTrail : public Component {
public:
    void OnCreated() override;
    void OnUpdate() override;

private:
    Handle<Particles> particles_;
};

// The trail as a template, for a game to make one of.
void describeSwipeTrail(Object& trail);

}  // namespace Nimbrook
