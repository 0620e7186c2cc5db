// What a scene lays out by the screen's shape, laid out again whenever the window changes it, so
// that an open screen shows as one opened at the new size would.
//
//     layOutByShape(scene, [rack = Handle<Object>(&rack)] {
//         rack->localPosition.x = camera().visibleRect().min.x + 0.28f;
//     });
#pragma once

#include <functional>

#include "platform/scene/Object.h"

namespace Nimbrook {

class ShapeLayout : public Component {
public:
    explicit ShapeLayout(std::function<void()> layout) : layout_(std::move(layout)) {}

    void OnScreenShapeChanged() override { layout_(); }

private:
    std::function<void()> layout_;
};

// Runs the layout at once, and again after each change of shape while the owner lives. The
// layout sets where things rest; what moves meanwhile is the mover's own (see
// `OnScreenShapeChanged`).
inline void layOutByShape(Object& owner, std::function<void()> layout) {
    layout();
    owner.add<ShapeLayout>(std::move(layout));
}

}  // namespace Nimbrook
