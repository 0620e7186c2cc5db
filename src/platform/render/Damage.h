// Which pixels of a picture kept from one frame to the next must be drawn again. Internal to the
// runtime.
//
// Two frames differ only where a quad of one is not matched, in the same order, by an equal quad of
// the other: a pixel that no unmatched quad touches is made by the same quads, in the same order,
// from the same textures. So whatever moved, appeared, disappeared or changed its picture, colour,
// order, mask or camera is found without anyone saying so. Of two quads that differ only in where
// their masks lie, as under a moving spotlight, only the masks' rectangles count.
#pragma once

#include <deque>
#include <span>
#include <string>
#include <vector>

#include "platform/render/QuadDrawer.h"

namespace Nimbrook {

// Rectangles here are in whole pixels of the framebuffer, from the bottom left.
class Damage {
public:
    // The boxes to draw a frame of these quads into, within `viewport`, when the framebuffer holds
    // the frame drawn `age` frames before (0: nobody knows what it holds). None when it already
    // shows them. Each frame asked for must then be drawn.
    std::vector<Rect> next(std::span<const Quad> quads, Color background, const Rect& viewport,
                           int age);
    // The next frame is drawn whole.
    void forget() { known_ = false; }

    // Where a quad can leave ink.
    static Rect pixelsOf(const Quad& quad, const Rect& viewport);
    // Where its mask is not the same throughout: outside, a mask hides all or nothing.
    static Rect maskPixelsOf(const Quad& quad, const Rect& viewport);

private:
    std::vector<Rect> changed(std::span<const Quad> quads, const Rect& viewport) const;

    bool known_ = false;
    std::vector<Quad> last_;
    Color background_;
    Rect viewport_;
    // What changed in each frame drawn, the last first.
    std::deque<std::vector<Rect>> history_;
};

// A few boxes that hold all these, as cheap to draw as can quickly be found.
std::vector<Rect> fewBoxes(std::vector<Rect> boxes);

// The proof that drawing only the damage is exact, for tests: while it is on, each frame drawn off
// the screen is also drawn whole, and the two are compared.
struct DamageProof {
    bool on = false;
    // A kind of change that damage then overlooks, to show that the proof would see it.
    enum class Overlooked { nothing, tint, place } overlooked = Overlooked::nothing;

    int frames = 0;
    int differing = 0;
    std::string firstDifference;
};
DamageProof& damageProof();

// Of the last frame drawn, for measurements.
struct DrawnFrame {
    // Of the screen's pixels, those drawn again; 0 when the frame drew nothing.
    float share = 0;
    int boxes = 0;
    // The pixels that the quads drawn cover, in screens: what the rasteriser fills.
    float filled = 0;
};
DrawnFrame lastDrawnFrame();

}  // namespace Nimbrook
