// What stands behind a Picture: something that can be turned into pixels. Internal to the runtime.
#pragma once

#include <functional>
#include <string>

#include "platform/render/Bitmap.h"

using cairo_t = struct _cairo;

namespace Nimbrook {

class Drawing {
public:
    virtual ~Drawing() = default;

    std::string name;
    Rect box;
    // Of a sliced picture, the part of the box that stretches; else empty.
    Rect middle;

    // The box at that many pixels. Called on worker threads.
    virtual Bitmap render(int width, int height) const = 0;
    // Whether `renderRows` paints only the rows asked for, so that workers can share a large
    // picture; else it renders the whole box each time.
    virtual bool paintsInBands() const { return false; }
    // Paints rows `top` to `top + rows`, counted from the top, of the box at the bitmap's size
    // into those rows of the bitmap. Called on worker threads, for several bands of one bitmap at
    // once.
    virtual void renderRows(Bitmap& bitmap, int top, int rows) const;
    // Above 0 for a picture that has pixels of its own: they change when this does.
    virtual unsigned revision() const { return 0; }
    // Those pixels, where they are kept whole at the box's size, to be read where they lie rather
    // than copied by `render`.
    virtual const Bitmap* pixels() const { return nullptr; }

protected:
    // `paint` works in picture units with y down, as SVG does.
    Bitmap paintBox(int width, int height, const std::function<void(cairo_t*)>& paint) const;
    void paintRows(Bitmap& bitmap, int top, int rows,
                   const std::function<void(cairo_t*)>& paint) const;
};

}  // namespace Nimbrook
