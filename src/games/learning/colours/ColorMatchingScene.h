// The colouring studio without its journey: the picker, the pictures, the jars and the sounds.
// Where the scene is the butterfly garden, the picker opens by itself.
#pragma once

#include "platform/scene/Object.h"

namespace Nimbrook {

void buildColouringStudio(Object& scene);

}  // namespace Nimbrook
