// A line that a finger draws: a trail of points in the object's units, smooth at any size.
#pragma once

#include <memory>
#include <vector>

#include "platform/render/Renderer.h"

namespace Nimbrook {

class Line : public Renderer {
public:
    // How the ink lies on the paper.
    enum class Texture {
        // Waxy and grainy, the paper showing through.
        crayon,
        // Thick and glossy, with a darker rim.
        paint,
        // Even and a little see-through.
        marker,
    };

    struct Setup {
        Texture texture = Texture::crayon;
        // Across the line, in the object's units.
        float width = 0.3f;
        Color ink;
    };

    explicit Line(Setup setup);

    // A point just like the last one adds nothing.
    void addPoint(Vec2 point);
    const std::vector<Vec2>& points() const;
    int pointCount() const { return int(points().size()); }
    // Drops the points that lie closer than `tolerance` to the line through their neighbours.
    void simplify(float tolerance);

    Texture texture() const;
    float width() const;
    Color ink() const;
    void setWidth(float width);
    void setInk(Color ink);

    void draw(Painter& painter) const override;
    Rect bounds() const override;

private:
    class Trail;
    std::shared_ptr<Trail> trail_;
};

// The points of a trail that keep its shape within `tolerance`; the ends always stay.
std::vector<Vec2> simplified(const std::vector<Vec2>& points, float tolerance);

}  // namespace Nimbrook
