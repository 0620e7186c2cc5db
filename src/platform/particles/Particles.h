// Sparkles, smoke, bubbles and confetti. Lengths are in picture units, so one effect serves both
// the world and a canvas. `color` tints them all.
#pragma once

#include <vector>

#include "platform/render/Renderer.h"

namespace Nimbrook {

class Particles : public Renderer {
public:
    struct Range {
        float min = 0, max = 0;
    };
    struct Setup {
        // Each particle takes one picture and one tint.
        std::vector<Picture> pictures;
        std::vector<Color> colors{Color{}};
        // How many come at once, and how many a second after that.
        int burst = 0;
        float rate = 0;
        // How long the rate lasts; 0 is until `stop`.
        float duration = 0;
        Range lifetime{0.6f, 1};
        Range speed{200, 400};
        Range angle{0, 360};
        Range width{30, 60};
        Range spin{-180, 180};
        // The box around the object in which they start.
        Vec2 area;
        Vec2 gravity;
        // The share of its speed that a particle loses in a second.
        float drag = 0;
        // Its size at the end of its life, against that at the start. It always fades at the end.
        float endScale = 1;
        // They stay behind when the object moves, as a trail does.
        bool leaveBehind = false;
        // A slow, endless flurry, snow or petals: it moves on at the ambient steps and holds
        // between them.
        bool ambient = false;
        bool playOnEnable = true;
        bool destroyWhenDone = false;
    };

    explicit Particles(Setup setup) : setup(std::move(setup)) {}

    Setup setup;

    void play();
    // Those in the air live on.
    void stop() { emitting_ = false; }
    void clear() { particles_.clear(); }
    bool isPlaying() const { return emitting_ || !particles_.empty(); }

    void OnEnabled() override;
    void OnDisabled() override;
    void OnLateUpdate() override;
    void draw(Painter& painter) const override;
    Rect bounds() const override { return {}; }

private:
    struct Particle {
        Picture picture;
        Color tint;
        Affine space;
        Vec2 position, velocity;
        float rotation, spin, width, age, lifetime;
    };
    void emit(int count);

    std::vector<Particle> particles_;
    bool emitting_ = false;
    bool played_ = false;
    float playTime_ = 0;
    float owed_ = 0;
    // Of game time not yet lived by an ambient flurry.
    float held_ = 0;
};

// A one-off effect as a child of `parent`, at a world position. It removes itself.
Object& spawnParticles(Object& parent, Vec2 world, Particles::Setup setup, int order = 100);

}  // namespace Nimbrook
