// Draws textured quads with OpenGL ES 2. Internal to the runtime.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <span>
#include <vector>

#include "platform/base/Math.h"

namespace Nimbrook {

struct Quad {
    enum class Masking { none, circle, texture };

    // What must be the same for quads to be drawn in one call.
    struct State {
        // 0 is plain colour.
        unsigned texture = 0;
        // Which pictures the textures hold, never the same for two: OpenGL gives a freed id again.
        std::uint64_t picture = 0, maskPicture = 0;
        bool opaque = false;
        Rect window;
        Masking masking = Masking::none;
        unsigned maskTexture = 0;
        bool maskInverted = false;
        float maskRadiusInPixels = 0;
        // The texture's size, and whether it is read at the nearest texel instead of smoothly.
        glm::ivec2 texels{};
        bool nearest = false;

        bool operator==(const State&) const = default;
    };
    struct Corner {
        // x and y from -1 to 1 once divided by the third value.
        Vec3 place;
        Vec2 texturePoint;
        Vec2 maskPoint;
        glm::vec4 premultipliedTint;

        bool operator==(const Corner&) const = default;
    };

    State state;
    // In order around the quad.
    std::array<Corner, 4> corners;
    // Where it hides what lies under it, upright on the screen, in the corners' x and y once
    // divided; empty if nowhere.
    Rect solid;
    // Whether it is a further piece of the picture that the quad before it shows, as the pieces of
    // a sliced picture are, or the inked parts of a mostly clear one: pieces move only together.
    bool piece = false;

    bool operator==(const Quad&) const = default;
};

class QuadDrawer {
public:
    QuadDrawer() = default;
    ~QuadDrawer();
    QuadDrawer(const QuadDrawer&) = delete;
    QuadDrawer& operator=(const QuadDrawer&) = delete;

    // Into a rectangle of the bound framebuffer's pixels, touching none outside `within`.
    void draw(std::span<const Quad> quads, const Rect& viewport, const Rect& within);
    void clear(const Rect& pixels, Color color);

private:
    void flush(const Quad::State& state, const Rect& viewport, const Rect& within);
    unsigned programFor(const Quad::State& state);

    std::map<std::pair<bool, Quad::Masking>, unsigned> programs_;
    std::vector<Quad::Corner> triangles_;
};

}  // namespace Nimbrook
