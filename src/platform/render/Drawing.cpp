#include "platform/render/Drawing.h"

#include <cairo.h>

#include <cstring>

namespace Nimbrook {

Bitmap Drawing::paintBox(int width, int height, const std::function<void(cairo_t*)>& paint) const {
    Bitmap bitmap(width, height);
    std::uint8_t* const pixels = bitmap.pixels.data();
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(pixels, CAIRO_FORMAT_ARGB32, width, height, 4 * width);
    cairo_t* context = cairo_create(surface);
    cairo_scale(context, width / double{box.size().x}, height / double{box.size().y});
    cairo_translate(context, -box.min.x, box.max.y);
    paint(context);
    cairo_destroy(context);
    cairo_surface_destroy(surface);

    for (std::uint8_t *pixel = pixels, *end = pixels + bitmap.pixels.size(); pixel < end;
         pixel += 4) {
        std::uint32_t argb;
        std::memcpy(&argb, pixel, 4);
        pixel[0] = argb >> 16;
        pixel[1] = argb >> 8;
        pixel[2] = argb;
        pixel[3] = argb >> 24;
    }
    return bitmap;
}

}  // namespace Nimbrook
