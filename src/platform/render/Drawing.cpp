/*
 * Paints vector drawings into bitmaps with Cairo, whole or in bands of rows.
 */
#include "platform/render/Drawing.h"

#include <cairo.h>

#include <cstring>

namespace Nimbrook {

// Suits any drawing but renders the whole picture for each band, so one that paints in bands
// should override it.
void Drawing::renderRows(Bitmap& bitmap, int top, int rows) const {
    const Bitmap whole = render(bitmap.width, bitmap.height);
    const std::size_t rowBytes = 4 * std::size_t(bitmap.width);
    std::memcpy(bitmap.pixels.data() + top * rowBytes, whole.pixels.data() + top * rowBytes,
                rows * rowBytes);
}

Bitmap Drawing::paintBox(int width, int height, const std::function<void(cairo_t*)>& paint) const {
    Bitmap bitmap(width, height);
    paintRows(bitmap, 0, height, paint);
    return bitmap;
}

void Drawing::paintRows(Bitmap& bitmap, int top, int rows,
                        const std::function<void(cairo_t*)>& paint) const {
    const int width = bitmap.width;
    // The surface lies directly over the bitmap's own rows, so bands that do not overlap can be
    // painted at once.
    std::uint8_t* const pixels = bitmap.pixels.data() + 4 * std::size_t(width) * top;
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(pixels, CAIRO_FORMAT_ARGB32, width, rows, 4 * width);
    cairo_t* context = cairo_create(surface);
    // The last transform applies first: the box's top left corner, at (box.min.x, -box.max.y) with
    // y down, moves to the origin, is scaled to pixels and then shifted up by the rows above this
    // band.
    cairo_translate(context, 0, -top);
    cairo_scale(context, width / double{box.size().x}, bitmap.height / double{box.size().y});
    cairo_translate(context, -box.min.x, box.max.y);
    paint(context);
    cairo_destroy(context);
    cairo_surface_destroy(surface);

    for (std::uint8_t *pixel = pixels, *end = pixels + 4 * std::size_t(width) * rows; pixel < end;
         pixel += 4) {
        // Cairo keeps each pixel as a premultiplied 32-bit number in native byte order; shifting
        // the whole number gives the right bytes on any machine.
        std::uint32_t argb;
        std::memcpy(&argb, pixel, 4);
        pixel[0] = argb >> 16;
        pixel[1] = argb >> 8;
        pixel[2] = argb;
        pixel[3] = argb >> 24;
    }
}

}  // namespace Nimbrook
