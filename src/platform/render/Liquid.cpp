/*
 * Tracks the drops of a liquid and works out the rectangle its picture must cover. Drops join and
 * leave the list as they are enabled and disabled. `hills` puts them into the liquid's units, and
 * `reached` joins the hills into the rectangle that `draw` passes on.
 */
#include "platform/render/Liquid.h"

#include <algorithm>

#include "platform/render/Painter.h"
#include "platform/scene/Object.h"

namespace Nimbrook {

namespace {

// Steps of the grid to which the picture's rectangle is drawn out, in shares of the area's height.
constexpr float gridSteps = 40;

}  // namespace

void Liquid::draw(Painter& painter) const {
    painter.drawLiquid(*this, reached(), color);
}

std::vector<Liquid::Hill> Liquid::hills() const {
    std::vector<Hill> found;
    if (area.empty()) return found;
    // The floor keeps a liquid scaled to nothing from dividing by zero.
    const float scale = std::max(std::abs(object().worldScale().x), 1e-6f);
    for (const auto& drop : drops_) {
        if (!drop) continue;
        const Object& holder = drop->object();
        // A reach of 0.4 on a holder scaled by 2, in a liquid scaled by 0.5, becomes 1.6.
        const Hill hill{object().toLocal(holder.position()),
                        drop->setup().reach * std::abs(holder.worldScale().x) / scale};
        if (hill.reach > 0 && Rect{area.min - hill.reach, area.max + hill.reach}.contains(hill.at))
            found.push_back(hill);
    }
    return found;
}

Rect Liquid::reached() const {
    Rect around;
    for (const Hill& hill : hills())
        around = around.united(Rect::around(hill.at, Vec2(2 * hill.reach)));
    if (around.empty()) return {};
    const float step = area.size().y / gridSteps;
    // Counted from the area's corner: with steps of 0.15, a minimum 0.5 in moves out to 0.45.
    const auto outward = [&](Vec2 point, auto round) {
        return area.min + round((point - area.min) / step) * step;
    };
    return Rect{outward(around.min, [](Vec2 v) { return glm::floor(v); }),
                outward(around.max, [](Vec2 v) { return glm::ceil(v); })}
        .intersected(area);
}

void LiquidDrop::OnEnabled() {
    if (!setup_.liquid) return;
    auto& drops = setup_.liquid->drops_;
    // Listed twice, a drop would raise its hill twice.
    if (std::ranges::find(drops, Handle<LiquidDrop>(this)) == drops.end()) drops.emplace_back(this);
}

void LiquidDrop::OnDisabled() {
    if (!setup_.liquid) return;
    // Handles whose drop is gone are cleared out as well.
    std::erase_if(setup_.liquid->drops_,
                  [this](const Handle<LiquidDrop>& drop) { return !drop || drop.get() == this; });
}

}  // namespace Nimbrook
