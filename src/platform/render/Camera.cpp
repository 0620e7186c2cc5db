/*
 * Turns the camera's place, rotation and size or field of view into matrices, and fits the view to
 * the screen's shape. Drawing and worldToScreen go from the world through viewProjection, while
 * screenToWorld and visibleRect go the other way through canvasMatrix, so the two matrices must
 * agree on the half height in view. The Screen functions keep no state of their own but read and
 * set that of the services.
 */
#include "platform/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/base/Projection.h"
#include "platform/engine/Services.h"
#include "platform/render/Bitmap.h"
#include "platform/render/FrameRenderer.h"

namespace Nimbrook {
namespace {

// Half the height that the camera sees at a distance of 1.
float spread(float fieldOfView) {
    return std::tan(glm::radians(fieldOfView) / 2);
}

}  // namespace

Tween Camera::zoomTo(float to, float seconds) {
    return services().tweens.change(this, Tweened::size, size, to, seconds);
}

void Camera::keepVisible(const Rect& world) {
    // On a change of shape the argument is kept_ itself, so this must stay harmless when assigning
    // it to itself.
    kept_ = world;
    keptAspect_ = Screen::aspect();
    size = sizeToShow(world);
    object().setPosition(world.centre());
}

// A rectangle 16 wide and 6 high on a screen of aspect 2 needs a height of 8 to fit its width, so
// the size is 4.
float Camera::sizeToShow(const Rect& world) const {
    const Vec2 extent = world.size();
    return std::max(extent.y, extent.x / Screen::aspect()) / 2;
}

void Camera::fitByShape(std::function<void()> fit) {
    // A later fit replaces the first, from the same start.
    if (fit_) {
        size = unfittedSize_;
        object().localPosition = unfittedPlace_;
    } else {
        unfittedSize_ = size;
        unfittedPlace_ = object().localPosition;
    }
    fit_ = std::move(fit);
    fit_();
}

void Camera::OnScreenShapeChanged() {
    // Comparing the aspect leaves a zoom alone when the shape is in fact the same.
    if (kept_ && keptAspect_ != Screen::aspect()) keepVisible(*kept_);
    if (!fit_) return;
    // Tweens end before the start is restored, or they would go on changing the size and place
    // that the fit sets.
    killTweens();
    object().killTweens();
    size = unfittedSize_;
    object().localPosition = unfittedPlace_;
    fit_();
}

glm::mat4 Camera::viewProjection() const {
    const bool perspective = fieldOfView > 0;
    const float halfHeight = perspective ? spread(fieldOfView) : size;
    // Depth decides nothing but the perspective: order does the sorting.
    glm::mat4 projection(0);
    projection[0].x = 1 / (halfHeight * Screen::aspect());
    projection[1].y = 1 / halfHeight;
    // In perspective w becomes the depth, so the later division by w shrinks what is far;
    // otherwise w stays 1. At 90 degrees, a point 10 ahead and 10 up lands on the top edge.
    projection[perspective ? 2 : 3].w = 1;
    // The inverse of the camera's own placement: a point is first moved by the negated position,
    // then turned back.
    const glm::mat4 turned = glm::rotate(projection, glm::radians(-object().rotation), {0, 0, 1});
    return glm::translate(turned, -Vec3(object().position(), object().z));
}

glm::mat4 Camera::canvasMatrix() const {
    // The distance to the plane z = 0, so the camera must stand at a negative z. At z = -10 and 90
    // degrees the half height is 10.
    const float halfHeight = fieldOfView > 0 ? spread(fieldOfView) * -object().z : size;
    const glm::mat4 placed = glm::translate(glm::mat4(1), Vec3(object().position(), 0));
    const glm::mat4 turned = glm::rotate(placed, glm::radians(object().rotation), {0, 0, 1});
    return glm::scale(turned, Vec3(2 * halfHeight / canvasHeight));
}

Vec2 Camera::screenToWorld(Vec2 pixels) const {
    // Pixels are counted from the middle of the screen, and both axes scale by the height, which
    // keeps them square.
    return flattened(canvasMatrix())((pixels - Screen::size() / 2.f) * canvasHeight /
                                     Screen::size().y);
}

Vec2 Camera::worldToScreen(Vec2 world, float z) const {
    // Shifting by z first lets a flat projection take points of that plane.
    const Projection plane(glm::translate(viewProjection(), {0, 0, z}));
    return (plane.toScreen(world) + 1.f) / 2.f * Screen::size();
}

Rect Camera::visibleRect() const {
    return flattened(canvasMatrix())
        .around(Rect::around({}, Vec2(Screen::aspect(), 1) * canvasHeight));
}

Camera& camera() {
    return services().graph.camera();
}

Vec2 Screen::size() {
    return services().screenSize;
}

float Screen::aspect() {
    return size().x / size().y;
}

void Screen::setKeepAwake(bool keepAwake) {
    services().keepAwake = keepAwake;
}

bool Screen::isKeptAwake() {
    return services().keepAwake;
}

void Screen::setOrientation(Orientation orientation) {
    services().orientation = orientation;
}

Screen::Orientation Screen::orientation() {
    return services().orientation;
}

Bitmap Screen::capture() {
    return capture({{}, size()});
}

Bitmap Screen::capture(const Rect& pixels) {
    // Whatever part of the rectangle lies off the screen is cut away.
    return services().renderer().capture(pixels.intersected({{}, size()}));
}

}  // namespace Nimbrook
