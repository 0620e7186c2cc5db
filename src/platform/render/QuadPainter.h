// The Painter that renderers get: it turns their strokes into quads. Internal to the runtime.
#pragma once

#include "platform/render/CameraView.h"
#include "platform/render/LiquidDrawer.h"
#include "platform/render/Painter.h"
#include "platform/render/QuadDrawer.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/DrawOrder.h"

namespace Nimbrook {

class QuadPainter final : public Painter {
public:
    // Gives the texture to show for a drawing at that many pixels to a picture unit, or none.
    using Supply = std::function<const Texture*(const TextureCache::DrawingRef&, float scale)>;
    // Gives what a view sees, drawn at that many pixels, or none.
    using ViewSupply = std::function<const Texture*(const CameraView&, glm::ivec2 pixels)>;
    // Gives the picture of a liquid, or none.
    using LiquidSupply = std::function<const Texture*(const Liquid&, const LiquidPicture&)>;

    // The quads of every renderer, from the bottom up. What lies off the screen or under an opaque
    // cover is left out, unless the purpose is to prepare.
    static std::vector<Quad> paint(DrawOrder::Purpose purpose, Supply supply,
                                   ViewSupply views = nullptr, LiquidSupply liquids = nullptr);
    // The quads of what a view sees, for a picture of that many pixels. Views show no views.
    static std::vector<Quad> paint(const CameraView& view, glm::ivec2 pixels, Supply supply);
    static bool coversScreen(const Quad& quad);

    void draw(const Picture& picture, const Affine& placement, Color tint) override;
    void drawPart(const Picture& picture, const Rect& part, const Rect& over, Color tint) override;
    void fill(const Rect& rect, Color color) override;
    void useWorldSpace() override;
    void drawView(const CameraView& view, const Rect& over, Color tint) override;
    void drawLiquid(const Liquid& liquid, const Rect& over, Color tint) override;

private:
    QuadPainter(bool everything, Supply supply, ViewSupply views, LiquidSupply liquids,
                const glm::mat4& worldToClip, Vec2 pixels)
        : everything_(everything),
          supply_(std::move(supply)),
          views_(std::move(views)),
          liquids_(std::move(liquids)),
          worldToClip_(worldToClip),
          pixels_(pixels) {}

    std::vector<Quad> paint(const std::vector<Placed>& order) &&;
    // Of a rectangle drawn at its size on the screen, no larger than a view.
    glm::ivec2 shownPixels(const Rect& over) const;
    // How many pixels one unit becomes, along whichever axis is stretched more.
    float pixelsPerUnit(const Projection& projection, const Affine& placement) const;

    bool isSeen(const Rect& local, Color tint) const;
    // `area` is in the texture's picture units, which `placement` takes to the object's.
    void add(const Texture* texture, const Rect& area, const Affine& placement, Color tint);
    void addPart(const Texture* texture, const Rect& area, const Affine& placement, Color tint);
    // False if the mask hides the whole quad.
    bool applyStencil(Quad& quad, const Stencil& stencil);

    bool everything_;
    Supply supply_;
    ViewSupply views_;
    LiquidSupply liquids_;
    glm::mat4 worldToClip_;
    // Of the picture being painted.
    Vec2 pixels_;
    const Placed* placed_ = nullptr;
    Projection projection_;
    std::vector<Quad> quads_;
    // Where the quads of the renderer being painted begin.
    std::size_t rendererFirst_ = 0;
};

}  // namespace Nimbrook
