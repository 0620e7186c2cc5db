/*
 * Reduces a 4 by 4 matrix to the 3 by 3 one that maps a flat plane to the screen, and inverts it
 * to go back.
 */
#include "platform/base/Projection.h"

namespace Nimbrook {

Projection::Projection(const glm::mat4& localToClip) {
    const auto column = [&](int index) {
        // Local z is 0, so column 2 adds nothing, and the clip depth isn't needed.
        return Vec3(localToClip[index].x, localToClip[index].y, localToClip[index].w);
    };
    matrix_ = {column(0), column(1), column(3)};
}

Vec2 Projection::toScreen(Vec2 local) const {
    const Vec3 point = homogeneous(local);
    // The floor avoids dividing by zero or by a negative value behind the viewer.
    return Vec2(point) / std::max(point.z, 1e-6f);
}

Rect Projection::toScreen(const Rect& local) const {
    Rect around{toScreen(local.min), toScreen(local.min)};
    // Turning or perspective can make any corner the outermost.
    for (const Vec2 corner : {Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        const Vec2 point = toScreen(local.at(corner));
        around = {glm::min(around.min, point), glm::max(around.max, point)};
    }
    return around;
}

std::optional<Vec2> Projection::toLocal(Vec2 screen) const {
    const glm::dmat3 exact(matrix_);
    if (std::abs(glm::determinant(exact)) < 1e-18) return std::nullopt;
    const glm::dvec3 point = glm::inverse(exact) * glm::dvec3(screen, 1);
    // This is one over the forward divisor, so it is positive only in front of the viewer.
    if (point.z <= 0) return std::nullopt;
    return Vec2(point / point.z);
}

}  // namespace Nimbrook
