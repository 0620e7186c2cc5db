// The looks of the loading overlay.
#pragma once

#include "platform/scene/Object.h"

namespace Nimbrook {

// A canvas of its own with a LoadingSceneController, switched off.
Object& addOverlay(Object& parent);

}  // namespace Nimbrook
