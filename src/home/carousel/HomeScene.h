// The home screen: five sections on a small turning world.
#pragma once

#include "home/carousel/RotationController.h"

namespace Nimbrook {

// What the home screen borrows from the parents' section.
struct ParentsGate {
    // Puts the gate in the scene, hidden.
    Template add;
    OpenParentsGate open;
};

void buildHomeScene(Object& scene, const ParentsGate& gate = {});

}  // namespace Nimbrook
