// A small kit of liquid particles: a generator sends out a stream of little bodies, each of which
// is water, steam, lava or yogurt, shrinks over its life and goes. Water that touches lava turns
// to steam and floats up.
#pragma once

#include <vector>

#include "platform/Runtime.h"

namespace Nimbrook {

// Where a generator finds the particle to copy.
inline constexpr const char* dynamicParticlePath = "LiquidPhysics/DynamicParticle";

class DynamicParticle : public Component {
public:
    enum class STATES { WATER, GAS, LAVA, YOGURT, NONE };

    // One picture for each state, in the order of the states.
    explicit DynamicParticle(std::vector<Handle<Object>> particleImages)
        : particleImages(std::move(particleImages)) {}

    STATES currentState = STATES::NONE;
    Handle<Object> currentImage;
    std::vector<Handle<Object>> particleImages;
    float GAS_FLOATABILITY = 7;
    float particleLifeTime = 3;
    double startTime = 0;

    void SetState(STATES newState);
    void SetLifeTime(float time) { particleLifeTime = time; }
    void MovementAnimation();
    void ScaleDown();

    void OnStarted() override;
    void OnUpdate() override;
    void OnCollisionEntered(const Collision& collision) override;
};

class ParticleGenerator : public Component {
public:
    struct Setup {
        float SPAWN_INTERVAL = 0.025f;
        int PARTICLE_LIFETIME = 3;
        Vec2 particleForce;
        DynamicParticle::STATES particlesState = DynamicParticle::STATES::WATER;
        Handle<Object> particlesParent;
    };
    explicit ParticleGenerator(Setup setup) : setup_(std::move(setup)) {}

    void OnUpdate() override;

private:
    Setup setup_;
    double lastSpawnTime = std::numeric_limits<double>::lowest();
};

}  // namespace Nimbrook
