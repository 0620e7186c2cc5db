/*
 * Draws from the engine's shared generator, so each draw affects the later ones.
 */
#include "platform/base/Random.h"

#include "platform/engine/Services.h"

namespace Nimbrook::Random {

int range(int min, int max) {
    // The distribution includes both ends: range(0, 2) gives 0 or 1.
    return max <= min ? min : std::uniform_int_distribution(min, max - 1)(services().random);
}

float between(float min, float max) {
    return glm::mix(min, max, std::uniform_real_distribution<float>()(services().random));
}

}  // namespace Nimbrook::Random
