// The flash over the whole screen that tells the child a picture was taken.
#pragma once

#include "platform/scene/Object.h"

namespace Nimbrook {

class CameraShutterEffectController : public Component {
public:
    // Switch the object on first; it switches itself off afterwards.
    void takeSnapshot();

    void OnStarted() override;
};

// A white one, over the scene and its interface.
CameraShutterEffectController& addCameraShutter(Object& parent);

}  // namespace Nimbrook
