// The one pointer (the mouse or the first finger), the back key, and the areas that take presses.
#pragma once

#include <functional>
#include <span>
#include <vector>

#include "platform/base/Math.h"
#include "platform/scene/Component.h"

namespace Nimbrook {

// Where an object takes presses. The topmost area under the pointer gets one, and its object's
// components hear of it. Nothing at scale 0, masked away or disabled can be hit, nor a button
// whose pictures, at and below it, have all faded away (the opacity of their objects). One that
// draws nothing at all, or in a clear colour, is a zone, and takes presses.
class TouchArea : public Component {
public:
    // Off, presses go through to what lies beneath.
    bool takesTouches = true;
    // On a canvas, a part of the play that is held with the world; see `holdPlay`.
    bool partOfPlay = false;

    // Both in the object's units.
    virtual bool contains(Vec2 local) const = 0;
    virtual Rect bounds() const = 0;
};

// The object's rectangle as a touch area, or the box around its renderers if it has no size.
class Touchable : public TouchArea {
public:
    // Added on every side.
    float margin = 0;
    // May refuse points within the rectangle.
    std::function<bool(Vec2 local)> filter;

    bool contains(Vec2 local) const override;
    Rect bounds() const override;
};

// Can be polled whatever lies under it. A press and its release never share a frame.
struct Pointer {
    // Pixels from the bottom left. It stays where the finger was lifted.
    Vec2 position;
    Vec2 pressPosition;
    bool pressed = false;
    bool held = false;
    bool released = false;
    // The object that took the latest press, if any did.
    Handle<Object> target;

    Vec2 world() const;
    // 0 to 1 across the screen.
    Vec2 viewport() const;
    // Whether something on a canvas took the latest press. Code that polls should leave it alone.
    bool isOnInterface() const;
};

const Pointer& pointer();
// The pointer as the world sees it: while play is held, or for a press that something on a canvas
// took, it is neither pressed nor held. A release always shows.
const Pointer& worldPointer();
// While play is held, a press whose topmost area is in the world, or is a part of the play, reaches
// nothing: not that area, nor what lies beneath it. The rest of a canvas takes presses as ever.
void holdPlay(bool held);
bool isPlayHeld();
// The present press will not count as a tap.
void cancelTap();
// What the object and those below it draw, at that opacity of its own and its ancestors'.
enum class Drawn { nothing, unseen, seen };
Drawn drawnBelow(const Object& object, float opacity);
// The topmost touch area at a point of the screen.
Handle<TouchArea> touchAreaAt(Vec2 pixels);
// The same for many points, from one look at the scene.
std::vector<Handle<TouchArea>> touchAreasAt(std::span<const Vec2> pixels);
// True in the frame in which Escape or the device's back key is let go.
bool backKeyReleased();

}  // namespace Nimbrook
