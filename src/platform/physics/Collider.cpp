/*
 * Gives colliders their shape tests in the object's own units, and ties colliders, bodies and
 * hinges to the one physics world in `services()`. Each component enrols itself there when
 * created, and the functions of `Physics` pass straight through to the same world, so settings
 * such as gravity and layers are shared by all scenes.
 */
#include "platform/physics/Collider.h"

#include "platform/base/Projection.h"
#include "platform/engine/Services.h"
#include "platform/time/Time.h"

namespace Nimbrook {

Collider::Collider(Setup setup)
    : size(setup.size),
      radius(setup.radius),
      corners(std::move(setup.corners)),
      offset(setup.offset),
      isTrigger(setup.isTrigger),
      friction(setup.friction),
      bounciness(setup.bounciness) {
    // A member of the base class, so it cannot stand in the initialiser list.
    takesTouches = setup.takesTouches;
}

void Collider::OnCreated() {
    services().physics.enrol(*this);
}

// A radius wins over corners, and corners over the box. A point is inside a convex shape if it
// lies on the same side of every edge, whichever way round the corners run. In the unit square,
// (2, 0.5) is left of the bottom edge but right of the right-hand one, so it is outside.
bool Collider::contains(Vec2 local) const {
    if (radius > 0) return glm::distance(local, offset) <= radius;
    if (corners.empty()) return bounds().contains(local);
    bool left = false, right = false;
    for (std::size_t index = 0; index < corners.size(); ++index) {
        const Vec2 edge = corners[(index + 1) % corners.size()] - corners[index];
        const Vec2 toPoint = local - offset - corners[index];
        (edge.x * toPoint.y > edge.y * toPoint.x ? left : right) = true;
    }
    return left != right;
}

Rect Collider::bounds() const {
    if (radius > 0) return Rect::around(offset, Vec2(2 * radius));
    if (corners.empty()) return Rect::around(offset, size);
    // Starts from a real corner, as an empty rectangle would draw the origin into the bounds.
    Rect around{corners[0], corners[0]};
    for (const Vec2 corner : corners)
        around = {glm::min(around.min, corner), glm::max(around.max, corner)};
    return {around.min + offset, around.max + offset};
}

Rect Collider::worldBounds() const {
    return flattened(object().worldMatrix()).around(bounds());
}

Body::Body(Setup setup)
    : isKinematic(setup.isKinematic),
      gravityScale(setup.gravityScale),
      mass(setup.mass),
      drag(setup.drag),
      angularDrag(setup.angularDrag),
      fixedRotation(setup.fixedRotation),
      continuous(setup.continuous),
      ambient(setup.ambient) {}

void Body::OnCreated() {
    services().physics.enrol(*this);
}

// Changes the velocity once, by force * step / mass, so a lasting push must be added again in
// every fixed step. With a step of 0.02 s, a force of 10 on a mass of 2 adds 0.1.
void Body::addForce(Vec2 force) {
    addImpulse(force * Time::fixedStep);
}

void Physics::setGravity(Vec2 gravity) {
    services().physics.gravity = gravity;
}

Vec2 Physics::gravity() {
    return services().physics.gravity;
}

void Physics::setLayersTouch(std::string_view first, std::string_view second, bool touch) {
    services().physics.layers.setTouching(first, second, touch);
}

bool Physics::layersTouch(std::string_view first, std::string_view second) {
    return services().physics.layers.touch(first, second);
}

std::vector<Handle<Collider>> Physics::collidersAt(Vec2 world) {
    return services().physics.collidersAt(world);
}

std::optional<Physics::RayHit> Physics::raycast(Vec2 from, Vec2 to) {
    return services().physics.raycast(from, to);
}

void Hinge::OnCreated() {
    services().physics.enrol(*this);
}

}  // namespace Nimbrook
