// Bare edges: the pixels of the screen that no opaque picture covers.
#pragma once

#include "platform/render/Bitmap.h"
#include "platform/render/Camera.h"

namespace Nimbrook {

// The pixels that show the camera's background: those that change with it.
inline int barePixels() {
    Camera& view = camera();
    const Color background = view.background;
    view.background = Color::rgb(0xFF00FF);
    const Bitmap magenta = Screen::capture();
    view.background = Color::rgb(0x00FF00);
    const Bitmap green = Screen::capture();
    view.background = background;
    int count = 0;
    for (std::size_t pixel = 0; pixel + 3 < magenta.pixels.size(); pixel += 4) {
        count += !std::equal(magenta.pixels.begin() + pixel, magenta.pixels.begin() + pixel + 3,
                             green.pixels.begin() + pixel);
    }
    return count;
}

}  // namespace Nimbrook
