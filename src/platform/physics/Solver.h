// Mirrors the solid colliders and the bodies into Box2D, which moves them. Internal to the runtime.
#pragma once

#include "platform/physics/Outline.h"
#include "platform/physics/PhysicsWorld.h"

namespace Nimbrook {

class Solver {
public:
    Solver();

    // Gives the pairs that touch after the step.
    std::vector<Contact> step(const std::vector<Handle<Body>>& bodies,
                              const std::vector<Handle<Collider>>& colliders,
                              const std::vector<Handle<Hinge>>& hinges, Vec2 gravity,
                              LayerMatrix& layers);

private:
    struct Mover {
        Handle<Body> body;
        b2Body* mirror;
    };
    struct Solid {
        Handle<Collider> collider;
        b2Fixture* mirror;
        Outline outline;
        bool inUse = true;
    };

    struct Joint {
        Handle<Hinge> hinge;
        b2Joint* mirror;
    };

    void mirrorBodies(const std::vector<Handle<Body>>& bodies);
    void mirrorHinges(const std::vector<Handle<Hinge>>& hinges);
    b2Body* mirrorOf(const Handle<Body>& body) const;
    void mirrorColliders(const std::vector<Handle<Collider>>& colliders, LayerMatrix& layers);
    void pushState(const Mover& mover);
    std::vector<Contact> contacts();

    b2World world_;
    // Carries the colliders that have no body.
    b2Body* ground_;
    std::vector<Mover> movers_;
    std::vector<Solid> solids_;
    std::vector<Joint> joints_;
};

}  // namespace Nimbrook
