/*
 * Turns a collider into a Box2D shape with its place, turn and scale already worked into the
 * coordinates. The queries therefore all use the transform `unmoved`. An outline is a snapshot: it
 * does not follow the collider, and must be made anew once that has moved or changed.
 */
#include "platform/physics/Outline.h"

#include <algorithm>

#include "platform/base/Projection.h"
#include "platform/scene/Object.h"

namespace Nimbrook {
namespace {

const b2Transform unmoved({0, 0}, b2Rot(0));
constexpr float thinnest = 0.02f;

}  // namespace

std::optional<Outline> Outline::of(const Collider& collider, const Affine& fromWorld) {
    if (!collider.isRunning()) return std::nullopt;
    const Affine place = fromWorld * flattened(collider.object().worldMatrix());
    const Vec2 size = collider.bounds().size();
    const Vec2 across = place.xAxis * size.x, up = place.yAxis * size.y;
    const float longest = std::max(glm::length(across), glm::length(up));
    // The cross product is the area, and area over the longest side is the thickness: a box of 1
    // by 0.01 gives 0.01, below 0.02, and has no outline. Written as a negation so that NaN is
    // turned away too.
    if (!(std::abs(across.x * up.y - across.y * up.x) > thinnest * longest)) return std::nullopt;

    Outline outline;
    if (collider.radius > 0) {
        auto& circle = outline.shape_.emplace<b2CircleShape>();
        circle.m_p = toBox2d(place(collider.offset));
        // Box2D has no ellipses, so an unevenly scaled circle takes the larger scale: radius 0.5
        // at scale (2, 1) becomes 1.
        circle.m_radius = longest / 2;
        // Centre and radius stand in for corners, so that `matches` can compare circles as well.
        outline.points_ = {fromBox2d(circle.m_p), Vec2(circle.m_radius)};
    } else {
        for (const Vec2 corner : collider.corners)
            outline.points_.push_back(place(corner + collider.offset));
        if (outline.points_.empty()) {
            for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
                outline.points_.push_back(place(collider.bounds().at(corner)));
            }
        }
        std::vector<b2Vec2> corners;
        std::ranges::transform(outline.points_, std::back_inserter(corners), toBox2d);
        // `Set` builds the convex hull itself, so a mirrored object, whose corners run the other
        // way, needs no special care.
        outline.shape_.emplace<b2PolygonShape>().Set(
            corners.data(), std::min<int>(corners.size(), b2_maxPolygonVertices));
    }
    outline.shape().ComputeAABB(&outline.around_, unmoved, 0);
    return outline;
}

const b2Shape& Outline::shape() const {
    return std::visit([](const b2Shape& shape) -> const b2Shape& { return shape; }, shape_);
}

bool Outline::overlaps(const Outline& other) const {
    // The boxes are compared first because that is far cheaper than the exact test.
    return b2TestOverlap(around_, other.around_) &&
           b2TestOverlap(&shape(), 0, &other.shape(), 0, unmoved, unmoved);
}

bool Outline::contains(Vec2 point) const {
    return shape().TestPoint(unmoved, toBox2d(point));
}

// The fraction is limited to 1, so shapes beyond `to` do not count. Box2D reports no hit for a
// line that starts inside the shape.
std::optional<float> Outline::entry(Vec2 from, Vec2 to) const {
    b2RayCastOutput hit;
    if (!shape().RayCast(&hit, {toBox2d(from), toBox2d(to), 1}, unmoved, 0)) return std::nullopt;
    return hit.fraction;
}

bool Outline::matches(const Outline& other) const {
    return std::ranges::equal(points_, other.points_,
                              [](Vec2 a, Vec2 b) { return glm::distance(a, b) < 1e-3f; });
}

}  // namespace Nimbrook
