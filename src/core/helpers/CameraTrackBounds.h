// Keeps a rectangle of the world in view, whatever the screen's shape. It goes on the camera.
#pragma once

#include "platform/base/Math.h"
#include "platform/scene/Component.h"

namespace Nimbrook {

class CameraTrackBounds : public Component {
public:
    explicit CameraTrackBounds(Rect targetBounds) : targetBounds(targetBounds) {}

    Rect targetBounds;

    void OnLateUpdate() override;
};

}  // namespace Nimbrook
