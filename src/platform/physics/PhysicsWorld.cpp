/*
 * Runs the solver, looks for trigger overlaps, and then tells components what began, lasts or
 * ended. Solid contacts come from the solver, and pairs with a trigger from `findOverlaps`. Both
 * lists are kept until the next step, and the difference between old and new decides who hears of
 * an entry or an exit. The queries at the end work apart from this, on outlines made at the time
 * of the call.
 */
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <set>

#include "platform/engine/Services.h"
#include "platform/physics/Solver.h"
#include "platform/scene/Label.h"

namespace Nimbrook {
namespace {

using Hearing = SceneGraph::Hearing;

// The object that a collider moves with.
Object& carrierOf(const Collider& collider) {
    // Without a body the collider's own object stands for itself, so still colliders on different
    // objects count as separate carriers.
    const auto body = collider.object().getInParents<Body>();
    return body ? body->object() : collider.object();
}

// Calls `call(component, own, other)` on both sides. A contact that an earlier call has ended, by
// switching a side off, is reported only as an exit.
template <class Call>
void tellBothSides(const Contact& contact, Hearing hearing, Call call) {
    // A contact with an empty handle is passed over for both sides, exits included.
    if (!contact.first || !contact.second) return;
    Collider& first = *contact.first;
    Collider& second = *contact.second;
    if (hearing == Hearing::whileRunning && !(first.isRunning() && second.isRunning())) return;
    for (const auto& side : {std::pair(&first, &second), std::pair(&second, &first)}) {
        const auto tell = [&](Component& component) { call(component, *side.first, *side.second); };
        Object& own = side.first->object();
        services().graph.tell(own, tell, hearing);
        // Components beside the Body hear of contacts made by colliders on child objects. The
        // comparison keeps them from hearing twice when the collider sits on the body's own
        // object.
        if (Object& carrier = carrierOf(*side.first); &carrier != &own) {
            services().graph.tell(carrier, tell, hearing);
        }
    }
}

std::vector<Contact> without(std::vector<Contact> contacts, const std::vector<Contact>& others) {
    std::erase_if(contacts,
                  [&](const Contact& each) { return std::ranges::count(others, each) > 0; });
    return contacts;
}

}  // namespace

// Point, normal and speed are left out on purpose: they change from step to step, and comparing
// them would make a lasting contact look like an exit and a new entry.
bool Contact::operator==(const Contact& other) const {
    return (first == other.first && second == other.second) ||
           (first == other.second && second == other.first);
}

// Defined here, where `Solver` is a complete type; the header only declares it, and the
// `unique_ptr` needs the full type to delete it.
PhysicsWorld::PhysicsWorld() = default;

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::step() {
    std::erase(colliders_, nullptr);
    std::erase(bodies_, nullptr);
    std::erase(hinges_, nullptr);
    // The solver lives only while there are bodies. When the last one goes, the list of collisions
    // comes out empty, and `reportCollisions` sends exits for those that were left.
    if (bodies_.empty()) {
        solver_.reset();
    } else if (!solver_) {
        solver_ = std::make_unique<Solver>();
    }
    auto collisions = solver_ ? solver_->step(bodies_, colliders_, hinges_, gravity, layers)
                              : std::vector<Contact>();
    // Both lists are complete before the first call goes out, because a component may create
    // colliders or switch them off in its handler, and `enrol` would change the vectors being
    // walked.
    auto overlaps = findOverlaps();
    reportCollisions(std::move(collisions));
    reportOverlaps(std::move(overlaps));
}

std::vector<Contact> PhysicsWorld::findOverlaps() {
    const auto isLiveTrigger = [](const auto& each) {
        return each->isTrigger && each->isRunning();
    };
    if (std::ranges::none_of(colliders_, isLiveTrigger)) return {};

    // Outline and layer are worked out once per collider here, not once per pair in the loops
    // below.
    struct Shape {
        Collider* collider;
        Outline outline;
        std::string layer;
    };
    std::vector<Shape> shapes;
    for (const auto& collider : colliders_) {
        if (auto outline = Outline::of(*collider))
            shapes.push_back({collider.get(), std::move(*outline), layerOf(collider->object())});
    }
    std::vector<Contact> overlaps;
    for (auto a = shapes.begin(); a != shapes.end(); ++a) {
        // Starting after `a` visits each pair once and never pairs a shape with itself: three
        // shapes give three pairs.
        for (auto b = a + 1; b != shapes.end(); ++b) {
            // Two solid colliders are left to the solver. Colliders with the same carrier move as
            // one and never report each other.
            if ((a->collider->isTrigger || b->collider->isTrigger) &&
                a->outline.overlaps(b->outline) &&
                &carrierOf(*a->collider) != &carrierOf(*b->collider) &&
                layers.touch(a->layer, b->layer)) {
                overlaps.push_back({a->collider, b->collider});
            }
        }
    }
    return overlaps;
}

void PhysicsWorld::reportCollisions(std::vector<Contact> present) {
    const auto before = std::exchange(collisions_, std::move(present));
    const auto report = [](const Contact& contact, Hearing hearing, auto call) {
        tellBothSides(contact, hearing, [&](Component& component, Collider& own, Collider& other) {
            // The stored normal points from first to second, but a `Collision` wants it away from
            // the other. For a crate (first) on a floor (second) it is (0, -1): the crate is given
            // (0, 1) and the floor (0, -1).
            const Vec2 normal = contact.first == own ? -contact.normal : contact.normal;
            (component.*call)({other, contact.point, normal, contact.speed});
        });
    };
    // Exits go out before entries, with the point and normal of the last step in which the pair
    // met. They reach inactive objects too, so that switching a collider off still ends its
    // contacts.
    for (const Contact& contact : without(before, collisions_)) {
        report(contact, Hearing::evenIfInactive, &Component::OnCollisionExited);
    }
    for (const Contact& contact : without(collisions_, before)) {
        report(contact, Hearing::whileRunning, &Component::OnCollisionEntered);
    }
    // One stay call per component and other carrier in a step, however many of their colliders
    // meet. New contacts are in `collisions_` as well, so an entry is followed by a stay in the
    // same step.
    std::set<std::pair<const Component*, const Object*>> told;
    for (const Contact& contact : collisions_) {
        tellBothSides(contact, Hearing::whileRunning,
                      [&](Component& component, Collider& own, Collider& other) {
                          if (!told.emplace(&component, &carrierOf(other)).second) return;
                          const Vec2 normal =
                              contact.first == own ? -contact.normal : contact.normal;
                          component.OnCollisionStay({other, contact.point, normal, contact.speed});
                      });
    }
}

void PhysicsWorld::reportOverlaps(std::vector<Contact> present) {
    const auto before = std::exchange(overlaps_, std::move(present));
    for (const Contact& contact : without(before, overlaps_)) {
        tellBothSides(contact, Hearing::evenIfInactive,
                      [](Component& component, Collider&, Collider& other) {
                          component.OnAreaExited(other);
                      });
    }
    for (const Contact& contact : without(overlaps_, before)) {
        tellBothSides(contact, Hearing::whileRunning,
                      [](Component& component, Collider&, Collider& other) {
                          component.OnAreaEntered(other);
                      });
    }
    // Entries and exits are told for every pair, but stays only once per carrier: a body with two
    // colliders in one trigger area hears two entries, then one stay a step.
    std::set<std::pair<const Component*, const Object*>> told;
    for (const Contact& contact : overlaps_) {
        tellBothSides(contact, Hearing::whileRunning,
                      [&](Component& component, Collider&, Collider& other) {
                          if (told.emplace(&component, &carrierOf(other)).second)
                              component.OnAreaStay(other);
                      });
    }
}

std::vector<Handle<Collider>> PhysicsWorld::collidersAt(Vec2 world) const {
    std::vector<Handle<Collider>> found;
    for (const auto& collider : colliders_) {
        // A handle may have emptied since `step` last cleared the list, so it is checked here.
        const auto outline = collider ? Outline::of(*collider) : std::nullopt;
        if (outline && outline->contains(world)) found.push_back(collider);
    }
    return found;
}

std::optional<Physics::RayHit> PhysicsWorld::raycast(Vec2 from, Vec2 to) const {
    std::optional<Physics::RayHit> nearest;
    for (const auto& collider : colliders_) {
        const auto outline = collider ? Outline::of(*collider) : std::nullopt;
        if (const auto entry = outline ? outline->entry(from, to) : std::nullopt) {
            // Each hit shortens the line, so a later collider counts only if it is entered sooner.
            // From 0 to 10, a hit at 0.6 moves the end to 6; one at 0.5 of what is left then moves
            // it to 3, which is also the point returned.
            to = glm::mix(from, to, *entry);
            nearest = {collider, to};
        }
    }
    return nearest;
}

}  // namespace Nimbrook
