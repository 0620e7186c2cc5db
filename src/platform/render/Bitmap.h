// Pixels in memory: rows from the top, four bytes each (red, green, blue, alpha), premultiplied.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Math.h"

namespace Nimbrook {

struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    Bitmap() = default;
    Bitmap(int width, int height);

    // From the bytes of a PNG or JPEG file; none if they are not one.
    static std::optional<Bitmap> decode(std::string_view bytes);
    std::string encodePng() const;
    Color at(int x, int y) const;
};

}  // namespace Nimbrook
