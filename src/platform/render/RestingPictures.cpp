#include "platform/render/RestingPictures.h"

#include <cmath>
#include <cstring>
#include <functional>
#include <optional>

namespace Nimbrook {
namespace {

std::size_t hashOf(const Quad& quad) {
    std::size_t hash = std::hash<std::uint64_t>()(quad.state.picture);
    const auto mix = [&hash](float value) {
        std::uint32_t bits;
        std::memcpy(&bits, &value, sizeof bits);
        hash ^= bits + 0x9E3779B97F4A7C15ull + (hash << 6) + (hash >> 2);
    };
    for (const Quad::Corner& corner : quad.corners) {
        for (const float value : {corner.place.x, corner.place.y, corner.place.z,
                                  corner.texturePoint.x, corner.texturePoint.y})
            mix(value);
    }
    for (const float value : {quad.state.window.min.x, quad.state.window.min.y,
                              quad.state.window.max.x, quad.state.window.max.y})
        mix(value);
    return hash;
}

// Where a picture, or the pieces of one, lies on each axis: the pixel and the texel at the end
// nearer the origin and at the end farther from it.
struct Footprint {
    std::array<Vec2, 2> nearEnd, farEnd;  // per axis: {pixel, texel}

    void join(const Footprint& other) {
        for (const int axis : {0, 1}) {
            if (other.nearEnd[axis].x < nearEnd[axis].x) nearEnd[axis] = other.nearEnd[axis];
            if (other.farEnd[axis].x > farEnd[axis].x) farEnd[axis] = other.farEnd[axis];
        }
    }
};

// Of a quad that shows its texture upright and unmasked; none otherwise.
std::optional<Footprint> footprintOf(const Quad& quad, const Rect& viewport) {
    if (!quad.state.texture || quad.state.masking != Quad::Masking::none ||
        quad.state.texels.x <= 0 || quad.state.texels.y <= 0)
        return std::nullopt;
    std::array<Vec2, 4> pixel, texel;
    for (std::size_t index = 0; index < 4; ++index) {
        const Quad::Corner& corner = quad.corners[index];
        if (!(corner.place.z > 0)) return std::nullopt;
        pixel[index] = viewport.at((Vec2(corner.place) / corner.place.z + 1.f) / 2.f);
        texel[index] = corner.texturePoint * Vec2(quad.state.texels);
    }
    // Corners run along the quad's width, then its height.
    constexpr float straight = 1e-3f;
    const auto near = [](float a, float b) { return std::abs(a - b) < straight; };
    if (!near(pixel[0].y, pixel[1].y) || !near(pixel[0].x, pixel[3].x) ||
        !near(texel[0].y, texel[1].y) || !near(texel[0].x, texel[3].x))
        return std::nullopt;
    Footprint footprint;
    for (const int axis : {0, 1}) {
        const std::size_t along = axis == 0 ? 1 : 3;
        Vec2 first{pixel[0][axis], texel[0][axis]}, second{pixel[along][axis], texel[along][axis]};
        if (second.x < first.x) std::swap(first, second);
        footprint.nearEnd[axis] = first;
        footprint.farEnd[axis] = second;
    }
    return footprint;
}

// The shift, of less than half a pixel each way, that lays the texels on the pixels; none if the
// footprint does not show them texel for pixel.
std::optional<Vec2> shiftOntoGrid(const Footprint& footprint) {
    // A picture is made in whole texels, so it may span up to half a pixel more or less than it
    // is shown. Laid on the grid at its middle, each pixel still reads its own texel: the pixels
    // at the ends are off by less than a quarter.
    constexpr float drift = 0.45f;
    Vec2 shift;
    for (const int axis : {0, 1}) {
        const Vec2 near = footprint.nearEnd[axis], far = footprint.farEnd[axis];
        const float across = far.x - near.x, texels = far.y - near.y;
        if (across == 0 || texels == 0 || std::abs(across - std::abs(texels)) >= drift)
            return std::nullopt;
        // About the middle m, a pixel's middle at p reads the texel at t(m) + s (p - m): on
        // texels' middles when t(m) + s (1/2 - m) - 1/2 is whole.
        const float middle = (near.x + far.x) / 2, middleTexel = (near.y + far.y) / 2;
        const float direction = texels > 0 ? 1.f : -1.f;
        const float off = middleTexel + direction * (0.5f - middle) - 0.5f;
        shift[axis] = direction * (off - std::round(off));
    }
    return shift;
}

}  // namespace

void RestingPictures::mark(std::span<Quad> quads, const Rect& viewport) {
    next_.clear();
    // A picture and its further pieces are laid on the grid together, by one shift, or not at all:
    // pieces moved apart would open a seam between them.
    for (std::size_t first = 0, end = 0; first < quads.size(); first = end) {
        end = first + 1;
        while (end < quads.size() && quads[end].piece) ++end;
        std::optional<Footprint> whole;
        bool rested = true;
        for (std::size_t index = first; index < end; ++index) {
            const auto footprint = footprintOf(quads[index], viewport);
            if (!footprint) {
                whole.reset();
                break;
            }
            if (whole) {
                whole->join(*footprint);
            } else {
                whole = footprint;
            }
            const std::size_t hash = hashOf(quads[index]);
            const auto before = seen_.find(hash);
            const int frames = next_[hash] = before == seen_.end() ? 1 : before->second + 1;
            rested = rested && frames >= framesAtRest;
        }
        const auto shift = whole ? shiftOntoGrid(*whole) : std::nullopt;
        if (!shift || !rested) continue;
        // In the corners' units, which span the viewport from -1 to 1 once divided.
        const Vec2 step = 2.f * *shift / viewport.size();
        for (std::size_t index = first; index < end; ++index) {
            Quad& quad = quads[index];
            quad.state.nearest = true;
            for (Quad::Corner& corner : quad.corners) {
                corner.place.x += step.x * corner.place.z;
                corner.place.y += step.y * corner.place.z;
            }
            if (!quad.solid.empty()) quad.solid = {quad.solid.min + step, quad.solid.max + step};
        }
    }
    std::swap(seen_, next_);
}

}  // namespace Nimbrook
