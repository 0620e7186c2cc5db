/*
 * Draws small scenes, captures the screen and checks colours at chosen points, or along a row, to
 * see what ended up on top, cut away, blurred or out of view. The scenes use a blue background, so
 * blue in a capture means that nothing covers that place. Points are given in world units, and
 * seenAt turns them into pixels. Text is checked by its measured bounds as well as by its pixels.
 */
#include "platform/render/Bitmap.h"
#include "platform/render/CameraView.h"
#include "support/Visit.h"

namespace Nimbrook {
namespace {

constexpr Color red = Color::rgb(0xFF0000), green = Color::rgb(0x00FF00),
                blue = Color::rgb(0x0000FF);

// The world point is converted at the time of the call, so the camera and screen must still be as
// they were for the capture.
Color seenAt(const Bitmap& screen, Vec2 world) {
    const glm::ivec2 pixel = Spot::inWorld(world).pixels();
    return screen.at(pixel.x, pixel.y);
}

TEST(Drawing, OrdersGroupsMasksAndOpacityDecideWhatIsSeen) {
    auto visit = bareVisit([](Object& scene) {
        camera().background = blue;
        // The group has order 1 and its child 9, but the 9 counts only inside the group: red with
        // order 2 stays on top at (-6, 0), and green shows beside it at (-6.8, 0).
        scene.child("above").at(-6, 0).sized(1, 1).fill(red).ordered(2);
        scene.child("group")
            .at(-6, 0)
            .ordered(1)
            .grouped()
            .child("high")
            .sized(2, 2)
            .fill(green)
            .ordered(9);

        // The circle has radius 1. (0.6, 0.6) is 0.85 from its middle and shows the sea; (0.8,
        // 0.8) is 1.13 away and shows the background, though the sea's square reaches that far.
        Object& porthole = scene.child("porthole").sized(2, 2);
        porthole.add<Mask>(Mask::Shape::circle);
        porthole.child("sea").sized(4, 4).fill(red);

        // Here the mask hides its inside: the middle at (6, 0) stays blue, and (7, 1), 1.41 away,
        // shows the shade.
        auto& spotlight = scene.child("spotlight").at(6, 0).add<Mask>("prop/red-circle");
        scene.child("shade").at(6, 0).sized(4, 4).fill(green).maskedBy(spotlight, Show::outside);

        scene.child("faint").at(0, 4).faded(0.5f).child("veil").sized(1, 1).fill(red);
    });
    const Bitmap screen = Screen::capture();
    const std::pair<Vec2, Color> expected[] = {{{-6, 0}, red},      {{-6.8f, 0}, green},
                                               {{0.6f, 0.6f}, red}, {{0.8f, 0.8f}, blue},
                                               {{6, 0}, blue},      {{7, 1}, green}};
    for (const auto& [place, color] : expected) {
        EXPECT_EQ(seenAt(screen, place), color) << place.x << ", " << place.y;
    }
    // The parent's opacity reaches the child, so half red over blue leaves 0.5 in the red channel.
    EXPECT_NEAR(seenAt(screen, {0, 4}).r, 0.5f, 0.01f);
    // PNG loses nothing, so the decoded pixels must be equal, not just close.
    EXPECT_EQ(Bitmap::decode(screen.encodePng())->pixels, screen.pixels);
}

TEST(Drawing, AViewShowsTheWorldAtItsOwnPlaceAndSize) {
    auto visit = bareVisit([](Object& scene) {
        camera().background = blue;
        scene.child("low-left").at(-0.5f, -0.5f).sized(1, 1).fill(red);
        scene.child("right").at(0.5f, 0).sized(1, 2).fill(green);
        // Seen by the camera but not by the view, which looks through it.
        auto& lid = scene.child("lid").at(0.5f, 0.5f).sized(0.5f, 0.5f).fill(Color::rgb(0xFFFFFF));
        // The lens point (-0.5, -0.5) shows the world at (-0.25, -0.25), where this white badge
        // stands. Red is expected there, so the interface must not appear in the view.
        scene.canvas("interface")
            .child("badge")
            .at(Vec2(-0.25f) * canvasHeight / 10.f)
            .sized(20, 20)
            .fill(Color::rgb(0xFFFFFF));

        auto& view = scene.child("view").add<CameraView>();
        // The lens point (1, 1) shows the middle of the lid, and is expected to be the green
        // behind it.
        view.leftOut = {lid};
        // Twice as large as what it shows, and over it.
        scene.child("lens").sized(4, 4).ordered(1).add<ViewImage>(view);
    });
    // Each point of the lens shows the world half as far from the view's middle.
    const std::pair<Vec2, Color> expected[] = {{{-1, -1}, red},       {{-1, 1}, blue},
                                               {{1, 0}, green},       {{1, 1}, green},
                                               {{-0.5f, -0.5f}, red}, {{1.5f, 0}, green}};
    const Bitmap screen = Screen::capture();
    for (const auto& [place, color] : expected) {
        EXPECT_EQ(seenAt(screen, place), color) << place.x << ", " << place.y;
    }
    // The lens ends at 2, so this point is beside it.
    EXPECT_EQ(seenAt(screen, {2.5f, 0}), blue);

    // Moved, it looks elsewhere from the next frame on.
    visit["view"].setPosition({1, 0});
    visit.wait(0.05f);
    // The view's middle is now x = 1: the lens point -1 shows 0.5, inside the green, and 1 shows
    // 1.5, past its end at 1.
    EXPECT_EQ(seenAt(Screen::capture(), {-1, 0}), green);
    EXPECT_EQ(seenAt(Screen::capture(), {1, 0}), blue);
}

// Pixels along the middle row that are neither the background nor the picture's own colour.
int blurredPixels(const Bitmap& screen, Color inside) {
    // Goes by the channel that differs most, so a shift in one channel is enough to tell two
    // colours apart.
    const auto near = [](Color a, Color b) {
        return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) < 0.1f;
    };
    int blurred = 0;
    for (int x = 0; x < screen.width; ++x) {
        const Color seen = screen.at(x, screen.height / 2);
        blurred += !near(seen, blue) && !near(seen, inside);
    }
    return blurred;
}

TEST(Drawing, PicturesStaySharpAtAnySizeOfScreenOrObject) {
    const Color disc = Color::rgb(0xF8312F);
    for (const Vec2 screen : {wideScreen, Vec2(2560, 1440), Vec2(600, 1000)}) {
        auto visit = bareVisit(
            [](Object& scene) {
                camera().background = blue;
                scene.child("disc").sprite("prop/red-circle");
            },
            screen);
        // Enlarged after it was made, so a picture prepared for the first size and merely
        // stretched would show wide, soft edges.
        visit["disc"].scale = Vec2(6);
        visit.wait(0.2f);
        // The row crosses the disc's edge twice, which leaves two blended pixels for each
        // crossing.
        EXPECT_LE(blurredPixels(Screen::capture(), disc), 4) << screen.x << "x" << screen.y;
    }
}

TEST(Drawing, ArabicIsJoinedWrappedAndReadFromTheRight) {
    auto visit = bareVisit([](Object& scene) {
        camera().background = blue;
        scene.child("word").text("سسسس!", 200, red);
        // The same letters with zero-width non-joiners between them, which keep them in their
        // separate, wider forms. It is inactive so that its red pixels stay out of the capture,
        // while its bounds can still be measured.
        scene.child("apart").text("س‌س‌س‌س!", 200, red).inactive();
        // Given a width and no height, so the height measured below comes from the wrapped lines.
        scene.child("lines").sized(3, 0).text("هَيَّا نَلْعَبْ مَعًا يَا أَصْدِقَاءُ", 60, red).inactive();
    });
    const auto boundsOf = [](const char* name) {
        return SceneManager::root().find(name)->get<Text>()->bounds();
    };
    EXPECT_LT(boundsOf("word").size().x, 0.85f * boundsOf("apart").size().x);
    EXPECT_LE(boundsOf("lines").size().x, 3);
    EXPECT_GT(boundsOf("lines").size().y, 1.5f);

    // Only the exclamation mark stands tall.
    const Bitmap screen = Screen::capture();
    // Counts pixels row by row, so the first red one is the topmost. On a screen 1280 wide, 1300
    // is column 20 of row 1.
    int top = 0;
    while (top < screen.width * screen.height &&
           screen.at(top % screen.width, top / screen.width) != red)
        ++top;
    // Read from the right, the line ends on the left, so the mark must stand left of the middle.
    EXPECT_LT(top % screen.width, screen.width * 0.45f);
    // Also fails if no red was found, since the row would then equal the screen's height.
    EXPECT_LT(top / screen.width, screen.height / 2);
}

}  // namespace
}  // namespace Nimbrook
