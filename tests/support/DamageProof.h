// Proves, while it lives, that drawing only where something changed gives the pixels of drawing
// whole: each frame drawn off the screen is drawn both ways and compared.
#pragma once

#include "platform/render/Damage.h"

namespace Nimbrook {

class Proving {
public:
    explicit Proving(DamageProof::Overlooked overlooked = DamageProof::Overlooked::nothing) {
        damageProof() = {.on = true, .overlooked = overlooked};
    }
    ~Proving() { damageProof() = {}; }
    Proving(const Proving&) = delete;
    Proving& operator=(const Proving&) = delete;
};

}  // namespace Nimbrook
