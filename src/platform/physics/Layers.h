// Which layers of colliders may touch one another: every pair may, until told otherwise.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <box2d/box2d.h>

namespace Nimbrook {

class LayerMatrix {
public:
    // Box2D's filter holds as many layers as this, the unnamed one among them.
    static constexpr std::size_t most = 16;

    void setTouching(std::string_view first, std::string_view second, bool touch);
    bool touch(std::string_view first, std::string_view second);
    // For a solid collider on the layer, so that Box2D keeps it from those that it may not touch.
    b2Filter filterOf(std::string_view layer);
    // Every pair touches again.
    void reset() { reaches_.fill(everything); }

private:
    static constexpr std::uint16_t everything = 0xffff;

    std::size_t indexOf(std::string_view layer);

    std::vector<std::string> names_{""};
    // For each layer, the bits of the layers that it touches.
    std::array<std::uint16_t, most> reaches_ = filled();

    static std::array<std::uint16_t, most> filled() {
        std::array<std::uint16_t, most> all;
        all.fill(everything);
        return all;
    }
};

}  // namespace Nimbrook
