#include "platform/input/Pointer.h"

#include "platform/engine/Services.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/scene/DrawOrder.h"
#include "platform/ui/Controls.h"

namespace Nimbrook {

Rect Touchable::bounds() const {
    const Rect own = object().rect();
    const Rect area = own.empty() ? object().localBounds() : own;
    return {area.min - margin, area.max + margin};
}

bool Touchable::contains(Vec2 local) const {
    return bounds().contains(local) && (!filter || filter(local));
}

Vec2 Pointer::world() const {
    return camera().screenToWorld(position);
}

Vec2 Pointer::viewport() const {
    return position / Screen::size();
}

bool Pointer::isOnInterface() const {
    return target && target->isOnCanvas();
}

const Pointer& pointer() {
    return services().input.pointer();
}

const Pointer& worldPointer() {
    return services().input.worldPointer();
}

void holdPlay(bool held) {
    services().input.holdPlay(held);
}

bool isPlayHeld() {
    return services().input.isPlayHeld();
}

void cancelTap() {
    services().input.cancelTap();
}

bool backKeyReleased() {
    return services().input.backKeyReleased();
}

namespace {

// Below this a picture is gone for the eye, whatever is left of it.
constexpr float faintest = 0.02f;

// What the object and those below it draw, counting the colours of their pictures or not.
Drawn drawn(const Object& object, float opacity, bool byColour) {
    bool draws = false;
    for (const auto& renderer : object.getAllInChildren<Renderer>()) {
        if (!renderer->isEnabled()) continue;
        // A sprite without a picture draws nothing; an image without one is plain colour.
        if (const auto sprite = dynamic_cast<const Sprite*>(renderer.get());
            sprite && !dynamic_cast<const Image*>(sprite) && !sprite->picture) {
            continue;
        }
        draws = true;
        float alpha = byColour ? opacity * renderer->color.a : opacity;
        for (const Object* at = &renderer->object(); at != &object; at = at->parent().get()) {
            alpha *= at->opacity;
        }
        if (alpha > faintest) return Drawn::seen;
    }
    return draws ? Drawn::unseen : Drawn::nothing;
}

// A button that has faded away takes no press: the press goes to what the child can see. A clear
// colour is a zone's look, such as the place of a thing that is missing, and a game's own areas
// decide for themselves, as a light that is dark over its key.
bool isFadedButton(const Placed& placed) {
    const bool isButton = std::ranges::any_of(placed.components, [](const auto& component) {
        return dynamic_cast<const Button*>(component.get()) != nullptr;
    });
    return isButton && drawn(*placed.object, placed.opacity, false) == Drawn::unseen;
}

}  // namespace

Drawn drawnBelow(const Object& object, float opacity) {
    return drawn(object, opacity, true);
}

Handle<TouchArea> touchAreaAt(Vec2 pixels) {
    return touchAreasAt({&pixels, 1}).front();
}

std::vector<Handle<TouchArea>> touchAreasAt(std::span<const Vec2> pixels) {
    const auto all = DrawOrder::of(DrawOrder::Purpose::touching);
    const auto at = [&](Vec2 point) -> Handle<TouchArea> {
        // A press on the bars around the picture counts as one on its edge.
        const Vec2 screen = glm::clamp(point / Screen::size() * 2.f - 1.f, -0.9999f, 0.9999f);
        for (auto placed = all.rbegin(); placed != all.rend(); ++placed) {
            for (const auto& component : placed->components) {
                auto* area = dynamic_cast<TouchArea*>(component.get());
                if (!area || !area->isRunning() || !area->takesTouches) continue;
                const auto local = Projection(placed->toClip).toLocal(screen);
                if (!local || !area->contains(*local) || !placed->showsAt(screen)) continue;
                if (isFadedButton(*placed)) continue;
                return area;
            }
        }
        return nullptr;
    };
    std::vector<Handle<TouchArea>> found;
    found.reserve(pixels.size());
    for (const Vec2 point : pixels) found.push_back(at(point));
    return found;
}

}  // namespace Nimbrook
