#include "platform/render/Liquid.h"

#include "platform/render/Bitmap.h"
#include "support/DamageProof.h"
#include "support/Visit.h"

namespace Nimbrook {
namespace {

constexpr Color red = Color::rgb(0xE02020), blue = Color::rgb(0x2040E0);

bool isWetAt(const Bitmap& screen, Vec2 world) {
    const glm::ivec2 pixel = Spot::inWorld(world).pixels();
    const Color seen = screen.at(pixel.x, pixel.y);
    return seen.r > 0.4f && seen.r > seen.b;
}

// A red liquid over a blue background, with a dry strip down the right, and two drops of reach 1
// that stand `apart` from each other on the middle line.
Template twoDrops(float apart) {
    return [apart](Object& scene) {
        camera().background = blue;
        auto& liquid = scene.child("liquid").add<Liquid>(Rect::around({0, 0}, {14, 8}));
        liquid.color = red;
        liquid.dry = {Rect{{4, -4}, {7, 4}}};
        for (const float side : {-1.f, 1.f}) {
            scene.child(side < 0 ? "left" : "right")
                .at(side * apart / 2, 0)
                .add<LiquidDrop>({.liquid = liquid, .reach = 1});
        }
        scene.child("lone").at(4.2f, 2).add<LiquidDrop>({.liquid = liquid, .reach = 1});
    };
}

// A lone drop shows out to about 0.64 of its reach. Two such discs 1.4 apart would leave a gap
// between them; the drops' pulls add up and fill it. Farther apart they part.
TEST(Liquid, DropsCloseTogetherFlowIntoOneAndDropsFarApartStaySeparate) {
    {
        auto visit = bareVisit(twoDrops(1.4f));
        const Bitmap screen = Screen::capture();
        EXPECT_TRUE(isWetAt(screen, {0, 0})) << "the neck between them";
        EXPECT_TRUE(isWetAt(screen, {-0.7f, 0}));
        EXPECT_FALSE(isWetAt(screen, {0, 1})) << "above the neck";
        EXPECT_FALSE(isWetAt(screen, {-2, 0}));
    }
    {
        auto visit = bareVisit(twoDrops(3));
        const Bitmap screen = Screen::capture();
        EXPECT_FALSE(isWetAt(screen, {0, 0}));
        for (const float x : {-1.5f, 1.5f, -1.f, 2.f}) EXPECT_TRUE(isWetAt(screen, {x, 0})) << x;
        EXPECT_FALSE(isWetAt(screen, {-2.3f, 0}));
        // Of the drop by the dry strip, only the part outside it shows.
        EXPECT_TRUE(isWetAt(screen, {3.8f, 2}));
        EXPECT_FALSE(isWetAt(screen, {4.4f, 2}));
    }
}

// While a drop moves the liquid is drawn again, and the frames drawn where they changed hold the
// pixels of frames drawn whole; once it rests, nothing is drawn.
TEST(Liquid, IsDrawnAgainOnlyWhileItsDropsMoveAndThenExactly) {
    const Proving proving;
    Visit visit(
        {.size = {480, 270}, .scenes = {{"Test", twoDrops(3)}}, .bare = true, .draws = true});
    visit["left"].moveTo({-0.5f, -1}, 1);
    visit.wait(0.5f);
    EXPECT_GT(lastDrawnFrame().share, 0);
    visit.wait(1);
    EXPECT_EQ(lastDrawnFrame().share, 0);
    EXPECT_TRUE(isWetAt(Screen::capture(), {-0.5f, -1}));
    EXPECT_GT(damageProof().frames, 50);
    EXPECT_EQ(damageProof().differing, 0) << damageProof().firstDifference;

    // A drop that goes takes its part of the liquid with it.
    visit["right"].destroy();
    visit.wait(0.1f);
    EXPECT_FALSE(isWetAt(Screen::capture(), {1.5f, 0}));
    EXPECT_EQ(damageProof().differing, 0) << damageProof().firstDifference;
}

}  // namespace
}  // namespace Nimbrook
