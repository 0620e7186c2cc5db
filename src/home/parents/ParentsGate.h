// The parents' gate as a popup of the screen that leads to the parents' section.
//
//     addParentsGate(scene);                                  // while building the scene
//     openParentsGate(this, [this] { buttonsUsable(true); });   // when Parents is tapped
//
// It covers the header, so that nothing of the header answers while it asks.
#pragma once

#include "home/parents/PinCodeParentsController.h"

namespace Nimbrook {

// Must be added while the scene is built, and stays hidden until it is opened.
PinCodeParentsController& addParentsGate(Object& scene);

// The same gate before something else that only a grown-up may do, such as wiping every profile.
// It starts hidden; switching its object on asks, and a right answer runs `onRight`.
PinCodeParentsController& addGrownUpsGate(Object& parent, std::string name,
                                          std::function<void()> onRight);

}  // namespace Nimbrook
