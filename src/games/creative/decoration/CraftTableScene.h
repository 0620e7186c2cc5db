// The room around the decoration table, which the book cover, the postcard and the thank-you card
// share: the column of tools at the left, the picture in the middle, the open tool's palette beside
// it, Erase, New and Save under the picture, and Mirel, who watches and cheers.
#pragma once

#include <functional>

#include "games/creative/decoration/DecorationTable.h"

namespace Nimbrook {
class CastMember;
}

namespace Nimbrook::Decoration {

inline constexpr int pictureOrder = 0;

// The parts of a picture that the table changes.
struct Surface {
    // Its rectangle keeps placed items on the picture.
    Handle<Object> cover;
    // Shows the chosen cover; drawn over the base.
    Handle<Sprite> pattern;
    std::vector<Handle<Sprite>> tinted;
    // The shape that what the child adds is cut to, with the cover's size.
    Picture mask;
    // Whether placed items are cut to it too, or may reach over the picture's edge and be
    // carried off it.
    bool cutsItems = true;
};

struct CraftTable {
    Description description;
    // Where the picture's middle is, and how it is drawn, from `pictureOrder` up.
    Vec2 pictureAt;
    std::function<Surface(Object& picture)> drawPicture;
    // The palette's picture of each cover.
    std::vector<Picture> coverSwatches;
    // Where the bin stands, if the picture has one.
    std::optional<Vec2> bin;
    // Drawn smaller on a screen of exactly 4:3, where the column and the palette come closest.
    bool smallerAtFourByThree = false;
};

// Whether the screen's height over its width is exactly 3/4, or is so to two decimals.
bool isExactlyFourByThree();
bool isAboutFourByThree();

DecorationTable& buildCraftTable(Object& scene, const CraftTable& craft);

// The column of tools at `x`, which stands out of the screen's left edge however wide the
// screen is, also when its shape changes: its tabs and palettes are placed in it as on a screen of
// 4:3, where it stands as it is, and move within it.
Object& addToolColumn(Object& scene, float x);

// The rack at the screen's left edge, reaching past it, out of which the tool tabs at these heights
// come as drawers: a board from a little above the highest to a little below the lowest, and a
// slot at each. Drawn at `order` over the tabs' hidden ends.
void addToolRack(Object& scene, const std::vector<float>& tabHeights, int order);

// The guide takes that pose for a while: her answer to what the child does.
std::function<void()> reaction(CastMember& guide, std::string pose, float seconds);

// The tune of the decoration games, which begins with play, and its starter for the table.
std::function<void()> addTableMusic(Object& scene);

// The brushes of every craft table: two crayons, two paints and two markers.
std::vector<Line::Setup> craftBrushes();

}  // namespace Nimbrook::Decoration
