/*
 * Turns the object tree into a flat list from the bottom up. `gather` walks down from the scene's
 * root and the persistent one, handing each child a copy of its parent's matrix, opacity and mask
 * window, and collects nested entries; `flatten` then sorts each nesting level by order and depth.
 * The purpose chosen at the start decides whether shakes, inactive objects and masks count.
 */
#include "platform/scene/DrawOrder.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneManager.h"

namespace Nimbrook {

// A group's entry has no object in `placed`, only members in `group`; any other entry is the
// reverse.
struct DrawOrder::Entry {
    int order;
    float depth;
    Placed placed;
    std::vector<Entry> group;
};

bool Placed::showsAt(Vec2 screen) const {
    if (!window.contains(screen)) return false;
    if (!stencil) return true;
    const Rect area = stencil->mask->area();
    const auto local = stencil->projection.toLocal(screen);
    bool inside = local && area.contains(*local);
    // Dividing by the size makes the circle an ellipse that fills the area: in 200 by 100, a point
    // (60, 30) off the centre gives (0.3, 0.3), length 0.42, which is inside.
    if (inside && stencil->mask->shape == Mask::Shape::circle) {
        inside = glm::length((*local - area.centre()) / area.size()) <= 0.5f;
    }
    return inside == (stencil->show == Show::inside);
}

DrawOrder::DrawOrder(Purpose purpose)
    : purpose_(purpose),
      worldToClip_(camera().viewProjection()),
      canvasToClip_(glm::scale(glm::mat4(1),
                               Vec3(2 / canvasHeight / Screen::aspect(), 2 / canvasHeight, 0))) {
    if (purpose == Purpose::drawing) {
        // A shaken camera moves the world the other way. Canvases have their own matrix and stay
        // still.
        worldToClip_ = glm::translate(worldToClip_, Vec3(-camera().object().wobble_.position, 0));
    }
}

std::vector<Placed> DrawOrder::of(Purpose purpose) {
    return walk(DrawOrder(purpose));
}

std::vector<Placed> DrawOrder::seenBy(const glm::mat4& worldToClip,
                                      std::span<const Object* const> leftOut) {
    DrawOrder order(Purpose::drawing);
    // Replaces the main camera's matrix, and with it that camera's shake; shakes of objects
    // remain.
    order.worldToClip_ = worldToClip;
    order.worldOnly_ = true;
    order.leftOut_ = leftOut;
    return walk(order);
}

std::vector<Placed> DrawOrder::walk(const DrawOrder& order) {
    std::vector<Entry> entries;
    for (const Object* root : {&SceneManager::root(), &SceneManager::persistentRoot()}) {
        order.gather(*root, {.toClip = order.worldToClip_}, 0, 0, entries);
    }
    std::vector<Placed> sorted;
    flatten(entries, sorted);
    return sorted;
}

glm::mat4 DrawOrder::localMatrix(const Object& object) const {
    glm::mat4 matrix = object.localMatrix();
    const auto& wobble = object.wobble_;
    // At scale 0 everything below would collapse into a point, so just the place is kept.
    if (purpose_ == Purpose::preparing && object.scale.x * object.scale.y == 0) {
        return glm::translate(glm::mat4(1), Vec3(matrix[3]));
    }
    if (purpose_ != Purpose::drawing) return matrix;
    matrix[3] += glm::vec4(wobble.position, 0, 0);
    if (wobble.rotation != 0)
        matrix = glm::rotate(matrix, glm::radians(wobble.rotation), {0, 0, 1});
    return glm::scale(matrix, Vec3(1.f + wobble.scale, 1));
}

void DrawOrder::applyMask(Placed& placed, const Mask& mask, const glm::mat4& maskToClip,
                          Show show) const {
    if (purpose_ == Purpose::preparing) return;
    const Projection projection(maskToClip);
    const Rect covered = projection.toScreen(mask.area());
    if (show == Show::inside) placed.window = placed.window.intersected(covered);
    // An upright rectangle is already exact as a window, so it needs no stencil unless it hides
    // its inside.
    const bool isUprightRectangle = !mask.picture && mask.shape == Mask::Shape::rectangle &&
                                    maskToClip[0].y == 0 && maskToClip[1].x == 0;
    if (covered.empty() || (isUprightRectangle && show == Show::inside)) return;
    placed.stencil = std::make_shared<Stencil>(Stencil{&mask, projection, show});
}

void DrawOrder::gather(const Object& object, Placed placed, int order, float depth,
                       std::vector<Entry>& entries) const {
    if (!object.active_ && purpose_ != Purpose::preparing) return;
    if (worldOnly_ && (object.isCanvas_ || std::ranges::find(leftOut_, &object) != leftOut_.end()))
        return;
    order = object.order_.value_or(order);
    depth += object.z;
    placed.object = &object;
    placed.components = object.components_;
    placed.opacity *= object.opacity;
    placed.toClip = object.isCanvas_ ? canvasToClip_ : placed.toClip * localMatrix(object);
    if (object.isCanvas_) placed.pictureUnit = 1;

    if (object.maskSide_ && purpose_ != Purpose::preparing) {
        if (const Mask* mask = object.mask_.get(); mask && mask->isRunning()) {
            applyMask(placed, *mask, worldToClip_ * mask->object().worldMatrix(),
                      *object.maskSide_);
        } else if (object.maskSide_ == Show::inside) {
            return;
        }
    }

    std::vector<Entry>* peers = &entries;
    if (object.isGroup_) {
        // `peers` points into `entries`, so nothing may be added to `entries` itself after this.
        // Order restarts at 0, as members are compared only with each other.
        peers = &entries.emplace_back(Entry{order, depth}).group;
        order = 0;
    }
    if (!object.components_.empty()) peers->push_back({order, depth, placed});
    if (object.children_.empty()) return;

    // The object's own entry is in by now, so its mask cuts only what lies below it.
    if (const auto mask = object.get<Mask>(); mask && mask->isRunning()) {
        applyMask(placed, *mask, placed.toClip, Show::inside);
    }
    if (placed.window.empty()) return;
    for (const auto& child : object.children_) gather(*child, placed, order, depth, *peers);
}

void DrawOrder::flatten(std::vector<Entry>& entries, std::vector<Placed>& sorted) {
    std::vector<Entry*> byLayer;
    for (Entry& entry : entries) byLayer.push_back(&entry);
    // Order counts before depth, and farther comes before nearer: (order 0, z 5), (0, z 2), (1, z
    // 9) come out in that sequence. Ties keep the order of the tree, hence the stable sort.
    std::ranges::stable_sort(
        byLayer, {}, [](const Entry* entry) { return std::pair(entry->order, -entry->depth); });
    for (Entry* entry : byLayer) {
        if (entry->placed.object) sorted.push_back(std::move(entry->placed));
        flatten(entry->group, sorted);
    }
}

}  // namespace Nimbrook
