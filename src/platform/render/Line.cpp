/*
 * Keeps the trail of a drawn line and paints it with cairo in one of three textures. `Line` holds
 * no points itself: it passes each change to a `Trail`, which it shares with the pictures it hands
 * to the painter. After a change to the points or the look, `changed` must run, as it raises the
 * revision and fits the box to the stroke. `simplified` thins a trail by splitting it again and
 * again at the point farthest from a straight line.
 */
#include "platform/render/Line.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/render/Drawing.h"
#include "platform/render/Painter.h"
#include "platform/scene/Object.h"

namespace Nimbrook {
namespace {

// Wax grain: a tile of speckles that repeats along the crayon. Made once, never changed.
cairo_surface_t* grainTile() {
    // The first call builds the tile, and C++ makes other threads wait until it is done. The seed
    // is fixed, so the grain is the same in each run.
    static cairo_surface_t* const tile = [] {
        constexpr int side = 64;
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, side, side);
        // Cairo wants a flush before its pixels are touched directly and `cairo_image_surface`
        // marked dirty afterwards.
        cairo_surface_flush(surface);
        unsigned char* data = cairo_image_surface_get_data(surface);
        const int stride = cairo_image_surface_get_stride(surface);
        std::uint32_t seed = 0x9E3779B9u;
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                seed = seed * 1664525u + 1013904223u;
                // The top byte, as the low bits of such a generator repeat soon. Values under 40
                // give a thin 40 to 79, the others 190 to 253: 39 becomes 79, and 100 becomes 226.
                const unsigned speck = seed >> 24;
                // Mostly wax, with holes where the paper's tooth stays clean.
                data[y * stride + x] = static_cast<unsigned char>(
                    speck < 40 ? 40 + speck : std::min(255u, 190 + (speck & 63)));
            }
        }
        cairo_surface_mark_dirty(surface);
        return surface;
    }();
    return tile;
}

double distanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    const float length = glm::dot(along, along);
    // Both ends in one place, as when a stroke closes on its start; dividing by the length would
    // fail.
    if (length <= 0) return glm::distance(point, from);
    // The share of the way along, kept between the ends. From (0, 0) to (4, 0), the point (6, 0)
    // gives 1.5, cut to 1, so its distance is 2.
    const float t = std::clamp(glm::dot(point - from, along) / length, 0.f, 1.f);
    return glm::distance(point, from + along * t);
}

// Marks the points to keep between `first` and `last`, whose own marks are up to the caller. The
// order in which spans are taken does not matter, as each depends only on its two ends.
void keepFarthest(const std::vector<Vec2>& points, std::size_t first, std::size_t last,
                  float tolerance, std::vector<bool>& kept) {
    // An explicit stack: a long stroke must not run out of call depth.
    std::vector<std::pair<std::size_t, std::size_t>> spans{{first, last}};
    while (!spans.empty()) {
        const auto [from, to] = spans.back();
        spans.pop_back();
        // Below any tolerance from 0 up, so a span with no points inside it ends at the check
        // below.
        double farthest = -1;
        std::size_t index = from;
        for (std::size_t i = from + 1; i < to; ++i) {
            const double distance = distanceToSegment(points[i], points[from], points[to]);
            if (distance > farthest) farthest = distance, index = i;
        }
        if (farthest <= tolerance) continue;
        // The index lies strictly between the ends, so both halves are shorter and the loop comes
        // to an end.
        kept[index] = true;
        spans.emplace_back(from, index);
        spans.emplace_back(index, to);
    }
}

}  // namespace

std::vector<Vec2> simplified(const std::vector<Vec2>& points, float tolerance) {
    // Nothing lies between the ends, and an empty trail has no front to mark.
    if (points.size() < 3) return points;
    std::vector<bool> kept(points.size(), false);
    kept.front() = kept.back() = true;
    keepFarthest(points, 0, points.size() - 1, tolerance, kept);
    std::vector<Vec2> result;
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (kept[i]) result.push_back(points[i]);
    }
    return result;
}

// The points and the look, drawn by cairo at whatever size the line is shown. It changes only
// on the main thread, between frames, as a live picture does.
class Line::Trail : public Drawing {
public:
    explicit Trail(Setup setup) : setup(setup) {}

    Setup setup;
    std::vector<Vec2> points;
    unsigned changes = 1;

    // Goes over all the points each time, so the box can shrink as well as grow.
    void changed() {
        ++changes;
        if (points.empty()) {
            box = {};
            return;
        }
        Rect around{points.front(), points.front()};
        for (const Vec2 point : points) {
            around.min = glm::min(around.min, point);
            around.max = glm::max(around.max, point);
        }
        // The widest stroke, the crayon's fringe, reaches 0.56 of the width to each side. At a
        // width of 0.3 that is 0.168, within a rim of 0.19.
        const float rim = setup.width * 0.6f + 0.01f;
        box = {around.min - rim, around.max + rim};
    }

    unsigned revision() const override { return changes; }

    Bitmap render(int width, int height) const override {
        return paintBox(width, height, [this](cairo_t* context) { paint(context); });
    }

private:
    // Through the middles of the segments, so that a hand's jitter turns into curves.
    void trace(cairo_t* context) const {
        // Cairo's y grows downwards, hence the minus.
        const auto at = [](Vec2 point) { return std::pair<double, double>(point.x, -point.y); };
        const auto [startX, startY] = at(points.front());
        cairo_move_to(context, startX, startY);
        // A line of no length, which the round caps turn into a dot.
        if (points.size() == 1) {
            cairo_line_to(context, startX, startY);
            return;
        }
        // Each curve bends at a point and ends halfway to the next: (0, 0), (2, 2), (4, 0) gives a
        // curve to (3, 1), then a straight end. Two points skip the loop and give a straight line.
        for (std::size_t i = 1; i + 1 < points.size(); ++i) {
            const auto [x, y] = at(points[i]);
            const auto [midX, midY] = at((points[i] + points[i + 1]) / 2.f);
            double fromX, fromY;
            cairo_get_current_point(context, &fromX, &fromY);
            // The quadratic through the corner, as a cubic.
            cairo_curve_to(context, fromX + 2.0 / 3 * (x - fromX), fromY + 2.0 / 3 * (y - fromY),
                           midX + 2.0 / 3 * (x - midX), midY + 2.0 / 3 * (y - midY), midX, midY);
        }
        const auto [endX, endY] = at(points.back());
        cairo_line_to(context, endX, endY);
    }

    void stroke(cairo_t* context, double width, Color color) const {
        // Traced for each stroke, as `cairo_stroke` uses up the path.
        trace(context);
        cairo_set_source_rgba(context, color.r, color.g, color.b, color.a);
        cairo_set_line_width(context, width);
        cairo_stroke(context);
    }

    void paint(cairo_t* context) const {
        // `trace` needs at least one point.
        if (points.empty()) return;
        cairo_set_line_cap(context, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(context, CAIRO_LINE_JOIN_ROUND);
        const Color ink = setup.ink;
        const float width = setup.width;
        const auto shade = [&](float by) {
            return Color{ink.r * by, ink.g * by, ink.b * by, ink.a};
        };
        switch (setup.texture) {
            case Texture::crayon: {
                // Both strokes go into a group, so that the grain cuts them as one picture.
                cairo_push_group(context);
                stroke(context, width, ink);
                // A softer fringe, as wax catches only the tops of the paper.
                stroke(context, width * 1.12, ink.withAlpha(ink.a * 0.35f));
                cairo_pop_group_to_source(context);
                cairo_pattern_t* grain = cairo_pattern_create_for_surface(grainTile());
                cairo_pattern_set_extend(grain, CAIRO_EXTEND_REPEAT);
                cairo_pattern_set_filter(grain, CAIRO_FILTER_GOOD);
                cairo_matrix_t matrix;
                // About a dozen specks across the line.
                const double speck = width / 12;
                // A pattern's matrix leads from the drawing to the pattern, hence the inverse: at
                // a width of 0.3 a speck is 0.025 across and the scale is 40.
                cairo_matrix_init_scale(&matrix, 1 / speck, 1 / speck);
                cairo_pattern_set_matrix(grain, &matrix);
                cairo_mask(context, grain);
                // Gives up the pattern only; the tile stays for the next line.
                cairo_pattern_destroy(grain);
                break;
            }
            case Texture::paint: {
                // The narrower ink on top leaves a tenth of the width dark along each side.
                stroke(context, width, shade(0.78f));
                stroke(context, width * 0.8, ink);
                // The wet shine along the top of the stroke.
                cairo_save(context);
                cairo_translate(context, -width * 0.12, -width * 0.14);
                stroke(context, width * 0.22, Color{1, 1, 1, 0.35f});
                cairo_restore(context);
                break;
            }
            case Texture::marker:
                // A single stroke, so the line does not darken where it crosses itself.
                stroke(context, width, ink.withAlpha(ink.a * 0.88f));
                break;
        }
    }
};

Line::Line(Setup setup) : trail_(std::make_shared<Trail>(setup)) {}

void Line::addPoint(Vec2 point) {
    if (!trail_->points.empty() && trail_->points.back() == point) return;
    trail_->points.push_back(point);
    trail_->changed();
}

const std::vector<Vec2>& Line::points() const {
    return trail_->points;
}

void Line::simplify(float tolerance) {
    const std::size_t before = trail_->points.size();
    trail_->points = simplified(trail_->points, tolerance);
    // Thinning only removes points, so an equal count means the same trail, and its picture need
    // not be made again.
    if (trail_->points.size() != before) trail_->changed();
}

Line::Texture Line::texture() const {
    return trail_->setup.texture;
}

float Line::width() const {
    return trail_->setup.width;
}

Color Line::ink() const {
    return trail_->setup.ink;
}

void Line::setWidth(float width) {
    trail_->setup.width = width;
    // The box depends on the width too.
    trail_->changed();
}

void Line::setInk(Color ink) {
    trail_->setup.ink = ink;
    trail_->changed();
}

void Line::draw(Painter& painter) const {
    if (trail_->points.empty()) return;
    // The trail is kept in the object's units, so its picture is too.
    painter.draw(Picture(std::shared_ptr<const Drawing>(trail_)), Affine{}, color);
}

Rect Line::bounds() const {
    return trail_->box;
}

}  // namespace Nimbrook
