// Makes the Image of its object take presses only where its picture has ink. The others go on to
// what lies behind.
#pragma once

#include "platform/scene/Object.h"

namespace Nimbrook {

class RaycastMaskController : public Component {
public:
    bool IsRaycastLocationValid(Vec2 screenPoint) const;

    void OnCreated() override;
};

}  // namespace Nimbrook
