/*
 * Runs a stream of particles whose state decides gravity, picture and life. A generator copies a
 * template at intervals, gives the copy its lifetime first and its state second, then pushes it
 * off. From then on the particle looks after itself: its updates stretch, shrink and at last
 * destroy it, and a collision may change its state, which starts its clock again.
 */
#include "games/arcade/jar/DynamicParticles.h"

#include <cmath>

#include "platform/scene/Label.h"
#include "platform/scene/Resources.h"

namespace Nimbrook {

void DynamicParticle::OnStarted() {
    // A generator sets the state itself before this matters; a particle placed without one begins
    // as water.
    if (currentState == STATES::NONE) SetState(STATES::WATER);
}

void DynamicParticle::SetState(STATES newState) {
    // Without this check, setting gas twice would halve the lifetime twice.
    if (newState == currentState) return;
    const auto body = object().get<Body>();
    switch (newState) {
        case STATES::WATER:
            if (body) body->gravityScale = 1;
            break;
        case STATES::GAS:
            particleLifeTime /= 2;
            if (body) body->gravityScale = 0;
            setLayer(object(), "Gas");
            break;
        case STATES::LAVA:
            if (body) body->gravityScale = 0.3f;
            break;
        case STATES::YOGURT:
            break;
        case STATES::NONE:
            object().destroy();
            return;
    }
    currentState = newState;
    // A new state starts the shrinking afresh. Water with a life of 3 that turns to gas after 2
    // seconds goes from a third of its size back to full, and then lasts 1.5 seconds.
    startTime = Time::now();
    if (body) body->velocity = {};
    // The first state has no picture before it.
    if (currentImage) currentImage->setActive(false);
    const auto index = static_cast<std::size_t>(newState);
    currentImage = index < particleImages.size() ? particleImages[index] : nullptr;
    if (currentImage) currentImage->setActive(true);
}

void DynamicParticle::MovementAnimation() {
    const auto body = object().get<Body>();
    if (!currentImage || !body) return;
    // Stretches the picture alone, since ScaleDown sets the scale of the whole object: a sideways
    // speed of 15 draws it 1.5 times as wide.
    currentImage->scale = {1 + std::abs(body->velocity.x) / 30, 1};
}

void DynamicParticle::ScaleDown() {
    const float left = 1 - static_cast<float>(Time::now() - startTime) / particleLifeTime;
    if (left <= 0) {
        object().destroy();
        return;
    }
    object().scale = {left, left};
}

void DynamicParticle::OnUpdate() {
    switch (currentState) {
        case STATES::WATER:
        case STATES::LAVA:
            MovementAnimation();
            ScaleDown();
            break;
        case STATES::GAS:
            if (const auto body = object().get<Body>(); body && body->velocity.y < 50)
                body->addForce({0, GAS_FLOATABILITY});
            ScaleDown();
            break;
        default:
            break;
    }
}

void DynamicParticle::OnCollisionEntered(const Collision& collision) {
    if (currentState != STATES::WATER || !collision.other) return;
    const Object& other = collision.other->object();
    if (tagOf(other) != "DynamicParticle") return;
    const auto particle = other.get<DynamicParticle>();
    // The water's side of the contact does the work, so the lava stays lava.
    if (particle && particle->currentState == STATES::LAVA) SetState(STATES::GAS);
}

void ParticleGenerator::OnUpdate() {
    const double now = Time::now();
    // At most one particle leaves per update, however long the frame took. The last spawn time
    // begins at the lowest double, so the first update already sends one.
    if (now <= lastSpawnTime + setup_.SPAWN_INTERVAL) return;
    const Template* describe = Resources::load(dynamicParticlePath);
    if (!describe) return;
    Object& parent = setup_.particlesParent ? *setup_.particlesParent : object();
    Object& made = parent.instantiate("particle", *describe);
    if (const auto particle = made.get<DynamicParticle>()) {
        particle->SetLifeTime(static_cast<float>(setup_.PARTICLE_LIFETIME));
        particle->SetState(setup_.particlesState);
    }
    // After the state, which stills the body: the push is what sets it on its way.
    if (const auto body = made.get<Body>()) body->addForce(setup_.particleForce);
    made.setPosition(object().position());
    lastSpawnTime = now;
}

}  // namespace Nimbrook
