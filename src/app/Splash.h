// The title picture of the start-up scene.
#pragma once

#include "platform/scene/Object.h"

namespace Nimbrook {

// A canvas that covers the header too.
Object& addSplash(Object& scene);
// Lets it outlive its scene for the moment that it takes to shrink away over the next.
void dismissSplash(Object& splash);

}  // namespace Nimbrook
