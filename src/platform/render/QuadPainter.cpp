/*
 * Turns the objects to be shown into a list of quads in drawing order, asking the supplies for
 * textures on the way. paint() lets one renderer after another draw on this painter. A drawing
 * call tests isSeen(), gets a texture if it needs one, as sharp as its size on the screen calls
 * for, and goes through add() to addPart(), which builds the quad. placed_, projection_ and
 * rendererFirst_ describe the renderer whose turn it is, so drawing calls work only during
 * paint(). An opaque quad over the whole screen throws away the quads before it.
 */
#include "platform/render/QuadPainter.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/base/Guarded.h"
#include "platform/render/Camera.h"
#include "platform/render/Liquid.h"
#include "platform/render/Renderer.h"

namespace Nimbrook {
namespace {

// In order around the rectangle, with 0 and 2 opposite: uprightOnScreen() and coversScreen() rely
// on that.
const std::array<Vec2, 4> aroundRect{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
const Rect wholeScreen{{-1, -1}, {1, 1}};

Vec2 onScreen(const Quad::Corner& corner) {
    return Vec2(corner.place) / corner.place.z;
}

// Textures run from the top down.
Vec2 pointIn(const Rect& covered, Vec2 point) {
    const Vec2 fraction = (point - covered.min) / covered.size();
    return {fraction.x, 1 - fraction.y};
}

// Where a rectangle of the object lands on the screen, if it lands there upright and flat.
Rect uprightOnScreen(const Projection& projection, const Affine& placement, const Rect& local) {
    std::array<Vec2, 4> corners;
    for (int index = 0; index < 4; ++index) {
        const Vec3 point = projection.homogeneous(placement(local.at(aroundRect[index])));
        // A corner level with the eye or behind it has no place on the screen. Written this way
        // round, the test also catches NaN.
        if (!(point.z > 0)) return {};
        corners[index] = Vec2(point) / point.z;
    }
    constexpr float slack = 1e-5f;
    const auto near = [](float a, float b) { return std::abs(a - b) < slack; };
    // Quarter turns pass too, through the second case, where the first side runs up instead of
    // across.
    const bool upright = (near(corners[0].y, corners[1].y) && near(corners[0].x, corners[3].x)) ||
                         (near(corners[0].x, corners[1].x) && near(corners[0].y, corners[3].y));
    if (!upright) return {};
    return {glm::min(corners[0], corners[2]), glm::max(corners[0], corners[2])};
}

// Views are drawn no larger than this, however large they are shown.
constexpr int largestView = 2048;

Affine stretching(const Rect& from, const Rect& to) {
    // Stretching 10 to 60 over 20 to 30 gives a scale of 0.2 and an origin of 18, so 10 lands on
    // 20 and 60 on 30.
    const Vec2 scale = to.size() / from.size();
    return Affine::from(to.min - from.min * scale, 0, scale);
}

// What the picture of a liquid that covers `over`, in its object's units, depends on.
LiquidPicture pictureOf(const Liquid& liquid, const Rect& over, glm::ivec2 pixels, Color tint) {
    // `over` must have a height, as it is divided by; drawLiquid() has isSeen() turn empty ones
    // away first.
    LiquidPicture picture{.pixels = pixels,
                          .aspect = over.size().x / over.size().y,
                          .body = tint,
                          .shine = liquid.shine,
                          .level = liquid.level};
    // Across and down from the top left, in shares of the height.
    const float height = over.size().y;
    // With `over` from (0, 0) to (400, 200), a drop at (100, 150) with a reach of 20 becomes (0.5,
    // 0.25, 0.1).
    for (const auto& [at, reach] : liquid.hills()) {
        picture.drops.emplace_back((at.x - over.min.x) / height, (over.max.y - at.y) / height,
                                   reach / height);
    }
    const Rect& area = liquid.area;
    const Vec2 corner = Vec2(over.min.x - area.min.x, area.max.y - over.max.y) / area.size().y;
    picture.place = {corner, corner + over.size() / area.size().y};
    const auto across = [&](Vec2 point) {
        return Vec2(point.x - over.min.x, over.max.y - point.y) / over.size();
    };
    for (std::size_t index = 0; index < picture.dry.size(); ++index) {
        // Unused places hold a rectangle beyond the picture's shares of 0 to 1, where it keeps
        // nothing dry. Rectangles past the fourth are not taken.
        const Rect nowhere{Vec2(2), Vec2(2)};
        const Rect dry = index < liquid.dry.size() ? liquid.dry[index] : Rect{};
        picture.dry[index] =
            dry.empty() ? nowhere
                        : Rect{across({dry.min.x, dry.max.y}), across({dry.max.x, dry.min.y})};
    }
    return picture;
}

}  // namespace

std::vector<Quad> QuadPainter::paint(DrawOrder::Purpose purpose, Supply supply, ViewSupply views,
                                     LiquidSupply liquids) {
    return QuadPainter(purpose == DrawOrder::Purpose::preparing, std::move(supply),
                       std::move(views), std::move(liquids), camera().viewProjection(),
                       Screen::size())
        .paint(DrawOrder::of(purpose));
}

std::vector<Quad> QuadPainter::paint(const CameraView& view, glm::ivec2 pixels, Supply supply) {
    // Pictures keep their rows from the top down, as the textures of drawings do.
    const glm::mat4 worldToClip = glm::scale(glm::mat4(1), {1, -1, 1}) *
                                  view.viewProjection(float(pixels.x) / float(pixels.y));
    std::vector<const Object*> leftOut;
    for (const auto& object : view.leftOut) {
        if (object) leftOut.push_back(object.get());
    }
    // Without supplies for views and liquids, drawView() and drawLiquid() add nothing here, so a
    // view that sees itself does not lead to painting without end.
    return QuadPainter(false, std::move(supply), nullptr, nullptr, worldToClip, pixels)
        .paint(DrawOrder::seenBy(worldToClip, leftOut));
}

std::vector<Quad> QuadPainter::paint(const std::vector<Placed>& order) && {
    for (const Placed& placed : order) {
        placed_ = &placed;
        for (const auto& component : placed.components) {
            const auto* renderer = dynamic_cast<const Renderer*>(component.get());
            // While preparing, renderers that are not running draw as well, so their textures are
            // asked for too.
            if (!renderer || !(renderer->isRunning() || everything_)) continue;
            // Set afresh for each renderer, as the one before may have called useWorldSpace().
            projection_ = Projection(placed.toClip);
            rendererFirst_ = quads_.size();
            guarded([&] { renderer->draw(*this); });
        }
    }
    return std::move(quads_);
}

float QuadPainter::pixelsPerUnit(const Projection& projection, const Affine& placement) const {
    const auto pixels = [&](Vec2 axis) {
        const Vec3 origin = projection.homogeneous(placement.origin);
        // Taking the projected zero away leaves the step alone, without the camera's offset. The
        // screen is 2 wide in these units, hence the half below: a step of 0.01 on 1000 pixels is
        // 5 pixels at a depth of 1.
        const Vec3 step = projection.homogeneous(axis) - projection.homogeneous({});
        return glm::length(Vec2(step) * pixels_) / 2 / std::max(origin.z, 1e-6f);
    };
    return std::max(pixels(placement.xAxis), pixels(placement.yAxis));
}

// Only unturned rectangles pass; a false answer merely leaves hidden quads in the list. Masked
// quads fail because applyStencil() clears `opaque`.
bool QuadPainter::coversScreen(const Quad& quad) {
    const Vec2 first = onScreen(quad.corners[0]), opposite = onScreen(quad.corners[2]);
    if (!quad.state.opaque || onScreen(quad.corners[1]).y != first.y ||
        onScreen(quad.corners[3]).x != first.x)
        return false;
    const Rect shown =
        Rect{glm::min(first, opposite), glm::max(first, opposite)}.intersected(quad.state.window);
    // The slack lets an edge that rounding has put just short of -1 or 1 still count.
    return shown.contains(wholeScreen.min * 0.9999f) && shown.contains(wholeScreen.max * 0.9999f);
}

void QuadPainter::useWorldSpace() {
    projection_ = Projection(worldToClip_);
}

glm::ivec2 QuadPainter::shownPixels(const Rect& over) const {
    const Vec2 shown = projection_.toScreen(over).size() / 2.f * pixels_;
    return glm::clamp(glm::ivec2(glm::ceil(shown)), 1, largestView);
}

void QuadPainter::drawView(const CameraView& view, const Rect& over, Color tint) {
    if (!views_ || !isSeen(over, tint)) return;
    if (const Texture* texture = views_(view, shownPixels(over))) {
        add(texture, texture->covers, stretching(texture->covers, over), tint);
    }
}

void QuadPainter::drawLiquid(const Liquid& liquid, const Rect& over, Color tint) {
    if (!liquids_ || !isSeen(over, tint)) return;
    // The colour is in the picture.
    if (const Texture* texture =
            liquids_(liquid, pictureOf(liquid, over, shownPixels(over), tint))) {
        add(texture, texture->covers, stretching(texture->covers, over), Color::rgb(0xFFFFFF));
    }
}

bool QuadPainter::isSeen(const Rect& local, Color tint) const {
    if (local.empty()) return false;
    // Preparing needs the textures of what is off the screen or faded out as well, but an empty
    // rectangle has none to ask for.
    if (everything_) return true;
    return tint.a * placed_->opacity > 0.002f && projection_.homogeneous(local.centre()).z > 0 &&
           !projection_.toScreen(local).intersected(placed_->window).empty();
}

void QuadPainter::draw(const Picture& picture, const Affine& placement, Color tint) {
    if (!picture || !isSeen(placement.around(picture.box()), tint)) return;
    if (const Texture* texture =
            supply_(picture.drawing(), pixelsPerUnit(projection_, placement))) {
        add(texture, texture->covers, placement, tint);
    }
}

void QuadPainter::drawPart(const Picture& picture, const Rect& part, const Rect& over, Color tint) {
    if (!picture || part.empty()) return;
    const Affine placement = stretching(part, over);
    if (!isSeen(placement.around(part), tint)) return;
    // The pieces of a sliced picture share one texture, as sharp as its borders need.
    const bool sliced = !picture.drawing()->middle.empty();
    const Affine sharpness = sliced ? Affine::from({}, 0, Vec2(placed_->pictureUnit)) : placement;
    if (const Texture* texture =
            supply_(picture.drawing(), pixelsPerUnit(projection_, sharpness))) {
        // The texture may cover less than the box, so the part is cut to what it holds. The
        // placement still fits, since both are in picture units.
        add(texture, part.intersected(texture->covers), placement, tint);
    }
}

void QuadPainter::fill(const Rect& rect, Color color) {
    if (isSeen(rect, color)) add(nullptr, rect, {}, color);
}

void QuadPainter::add(const Texture* texture, const Rect& area, const Affine& placement,
                      Color tint) {
    // Only the parts of a mostly clear picture that hold ink cost the rasteriser anything.
    if (texture && !texture->inked.empty()) {
        for (const Rect& part : texture->inked)
            addPart(texture, area.intersected(part), placement, tint);
        return;
    }
    addPart(texture, area, placement, tint);
}

void QuadPainter::addPart(const Texture* texture, const Rect& area, const Affine& placement,
                          Color tint) {
    if (area.empty()) return;
    // Tints are premultiplied: a red of 1 with an alpha of 0.8, under an opacity of 0.5, is stored
    // as 0.4 red and 0.4 alpha.
    const float alpha = std::min(tint.a * placed_->opacity, 1.f);
    Quad quad{{.texture = texture ? texture->id : 0,
               .picture = texture ? texture->picture : 0,
               .opaque = alpha == 1 && (!texture || texture->opaque),
               .window = placed_->window,
               .texels = texture ? texture->size : glm::ivec2()}};
    for (int index = 0; index < 4; ++index) {
        const Vec2 point = area.at(aroundRect[index]);
        quad.corners[index] = {.place = projection_.homogeneous(placement(point)),
                               .texturePoint = texture ? pointIn(texture->covers, point) : Vec2(),
                               .premultipliedTint = glm::vec4(tint.r, tint.g, tint.b, 1) * alpha};
    }
    // Must come before the steps below: it may set a mask and clear `opaque`, on which `solid` and
    // coversScreen() depend.
    if (placed_->stencil && !applyStencil(quad, *placed_->stencil)) return;
    const Rect solid = texture ? area.intersected(texture->solid) : area;
    if (alpha == 1 && quad.state.masking == Quad::Masking::none && !solid.empty())
        quad.solid = uprightOnScreen(projection_, placement, solid).intersected(placed_->window);
    if (coversScreen(quad)) quads_.clear();
    quad.piece = quads_.size() > rendererFirst_ && quad.state.picture != 0 &&
                 quads_.back().state.picture == quad.state.picture;
    // Clearing can leave the list shorter than where this renderer began: a start of 7 becomes 0,
    // so that its next quad can count as a piece again.
    rendererFirst_ = std::min(rendererFirst_, quads_.size());
    quads_.push_back(quad);
}

// Returns false when the quad is not to be drawn at all. Mask points come from taking each
// corner's place on the screen back onto the mask's plane, so the mask and the quad may be placed
// and turned differently.
bool QuadPainter::applyStencil(Quad& quad, const Stencil& stencil) {
    const Mask& mask = *stencil.mask;
    const bool inverted = stencil.show == Show::outside;
    Rect area = mask.area();
    quad.state.masking = Quad::Masking::texture;
    if (mask.picture) {
        const Affine placement = stretching(mask.picture.box(), area);
        const Texture* ink =
            supply_(mask.picture.drawing(), pixelsPerUnit(stencil.projection, placement));
        if (!ink) return false;
        quad.state.maskTexture = ink->id;
        quad.state.maskPicture = ink->picture;
        // Mask points are shares of what the texture covers, which may differ from the picture's
        // box.
        area = placement.around(ink->covers);
    } else if (mask.shape == Mask::Shape::circle) {
        // Masking is slow without a GPU, so a circle that holds all that is seen is left out.
        const auto isInCircle = [&](Vec2 corner) {
            // A circle is convex, so four window corners inside it mean that the whole window is.
            // In a circle 10 across, a corner (3, 3) from the middle gives 0.42 and is inside; (4,
            // 4) gives 0.57 and is not.
            const auto local = stencil.projection.toLocal(quad.state.window.at(corner));
            return local && glm::length((*local - area.centre()) / area.size()) < 0.5f;
        };
        if (std::ranges::all_of(aroundRect, isInCircle)) {
            quad.state.masking = Quad::Masking::none;
            // No mask is needed then: the quad is shown whole, and may stay opaque, or is left out
            // if only the outside shows.
            return !inverted;
        }
        quad.state.masking = Quad::Masking::circle;
        quad.state.maskRadiusInPixels = pixelsPerUnit(stencil.projection, {}) * area.size().x / 2;
    }
    // A turned rectangle needs no texture: an unbound one reads as solid.
    quad.state.maskInverted = inverted;
    // A masked quad can let what lies under it show through, so it has to be blended and must not
    // clear the list.
    quad.state.opaque = false;
    for (Quad::Corner& corner : quad.corners) {
        corner.maskPoint =
            pointIn(area, stencil.projection.toLocal(onScreen(corner)).value_or(area.max * 2.f));
    }
    return true;
}

}  // namespace Nimbrook
