/*
 * Maps the world around a CameraView's object, ignoring its rotation, to the picture that
 * ViewImage draws while the view is running.
 */
#include "platform/render/CameraView.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/Painter.h"
#include "platform/scene/Object.h"

namespace Nimbrook {

glm::mat4 CameraView::viewProjection(float aspect) const {
    // The floor keeps the divisions below finite when the object is scaled to zero.
    const float halfHeight = std::max(size * object().worldScale().y, 1e-6f);
    const glm::mat4 projection =
        glm::scale(glm::mat4(1), Vec3(1 / (halfHeight * aspect), 1 / halfHeight, 0));
    return glm::translate(projection, -Vec3(object().position(), 0));
}

void ViewImage::draw(Painter& painter) const {
    if (view && view->isRunning()) painter.drawView(*view, bounds(), color);
}

Rect ViewImage::bounds() const {
    return object().rect();
}

}  // namespace Nimbrook
