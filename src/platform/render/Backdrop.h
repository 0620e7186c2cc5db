// A picture at the back of a scene that leaves no edge of the view bare, whatever the screen's
// shape or the camera's zoom: at its own size where that covers the view, else grown about its
// pivot until it reaches every edge. Put the pivot on the horizon, and the horizon stays put.
#pragma once

#include "platform/render/Renderer.h"

namespace Nimbrook {

class Backdrop : public Renderer {
public:
    explicit Backdrop(Picture picture = {}) : picture(std::move(picture)) {}

    Picture picture;

    void draw(Painter& painter) const override;
    Rect bounds() const override;

private:
    Affine placement() const;
};

}  // namespace Nimbrook
