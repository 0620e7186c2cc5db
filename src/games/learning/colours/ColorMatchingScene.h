// The colouring studio without its journey: the picker, the pictures, the jars and the sounds.
// As the butterfly garden it has that garden's layout and first lines, and the picker opens by
// itself.
#pragma once

#include "platform/scene/Object.h"

namespace Nimbrook {

void buildColouringStudio(Object& scene, bool asButterflyGarden = false);

}  // namespace Nimbrook
