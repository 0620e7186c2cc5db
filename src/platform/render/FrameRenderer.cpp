#include "platform/render/FrameRenderer.h"

#include <GLES2/gl2.h>

#include "platform/render/Camera.h"

namespace Nimbrook {

FrameRenderer::FrameRenderer() {
    glGenFramebuffers(1, &framebuffer_);
    glGenFramebuffers(1, &viewFramebuffer_);
}

FrameRenderer::~FrameRenderer() {
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteFramebuffers(1, &viewFramebuffer_);
}

void FrameRenderer::prepareScene() {
    textures_.beginScene(Screen::size().y);
    for (const bool atOnce : {true, false}) {
        const auto purpose = atOnce ? DrawOrder::Purpose::drawing : DrawOrder::Purpose::preparing;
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

void FrameRenderer::draw(unsigned framebuffer, const Rect& viewport,
                         TextureCache::Patience patience) {
    textures_.beginFrame(viewport.size().y);
    ++frame_;
    const auto quads = QuadPainter::paint(DrawOrder::Purpose::drawing, supply(patience),
                                          [&](const CameraView& view, glm::ivec2 pixels) {
                                              return drawView(view, pixels, patience);
                                          });
    std::erase_if(views_, [this](const auto& entry) { return entry.second.frame != frame_; });

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    if (quads.empty() || !QuadPainter::coversScreen(quads.front()))
        drawer_.clear(viewport, camera().background);
    drawer_.draw(quads, viewport);
}

const Texture* FrameRenderer::drawView(const CameraView& view, glm::ivec2 pixels,
                                       TextureCache::Patience patience) {
    ViewPicture& picture = views_[&view];
    if (picture.frame == frame_) return &*picture.texture;
    const Rect covers{{}, Vec2(pixels)};
    glBindFramebuffer(GL_FRAMEBUFFER, viewFramebuffer_);
    if (!picture.texture || picture.texture->covers != covers)
        picture.texture.emplace(Raster{Bitmap(pixels.x, pixels.y), covers, true});
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture.texture->id,
                           0);
    const auto quads = QuadPainter::paint(view, pixels, supply(patience));
    if (quads.empty() || !QuadPainter::coversScreen(quads.front()))
        drawer_.clear(covers, camera().background);
    drawer_.draw(quads, covers);
    picture.frame = frame_;
    return &*picture.texture;
}

void FrameRenderer::drawWindow(Vec2 windowSize, TextureCache::Patience patience) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (windowSize != Screen::size()) drawer_.clear({{}, windowSize}, Color::rgb(0));
    const Vec2 corner = glm::floor((windowSize - Screen::size()) / 2.f);
    draw(0, {corner, corner + Screen::size()}, patience);
}

void FrameRenderer::drawOffscreen(TextureCache::Patience patience) {
    const Rect screen{{}, Screen::size()};
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    if (!target_ || target_->covers != screen) {
        target_.emplace(Raster{Bitmap(screen.max.x, screen.max.y), screen});
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target_->id, 0);
    }
    draw(framebuffer_, screen, patience);
    glFinish();
}

Bitmap FrameRenderer::capture(const Rect& pixels) {
    if (pixels.empty()) return {};
    drawOffscreen(TextureCache::Patience::forExactSize);
    const glm::ivec2 corner = pixels.min, size = pixels.size();
    Bitmap bitmap(size.x, size.y);
    for (int row = 0; row < size.y; ++row) {
        glReadPixels(corner.x, corner.y + size.y - 1 - row, size.x, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                     bitmap.pixels.data() + 4 * row * size.x);
    }
    for (std::size_t alpha = 3; alpha < bitmap.pixels.size(); alpha += 4)
        bitmap.pixels[alpha] = 255;
    return bitmap;
}

}  // namespace Nimbrook
