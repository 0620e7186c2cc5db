#include "core/helpers/CameraTrackBounds.h"

#include <algorithm>

#include "platform/render/Camera.h"
#include "platform/scene/Object.h"

namespace Nimbrook {

void CameraTrackBounds::OnLateUpdate() {
    const Vec2 size = targetBounds.size();
    camera().size = std::max(size.y, size.x / Screen::aspect()) / 2;
    object().setPosition(targetBounds.centre());
    object().z = -1;
}

}  // namespace Nimbrook
