// Draws the scene, into a window or off the screen. Internal to the runtime.
#pragma once

#include "platform/render/QuadDrawer.h"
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
    void draw(const Rect& viewport, TextureCache::Patience patience);

    TextureCache textures_;
    QuadDrawer drawer_;
    unsigned framebuffer_ = 0;
    std::optional<Texture> target_;
};

}  // namespace Nimbrook
