/*
 * Checks which boxes of pixels must be drawn again when one frame's quads follow another's. Damage
 * remembers what it was given, so a test feeds it frames in order and looks at the answers: an
 * empty list when nothing changed, a single box of the screen's size when all must be drawn, and
 * otherwise boxes around the changes. The last argument of next is the age of the back buffer in
 * frames. The helpers make quads from pixel rectangles and compare boxes with them, and the last
 * test checks whole drawn frames through DamageProof.
 */
#include "platform/render/Damage.h"

#include "support/DamageProof.h"
#include "support/Visit.h"

namespace Nimbrook {
namespace {

const Rect screen{{0, 0}, {400, 200}};
const Color red = Color::rgb(0xFF0000), background = Color::rgb(0xFFFFFF);

// A plain quad over those pixels.
Quad quadOver(const Rect& pixels, Color tint = red) {
    constexpr std::array<Vec2, 4> around{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
    Quad quad{.state = {.window = {{-1, -1}, {1, 1}}}};
    for (int index = 0; index < 4; ++index) {
        // From pixels to clip space, where the screen runs from -1 to 1. The corner (150, 80) of a
        // 400 by 200 screen becomes (-0.25, -0.2).
        const Vec2 clip = pixels.at(around[index]) / screen.size() * 2.f - 1.f;
        // Multiplying by alpha after setting the fourth part to 1 scales colour and alpha
        // together: red at half opacity becomes (0.5, 0, 0, 0.5).
        quad.corners[index] = {.place = Vec3(clip, 1),
                               .premultipliedTint = glm::vec4(tint.r, tint.g, tint.b, 1) * tint.a};
    }
    return quad;
}

Rect shifted(const Rect& rect, Vec2 by) {
    return {rect.min + by, rect.max + by};
}

// Whether every pixel of the rectangle lies in a box.
bool covers(const std::vector<Rect>& boxes, const Rect& pixels) {
    // Looks at the middles of pixels, so a box edge on a whole number never decides. Several boxes
    // may cover the rectangle between them.
    for (float y = pixels.min.y + 0.5f; y < pixels.max.y; ++y) {
        for (float x = pixels.min.x + 0.5f; x < pixels.max.x; ++x) {
            if (std::ranges::none_of(boxes, [&](const Rect& box) { return box.contains({x, y}); }))
                return false;
        }
    }
    return true;
}

// Not the opposite of covers: here a partial overlap is enough, so expecting false demands that no
// box reaches into the rectangle.
bool touches(const std::vector<Rect>& boxes, const Rect& pixels) {
    return std::ranges::any_of(boxes,
                               [&](const Rect& box) { return !box.intersected(pixels).empty(); });
}

// The first frame has nothing to be compared with and must be drawn whole. Age 1 then says that
// the buffer holds that frame, so the answer is just the difference between the two.
std::vector<Rect> between(const std::vector<Quad>& before, const std::vector<Quad>& after) {
    Damage damage;
    EXPECT_EQ(damage.next(before, background, screen, 1), std::vector{screen});
    return damage.next(after, background, screen, 1);
}

// A hundred pixels lie between them, so a box may be somewhat larger than the change in the middle
// without reaching the still square.
const Rect still{{10, 10}, {50, 50}}, middle{{150, 80}, {190, 120}};

TEST(Damage, FindsEachKindOfChangeAndLeavesTheRest) {
    // Three quads in the same place that differ in nothing but their state.
    Quad picture = quadOver(middle), otherPicture = picture, masked = picture;
    picture.state.picture = 1;
    otherPicture.state.picture = 2;
    masked.state.masking = Quad::Masking::circle;
    const Quad shown = quadOver(middle), stays = quadOver(still);
    // A shade over the whole screen but for a circle.
    const auto shade = [](const Rect& circle) {
        Quad quad = quadOver(screen);
        quad.state.masking = Quad::Masking::circle;
        quad.state.maskInverted = true;
        quad.state.maskRadiusInPixels = circle.size().x / 2;
        for (Quad::Corner& corner : quad.corners) {
            // Turns the clip position back into pixels, and the next line measures it in circle
            // widths: 0 to 1 spans the circle. For the circle at (150, 80), 40 wide, the screen's
            // first corner gets (-3.75, -2).
            const Vec2 pixel = (Vec2(corner.place) + 1.f) / 2.f * screen.size();
            corner.maskPoint = (pixel - circle.min) / circle.size();
        }
        return quad;
    };
    // Overlaps the middle square in 30 by 30 pixels, the part where their order shows.
    const Quad nearby = quadOver(shifted(middle, {10, 10}), Color::rgb(0x00FF00));
    // The last field is the least that has to be redrawn; boxes may go beyond it. A reordered pair
    // changes just where the two overlap, and a moved spotlight just around its two circles,
    // though its quad fills the screen.
    const struct {
        const char* change;
        std::vector<Quad> before, after;
        Rect changed;
    } cases[] = {
        {"moved",
         {stays, shown},
         {stays, quadOver(shifted(middle, {30, 0}))},
         middle.united(shifted(middle, {30, 0}))},
        {"faded", {stays, shown}, {stays, quadOver(middle, red.withAlpha(0.5f))}, middle},
        {"picture", {stays, picture}, {stays, otherPicture}, middle},
        {"mask", {stays, shown}, {stays, masked}, middle},
        {"order",
         {stays, shown, nearby},
         {stays, nearby, shown},
         middle.intersected(shifted(middle, {10, 10}))},
        {"appeared", {stays}, {stays, shown}, middle},
        {"disappeared", {stays, shown}, {stays}, middle},
        {"spotlight moved",
         {stays, shade(middle)},
         {stays, shade(shifted(middle, {40, 0}))},
         middle.united(shifted(middle, {40, 0}))},
        {"appeared below", {stays, nearby}, {shown, stays, nearby}, middle},
    };
    // The still square guards against redrawing too much. In "appeared below" the new quad comes
    // first and shifts the place of the others in the list, so comparing them by index alone would
    // mark the still one as changed.
    for (const auto& [change, before, after, changed] : cases) {
        const auto boxes = between(before, after);
        EXPECT_TRUE(covers(boxes, changed)) << change;
        EXPECT_FALSE(touches(boxes, still)) << change;
    }
    EXPECT_EQ(between({stays, shown}, {stays, shown}), std::vector<Rect>{});
}

TEST(Damage, DrawsWholeWhatItCannotCompare) {
    const std::vector quads{quadOver(still)};
    const Color black = Color::rgb(0x000000);
    const Rect wider{{0, 0}, {500, 200}};
    Damage damage;
    damage.next(quads, background, screen, 1);
    // A camera that moved changes every quad that it shows.
    const Rect moved = shifted(still, {5, 5});
    EXPECT_TRUE(covers(damage.next(std::vector{quadOver(moved)}, background, screen, 1),
                       still.united(moved)));
    // The background lies behind everything, so a new colour reaches the whole screen.
    EXPECT_EQ(damage.next(quads, black, screen, 1), std::vector{screen});
    EXPECT_EQ(damage.next(quads, black, wider, 1), std::vector{wider});
    damage.forget();
    // The same call as before. Without forget it would find no change and answer with an empty
    // list.
    EXPECT_EQ(damage.next(quads, black, wider, 1), std::vector{wider});
}

// Boxes that would cover most of the screen cost more than drawing it whole.
TEST(Damage, DrawsWholeWhatBoxesWouldMostlyCover) {
    // The left part is 30,000 of the screen's 80,000 pixels, or 37.5%, and stays a box. With the
    // right part it comes to 87.5%, and the answer is the whole screen.
    const Rect left{{0, 0}, {150, 200}}, right{{200, 0}, {400, 200}};
    EXPECT_EQ(between({quadOver(still)}, {quadOver(still), quadOver(left)}).size(), 1u);
    EXPECT_EQ(between({quadOver(still)}, {quadOver(still), quadOver(left), quadOver(right)}),
              std::vector{screen});
}

// A back buffer drawn some frames ago misses the changes of the frames drawn since.
TEST(Damage, RedrawsWhatTheBackBufferMissed) {
    const Rect left{{10, 10}, {50, 50}}, right{{300, 120}, {340, 160}};
    // The left square moves between the first and second frames, the right one between the second
    // and third, so the boxes tell which frames were taken into account.
    const std::vector<Quad> first{quadOver(left), quadOver(right)};
    const std::vector<Quad> second{quadOver(shifted(left, {5, 0})), quadOver(right)};
    const std::vector<Quad> third{quadOver(shifted(left, {5, 0})),
                                  quadOver(shifted(right, {5, 0}))};
    // On the third frame, age 1 means the buffer holds the second and lacks one change; age 2
    // means it holds the first and lacks both. Ages 3 and 9 go back before the first frame, and 0
    // says nothing usable is in the buffer.
    for (const int age : {0, 1, 2, 3, 9}) {
        Damage damage;
        damage.next(first, background, screen, 0);
        damage.next(second, background, screen, 1);
        const auto boxes = damage.next(third, background, screen, age);
        // Older than the first frame, which was drawn whole.
        if (age == 0 || age >= 3) {
            EXPECT_EQ(boxes, std::vector{screen}) << age;
            continue;
        }
        EXPECT_TRUE(covers(boxes, right.united(shifted(right, {5, 0})))) << age;
        // Compared as two booleans, so at age 1 it fails if the left square is redrawn needlessly,
        // and at age 2 if it is forgotten.
        EXPECT_EQ(covers(boxes, left.united(shifted(left, {5, 0}))), age >= 2) << age;
        // The strip between the squares did not change, so one large box around both would be
        // wrong.
        EXPECT_FALSE(covers(boxes, {{100, 0}, {250, 200}})) << age;
        // The frame shown is the one asked for: nothing is drawn, whatever the buffer holds.
        EXPECT_EQ(damage.next(third, background, screen, age), std::vector<Rect>{}) << age;
    }
}

TEST(Damage, KeepsChangesFarApartInAFewBoxes) {
    const Rect left{{0, 0}, {40, 40}}, right{{1000, 600}, {1040, 640}};
    EXPECT_EQ(fewBoxes({left, right}).size(), 2u);
    // The two overlap by 10 pixels and have the same height, so the joined box, 70 by 40, adds
    // nothing that had not changed.
    EXPECT_EQ(fewBoxes({left, shifted(left, {30, 0})}),
              std::vector{left.united(shifted(left, {30, 0}))});

    std::vector<Rect> scattered;
    for (int index = 0; index < 200; ++index) {
        // Multiplying and taking the remainder spreads the squares the same way on each run:
        // number 40 lands at (280, 20).
        scattered.push_back(
            shifted({{0, 0}, {6, 6}}, {float(index * 37 % 1200), float(index * 53 % 700)}));
    }
    const auto few = fewBoxes(scattered);
    EXPECT_LE(few.size(), 32u);
    for (const Rect& box : scattered) EXPECT_TRUE(covers(few, box));
    // Boxes that overlapped would be drawn twice there, and counted twice against the whole.
    for (std::size_t first = 0; first < few.size(); ++first) {
        for (std::size_t second = first + 1; second < few.size(); ++second)
            EXPECT_TRUE(few[first].intersected(few[second]).empty()) << first << ", " << second;
    }
}

// The proof of exactness holds while a square fades, another moves and a spotlight moves over a
// shade, and fails when one kind of change goes unseen.
TEST(Damage, ItsProofSeesAnOverlookedChange) {
    using Overlooked = DamageProof::Overlooked;
    for (const auto overlooked : {Overlooked::nothing, Overlooked::tint, Overlooked::place}) {
        // Declared before the visit, so it is in force from the first frame until the visit is
        // gone.
        const Proving proving(overlooked);
        Visit visit(
            {.size = {320, 180},
             .scenes = {{"Test",
                         [](Object& scene) {
                             // The three animations last as long as the wait below, so there is
                             // something to redraw throughout: a tint here, a place next, then a
                             // mask.
                             scene.child("fading").at(-3, 0).sized(2, 2).fill(red).fadeTo(0.2f, 1);
                             scene.child("moving").at(2, 0).sized(2, 2).fill(red).moveTo({4, 2}, 1);
                             auto& spot = scene.child("spot").at(-4, -2).sized(3, 3);
                             spot.moveTo({0, -1}, 1);
                             scene.child("shade")
                                 .sized(20, 12)
                                 .fill(Color::rgb(0x000000, 0.5f))
                                 .ordered(5)
                                 .maskedBy(spot.add<Mask>(Mask::Shape::circle), Show::outside);
                         }}},
             .bare = true,
             .draws = true});
        visit.wait(1);
        // With no frames compared there would be no differences either, and the case that
        // overlooks nothing would pass without proof.
        EXPECT_GT(damageProof().frames, 50);
        // Works both ways: differences must appear when a kind of change is overlooked, and must
        // not when none is.
        EXPECT_EQ(damageProof().differing > 0, overlooked != Overlooked::nothing)
            << static_cast<int>(overlooked);
    }
}

}  // namespace
}  // namespace Nimbrook
