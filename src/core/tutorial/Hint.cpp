#include "core/tutorial/Hint.h"

#include <array>

#include "platform/base/Projection.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Object.h"

namespace Nimbrook {

namespace {

bool wholeOnScreen(const Object& picture, const Renderer& renderer) {
    const Rect clip =
        Projection(camera().viewProjection() * picture.worldMatrix()).toScreen(renderer.bounds());
    return clip.min.x >= -1 && clip.min.y >= -1 && clip.max.x <= 1 && clip.max.y <= 1;
}

}  // namespace

void HandInView::OnLateUpdate() {
    if (!picture_ || !picture_->isActive()) return;
    const auto renderer = picture_->get<Renderer>();
    if (!renderer) return;
    // A hand whose spot is out of view, as in a room along a strip that the child has not come to
    // or has left, waits there unseen.
    const bool spotInView = camera().visibleRect().contains(object().position());
    if (renderer->isEnabled() != spotInView) renderer->setEnabled(spotInView);
    if (!spotInView || picture_->scale.x == 0 || picture_->scale.y == 0) return;
    // As it was drawn if it fits, else the way it lies now, else the first of the others that does.
    const Vec2 size = glm::abs(picture_->scale), now = picture_->scale / size;
    const std::array<Vec2, 5> ways{Vec2{1, 1}, now, {-1, 1}, {1, -1}, {-1, -1}};
    for (const Vec2 way : ways) {
        picture_->scale = size * way;
        if (wholeOnScreen(*picture_, *renderer)) return;
    }
    // Nowhere whole, as while it flies in from an edge: as it was drawn.
    picture_->scale = size;
}

}  // namespace Nimbrook
