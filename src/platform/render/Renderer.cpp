/*
 * Works out where sprites, images and masks lie, hands pictures to the Painter whole or in up to
 * nine pieces, and starts the tweens of colour and fill. Image::draw and Image::isSolidAt cut the
 * picture with the same Slicing over the same bounds, so a point is tested against the piece that
 * lies there.
 */
#include "platform/render/Renderer.h"

#include <array>

#include "platform/engine/Services.h"
#include "platform/render/Drawing.h"
#include "platform/render/Painter.h"

namespace Nimbrook {
namespace {

// The four lines, on each axis, that cut a sliced picture into nine.
struct Slicing {
    std::array<Vec2, 4> picture, object;

    Slicing(const Drawing& drawing, const Rect& over, float unit) {
        const Rect& box = drawing.box;
        const Rect middle = drawing.middle.empty() ? box : drawing.middle;
        const Vec2 before = (middle.min - box.min) * unit, after = (box.max - middle.max) * unit;
        // One squeeze for both axes keeps the corners in proportion. Borders of 30 and 30 in 40
        // units have room 40 / 60, so each shrinks to 20 and the middle vanishes. The floor of
        // 1e-6 avoids dividing by 0 where there are no borders.
        const Vec2 room = over.size() / glm::max(before + after, 1e-6f);
        const float squeeze = std::min({room.x, room.y, 1.f});
        picture = {box.min, middle.min, middle.max, box.max};
        object = {over.min, over.min + before * squeeze, over.max - after * squeeze, over.max};
    }

    template <class Visit>
    void forEachPiece(Visit visit) const {
        for (int index = 0; index < 9; ++index) {
            const int x = index % 3, y = index / 3;
            const auto piece = [&](const std::array<Vec2, 4>& lines) {
                return Rect{{lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y}};
            };
            // Skipping empty pieces also keeps carry from dividing by 0, as its callers pass the
            // object's piece as from.
            if (!piece(object).empty()) visit(piece(picture), piece(object));
        }
    }
};

Vec2 carry(Vec2 point, const Rect& from, const Rect& to) {
    return to.at((point - from.min) / from.size());
}

}  // namespace

Tween Renderer::fadeTo(float alpha, float seconds) {
    return services().tweens.change(this, Tweened::alpha, color.a, alpha, seconds);
}

Tween Renderer::colorTo(Color to, float seconds) {
    return services().tweens.start(this, Tweened::hue | Tweened::alpha, seconds, [this, to] {
        // The starting colour is read when the outer function runs. Hue and alpha are written only
        // while owned: with hue alone, color keeps its present alpha.
        return [this, from = color, to](float progress, unsigned owned) {
            const Color next = mix(from, to, progress);
            color = (owned & Tweened::hue ? next : color)
                        .withAlpha(owned & Tweened::alpha ? next.a : color.a);
        };
    });
}

Affine Sprite::placement() const {
    return Affine::from({}, 0, Vec2(flipX ? -1 : 1, 1) * object().pictureUnit());
}

void Sprite::draw(Painter& painter) const {
    painter.draw(picture, placement(), color);
}

Rect Sprite::bounds() const {
    return placement().around(picture.box());
}

Tween Image::fillTo(float amount, float seconds) {
    return services().tweens.change(this, Tweened::amount, fillAmount, amount, seconds);
}

Rect Image::bounds() const {
    const Rect rect = object().rect();
    if (!keepAspect || picture.box().empty()) return rect;
    // A 50 by 50 picture in 200 by 100 units has room 4 and 2, and the smaller makes it 100 by
    // 100.
    const Vec2 room = rect.size() / picture.box().size();
    return Rect::around(rect.centre(), picture.box().size() * std::min(room.x, room.y));
}

void Image::draw(Painter& painter) const {
    const Rect whole = bounds();
    const float amount = std::clamp(fillAmount, 0.f, 1.f);
    const Rect shown{whole.at({fillFrom == FillFrom::right ? 1 - amount : 0,
                               fillFrom == FillFrom::top ? 1 - amount : 0}),
                     whole.at({fillFrom == FillFrom::left ? amount : 1,
                               fillFrom == FillFrom::bottom ? amount : 1})};
    if (shown.empty()) return;
    if (!picture) return painter.fill(shown, color);

    Slicing(*picture.drawing(), whole, object().pictureUnit())
        .forEachPiece([&](const Rect& part, const Rect& over) {
            Rect cut = over.intersected(shown);
            if (cut.empty()) return;
            // The source is cut in the same proportion, so a partial fill reveals the picture
            // without squeezing it.
            const Rect source{carry(cut.min, over, part), carry(cut.max, over, part)};
            if (flipX) {
                // Mirrored after the cut, since min.x ends up right of max.x: about a centre of
                // 50, 0 to 25 becomes 100 to 75.
                cut.min.x = 2 * whole.centre().x - cut.min.x;
                cut.max.x = 2 * whole.centre().x - cut.max.x;
            }
            painter.drawPart(picture, source, cut, color);
        });
}

bool Image::isSolidAt(Vec2 local) const {
    if (!picture) return bounds().contains(local);
    // Mirrors the point instead of the pieces. fillAmount plays no part in this test.
    if (flipX) local.x = 2 * bounds().centre().x - local.x;
    bool solid = false;
    Slicing(*picture.drawing(), bounds(), object().pictureUnit())
        .forEachPiece([&](const Rect& part, const Rect& over) {
            solid |= over.contains(local) && picture.isSolidAt(carry(local, over, part));
        });
    return solid;
}

Rect Mask::area() const {
    const Rect rect = object().rect();
    if (!picture || !rect.empty()) return rect;
    return Affine::from({}, 0, Vec2(object().pictureUnit())).around(picture.box());
}

}  // namespace Nimbrook
