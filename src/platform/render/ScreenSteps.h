// Whether a slow motion's next step would show. A breath on a small figure moves it a fraction of
// a pixel in a twentieth of a second, and a step that small would redraw it for nothing.
#pragma once

#include <span>
#include <vector>

#include "platform/base/Math.h"

namespace Nimbrook {

class Object;

namespace ScreenSteps {

// A step is taken once some point of what moves has gone this far on the screen, in pixels.
inline constexpr float least = 0.5f;

// Where these points, in the object's own units, lie on the screen.
std::vector<Vec2> onScreen(const Object& object, std::span<const Vec2> local);
// Whether some point has moved at least `least` since `from`; always for another set of points.
bool showsAMove(std::span<const Vec2> from, std::span<const Vec2> to);
// Whether what the object shows has moved that far since it stood at `shown`, the corners of its
// bounds on the screen, which then become where it stands. True the first time, when none are.
bool shows(const Object& object, std::vector<Vec2>& shown);

}  // namespace ScreenSteps
}  // namespace Nimbrook
