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

// The shift, of less than half a pixel each way, that lays the quad's texels on the pixels; none
// if it does not show them upright and texel for pixel.
std::optional<Vec2> shiftOntoGrid(const Quad& quad, const Rect& viewport) {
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
    const auto near = [](float a, float b, float slack) { return std::abs(a - b) < slack; };
    if (!near(pixel[0].y, pixel[1].y, straight) || !near(pixel[0].x, pixel[3].x, straight) ||
        !near(texel[0].y, texel[1].y, straight) || !near(texel[0].x, texel[3].x, straight))
        return std::nullopt;
    const Vec2 across{pixel[1].x - pixel[0].x, pixel[3].y - pixel[0].y};
    const Vec2 texels{texel[1].x - texel[0].x, texel[3].y - texel[0].y};
    // A picture is made in whole texels, so it may span up to half a pixel more or less than it
    // is shown. Laid on the grid at its middle, each pixel still reads its own texel: the pixels
    // at the ends are off by less than a quarter.
    constexpr float drift = 0.45f;
    if (!near(std::abs(across.x), std::abs(texels.x), drift) ||
        !near(std::abs(across.y), std::abs(texels.y), drift) || across.x == 0 || across.y == 0)
        return std::nullopt;
    // About the middle m, a pixel's middle at p reads the texel at t(m) + s (p - m): on texels'
    // middles when t(m) + s (1/2 - m) - 1/2 is whole.
    const Vec2 middle{(pixel[0].x + pixel[1].x) / 2, (pixel[0].y + pixel[3].y) / 2};
    const Vec2 middleTexel{(texel[0].x + texel[1].x) / 2, (texel[0].y + texel[3].y) / 2};
    Vec2 shift;
    for (const int axis : {0, 1}) {
        const float direction = (across[axis] > 0) == (texels[axis] > 0) ? 1.f : -1.f;
        const float off = middleTexel[axis] + direction * (0.5f - middle[axis]) - 0.5f;
        shift[axis] = direction * (off - std::round(off));
    }
    return shift;
}

}  // namespace

void RestingPictures::mark(std::span<Quad> quads, const Rect& viewport) {
    next_.clear();
    for (Quad& quad : quads) {
        const auto shift = shiftOntoGrid(quad, viewport);
        if (!shift) continue;
        const std::size_t hash = hashOf(quad);
        const auto before = seen_.find(hash);
        const int frames = next_[hash] = before == seen_.end() ? 1 : before->second + 1;
        if (frames < framesAtRest) continue;
        quad.state.nearest = true;
        // In the corners' units, which span the viewport from -1 to 1 once divided.
        const Vec2 step = 2.f * *shift / viewport.size();
        for (Quad::Corner& corner : quad.corners) {
            corner.place.x += step.x * corner.place.z;
            corner.place.y += step.y * corner.place.z;
        }
        if (!quad.solid.empty()) quad.solid = {quad.solid.min + step, quad.solid.max + step};
    }
    std::swap(seen_, next_);
}

}  // namespace Nimbrook
