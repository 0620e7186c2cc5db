// The screen shapes that games tell apart, as width over height.
#pragma once

#include <cmath>

#include "platform/render/Camera.h"

namespace Nimbrook::AspectRatioManager {

inline constexpr float NarrowWidthResolution = 1.33f;
inline constexpr float OddWidthResolution = 1.6f;
inline constexpr float HDResolution = 1.78f;
inline constexpr float LongWidthResolution = 2.056f;
inline constexpr float WideWidthResolution = 2.13f;

// Rounded to two decimals, halves to even, so that it can be compared with the shapes above.
inline float GetCameraAspect() {
    return std::nearbyint(Screen::aspect() * 100) / 100;
}

}  // namespace Nimbrook::AspectRatioManager
