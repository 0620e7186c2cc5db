// Shapes that can be touched, overlap and collide, and the bodies that physics moves.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/input/Pointer.h"

namespace Nimbrook {

// It follows its object's place and scale, however those are changed. A trigger reports every
// collider that overlaps it, other triggers too, and needs no Body. The others are solid.
class Collider : public TouchArea {
public:
    struct Setup {
        // A box, unless a radius or the corners of a convex shape (at most eight) are given.
        Vec2 size{1, 1};
        float radius = 0;
        std::vector<Vec2> corners;
        Vec2 offset;
        bool isTrigger = false;
        // Floors, walls and drop areas should let presses through.
        bool takesTouches = true;
        float friction = 0.4f;
        float bounciness = 0;
    };

    explicit Collider(Setup setup);

    Vec2 size;
    float radius;
    std::vector<Vec2> corners;
    Vec2 offset;
    bool isTrigger;
    float friction;
    float bounciness;

    bool contains(Vec2 local) const override;
    Rect bounds() const override;
    Rect worldBounds() const;

    void OnCreated() override;
};

// Lets physics move its object, with the solid colliders at and below it. Setting the object's
// position puts the body there. A body that has come to rest sleeps, still to the last pixel, until
// something moves it.
class Body : public Component {
public:
    struct Setup {
        bool isKinematic = false;
        float gravityScale = 1;
        float mass = 1;
        float drag = 0;
        float angularDrag = 0.05f;
        bool fixedRotation = false;
        // Swept against moving bodies too, not only still and kinematic ones, so that a fast one
        // never passes through a thin one.
        bool continuous = false;
        // A slow swing, as of a rope from the ceiling: its object follows the body only at the
        // ambient steps of the clock, as the scenery's slow motions do, and holds between them
        // while the body moves on.
        bool ambient = false;
    };

    Body() : Body(Setup{}) {}
    explicit Body(Setup setup);

    // A kinematic body moves only by its velocity, and pushes others aside.
    bool isKinematic;
    float gravityScale;
    float mass;
    float drag;
    float angularDrag;
    bool fixedRotation;
    bool continuous;
    bool ambient;
    // Contact calls read the velocity that the step has left.
    Vec2 velocity;
    // Degrees a second.
    float angularVelocity = 0;

    // A force acts for one fixed step.
    void addForce(Vec2 force);
    void addImpulse(Vec2 impulse) { velocity += impulse / mass; }

    void OnCreated() override;
};

// Pins its object's Body to another body, or to the world where it stands, at one point about which
// both may turn freely: links of a chain that hangs from the ceiling.
class Hinge : public Component {
public:
    struct Setup {
        // None pins it to the world.
        Handle<Body> connectedTo;
        // In the object's units.
        Vec2 anchor;
    };

    explicit Hinge(Setup setup)
        : connectedTo(setup.connectedTo), anchor(setup.anchor), pinsToWorld_(!setup.connectedTo) {}

    // Read when the hinge first joins a step; a later change counts after it is switched off and
    // on again. Once the body that it was connected to has gone, it holds nothing.
    Handle<Body> connectedTo;
    Vec2 anchor;

    bool pinsToWorld() const { return pinsToWorld_; }

    void OnCreated() override;

private:
    bool pinsToWorld_;
};

struct Collision {
    Handle<Collider> other;
    Vec2 point;
    // Away from the other collider.
    Vec2 normal;
    // How fast the two were closing along the normal just before the step in which they met: a
    // landing is fast, while a pair that rests on each other and only jitters comes near 0.
    float speed = 0;
};

namespace Physics {

struct RayHit {
    Handle<Collider> collider;
    Vec2 point;
};

// Of every scene, from the next step on; (0, -9.81) at the start.
void setGravity(Vec2 gravity);
Vec2 gravity();

// Of every scene, from the next step on: whether colliders on these layers (their objects' Label)
// meet at all, solid or trigger. Every pair does at the start.
void setLayersTouch(std::string_view first, std::string_view second, bool touch);
bool layersTouch(std::string_view first, std::string_view second);

// Every enabled collider that holds a world point, whatever covers it.
std::vector<Handle<Collider>> collidersAt(Vec2 world);
// The first collider that the line enters.
std::optional<RayHit> raycast(Vec2 from, Vec2 to);

}  // namespace Physics

}  // namespace Nimbrook
