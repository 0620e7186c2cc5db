// One fixed step of physics and the contact calls that follow it. Internal to the runtime.
#pragma once

#include <memory>
#include <vector>

#include "platform/physics/Collider.h"
#include "platform/physics/Layers.h"

namespace Nimbrook {

class Solver;

struct Contact {
    Handle<Collider> first, second;
    Vec2 point;
    // From the first to the second.
    Vec2 normal;
    // Closing speed along the normal before the step.
    float speed = 0;

    // The same pair, either way round.
    bool operator==(const Contact& other) const;
};

class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();

    void enrol(Collider& collider) { colliders_.emplace_back(collider); }
    void enrol(Body& body) { bodies_.emplace_back(body); }
    void enrol(Hinge& hinge) { hinges_.emplace_back(hinge); }
    void step();

    Vec2 gravity{0, -9.81f};
    LayerMatrix layers;

    std::vector<Handle<Collider>> collidersAt(Vec2 world) const;
    std::optional<Physics::RayHit> raycast(Vec2 from, Vec2 to) const;

private:
    std::vector<Contact> findOverlaps();
    void reportCollisions(std::vector<Contact> present);
    void reportOverlaps(std::vector<Contact> present);

    std::vector<Handle<Collider>> colliders_;
    std::vector<Handle<Body>> bodies_;
    std::vector<Handle<Hinge>> hinges_;
    std::unique_ptr<Solver> solver_;
    std::vector<Contact> collisions_;
    std::vector<Contact> overlaps_;
};

}  // namespace Nimbrook
