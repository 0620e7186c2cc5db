// Which quads may take their texels as they are. Internal to the runtime.
//
// A picture is made at the size it is shown, so a quad that stands upright and shows its texture
// texel for pixel gets nothing from smoothing but a blur of the fraction of a pixel by which it is
// off the grid. Once such a quad has rested for a moment it is moved by that fraction, onto the
// grid, and sampled at the nearest texel: the picture as it was made, which costs a third less to
// draw without a graphics card. What moves, turns or grows keeps its smoothing.
#pragma once

#include <cstddef>
#include <span>
#include <unordered_map>

#include "platform/render/QuadDrawer.h"

namespace Nimbrook {

class RestingPictures {
public:
    // Frames that a quad must be seen the same before it is put on the grid.
    static constexpr int framesAtRest = 15;

    // Marks the quads of a frame drawn into `viewport`, in whole pixels, that have rested.
    void mark(std::span<Quad> quads, const Rect& viewport);

private:
    // How many frames running each quad has been seen as it is.
    std::unordered_map<std::size_t, int> seen_, next_;
};

}  // namespace Nimbrook
