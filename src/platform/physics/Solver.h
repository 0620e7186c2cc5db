// Mirrors the solid colliders and the bodies into Box2D, which moves them. Internal to the runtime.
#pragma once

#include <optional>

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
        // Seconds that it has moved too slowly to be seen.
        float restingFor = 0;
        // Where its object sleeps, while Box2D goes on moving the body by what acts on it.
        std::optional<std::pair<Vec2, float>> asleepAt;
        // Of an ambient body: the ambient step at which its object last followed it, and, between
        // steps, where the object holds and the speed that the game was given with it.
        long shownAtStep = -1;
        struct Held {
            Vec2 position;
            float rotation;
            Vec2 velocity;
            float angularVelocity;
        };
        std::optional<Held> held;
        // Its speed as the step began, in Box2D's terms.
        b2Vec2 velocityBefore{0, 0};
        float spinBefore = 0;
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
    void pushState(Mover& mover);
    // A body that has barely moved for a while sleeps: its object stays exactly where it came to
    // rest until the body has moved from there by a visible amount, or the game moves it.
    static bool sleeps(Mover& mover);
    // An ambient body between two ambient steps: its object stays where it was last shown, and
    // only the speed is handed on.
    static bool holds(Mover& mover);
    std::vector<Contact> contacts();
    // How fast two bodies' points at `where` were closing along `normal`, from A to B, before the
    // step.
    float closingSpeed(const b2Body& a, const b2Body& b, b2Vec2 where, b2Vec2 normal) const;

    b2World world_;
    // Carries the colliders that have no body.
    b2Body* ground_;
    std::vector<Mover> movers_;
    std::vector<Solid> solids_;
    std::vector<Joint> joints_;
};

}  // namespace Nimbrook
