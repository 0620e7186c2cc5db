/*
 * Projects points of an object through its world matrix and the camera, then compares them in
 * pixels with the places a caller kept from the last step that showed.
 */
#include "platform/render/ScreenSteps.h"

#include "platform/render/Camera.h"
#include "platform/scene/Object.h"

namespace Nimbrook::ScreenSteps {

std::vector<Vec2> onScreen(const Object& object, std::span<const Vec2> local) {
    const glm::mat4 toWorld = object.worldMatrix();
    std::vector<Vec2> points;
    points.reserve(local.size());
    for (const Vec2 point : local) {
        points.push_back(camera().worldToScreen(Vec2(toWorld * glm::vec4(point, 0, 1))));
    }
    return points;
}

bool showsAMove(std::span<const Vec2> from, std::span<const Vec2> to) {
    // Points are paired by index, so sets of different length cannot be compared.
    if (from.empty() || from.size() != to.size()) return true;
    for (std::size_t index = 0; index < from.size(); ++index) {
        if (glm::length(to[index] - from[index]) >= least) return true;
    }
    return false;
}

bool shows(const Object& object, std::vector<Vec2>& shown) {
    const Rect local = object.localBounds();
    std::vector<Vec2> now;
    if (!local.empty()) {
        const Vec2 corners[] = {local.min, Vec2(local.max.x, local.min.y), local.max,
                                Vec2(local.min.x, local.max.y)};
        now = onScreen(object, corners);
    }
    // Below the threshold `shown` stays as it was, so small steps add up: at 0.2 pixels each, the
    // third reaches 0.6 and shows.
    if (!showsAMove(shown, now)) return false;
    shown = std::move(now);
    return true;
}

}  // namespace Nimbrook::ScreenSteps
