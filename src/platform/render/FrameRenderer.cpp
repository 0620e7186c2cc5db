/*
 * Turns the scene into pixels, redrawing only the boxes where a frame differs from an earlier one.
 * `drawWindow` and `drawOffscreen` both go through `draw`, which paints the scene into quads, asks
 * a `Damage` for the changed boxes and has `drawBoxes` fill them. While the quads are painted,
 * camera views and liquids are drawn into textures of their own, kept between frames and stamped
 * with `frame_` so that unused ones can be dropped. `capture` draws off the screen and reads the
 * pixels back from the framebuffer still bound.
 */
#include "platform/render/FrameRenderer.h"

#include <GLES2/gl2.h>

#include <utility>

#include "platform/render/Camera.h"

namespace Nimbrook {
namespace {

// One for the whole program: a new renderer resets it and each `draw` replaces it.
DrawnFrame drawn;

float area(const Rect& rect) {
    return rect.empty() ? 0 : rect.size().x * rect.size().y;
}

// Edges may coincide. An empty `outer` holds nothing, so a quad without solid pixels never hides a
// box.
bool contains(const Rect& outer, const Rect& inner) {
    return !outer.empty() && glm::all(glm::lessThanEqual(outer.min, inner.min)) &&
           glm::all(glm::lessThanEqual(inner.max, outer.max));
}

// The whole pixels that a quad surely hides, a pixel in from where it does, for rounding; but
// where its window cuts it, as the screen's edge does, up to the window's last pixel.
Rect solidPixels(const Quad& quad, const Rect& viewport) {
    if (quad.solid.empty()) return {};
    const auto pixel = [&](Vec2 clip) { return viewport.at((clip + 1.f) / 2.f); };
    const Rect& window = quad.state.window;
    // Rounded inwards: edges at 10.3 and 50.7 give 12 and 49.
    Rect pixels{glm::ceil(pixel(quad.solid.min)) + 1.f, glm::floor(pixel(quad.solid.max)) - 1.f};
    for (int axis = 0; axis < 2; ++axis) {
        // Without this, a quad over the whole screen would start a pixel or more in and never hide
        // a box that starts at pixel 0.
        if (quad.solid.min[axis] <= window.min[axis])
            pixels.min[axis] = glm::round(pixel(window.min))[axis];
        if (quad.solid.max[axis] >= window.max[axis])
            pixels.max[axis] = glm::round(pixel(window.max))[axis];
    }
    return pixels;
}

}  // namespace

DrawnFrame lastDrawnFrame() {
    return drawn;
}

FrameRenderer::FrameRenderer() {
    glGenFramebuffers(1, &framebuffer_);
    glGenFramebuffers(1, &viewFramebuffer_);
    glGenFramebuffers(1, &proofFramebuffer_);
    drawn = {};
}

FrameRenderer::~FrameRenderer() {
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteFramebuffers(1, &viewFramebuffer_);
    glDeleteFramebuffers(1, &proofFramebuffer_);
}

void FrameRenderer::prepareScene() {
    textures_.beginScene(Screen::size().y);
    for (const bool atOnce : {true, false}) {
        const auto purpose = atOnce ? DrawOrder::Purpose::drawing : DrawOrder::Purpose::preparing;
        // The painting only places requests here: the supply hands back null, so no picture comes
        // of it. What is to be drawn is asked for before what is only to be prepared.
        QuadPainter::paint(purpose, [&](const auto& drawing, float scale) {
            textures_.prepare(drawing, scale, atOnce);
            return nullptr;
        });
    }
    textures_.endScene();
}

QuadPainter::Supply FrameRenderer::supply(TextureCache::Patience patience) {
    return [this, patience](const auto& drawing, float scale) {
        return textures_.get(drawing, scale, patience);
    };
}

std::vector<Rect> FrameRenderer::draw(unsigned framebuffer, const Rect& surface,
                                      const Rect& viewport, TextureCache::Patience patience,
                                      Damage& damage, int age) {
    textures_.beginFrame(viewport.size().y);
    // Moves on before the painting, as `drawView` and `drawLiquid` stamp what they use with it.
    ++frame_;
    auto quads = QuadPainter::paint(
        DrawOrder::Purpose::drawing, supply(patience),
        [&](const CameraView& view, glm::ivec2 pixels) { return drawView(view, pixels, patience); },
        [&](const Liquid& liquid, const LiquidPicture& picture) {
            return drawLiquid(liquid, picture);
        });
    // Whatever the painting did not ask for still has an older stamp. Run before the painting,
    // this would drop every entry.
    std::erase_if(views_, [this](const auto& entry) { return entry.second.frame != frame_; });
    std::erase_if(liquids_, [this](const auto& entry) { return entry.second.frame != frame_; });

    resting_.mark(quads, viewport);
    const auto boxes = damage.next(quads, camera().background, viewport, age);
    drawn = {};
    for (const Rect& box : boxes) drawn.share += area(box) / area(viewport);
    drawn = {std::min(drawn.share, 1.f), static_cast<int>(boxes.size())};
    // Bound only now, as drawing the views and liquids binds other framebuffers.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    const bool whole = boxes == std::vector{viewport};
    // The bars are painted only with a whole frame, and before the boxes, as this clears the
    // viewport too.
    if (whole && surface != viewport) drawer_.clear(surface, Color::rgb(0));
    drawn.filled = drawBoxes(quads, viewport, boxes);
    // The proof reads back `framebuffer_`, so it runs only for frames drawn there.
    if (framebuffer == framebuffer_ && damageProof().on) prove(quads, viewport);
    return whole ? std::vector{surface} : boxes;
}

float FrameRenderer::drawBoxes(std::span<const Quad> quads, const Rect& viewport,
                               const std::vector<Rect>& boxes) {
    const bool covered = !quads.empty() && QuadPainter::coversScreen(quads.front());
    std::vector<Rect> inked, solid;
    for (const Quad& quad : quads) {
        inked.push_back(Damage::pixelsOf(quad, viewport));
        solid.push_back(solidPixels(quad, viewport));
    }
    // Overdraw counts: two quads that each fill the viewport give 2.
    float filled = 0;
    std::vector<Quad> within;
    for (const Rect& box : boxes) {
        // What lies under a quad that hides the whole box is not drawn, as under a picture grown
        // past the screen's edges whose clear corners lie outside it.
        std::size_t lowest = quads.size();
        while (lowest > 0 && !contains(solid[lowest - 1], box)) --lowest;
        if (lowest == 0 && !covered) drawer_.clear(box, camera().background);
        within.clear();
        // If the fourth of five quads hides the box, `lowest` stops at 4 and drawing starts at
        // index 3. At 0 no quad hides it, and all that touch the box are drawn.
        for (std::size_t index = lowest == 0 ? 0 : lowest - 1; index < quads.size(); ++index) {
            const Rect shown = inked[index].intersected(box);
            if (shown.empty()) continue;
            within.push_back(quads[index]);
            filled += area(shown);
        }
        drawer_.draw(within, viewport, box);
    }
    return filled / area(viewport);
}

const Texture* FrameRenderer::drawView(const CameraView& view, glm::ivec2 pixels,
                                       TextureCache::Patience patience) {
    // The pointer returned stays good while other views come and go, as an unordered map does not
    // move its entries.
    ViewPicture& picture = views_[&view];
    // A second request in the same frame gets the first one's texture, even if it asks for another
    // size.
    if (picture.frame == frame_) return &*picture.texture;
    picture.frame = frame_;
    const Rect covers{{}, Vec2(pixels)};
    auto quads = QuadPainter::paint(view, pixels, supply(patience));
    const bool fresh = !picture.texture || picture.texture->covers != covers;
    if (!fresh && quads == picture.quads) return &*picture.texture;

    glBindFramebuffer(GL_FRAMEBUFFER, viewFramebuffer_);
    if (fresh) picture.texture.emplace(Raster{Bitmap(pixels.x, pixels.y), covers, true});
    // One framebuffer serves all views, so the texture is attached anew for each drawing.
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture.texture->id,
                           0);
    drawBoxes(quads, covers, {covers});
    // The texture object stays the same, so a new `picture` is what marks its contents as changed.
    picture.texture->picture = Texture::newPicture();
    picture.quads = std::move(quads);
    return &*picture.texture;
}

const Texture* FrameRenderer::drawLiquid(const Liquid& liquid, const LiquidPicture& picture) {
    LiquidShown& shown = liquids_[&liquid];
    shown.frame = frame_;
    if (shown.surface && shown.picture == picture) return &*shown.surface;
    liquidDrawer_.draw(picture, shown.field, shown.surface);
    shown.surface->picture = Texture::newPicture();
    shown.picture = picture;
    return &*shown.surface;
}

bool FrameRenderer::drawWindow(Vec2 windowSize, TextureCache::Patience patience, int bufferAge) {
    // Whole pixels: a window 1001 wide around a screen 800 wide puts the corner at 100, not 100.5.
    const Vec2 corner = glm::floor((windowSize - Screen::size()) / 2.f);
    windowChanged_ = draw(0, {{}, windowSize}, {corner, corner + Screen::size()}, patience,
                          windowDamage_, bufferAge);
    return !windowChanged_.empty();
}

void FrameRenderer::drawOffscreen(TextureCache::Patience patience) {
    const Rect screen{{}, Screen::size()};
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    if (!target_ || target_->covers != screen) {
        target_.emplace(Raster{Bitmap(screen.max.x, screen.max.y), screen});
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target_->id, 0);
        // The new target holds no earlier frame to build on.
        offscreenDamage_.forget();
    }
    // The age is 1, as the target still holds the frame drawn just before.
    draw(framebuffer_, screen, screen, patience, offscreenDamage_, 1);
    glFinish();
    ++framesSinceCapture_;
}

void FrameRenderer::prove(std::span<const Quad> quads, const Rect& viewport) {
    glBindFramebuffer(GL_FRAMEBUFFER, proofFramebuffer_);
    if (!proof_ || proof_->covers != viewport) {
        proof_.emplace(Raster{Bitmap(viewport.max.x, viewport.max.y), viewport});
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, proof_->id, 0);
    }
    // The share returned is dropped, so `drawn` still describes the real frame.
    drawBoxes(quads, viewport, {viewport});
    const auto read = [&](unsigned framebuffer, std::vector<std::uint8_t>& pixels) {
        const glm::ivec2 size = viewport.size();
        pixels.resize(4 * std::size_t(size.x) * std::size_t(size.y));
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    };
    read(proofFramebuffer_, proofPixels_.first);
    // Read last, which leaves `framebuffer_` bound for `capture`.
    read(framebuffer_, proofPixels_.second);
    DamageProof& proof = damageProof();
    ++proof.frames;
    const auto& [whole, damaged] = proofPixels_;
    if (whole == damaged) return;
    ++proof.differing;
    if (!proof.firstDifference.empty()) return;
    // From bytes to pixels, four each: in a frame 100 wide, byte 1234 lies in pixel 308, which is
    // pixel 8 of row 3.
    const auto at = static_cast<int>(std::ranges::mismatch(whole, damaged).in1 - whole.begin()) / 4;
    const int width = static_cast<int>(viewport.size().x);
    proof.firstDifference = fmt::format("frame {}: pixel {}, {} from the bottom left", proof.frames,
                                        at % width, at / width);
}

Bitmap FrameRenderer::capture(const Rect& pixels) {
    if (pixels.empty()) return {};
    // Long enough for the pictures, made at their sizes, to rest.
    constexpr int framesToSettle = RestingPictures::framesAtRest + 1;
    // Reads the count and clears it in one step; 0 means that no frame was drawn off the screen
    // since the last capture.
    const bool settles = std::exchange(framesSinceCapture_, 0) == 0;
    using enum TextureCache::Patience;
    drawOffscreen(settles ? asAtRest : forExactSize);
    if (settles) {
        // What the frame drew is what the moment changed, not what standing still did.
        const DrawnFrame moment = drawn;
        // Starts at 1, as the frame above was the first of those needed to settle.
        for (int frame = 1; frame < framesToSettle; ++frame) drawOffscreen(asAtRest);
        drawn = moment;
    }
    // The frames drawn here counted themselves. Left standing, they would keep the next capture
    // from settling.
    framesSinceCapture_ = 0;
    const glm::ivec2 corner = pixels.min, size = pixels.size();
    Bitmap bitmap(size.x, size.y);
    for (int row = 0; row < size.y; ++row) {
        glReadPixels(corner.x, corner.y + size.y - 1 - row, size.x, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                     bitmap.pixels.data() + 4 * row * size.x);
    }
    // The capture is opaque, whatever alpha the blending left behind.
    for (std::size_t alpha = 3; alpha < bitmap.pixels.size(); alpha += 4)
        bitmap.pixels[alpha] = 255;
    return bitmap;
}

}  // namespace Nimbrook
