// The parents' corner: the episodes on the wall of the family's sitting room, and each episode's
// card with its tip.
#pragma once

#include "platform/scene/Object.h"

namespace Nimbrook {

void buildParentsScene(Object& scene);

}  // namespace Nimbrook
