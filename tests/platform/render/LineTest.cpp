// Lines that a finger draws: their points, their look on screen, their order and their masks.
#include "platform/render/Bitmap.h"
#include "platform/render/Line.h"
#include "support/Visit.h"

namespace Nimbrook {
namespace {

// The expected results lean on these values: red reads about 0.88, 0.13, 0.13 and so passes
// inked(), while green and blue have a red share of about 0.13 and fail it.
constexpr Color red = Color::rgb(0xE02020), green = Color::rgb(0x20C040),
                blue = Color::rgb(0x2040E0);

// Reads a single pixel with no averaging, so the tests pick points well inside or well outside a
// shape, away from its smoothed edges.
Color seenAt(const Bitmap& screen, Vec2 world) {
    const glm::ivec2 pixel = Spot::inWorld(world).pixels();
    return screen.at(pixel.x, pixel.y);
}

// Red ink, even where a little of what lies below shows through.
bool inked(Color seen) {
    // With red mixed evenly over blue, red's share must be above about 0.76 for r to pass 0.7, so
    // up to roughly a quarter of the blue may show through.
    return seen.r > 0.7f && seen.g < 0.4f && seen.b < 0.4f;
}

TEST(Line, SimplifyingKeepsTheEndsAndEveryCornerBeyondTheTolerance) {
    struct Case {
        const char* what;
        std::vector<Vec2> points;
        std::vector<Vec2> kept;
    };
    // The tolerance below is 0.02, so offsets of 0.015 vanish and one of 0.05 stays. The two
    // points 0.001 apart both stay because they are ends. In the loop the ends coincide, leaving
    // no straight line between them to measure the corners from.
    const Case cases[] = {
        {"a straight trail", {{0, 0}, {1, 0}, {2, 0.01f}, {3, 0}}, {{0, 0}, {3, 0}}},
        {"a corner", {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}}, {{0, 0}, {2, 0}, {2, 2}}},
        {"a wobble within the tolerance",
         {{0, 0}, {1, 0.015f}, {2, -0.015f}, {3, 0}},
         {{0, 0}, {3, 0}}},
        {"a wobble beyond it", {{0, 0}, {1, 0.05f}, {2, 0}}, {{0, 0}, {1, 0.05f}, {2, 0}}},
        {"two points", {{0, 0}, {0, 0.001f}}, {{0, 0}, {0, 0.001f}}},
        {"a closed loop",
         {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}},
         {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}}},
    };
    for (const Case& one : cases) {
        EXPECT_EQ(simplified(one.points, 0.02f), one.kept) << one.what;
    }
}

TEST(Line, CountsItsPointsAndTakesARepeatedPointOnce) {
    Line line({});
    // Five calls, but each repeat directly follows its twin, so three points count: x = 0, 1 and
    // 2. Simplifying then drops the middle one, which lies on the straight line.
    for (const Vec2 point : {Vec2{0, 0}, Vec2{0, 0}, Vec2{1, 0}, Vec2{2, 0}, Vec2{2, 0}})
        line.addPoint(point);
    EXPECT_EQ(line.pointCount(), 3);
    line.simplify(0.02f);
    EXPECT_EQ(line.points(), (std::vector<Vec2>{{0, 0}, {2, 0}}));
    // Both points left have y = 0, so the height of the bounds comes from the stroke alone.
    EXPECT_GT(line.bounds().size().y, line.width()) << "the round caps lie within the bounds";
}

TEST(Line, InkShowsAlongTheStrokeInEveryTextureAndNowhereElse) {
    for (const Line::Texture texture :
         {Line::Texture::crayon, Line::Texture::paint, Line::Texture::marker}) {
        auto visit = bareVisit([&](Object& scene) {
            camera().background = Color::rgb(0xFFFFFF);
            auto& line =
                scene.child("line").add<Line>({.texture = texture, .width = 0.6f, .ink = red});
            for (float x = -4; x <= 4; x += 0.1f) line.addPoint({x, std::sin(x) * 0.5f});
        });
        visit.snap(std::to_string(int(texture)));
        const Bitmap screen = Screen::capture();
        int hits = 0;
        for (float x = -3.5f; x <= 3.5f; x += 0.5f) {
            const Color seen = seenAt(screen, {x, std::sin(x) * 0.5f});
            // Looser than inked(), since grain over white paper pales the red: about half ink is
            // enough. The loop takes 15 samples, so two may miss.
            hits += seen.g < 0.6f && seen.r > seen.g + 0.2f;
        }
        // The crayon's grain lets the paper through here and there.
        EXPECT_GE(hits, 13) << int(texture);
        // The curve stays within 0.5 of the axis and the stroke adds 0.3 to each side, so 2 is
        // clear of it; likewise 4.8 is beyond the end near 4 and its cap.
        EXPECT_EQ(seenAt(screen, {0, 2}), Color::rgb(0xFFFFFF)) << int(texture);
        EXPECT_EQ(seenAt(screen, {4.8f, 0}), Color::rgb(0xFFFFFF)) << int(texture);
    }
}

TEST(Line, SharesTheOrderOfSpritesAndIsClippedByAMask) {
    auto visit = bareVisit([](Object& scene) {
        camera().background = blue;
        scene.child("under").at(-3, 0).sized(2, 2).fill(green).ordered(1);
        scene.child("over").at(3, 0).sized(2, 2).fill(green).ordered(3);
        auto& line = scene.child("line").ordered(2).add<Line>(
            {.texture = Line::Texture::marker, .width = 0.5f, .ink = red});
        line.addPoint({-5, 0});
        line.addPoint({5, 0});

        auto& paper = scene.child("paper").at(0, -3).sized(2, 2).add<Mask>();
        // This line is 10 long and the mask only 2 wide, so without clipping there would be red at
        // x = -2.
        auto& clipped = scene.child("clipped").maskedBy(paper).add<Line>(
            {.texture = Line::Texture::marker, .width = 0.5f, .ink = red});
        clipped.addPoint({-5, -3});
        clipped.addPoint({5, -3});
    });
    const Bitmap screen = Screen::capture();
    EXPECT_TRUE(inked(seenAt(screen, {-3, 0}))) << "above the lower sprite";
    EXPECT_EQ(seenAt(screen, {3, 0}), green) << "below the higher one";
    EXPECT_TRUE(inked(seenAt(screen, {0, -3}))) << "within the mask";
    EXPECT_EQ(seenAt(screen, {-2, -3}), blue) << "clipped outside it";
}

TEST(Line, ShowsEveryPointAddedAfterTheFirstFrame) {
    auto visit = bareVisit([](Object& scene) {
        camera().background = blue;
        scene.child("line").add<Line>(
            {.texture = Line::Texture::marker, .width = 0.5f, .ink = red});
    });
    // The line has been in the scene without points since the visit began; both points come later.
    Line& line = *visit["line"].get<Line>();
    line.addPoint({-4, 1});
    visit.wait(0.05f);
    // One point can show at most a dot around x = -4. The second point carries the stroke across x
    // = 3, which stays blue if the line keeps the shape it had in the earlier frame.
    EXPECT_EQ(seenAt(Screen::capture(), {3, 1}), blue);
    line.addPoint({4, 1});
    visit.wait(0.05f);
    EXPECT_TRUE(inked(seenAt(Screen::capture(), {3, 1})));
}

}  // namespace
}  // namespace Nimbrook
