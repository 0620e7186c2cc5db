// Draws the scene, into a window or off the screen. Internal to the runtime.
#pragma once

#include "platform/render/QuadDrawer.h"
#include "platform/render/QuadPainter.h"
#include "platform/render/TextureCache.h"

namespace Nimbrook {

// Needs a current OpenGL context for all its life.
class FrameRenderer {
public:
    FrameRenderer();
    ~FrameRenderer();

    // Sets the workers to the pictures of a scene that has just been built.
    void prepareScene();
    bool isPreparing() const { return textures_.isPreparing(); }

    // The screen lies in the middle of a window of that many pixels, with black bars around it.
    void drawWindow(Vec2 windowSize, TextureCache::Patience patience);
    // Returns when the drawing has finished.
    void drawOffscreen(TextureCache::Patience patience);
    Bitmap capture(const Rect& pixels);

private:
    struct ViewPicture {
        std::optional<Texture> texture;
        std::uint64_t frame = 0;
    };

    // Draws into the framebuffer, into that rectangle of its pixels.
    void draw(unsigned framebuffer, const Rect& viewport, TextureCache::Patience patience);
    // Draws each view once a frame, before the screen that shows it.
    const Texture* drawView(const CameraView& view, glm::ivec2 pixels,
                            TextureCache::Patience patience);
    QuadPainter::Supply supply(TextureCache::Patience patience);

    TextureCache textures_;
    QuadDrawer drawer_;
    unsigned framebuffer_ = 0;
    std::optional<Texture> target_;
    unsigned viewFramebuffer_ = 0;
    std::unordered_map<const CameraView*, ViewPicture> views_;
    std::uint64_t frame_ = 0;
};

}  // namespace Nimbrook
