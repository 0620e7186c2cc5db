// The looks of the end screen.
#pragma once

#include "core/endscreen/EndScreenController.h"

namespace Nimbrook {

// A canvas of its own, switched off. The parent must have the BackButtonManager.
EndScreenController& addEndScreen(Object& parent);

}  // namespace Nimbrook
