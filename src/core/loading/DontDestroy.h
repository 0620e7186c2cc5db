// Keeps its object alive across scene loads.
#pragma once

#include "platform/scene/Object.h"

namespace Nimbrook {

class DontDestroy : public Component {
public:
    void OnStarted() override { object().keepAcrossScenes(); }
};

}  // namespace Nimbrook
