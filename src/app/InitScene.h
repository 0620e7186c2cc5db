// The first scene, which makes everything that lives for the whole run, and the empty scene that
// every change of screen passes through.
#pragma once

#include "platform/scene/Object.h"

namespace Nimbrook {

void buildInitScene(Object& scene);
void buildLoadingScene(Object& scene);

}  // namespace Nimbrook
