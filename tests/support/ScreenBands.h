// Bare edges: the pixels of the screen that no opaque picture covers.
#pragma once

#include "platform/render/Bitmap.h"
#include "platform/render/Camera.h"

namespace Nimbrook {

// The pixels that show the camera's background: those that change with it. A picture that is
// made again at another size between two frames moves its edges a little, so a pixel counts only
// where two frames on the same background agree.
inline int barePixels() {
    Camera& view = camera();
    const Color background = view.background;
    const auto on = [&](std::uint32_t colour) {
        view.background = Color::rgb(colour);
        return Screen::capture();
    };
    const Bitmap magenta = on(0xFF00FF), green = on(0x00FF00), again = on(0xFF00FF);
    view.background = background;
    const auto same = [](const Bitmap& one, const Bitmap& other, std::size_t pixel) {
        return std::equal(one.pixels.begin() + pixel, one.pixels.begin() + pixel + 3,
                          other.pixels.begin() + pixel);
    };
    int count = 0;
    for (std::size_t pixel = 0; pixel + 3 < magenta.pixels.size(); pixel += 4) {
        count += same(magenta, again, pixel) && !same(magenta, green, pixel);
    }
    return count;
}

}  // namespace Nimbrook
