/*
 * Gives each layer name a bit and keeps, for each bit, a mask of the layers it meets. Names are
 * numbered when first seen, even by a mere query, and keep their number through `reset`.
 */
#include "platform/physics/Layers.h"

#include <algorithm>

#include "platform/base/Log.h"

namespace Nimbrook {

std::size_t LayerMatrix::indexOf(std::string_view layer) {
    const auto known = std::ranges::find(names_, layer);
    if (known != names_.end()) return known - names_.begin();
    // Past the limit a name shares index 0, so changing its pairs changes those of the unnamed
    // layer.
    if (names_.size() == most) {
        Log::defect("no room for the layer '{}': it goes with the unnamed one", layer);
        return 0;
    }
    names_.emplace_back(layer);
    return names_.size() - 1;
}

// Both masks change, since Box2D wants both sides to agree and `touch` reads only one. Parting
// layers 1 and 3 turns their masks into 0xfff7 and 0xfffd.
void LayerMatrix::setTouching(std::string_view first, std::string_view second, bool touch) {
    const std::size_t a = indexOf(first);
    const std::size_t b = indexOf(second);
    const auto set = [touch](std::uint16_t& bits, std::size_t index) {
        const auto bit = static_cast<std::uint16_t>(1u << index);
        bits = touch ? bits | bit : bits & ~bit;
    };
    set(reaches_[a], b);
    set(reaches_[b], a);
}

bool LayerMatrix::touch(std::string_view first, std::string_view second) {
    return (reaches_[indexOf(first)] >> indexOf(second)) & 1u;
}

b2Filter LayerMatrix::filterOf(std::string_view layer) {
    const std::size_t index = indexOf(layer);
    b2Filter filter;
    filter.categoryBits = static_cast<std::uint16_t>(1u << index);
    filter.maskBits = reaches_[index];
    return filter;
}

}  // namespace Nimbrook
