// The parents' gate as a popup of the screen that leads to the parents' section.
//
//     addParentsGate(scene);                                  // while building the scene
//     openParentsGate(this, [this] { buttonsUsable(true); });   // when Parents is tapped
#pragma once

#include "home/parents/PinCodeParentsController.h"

namespace Nimbrook {

// Must be added while the scene is built, and stays hidden until it is opened.
PinCodeParentsController& addParentsGate(Object& scene);

}  // namespace Nimbrook
