#include "platform/render/RestingPictures.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Nimbrook {
namespace {

const Rect screen{{0, 0}, {400, 200}};

Vec2 pixelOf(const Quad::Corner& corner) {
    return screen.at((Vec2(corner.place) / corner.place.z + 1.f) / 2.f);
}

// A picture of that many texels over those pixels, its rows from the top, as pictures are.
Quad pictureOver(const Rect& pixels, glm::ivec2 texels, float degrees = 0) {
    constexpr std::array<Vec2, 4> around{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
    Quad quad{
        .state = {.texture = 7, .picture = 3, .window = {{-1, -1}, {1, 1}}, .texels = texels}};
    const float turn = glm::radians(degrees);
    const glm::mat2 turning{std::cos(turn), std::sin(turn), -std::sin(turn), std::cos(turn)};
    for (int index = 0; index < 4; ++index) {
        const Vec2 pixel = pixels.centre() + turning * (pixels.at(around[index]) - pixels.centre());
        quad.corners[index] = {.place = Vec3(pixel / screen.size() * 2.f - 1.f, 1),
                               .texturePoint = {around[index].x, 1 - around[index].y},
                               .premultipliedTint = glm::vec4(1)};
    }
    return quad;
}

Quad marked(RestingPictures& resting, Quad quad) {
    resting.mark(std::span(&quad, 1), screen);
    return quad;
}

// A row of the pieces of one picture, as a sliced one is drawn: each piece takes the texels from
// its start up to the next one's, and lies from its pixel up to the next one's.
std::vector<Quad> piecesOver(float top, float height, const std::vector<Vec2>& pixelAndTexel,
                             glm::ivec2 texels) {
    std::vector<Quad> pieces;
    for (std::size_t index = 0; index + 1 < pixelAndTexel.size(); ++index) {
        const Vec2 from = pixelAndTexel[index], to = pixelAndTexel[index + 1];
        Quad piece = pictureOver({{from.x, top}, {to.x, top + height}}, texels);
        for (Quad::Corner& corner : piece.corners)
            corner.texturePoint.x = (corner.texturePoint.x == 0 ? from.y : to.y) / texels.x;
        piece.piece = index > 0;
        pieces.push_back(piece);
    }
    return pieces;
}

TEST(RestingPictures, PutsAPictureThatRestsOnThePixelGrid) {
    RestingPictures resting;
    const Quad picture = pictureOver({{10.3f, 20.6f}, {74.3f, 52.6f}}, {64, 32});
    for (int frame = 1; frame < RestingPictures::framesAtRest; ++frame)
        EXPECT_FALSE(marked(resting, picture).state.nearest) << frame;
    const Quad rested = marked(resting, picture);
    ASSERT_TRUE(rested.state.nearest);
    // Each pixel's middle on a texel's middle: the corners on whole pixels, moved by less than
    // half a pixel, the size kept.
    for (int index = 0; index < 4; ++index) {
        const Vec2 from = pixelOf(picture.corners[index]), to = pixelOf(rested.corners[index]);
        EXPECT_NEAR(to.x, std::round(to.x), 1e-3f) << index;
        EXPECT_NEAR(to.y, std::round(to.y), 1e-3f) << index;
        EXPECT_LT(glm::length(to - from), 0.71f) << index;
        EXPECT_EQ(rested.corners[index].texturePoint, picture.corners[index].texturePoint);
    }
    EXPECT_LT(glm::distance(pixelOf(rested.corners[0]), Vec2(10, 21)), 1e-3f);

    // A picture made in whole texels a little wider than it is shown is laid on the grid at its
    // middle, where its texel meets the pixel; no pixel reads the texel next to its own.
    RestingPictures wider;
    const Quad picture64 = pictureOver({{10.3f, 20.6f}, {74.7f, 52.6f}}, {64, 32});
    Quad shown;
    for (int frame = 0; frame < RestingPictures::framesAtRest; ++frame)
        shown = marked(wider, picture64);
    ASSERT_TRUE(shown.state.nearest);
    const float left = pixelOf(shown.corners[0]).x, right = pixelOf(shown.corners[1]).x;
    for (float pixel = std::ceil(left) + 0.5f; pixel < right; ++pixel) {
        const float texel = (pixel - left) / (right - left) * 64;
        EXPECT_LT(std::abs(texel - std::floor(texel) - 0.5f), 0.25f) << pixel;
    }

    // Once it moves it is smoothed again, until it has rested anew.
    const Quad moved = pictureOver({{11.3f, 20.6f}, {75.3f, 52.6f}}, {64, 32});
    EXPECT_FALSE(marked(resting, moved).state.nearest);
    EXPECT_EQ(marked(resting, moved).corners[0].place, moved.corners[0].place);
}

TEST(RestingPictures, SmoothsWhatIsNotShownTexelForPixel) {
    const Rect pixels{{10.3f, 20.6f}, {74.3f, 52.6f}};
    Quad masked = pictureOver(pixels, {64, 32}), plain = masked;
    masked.state.masking = Quad::Masking::circle;
    plain.state.texture = 0;
    const std::vector<std::pair<const char*, Quad>> cases{
        {"grown by a pixel", pictureOver(pixels, {63, 32})},
        {"turned", pictureOver(pixels, {64, 32}, 10)},
        {"masked", masked},
        {"plain colour", plain},
    };
    for (const auto& [name, quad] : cases) {
        RestingPictures resting;
        for (int frame = 0; frame < 2 * RestingPictures::framesAtRest; ++frame)
            EXPECT_FALSE(marked(resting, quad).state.nearest) << name;
    }
    // Nor what drifts a little at every frame.
    RestingPictures resting;
    for (int frame = 0; frame < 2 * RestingPictures::framesAtRest; ++frame) {
        const Vec2 by{0.1f * frame, 0};
        EXPECT_FALSE(marked(resting, pictureOver({pixels.min + by, pixels.max + by}, {64, 32}))
                         .state.nearest);
    }
}

TEST(RestingPictures, MovesThePiecesOfAPictureOnlyTogether) {
    // Borders of 32 texels shown texel for pixel, a middle of 16 shown over 60 pixels: laid on the
    // grid one by one, the borders would move away from the middle and open a seam.
    const std::vector<std::pair<const char*, std::vector<Vec2>>> cases{
        {"stretched", {{10.4f, 0}, {42.4f, 32}, {102.4f, 48}, {134.4f, 80}}},
        {"at its size", {{10.4f, 0}, {42.4f, 32}, {58.4f, 48}, {90.4f, 80}}},
    };
    for (const auto& [name, row] : cases) {
        RestingPictures resting;
        std::vector<Quad> shown;
        for (int frame = 0; frame < RestingPictures::framesAtRest; ++frame) {
            shown = piecesOver(20.6f, 32, row, {80, 32});
            resting.mark(shown, screen);
        }
        for (std::size_t index = 0; index + 1 < shown.size(); ++index) {
            EXPECT_NEAR(pixelOf(shown[index].corners[1]).x, pixelOf(shown[index + 1].corners[0]).x,
                        1e-3f)
                << name << ": a seam after piece " << index;
            EXPECT_EQ(shown[index].state.nearest, shown[index + 1].state.nearest) << name;
        }
        // What is shown at its size still reads its texels as they were made.
        EXPECT_EQ(shown.front().state.nearest, std::string_view(name) == "at its size") << name;
    }
}

}  // namespace
}  // namespace Nimbrook
