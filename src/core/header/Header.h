// The looks of the header and of the star bar. Each is a canvas of its own.
#pragma once

#include "core/header/HeaderController.h"

namespace Nimbrook {

// The parent, or one of its ancestors, must have the BackButtonManager.
HeaderController& addHeader(Object& parent);
// With a HeaderGameProgressController, switched off.
Object& addProgressBar(Object& parent);

}  // namespace Nimbrook
