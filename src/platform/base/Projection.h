// How an object's flat plane lands on the screen, in perspective too. Internal to the runtime.
#pragma once

#include <optional>

#include "platform/base/Math.h"

namespace Nimbrook {

// What a matrix does within the plane, depth left out.
inline Affine flattened(const glm::mat4& matrix) {
    return {Vec2(matrix[0]), Vec2(matrix[1]), Vec2(matrix[3])};
}

// Screen points here run from -1 to 1 in both directions.
class Projection {
public:
    Projection() = default;
    explicit Projection(const glm::mat4& localToClip);

    // x and y still to be divided by the third value.
    Vec3 homogeneous(Vec2 local) const { return matrix_ * Vec3(local, 1); }
    Vec2 toScreen(Vec2 local) const;
    Rect toScreen(const Rect& local) const;
    // None when the plane is seen edge on or has no size.
    std::optional<Vec2> toLocal(Vec2 screen) const;

private:
    glm::mat3 matrix_{1};
};

}  // namespace Nimbrook
