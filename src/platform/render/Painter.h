// What a renderer draws with. Places are in the units of the renderer's object.
#pragma once

#include "platform/base/Math.h"
#include "platform/render/Picture.h"

namespace Nimbrook {

class CameraView;
class Liquid;

class Painter {
public:
    // `placement` takes picture units to the object's, so it includes `Object::pictureUnit`.
    virtual void draw(const Picture& picture, const Affine& placement, Color tint) = 0;
    // Stretches a part of the picture's box over a rectangle.
    virtual void drawPart(const Picture& picture, const Rect& part, const Rect& over,
                          Color tint) = 0;
    virtual void fill(const Rect& rect, Color color) = 0;
    // For the rest of this renderer's turn, places are in the world.
    virtual void useWorldSpace() = 0;
    // What the view sees this frame, stretched over a rectangle.
    virtual void drawView(const CameraView& /*view*/, const Rect& /*over*/, Color /*tint*/) {}
    // The liquid's drops flowed together, in that colour, over a rectangle.
    virtual void drawLiquid(const Liquid& /*liquid*/, const Rect& /*over*/, Color /*tint*/) {}

protected:
    ~Painter() = default;
};

}  // namespace Nimbrook
