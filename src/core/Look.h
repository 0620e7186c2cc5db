// The app's colours, and the order of the layers that lie over every scene.
#pragma once

#include "platform/base/Math.h"

namespace Nimbrook {

namespace Palette {
inline constexpr Color ink = Color::rgb(0x321B41);
inline constexpr Color cream = Color::rgb(0xFFF4DC);
inline constexpr Color white = Color::rgb(0xFFFFFF);
inline constexpr Color purple = Color::rgb(0x8450C5);
inline constexpr Color yellow = Color::rgb(0xFFC502);
inline constexpr Color orange = Color::rgb(0xFF7D00);
inline constexpr Color coral = Color::rgb(0xFE705A);
inline constexpr Color blue = Color::rgb(0x4AC6F2);
inline constexpr Color green = Color::rgb(0x59C260);
inline constexpr Color teal = Color::rgb(0x02A79F);
inline constexpr Color pink = Color::rgb(0xF58A9C);
}  // namespace Palette

// What the header covers, in canvas units: its buttons take the top `buttonsDepth` for
// `buttonsReach` from either side, and the progress bar the top `barDepth` of the middle
// `barWidth`. Nothing the child must touch lies under them.
namespace HeaderArea {
inline constexpr float buttonsDepth = 170;
inline constexpr float buttonsReach = 330;
inline constexpr float barDepth = 140;
inline constexpr float barWidth = 720;
}  // namespace HeaderArea

// Canvas units: the least that a thing the child touches or holds measures across.
inline constexpr float fingerSize = 120;

namespace CanvasOrder {
inline constexpr int progressBar = 2000;
inline constexpr int endScreen = 2100;
inline constexpr int header = 2200;
// A grown-up's gate covers the header, which stays dead while it asks.
inline constexpr int gate = 2250;
inline constexpr int album = 2300;
inline constexpr int notification = 2400;
inline constexpr int settings = 2500;
inline constexpr int overlay = 3000;
inline constexpr int developer = 3100;
}  // namespace CanvasOrder

}  // namespace Nimbrook
