// A collider's shape as Box2D takes it. Internal to the runtime.
#pragma once

#include <box2d/box2d.h>

#include <optional>
#include <variant>

#include "platform/physics/Collider.h"

namespace Nimbrook {

inline b2Vec2 toBox2d(Vec2 vector) {
    return {vector.x, vector.y};
}
inline Vec2 fromBox2d(b2Vec2 vector) {
    return {vector.x, vector.y};
}

class Outline {
public:
    // In the world, or in the space that `fromWorld` leads to. None for a collider that is off, or
    // too small for Box2D.
    static std::optional<Outline> of(const Collider& collider, const Affine& fromWorld = {});

    const b2Shape& shape() const;
    bool overlaps(const Outline& other) const;
    bool contains(Vec2 point) const;
    // How far along the line it is entered, from 0 to 1.
    std::optional<float> entry(Vec2 from, Vec2 to) const;
    // Equal but for rounding.
    bool matches(const Outline& other) const;

private:
    std::variant<b2CircleShape, b2PolygonShape> shape_;
    std::vector<Vec2> points_;
    b2AABB around_{};
};

}  // namespace Nimbrook
