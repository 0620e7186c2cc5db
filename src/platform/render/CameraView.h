// A second look at the world, from somewhere else than the camera and at another size, shown by a
// ViewImage: a magnifying glass, a window onto another place. It leaves out the canvases, every
// ViewImage, and the objects it is told not to see.
#pragma once

#include <vector>

#include "platform/render/Renderer.h"
#include "platform/scene/Component.h"

namespace Nimbrook {

// Looks along z from its object's place, upright; it sees as far as the image that shows it is
// wide. Where the world has nothing it shows the camera's background.
class CameraView : public Component {
public:
    // Half the height in view, in the object's units, so that scaling the object widens the view.
    float size = 1;
    // With all below them: a lens must not see itself.
    std::vector<Handle<Object>> leftOut;

    // From the world to a picture of `aspect` width to height, -1 to 1 both ways.
    glm::mat4 viewProjection(float aspect) const;
};

// What a CameraView sees, stretched over the object's rectangle. The picture is drawn each frame
// at the size the rectangle has on the screen.
class ViewImage : public Renderer {
public:
    explicit ViewImage(Handle<CameraView> view = nullptr) : view(std::move(view)) {}

    Handle<CameraView> view;

    void draw(Painter& painter) const override;
    Rect bounds() const override;
};

}  // namespace Nimbrook
