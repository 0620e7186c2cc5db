/*
 * Scales a picture about its object's pivot until it covers the camera's view. Both draw and
 * bounds take the scale from placement, so the reported bounds match what is painted.
 */
#include "platform/render/Backdrop.h"

#include <array>

#include "platform/render/Camera.h"
#include "platform/render/Painter.h"
#include "platform/scene/Object.h"

namespace Nimbrook {

Affine Backdrop::placement() const {
    const Vec2 unit(object().pictureUnit());
    const Rect own = Affine::from({}, 0, unit).around(picture.box());
    const Rect view = camera().visibleRect();
    // In a turned object's space any of the four may lie furthest out.
    const std::array corners{view.min, view.max, Vec2(view.min.x, view.max.y),
                             Vec2(view.max.x, view.min.y)};
    float grow = 1;
    for (const Vec2 corner : corners) {
        const Vec2 local = object().toLocal(corner);
        for (int axis = 0; axis < 2; ++axis) {
            // Scaling pushes a side outward only if it lies beyond the pivot, and this test also
            // rules out dividing by zero. With own.min.x at -4 and a corner at -6, grow becomes
            // 1.5.
            if (local[axis] < own.min[axis] && own.min[axis] < 0)
                grow = std::max(grow, local[axis] / own.min[axis]);
            if (local[axis] > own.max[axis] && own.max[axis] > 0)
                grow = std::max(grow, local[axis] / own.max[axis]);
        }
    }
    return Affine::from({}, 0, unit * grow);
}

void Backdrop::draw(Painter& painter) const {
    painter.draw(picture, placement(), color);
}

Rect Backdrop::bounds() const {
    return placement().around(picture.box());
}

}  // namespace Nimbrook
