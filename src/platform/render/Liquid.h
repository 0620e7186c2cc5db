// Drops that flow together into one liquid. Each drop raises a soft hill in a field over the
// liquid's rectangle, and the liquid covers the field wherever it stands above a level: in one
// colour, with a paler rim and a shine where light catches its curve. Two drops that come close
// join before they touch, and a drop pulling away draws a neck before it parts.
//
//     auto& water = jar.child("water").add<Liquid>(Rect::around({0, 0}, {5, 6}));
//     drop.add<LiquidDrop>({.liquid = water, .reach = 0.4f});
#pragma once

#include <vector>

#include "platform/render/Renderer.h"

namespace Nimbrook {

class LiquidDrop;

class Liquid : public Renderer {
public:
    explicit Liquid(Rect area = {}) : area(area) {}

    // Where the liquid can be, in the object's units: nothing of it shows outside.
    Rect area;
    // Where the field is cut. A drop's hill is 1 at its middle and 0 at its reach, so a lone drop
    // shows out to about 0.64 of its reach at 0.35.
    float level = 0.35f;
    // Where it never shows, such as the glass of its jar, in the object's units; up to four.
    std::vector<Rect> dry;
    // Of the rim and the highlight; the body takes `color`.
    Color shine = Color::rgb(0xFFFFFF);

    struct Hill {
        Vec2 at;
        float reach;
    };

    void draw(Painter& painter) const override;
    // Where it shows now.
    Rect bounds() const override { return reached(); }

    // Of the drops whose hills reach into the area, in the object's units.
    std::vector<Hill> hills() const;
    // Around those hills, within the area, to whole steps of a grid: the picture of the liquid
    // covers this much, so that drops that keep still are drawn on the same pixels while others
    // move.
    Rect reached() const;

private:
    friend class LiquidDrop;
    std::vector<Handle<LiquidDrop>> drops_;
};

// A drop of a liquid, at its object's place, while it is running.
class LiquidDrop : public Component {
public:
    struct Setup {
        Handle<Liquid> liquid;
        // How far its hill reaches, in the object's units.
        float reach = 0.5f;
    };
    explicit LiquidDrop(Setup setup) : setup_(std::move(setup)) {}

    void OnEnabled() override;
    void OnDisabled() override;

    const Setup& setup() const { return setup_; }

private:
    Setup setup_;
};

}  // namespace Nimbrook
