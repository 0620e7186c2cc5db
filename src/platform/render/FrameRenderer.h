// Draws the scene, into a window or off the screen. Internal to the runtime.
#pragma once

#include "platform/render/Damage.h"
#include "platform/render/LiquidDrawer.h"
#include "platform/render/QuadDrawer.h"
#include "platform/render/QuadPainter.h"
#include "platform/render/RestingPictures.h"
#include "platform/render/TextureCache.h"

namespace Nimbrook {

// Needs a current OpenGL context for all its life. Each picture it keeps, the window's and the one
// off the screen, is drawn again only where it changed.
class FrameRenderer {
public:
    FrameRenderer();
    ~FrameRenderer();

    // Sets the workers to the pictures of a scene that has just been built.
    void prepareScene();
    bool isPreparing() const { return textures_.isPreparing(); }
    void finishPictures() { textures_.finishBegun(); }

    // The screen lies in the middle of a window of that many pixels, with black bars around it.
    // `bufferAge` is how many frames ago the back buffer was drawn, 0 if nobody knows. False if it
    // drew nothing, as the window already shows the frame.
    bool drawWindow(Vec2 windowSize, TextureCache::Patience patience, int bufferAge);
    // The window's pixels that the last `drawWindow` changed, from the bottom left: all of it if
    // it drew the frame whole.
    const std::vector<Rect>& changedInWindow() const { return windowChanged_; }
    // The window has lost what it showed.
    void forgetWindow() { windowDamage_.forget(); }
    // Returns when the drawing has finished.
    void drawOffscreen(TextureCache::Patience patience);
    // What the screen shows. Where no frame was drawn since the last capture, as when the frames
    // run without pictures, the moment is drawn as a window that had stood still on it shows it:
    // each picture made at its size and laid on the pixel grid.
    Bitmap capture(const Rect& pixels);

private:
    struct LiquidShown {
        std::optional<Texture> field, surface;
        LiquidPicture picture;
        std::uint64_t frame = 0;
    };
    struct ViewPicture {
        std::optional<Texture> texture;
        std::vector<Quad> quads;
        std::uint64_t frame = 0;
    };

    // Draws into the framebuffer, into that rectangle of its pixels, where the frame differs from
    // the one drawn `age` frames before. `surface` is the whole framebuffer, black outside the
    // viewport. Returns the pixels it changed: none, some boxes, or the whole surface.
    std::vector<Rect> draw(unsigned framebuffer, const Rect& surface, const Rect& viewport,
                           TextureCache::Patience patience, Damage& damage, int age);
    // Returns the pixels that the quads drawn cover, each quad's counted, in viewports: what the
    // rasteriser fills.
    float drawBoxes(std::span<const Quad> quads, const Rect& viewport,
                    const std::vector<Rect>& boxes);
    // Draws each view once a frame, before the screen that shows it, if what it sees has changed.
    const Texture* drawView(const CameraView& view, glm::ivec2 pixels,
                            TextureCache::Patience patience);
    // Draws each liquid once a frame, if its drops have moved.
    const Texture* drawLiquid(const Liquid& liquid, const LiquidPicture& picture);
    QuadPainter::Supply supply(TextureCache::Patience patience);
    // Draws the frame whole as well, and compares.
    void prove(std::span<const Quad> quads, const Rect& viewport);

    TextureCache textures_;
    QuadDrawer drawer_;
    unsigned framebuffer_ = 0;
    std::optional<Texture> target_;
    unsigned viewFramebuffer_ = 0;
    std::unordered_map<const CameraView*, ViewPicture> views_;
    LiquidDrawer liquidDrawer_;
    std::unordered_map<const Liquid*, LiquidShown> liquids_;
    std::uint64_t frame_ = 0;
    Damage windowDamage_, offscreenDamage_;
    RestingPictures resting_;
    // Frames drawn off the screen since the last capture.
    int framesSinceCapture_ = 0;
    std::vector<Rect> windowChanged_;
    unsigned proofFramebuffer_ = 0;
    std::optional<Texture> proof_;
    // Of the frame drawn whole and the one drawn where it changed.
    std::pair<std::vector<std::uint8_t>, std::vector<std::uint8_t>> proofPixels_;
};

}  // namespace Nimbrook
