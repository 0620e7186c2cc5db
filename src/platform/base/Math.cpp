/*
 * Does the plane geometry and colour blending by value, with no shared state. Turned transforms
 * are built from the unit vector of their angle, and rectangles are carried through them as a
 * centre and a size.
 */
#include "platform/base/Math.h"

#include <cmath>

namespace Nimbrook {

float shortestTurn(float from, float to) {
    // From 350 to 10 the difference is -340, whose remainder is 20.
    return std::remainder(to - from, 360.f);
}

Vec2 direction(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

float angleOf(Vec2 vector) {
    return glm::degrees(std::atan2(vector.y, vector.x));
}

Rect Rect::intersected(const Rect& other) const {
    // Rectangles that don't meet give a max below min, which counts as empty.
    return {glm::max(min, other.min), glm::min(max, other.max)};
}

Rect Rect::united(const Rect& other) const {
    if (empty()) return other;
    if (other.empty()) return *this;
    return {glm::min(min, other.min), glm::max(max, other.max)};
}

Affine Affine::from(Vec2 position, float degrees, Vec2 scale) {
    const Vec2 along = degrees == 0 ? Vec2(1, 0) : direction(degrees);
    return {along * scale.x, Vec2(-along.y, along.x) * scale.y, position};
}

Affine Affine::operator*(const Affine& inner) const {
    // Axes are directions, so only the inner origin takes the outer one's move.
    return {xAxis * inner.xAxis.x + yAxis * inner.xAxis.y,
            xAxis * inner.yAxis.x + yAxis * inner.yAxis.y, (*this)(inner.origin)};
}

Rect Affine::around(const Rect& rect) const {
    const Vec2 size = rect.size();
    // Absolute values add up each side's reach: a 4 by 2 rectangle turned by 90 degrees becomes 2
    // by 4.
    return Rect::around((*this)(rect.centre()),
                        glm::abs(xAxis) * size.x + glm::abs(yAxis) * size.y);
}

Color mix(Color from, Color to, float amount) {
    return {glm::mix(from.r, to.r, amount), glm::mix(from.g, to.g, amount),
            glm::mix(from.b, to.b, amount), glm::mix(from.a, to.a, amount)};
}

}  // namespace Nimbrook
