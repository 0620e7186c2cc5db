/*
 * Implements the controls on top of objects, the pointer and the clock. Button passes taps on
 * while it is interactable, and Layout works out places from the count of active children.
 * ScrollView moves its content's local position along one axis: in each late update it follows the
 * finger or coasts, within the limits that travel works out afresh, and then reports any change.
 */
#include "platform/ui/Controls.h"

#include "platform/input/Pointer.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Object.h"
#include "platform/time/Time.h"

namespace Nimbrook {

void Button::setInteractable(bool interactable) {
    interactable_ = interactable;
    // At 1 the object's opacity is left alone, so a value set elsewhere stays.
    if (unusableOpacity != 1) object().opacity = interactable ? 1 : unusableOpacity;
}

void Button::OnPressed() {
    if (interactable_ && givesWay) object().punch(-0.1f).realTime();
}

void Button::OnTapped() {
    if (interactable_) onClick();
}

void Layout::arrange() {
    auto children = object().children();
    std::erase_if(children, [](const auto& child) { return !child->isActiveSelf(); });
    const int count = static_cast<int>(children.size());
    if (count == 0) return;
    const int columns = setup.columns > 0 ? std::min(setup.columns, count) : count;
    const Vec2 pitch = setup.cell + setup.spacing;
    // The rows are rounded up: 7 children in 3 columns make (7 + 2) / 3 = 3 rows.
    const Vec2 grid(columns, (count + columns - 1) / columns);
    // The pitch counts one gap too many. Three cells of 100 with spacing 10 make 330 - 10 = 320,
    // before padding.
    if (setup.fitSize) object().size = grid * pitch - setup.spacing + 2.f * setup.padding;

    // Rows run downwards while y grows upwards.
    const Vec2 reading(setup.rightToLeft ? -1 : 1, -1);
    for (int index = 0; index < count; ++index) {
        // Counted from the middle of the grid, so three columns lie at -1, 0 and 1. A short last
        // row keeps to its columns and is not centred.
        const Vec2 cell = Vec2(index % columns, index / columns) - (grid - 1.f) / 2.f;
        Object& child = children[index]->anchored(Anchor::centre);
        // Centres the child's rectangle in the cell, wherever its pivot lies.
        child.at(cell * pitch * reading - child.rect().centre() * child.scale);
    }
}

void ScrollView::OnCreated() {
    if (!object().get<Mask>()) object().add<Mask>();
    if (!object().get<TouchArea>()) object().touchable();
    // Keeps the starting place from being reported as a change.
    lastOffset_ = offset();
}

void ScrollView::OnDisabled() {
    // A finger still down when the view is enabled again must press anew to drag.
    gripped_ = dragging_ = false;
    velocity_ = 0;
}

float& ScrollView::offset() const {
    // The comparison serves as the index: 0 for x, 1 for y.
    return content_->localPosition[axis_ == Axis::vertical];
}

ScrollView::Travel ScrollView::travel() const {
    const Rect view = object().rect();
    const Vec2 pivot = content_->pivotInParent();
    const Rect content = Affine::from(pivot, 0, content_->scale).around(content_->rect());
    // Nothing to spare if the content is smaller than the view. Start and end then coincide and it
    // stays at its left or top edge.
    const Vec2 spare = glm::max(content.size() - view.size(), Vec2());
    if (axis_ == Axis::horizontal) {
        const float start = offset() + view.min.x - content.min.x;
        return {start, start - spare.x};
    }
    const float start = offset() + view.max.y - content.max.y;
    // Content 800 high in a view of 300 moves up by 500 to show its bottom edge.
    return {start, start + spare.y};
}

float ScrollView::value() const {
    const auto [start, end] = travel();
    return start == end ? 0 : (offset() - start) / (end - start);
}

void ScrollView::setValue(float value) {
    const auto [start, end] = travel();
    offset() = glm::mix(start, end, value);
    velocity_ = 0;
}

void ScrollView::OnLateUpdate() {
    followFinger();
    if (!dragging_) coast();
    if (std::exchange(lastOffset_, offset()) != offset()) onValueChanged();
}

void ScrollView::followFinger() {
    // Small fingers slip: less than this share of the screen's height is still a tap.
    constexpr float slip = 0.025f;
    const Pointer& finger = pointer();
    if (finger.pressed && finger.target && finger.target->isWithin(object())) {
        gripped_ = true;
        velocity_ = 0;
    }
    if (!finger.held) gripped_ = dragging_ = false;
    if (!gripped_) return;

    const int axis = axis_ == Axis::vertical;
    const float place = object().toLocal(finger.world())[axis];
    // Renewed while gripped, even before the drag counts as one, so the content does not jump by
    // the slip when it begins.
    const float moved = place - std::exchange(lastFinger_, place);
    dragging_ |=
        std::abs(finger.position[axis] - finger.pressPosition[axis]) > slip * Screen::size().y;
    if (!dragging_) return;
    cancelTap();
    const auto [start, end] = travel();
    offset() = std::clamp(offset() + moved, std::min(start, end), std::max(start, end));
    // Blended over frames, so that one uneven frame does not decide the fling. The lower bound
    // keeps a frame of no length from dividing by zero.
    velocity_ = glm::mix(velocity_, moved / std::max(Time::realDelta(), 1e-3f), 0.4f);
}

void ScrollView::coast() {
    constexpr float speedLeftAfterASecond = 0.05f;
    if (velocity_ == 0) return;
    const auto [start, end] = travel();
    const float free = offset() + velocity_ * Time::realDelta();
    offset() = std::clamp(free, std::min(start, end), std::max(start, end));
    // The power makes the slowing independent of the frame rate: after a second 0.05 of the speed
    // is left, in 30 frames or 60.
    velocity_ *= std::pow(speedLeftAfterASecond, Time::realDelta());
    // A difference means that the content ran into an end, where it stops.
    if (offset() != free || std::abs(velocity_) < 10 * object().pictureUnit()) velocity_ = 0;
}

}  // namespace Nimbrook
