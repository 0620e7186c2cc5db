// Points, rectangles, flat transforms and colours. Angles are degrees, anticlockwise; y is up.
#pragma once

#include <glm/glm.hpp>

#include <cstdint>

namespace Nimbrook {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

// The turn from one angle to another, the short way: -180 to 180.
float shortestTurn(float from, float to);
// The unit vector at an angle from the x axis.
Vec2 direction(float degrees);
float angleOf(Vec2 vector);

struct Rect {
    Vec2 min;
    Vec2 max;

    static Rect around(Vec2 centre, Vec2 size) {
        return {centre - size / 2.f, centre + size / 2.f};
    }
    Vec2 size() const { return max - min; }
    Vec2 centre() const { return (min + max) / 2.f; }
    // (0, 0) is the bottom left corner and (1, 1) the top right.
    Vec2 at(Vec2 fraction) const { return min + size() * fraction; }
    Vec2 clamp(Vec2 point) const { return glm::clamp(point, min, max); }
    bool empty() const { return max.x <= min.x || max.y <= min.y; }
    bool contains(Vec2 point) const { return !empty() && clamp(point) == point; }
    Rect intersected(const Rect& other) const;
    // An empty rectangle adds nothing.
    Rect united(const Rect& other) const;
    bool operator==(const Rect&) const = default;
};

// A flat transform. `(a * b)(p)` is `a(b(p))`.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{0, 0};

    // Scales, then turns, then moves.
    static Affine from(Vec2 position, float degrees = 0, Vec2 scale = {1, 1});
    Vec2 operator()(Vec2 point) const { return origin + xAxis * point.x + yAxis * point.y; }
    Affine operator*(const Affine& inner) const;
    // The upright rectangle around a transformed one.
    Rect around(const Rect& rect) const;
};

struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color rgb(std::uint32_t hex, float alpha = 1) {
        return {(hex >> 16 & 255) / 255.f, (hex >> 8 & 255) / 255.f, (hex & 255) / 255.f, alpha};
    }
    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color other) const {
        return {r * other.r, g * other.g, b * other.b, a * other.a};
    }
    bool operator==(const Color&) const = default;
};

Color mix(Color from, Color to, float amount);

}  // namespace Nimbrook
