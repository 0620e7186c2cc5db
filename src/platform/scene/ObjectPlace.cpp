// Where an Object is, and how large.
#include <glm/gtc/matrix_transform.hpp>

#include "platform/base/Projection.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Object.h"

namespace Nimbrook {
namespace {

// None at scale 0, where every point is the same.
std::optional<Vec2> undo(const Affine& transform, Vec2 point) {
    const glm::dmat2 axes(transform.xAxis, transform.yAxis);
    // The determinant comes from both scales multiplied, so 0.001 on each axis gives 1e-6 and
    // passes, while 0 on just one axis already gives none.
    if (std::abs(glm::determinant(axes)) < 1e-16) return std::nullopt;
    return Vec2(glm::inverse(axes) * glm::dvec2(point - transform.origin));
}

}  // namespace

Rect Object::rect() const {
    if (isCanvas_) return Rect::around({}, {canvasHeight * Screen::aspect(), canvasHeight});
    Vec2 full = size;
    // Where the anchors differ, `size` is added to the stretch between them: in a parent 10 wide,
    // anchors 0 and 1 with size -2 give a width of 8, and with pivot 0.5 the rect runs from -4 to
    // 4.
    if (parent_ && anchorFrom_ != anchorTo_)
        full += parent_->rect().size() * (anchorTo_ - anchorFrom_);
    return {-full * pivot, full * (1.f - pivot)};
}

Vec2 Object::anchorPoint() const {
    return parent_ ? parent_->rect().at(glm::mix(anchorFrom_, anchorTo_, pivot)) : Vec2();
}

glm::mat4 Object::localMatrix() const {
    const Affine flat = Affine::from({}, rotation, scale);
    const float depthScale = std::max(std::abs(scale.x), std::abs(scale.y));
    glm::mat4 matrix({flat.xAxis, 0, 0}, {flat.yAxis, 0, 0}, {0, 0, depthScale, 0}, {0, 0, 0, 1});
    if (tilt != Vec2()) {
        const glm::mat4 aboutY = glm::rotate(glm::mat4(1), glm::radians(tilt.y), {0, 1, 0});
        matrix = glm::rotate(aboutY, glm::radians(tilt.x), {1, 0, 0}) * matrix;
    }
    // The place goes in after the tilt, so that the object tilts about its pivot instead of
    // swinging round the parent's origin.
    matrix[3] = {pivotInParent(), z, 1};
    return matrix;
}

glm::mat4 Object::worldMatrix() const {
    if (isCanvas_) return camera().canvasMatrix();
    return parent_ ? parent_->worldMatrix() * localMatrix() : localMatrix();
}

Vec2 Object::toWorld(Vec2 local) const {
    return flattened(worldMatrix())(local);
}

Vec2 Object::toLocal(Vec2 world) const {
    return undo(flattened(worldMatrix()), world).value_or(Vec2());
}

Vec2 Object::localPositionFor(Vec2 world) const {
    if (!parent_) return world;
    const auto local = undo(flattened(parent_->worldMatrix()), world);
    // Under a parent squashed to nothing no answer exists, so the present value stays and
    // `setPosition` changes nothing.
    return local ? *local - anchorPoint() : localPosition;
}

void Object::setPosition(Vec2 world) {
    localPosition = localPositionFor(world);
}

Vec2 Object::worldScale() const {
    if (isCanvas_) return Vec2(glm::length(flattened(worldMatrix()).xAxis));
    return parent_ ? parent_->worldScale() * scale : scale;
}

float Object::worldRotation() const {
    if (isCanvas_) return camera().object().worldRotation();
    return parent_ ? parent_->worldRotation() + rotation : rotation;
}

// World scale and rotation must be read before `attachTo`, while they still go through the old
// parent, and the position set after it, as it is worked out against the new one. World scale 2
// under a parent of scale 4 gives 0.5, before the change of picture unit. A parent with a zero
// axis leaves `scale` alone, as nothing can be divided by it.
void Object::setParent(Object& parent) {
    const Vec2 place = position();
    const Vec2 parentScale = parent.worldScale();
    if (parentScale.x != 0 && parentScale.y != 0) {
        // Pictures are a hundred times as large on a canvas; `scale` must not undo that.
        const float unitChange = get<Image>() ? 1 : pictureUnit() / parent.pictureUnit();
        scale = worldScale() / parentScale * unitChange;
    }
    rotation = worldRotation() - parent.worldRotation();
    attachTo(parent);
    setPosition(place);
}

int Object::order() const {
    if (order_) return *order_;
    // A group does not hand its order down: children without one get 0.
    return parent_ && !parent_->isGroup_ ? parent_->order() : 0;
}

bool Object::isOnCanvas() const {
    return isCanvas_ || (parent_ && parent_->isOnCanvas());
}

Rect Object::localBounds() const {
    Rect bounds;
    for (const auto& component : components_) {
        if (const auto* renderer = dynamic_cast<const Renderer*>(component.get())) {
            bounds = bounds.united(renderer->bounds());
        }
    }
    for (const auto& each : children_) {
        // A canvas is placed by the camera, so its local matrix would not tell where it lies in
        // this object.
        if (!each->activeSelf_ || each->isCanvas_) continue;
        bounds = bounds.united(flattened(each->localMatrix()).around(each->localBounds()));
    }
    return bounds;
}

Rect Object::worldBounds() const {
    return flattened(worldMatrix()).around(localBounds());
}

}  // namespace Nimbrook
