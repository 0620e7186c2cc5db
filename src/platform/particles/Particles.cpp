/*
 * Keeps a list of short-lived pictures, moves and ages them in `OnLateUpdate`, and draws them from
 * that state. The burst of `play` and the steady rate both go through `emit`, which rolls a
 * particle's random values once, at its birth. `emitting_` tells only whether the rate runs, so an
 * effect is over when that is off and the list is empty too.
 */
#include "platform/particles/Particles.h"

#include <utility>

#include "platform/base/Projection.h"
#include "platform/base/Random.h"
#include "platform/render/Painter.h"
#include "platform/scene/Object.h"
#include "platform/time/Time.h"

namespace Nimbrook {

void Particles::OnEnabled() {
    if (setup.playOnEnable) play();
}

void Particles::OnDisabled() {
    stop();
    clear();
}

void Particles::play() {
    played_ = true;
    emitting_ = setup.rate > 0;
    playTime_ = owed_ = 0;
    emit(setup.burst);
}

void Particles::emit(int count) {
    if (count <= 0 || setup.pictures.empty()) return;
    const auto within = [](Range range) { return Random::between(range.min, range.max); };
    // A particle keeps the space it was born in. With `leaveBehind` that includes the object's
    // world matrix of this moment, so later moves do not drag it along, and `draw` must switch to
    // world space to match.
    Affine space = Affine::from({}, 0, Vec2(object().pictureUnit()));
    if (setup.leaveBehind) space = flattened(object().worldMatrix()) * space;
    for (int index = 0; index < count; ++index) {
        Particle& particle = particles_.emplace_back();
        particle.picture = Random::pick(setup.pictures);
        particle.tint = Random::pick(setup.colors);
        particle.space = space;
        particle.position = Vec2{within({-0.5f, 0.5f}), within({-0.5f, 0.5f})} * setup.area;
        particle.velocity = direction(within(setup.angle));
        particle.velocity *= within(setup.speed);
        particle.spin = within(setup.spin);
        particle.rotation = particle.spin;
        particle.width = within(setup.width);
        particle.lifetime = within(setup.lifetime);
    }
}

void Particles::OnLateUpdate() {
    held_ += Time::delta();
    if (setup.ambient && !Time::ambientStep()) return;
    const float delta = std::exchange(held_, 0.f);
    // Drag as a power of time gives the same slowing at any frame rate: a drag of 0.75 over half a
    // second leaves 0.25^0.5 = 0.5 of the speed. The floor keeps the base above 0 for a drag of 1
    // or more.
    const float speedLeft = std::pow(std::max(1 - setup.drag, 0.001f), delta);
    for (Particle& particle : particles_) {
        particle.age += delta;
        particle.velocity = (particle.velocity + setup.gravity * delta) * speedLeft;
        particle.position += particle.velocity * delta;
        particle.rotation += particle.spin * delta;
    }
    std::erase_if(particles_, [](const Particle& each) { return each.age >= each.lifetime; });

    if (emitting_) {
        // Fractions carry over: a rate of 30 over 0.05 s owes 1.5, so one particle comes now and
        // 0.5 waits.
        owed_ += setup.rate * delta;
        emit(static_cast<int>(owed_));
        owed_ = glm::fract(owed_);
        playTime_ += delta;
        emitting_ = setup.duration <= 0 || playTime_ < setup.duration;
    }
    // `played_` keeps an effect that has not started yet from counting as done.
    if (setup.destroyWhenDone && played_ && !isPlaying()) object().destroy();
}

void Particles::draw(Painter& painter) const {
    constexpr float growingSeconds = 0.08f;
    constexpr float fadingShare = 0.3f;
    if (setup.leaveBehind) painter.useWorldSpace();
    for (const Particle& particle : particles_) {
        if (!particle.picture) continue;
        const float life = particle.age / particle.lifetime;
        const Rect box = particle.picture.box();
        // The size starts at half and is full from 0.04 s on.
        const float scale = particle.width / box.size().x * glm::mix(1.f, setup.endScale, life) *
                            std::min(0.5f + particle.age / growingSeconds, 1.f);
        const Affine placement = particle.space *
                                 Affine::from(particle.position, particle.rotation, Vec2(scale)) *
                                 Affine::from(-box.centre());
        // Full until 70% of the life has gone, then down to 0: at 85% it is 0.15 / 0.3 = 0.5.
        const float alpha = std::min((1 - life) / fadingShare, 1.f);
        painter.draw(particle.picture, placement, color * particle.tint * Color().withAlpha(alpha));
    }
}

Object& spawnParticles(Object& parent, Vec2 world, Particles::Setup setup, int order) {
    setup.destroyWhenDone = setup.playOnEnable = true;
    Object& effect = parent.child("particles").ordered(order);
    // Placed before the component is added, since particles that stay behind take the object's
    // matrix as they are emitted.
    effect.setPosition(world);
    effect.add<Particles>(std::move(setup));
    return effect;
}

}  // namespace Nimbrook
