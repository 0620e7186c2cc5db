// Scenery that scrolls in depth: each child moves along z at a steady speed, and one that passes
// the far end goes back by the span, so a few tiles make an endless road. Disabled, all stands
// still where it is.
#pragma once

#include "platform/scene/Component.h"

namespace Nimbrook {

class Scroller : public Component {
public:
    struct Setup {
        // World units a second; below 0 the scenery comes towards the camera.
        float speed = 6;
        // The children's z lies in [end - span, end).
        float end = 0;
        float span = 0;
    };

    explicit Scroller(Setup setup) : speed(setup.speed), end(setup.end), span(setup.span) {}

    float speed;
    float end;
    float span;

    void OnUpdate() override;
};

}  // namespace Nimbrook
