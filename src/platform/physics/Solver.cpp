/*
 * Keeps a Box2D world alive between calls and, on each step, brings it into line with the game's
 * bodies, colliders and hinges, advances it once and copies the result back. Three lists pair game
 * components with their Box2D counterparts, and whatever has stopped running or changed shape is
 * dropped from them. The order inside a step matters: fixtures need the mirrored bodies, masses
 * need the fixtures, and joints need bodies that already stand in place. Sleeping and ambient
 * bodies are the exception to the copying back: Box2D moves them on while their objects stay put.
 */
#include "platform/physics/Solver.h"

#include <algorithm>
#include <utility>

#include "platform/scene/Label.h"
#include "platform/scene/Object.h"
#include "platform/time/Time.h"

namespace Nimbrook {
namespace {

// Below these a swing has died down to a fraction of a pixel.
constexpr float sleepingSpeed = 0.03f;
// In degrees per second, as sleeps() converts Box2D's radians before it compares.
constexpr float sleepingSpin = 2;
// In seconds of slow steps without a break.
constexpr float sleepsAfter = 0.5f;
// A sleeper that has moved this far wakes: less than a pixel on a large screen.
constexpr float wakingDistance = 0.01f;
// In degrees, like the rotation kept in asleepAt.
constexpr float wakingTurn = 0.5f;

}  // namespace

// A default b2BodyDef is a static body at the origin, so ground_ never moves. Box2D's own sleeping
// is off because sleeps() decides instead, and it needs the body to be simulated all the while to
// notice a push.
Solver::Solver() : world_({0, -9.81f}) {
    const b2BodyDef still;
    ground_ = world_.CreateBody(&still);
    world_.SetAllowSleeping(false);
}

// Without bodies it returns before the colliders are mirrored, so the ground's fixtures stay as
// they were until a body runs again.
std::vector<Contact> Solver::step(const std::vector<Handle<Body>>& bodies,
                                  const std::vector<Handle<Collider>>& colliders,
                                  const std::vector<Handle<Hinge>>& hinges, Vec2 gravity,
                                  LayerMatrix& layers) {
    world_.SetGravity(toBox2d(gravity));
    mirrorBodies(bodies);
    if (movers_.empty()) return {};
    mirrorColliders(colliders, layers);
    // After the colliders, because the mass is worked out from the fixtures, and before the
    // hinges, because a new mirror lies at the origin until its state is pushed.
    for (Mover& mover : movers_) pushState(mover);
    mirrorHinges(hinges);
    // The step itself takes away the speed at which bodies collide, so closingSpeed() needs the
    // values from before it.
    for (Mover& mover : movers_) {
        mover.velocityBefore = mover.mirror->GetLinearVelocity();
        mover.spinBefore = mover.mirror->GetAngularVelocity();
    }

    // The last two arguments are Box2D's velocity and position iterations.
    world_.Step(Time::fixedStep, 8, 3);

    for (Mover& mover : movers_) {
        const Handle<Body>& body = mover.body;
        const b2Body* mirror = mover.mirror;
        // A kinematic body at rest is not written back, so its object keeps exactly the place that
        // the game gave it.
        if (body->isKinematic && body->velocity == Vec2() && body->angularVelocity == 0) continue;
        if (sleeps(mover)) {
            // Sleep replaces a hold. Were the hold kept, pushState() could take the object's place
            // as unchanged and skip the transform when the game sets the sleeper going.
            mover.held.reset();
            continue;
        }
        if (holds(mover)) continue;
        Object& object = body->object();
        object.setPosition(fromBox2d(mirror->GetPosition()));
        // The world difference is added to the local rotation. With a local rotation of 10, a
        // world rotation of 40 and a Box2D angle of 45, it adds 5 and leaves a local 15.
        object.rotation += glm::degrees(mirror->GetAngle()) - object.worldRotation();
        body->velocity = fromBox2d(mirror->GetLinearVelocity());
        body->angularVelocity = glm::degrees(mirror->GetAngularVelocity());
    }
    return contacts();
}

// True means that the object must not be written in this step. An awake body gathers restingFor
// over slow steps, and one faster step sets it back to 0: with a fixed step of 0.02 it would take
// about 25 slow steps in a row. A kinematic body never counts as slow.
bool Solver::sleeps(Mover& mover) {
    Body& body = *mover.body;
    const b2Body& mirror = *mover.mirror;
    if (mover.asleepAt) {
        const auto& [position, rotation] = *mover.asleepAt;
        if (glm::distance(fromBox2d(mirror.GetPosition()), position) < wakingDistance &&
            std::abs(glm::degrees(mirror.GetAngle()) - rotation) < wakingTurn)
            return true;
        // Having woken, it must be slow for the full time again before it sleeps.
        mover.asleepAt.reset();
        mover.restingFor = 0;
        return false;
    }
    const bool slow = !body.isKinematic &&
                      glm::length(fromBox2d(mirror.GetLinearVelocity())) < sleepingSpeed &&
                      std::abs(glm::degrees(mirror.GetAngularVelocity())) < sleepingSpin;
    mover.restingFor = slow ? mover.restingFor + Time::fixedStep : 0;
    if (mover.restingFor < sleepsAfter) return false;
    // pushState() takes any speed other than zero on a sleeper as the game setting it going, so
    // both must be zero here.
    body.velocity = {};
    body.angularVelocity = 0;
    // The object's place is kept, not the mirror's, so the drift is measured from what is shown.
    mover.asleepAt.emplace(body.object().position(), body.object().worldRotation());
    return true;
}

// False lets the object follow Box2D in this step. Shown at ambient step 7, a body holds while the
// count stays 7; once it reads 8 the object follows, even if no physics step ran in the ambient
// frame itself.
bool Solver::holds(Mover& mover) {
    Body& body = *mover.body;
    const long step = Time::ambientSteps();
    // A frame may pass without a physics step: the first step after an ambient step shows it.
    if (!body.ambient || body.isKinematic || Time::ambientStep() || step != mover.shownAtStep) {
        mover.shownAtStep = step;
        mover.held.reset();
        return false;
    }
    body.velocity = fromBox2d(mover.mirror->GetLinearVelocity());
    body.angularVelocity = glm::degrees(mover.mirror->GetAngularVelocity());
    // Exact copies of what the game now sees, so that pushState() can tell by plain comparison
    // whether the game has changed anything.
    mover.held = Mover::Held{body.object().position(), body.object().worldRotation(), body.velocity,
                             body.angularVelocity};
    return true;
}

void Solver::mirrorBodies(const std::vector<Handle<Body>>& bodies) {
    // Joints and fixtures leave their lists before DestroyBody, which frees them along with the
    // body; afterwards their pointers could no longer be asked for their bodies.
    std::erase_if(movers_, [&](const Mover& mover) {
        if (mover.body && mover.body->isRunning()) return false;
        // Box2D takes the body's joints with it.
        std::erase_if(joints_, [&](const Joint& joint) {
            return joint.mirror->GetBodyA() == mover.mirror ||
                   joint.mirror->GetBodyB() == mover.mirror;
        });
        std::erase_if(solids_,
                      [&](const Solid& solid) { return solid.mirror->GetBody() == mover.mirror; });
        world_.DestroyBody(mover.mirror);
        return true;
    });
    for (const auto& body : bodies) {
        // A body that is listed twice, or mirrored already, gets no second mover.
        if (!body->isRunning() || std::ranges::count(movers_, body, &Mover::body) > 0) continue;
        const b2BodyDef still;
        movers_.push_back({body, world_.CreateBody(&still)});
    }
}

// Null for a body that has no mover. mirrorHinges() then makes no joint and tries again at the
// next step.
b2Body* Solver::mirrorOf(const Handle<Body>& body) const {
    const auto mover = std::ranges::find(movers_, body, &Mover::body);
    return mover == movers_.end() ? nullptr : mover->mirror;
}

void Solver::mirrorHinges(const std::vector<Handle<Hinge>>& hinges) {
    std::erase_if(joints_, [&](const Joint& joint) {
        if (joint.hinge && joint.hinge->isRunning()) return false;
        world_.DestroyJoint(joint.mirror);
        return true;
    });
    for (const auto& hinge : hinges) {
        if (!hinge->isRunning() || std::ranges::count(joints_, hinge, &Joint::hinge) > 0) continue;
        // A hinge with nothing to hold on to gets no joint until it is connected or pinned.
        if (!hinge->connectedTo && !hinge->pinsToWorld()) continue;
        b2Body* own = mirrorOf(hinge->object().getInParents<Body>());
        b2Body* other = hinge->connectedTo ? mirrorOf(hinge->connectedTo) : ground_;
        if (!own || !other || own == other) continue;
        b2RevoluteJointDef joint;
        // Initialize takes the anchor and the angle between the bodies from where they stand now.
        // Neither is read again while this joint lives.
        joint.Initialize(other, own, toBox2d(hinge->object().toWorld(hinge->anchor)));
        joints_.push_back({hinge, world_.CreateJoint(&joint)});
    }
}

// Marks each fixture that still fits its collider, makes those that are lacking and destroys the
// rest at the end. A collider that has become a trigger, moved to another body or lost its outline
// thereby loses its old fixture.
void Solver::mirrorColliders(const std::vector<Handle<Collider>>& colliders, LayerMatrix& layers) {
    for (Solid& solid : solids_) solid.inUse = false;
    for (const auto& collider : colliders) {
        if (collider->isTrigger) continue;
        b2Body* carrier = ground_;
        Affine fromWorld;
        const auto body = collider->object().getInParents<Body>();
        if (const auto mover = std::ranges::find(movers_, body, &Mover::body);
            mover != movers_.end()) {
            carrier = mover->mirror;
            // Takes away the body's position first and then its turn, which leaves the outline in
            // the body's own frame, where mere movement does not change it. For a body at (5, 0)
            // turned by 90 degrees, the world point (5, 2) becomes (0, 2) and then (2, 0).
            fromWorld = Affine::from({}, -body->object().worldRotation()) *
                        Affine::from(-body->object().position());
        }
        const auto outline = Outline::of(*collider, fromWorld);
        if (!outline) continue;

        auto solid = std::ranges::find_if(solids_, [&](const Solid& each) {
            return each.collider == collider && each.mirror->GetBody() == carrier &&
                   each.outline.matches(*outline);
        });
        if (solid == solids_.end()) {
            // Density 1 only settles how the mass is spread; pushState() scales it to the body's
            // mass.
            solid = solids_.insert(
                solid, {collider, carrier->CreateFixture(&outline->shape(), 1), *outline});
        }
        solid->inUse = true;
        // Box2D mixes friction and restitution into a contact when it begins, so a change shows in
        // new contacts.
        solid->mirror->SetFriction(collider->friction);
        solid->mirror->SetRestitution(collider->bounciness);
        // A changed filter ends the contacts that it forbids in the step that follows.
        const b2Filter filter = layers.filterOf(layerOf(collider->object()));
        // Setting a filter makes Box2D check the fixture's contacts again, so it is done only on a
        // change.
        const b2Filter& now = solid->mirror->GetFilterData();
        if (now.categoryBits != filter.categoryBits || now.maskBits != filter.maskBits)
            solid->mirror->SetFilterData(filter);
    }
    std::erase_if(solids_, [](const Solid& solid) {
        if (!solid.inUse) solid.mirror->GetBody()->DestroyFixture(solid.mirror);
        return !solid.inUse;
    });
}

void Solver::pushState(Mover& mover) {
    const Body& body = *mover.body;
    b2Body& mirror = *mover.mirror;
    mirror.SetType(body.isKinematic ? b2_kinematicBody : b2_dynamicBody);
    mirror.SetFixedRotation(body.fixedRotation);
    mirror.SetBullet(body.continuous);
    mirror.SetGravityScale(body.gravityScale);
    mirror.SetLinearDamping(body.drag);
    mirror.SetAngularDamping(body.angularDrag);

    // Starts afresh from the fixtures, then scales the inertia with the mass. Fixtures of mass 4
    // and inertia 6 on a body of mass 2 give an inertia of 3. Box2D gives a kinematic body no
    // mass, hence the test before dividing.
    mirror.ResetMassData();
    b2MassData mass;
    mirror.GetMassData(&mass);
    if (mass.mass > 0) mass.I *= body.mass / mass.mass;
    mass.mass = body.mass;
    mirror.SetMassData(&mass);

    // The body sleeps on unless the game has moved it, or set it going.
    if (mover.asleepAt) {
        // Returning here leaves Box2D its own drifted place and speed. Pushing the object's place
        // each step would wipe out the drift by which sleeps() wakes the body.
        const auto untouched = std::pair(body.object().position(), body.object().worldRotation());
        if (mover.asleepAt == untouched && body.velocity == Vec2() && body.angularVelocity == 0 &&
            !body.isKinematic)
            return;
        mover.asleepAt.reset();
        mover.restingFor = 0;
    }
    // A held body moves on from where Box2D has it, unless the game has moved it or set it going.
    const auto held = std::exchange(mover.held, std::nullopt);
    const Object& object = body.object();
    if (!held || held->position != object.position() || held->rotation != object.worldRotation())
        mirror.SetTransform(toBox2d(object.position()), glm::radians(object.worldRotation()));
    // Place and speed are judged apart: when the game changes only the speed of a held body, it
    // goes on from Box2D's place with the new speed.
    if (!held || held->velocity != body.velocity || held->angularVelocity != body.angularVelocity) {
        mirror.SetLinearVelocity(toBox2d(body.velocity));
        mirror.SetAngularVelocity(body.fixedRotation ? 0 : glm::radians(body.angularVelocity));
    }
}

std::vector<Contact> Solver::contacts() {
    // The search must succeed: each fixture in the world was made by mirrorColliders() and is in
    // solids_.
    const auto colliderOf = [&](b2Fixture* fixture) {
        return std::ranges::find(solids_, fixture, &Solid::mirror)->collider;
    };
    std::vector<Contact> touching;
    for (b2Contact* contact = world_.GetContactList(); contact; contact = contact->GetNext()) {
        // Box2D also lists pairs whose bounding boxes merely overlap.
        if (!contact->IsTouching()) continue;
        b2WorldManifold where;
        contact->GetWorldManifold(&where);
        const float speed =
            closingSpeed(*contact->GetFixtureA()->GetBody(), *contact->GetFixtureB()->GetBody(),
                         where.points[0], where.normal);
        touching.push_back({colliderOf(contact->GetFixtureA()), colliderOf(contact->GetFixtureB()),
                            fromBox2d(where.points[0]), fromBox2d(where.normal), speed});
    }
    return touching;
}

// A point's velocity is the body's own plus what its spin adds at that distance from the centre of
// mass; the ground has none. If A falls at (0, -5) onto a resting B with the normal (0, -1), the
// result is 5. Points that move apart give 0.
float Solver::closingSpeed(const b2Body& a, const b2Body& b, b2Vec2 where, b2Vec2 normal) const {
    const auto pointVelocity = [&](const b2Body& body) {
        const auto mover = std::ranges::find(movers_, &body, &Mover::mirror);
        if (mover == movers_.end()) return b2Vec2(0, 0);
        return mover->velocityBefore + b2Cross(mover->spinBefore, where - body.GetWorldCenter());
    };
    return std::max(0.f, b2Dot(pointVelocity(a) - pointVelocity(b), normal));
}

}  // namespace Nimbrook
