/*
 * Refits the camera every frame, so changes to targetBounds or to the screen's shape need no call.
 */
#include "core/helpers/CameraTrackBounds.h"

#include "platform/render/Camera.h"
#include "platform/scene/Object.h"

namespace Nimbrook {

void CameraTrackBounds::OnLateUpdate() {
    camera().size = camera().sizeToShow(targetBounds);
    object().setPosition(targetBounds.centre());
    object().z = -1;
}

}  // namespace Nimbrook
