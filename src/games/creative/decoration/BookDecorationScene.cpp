// The book whose cover the child decorates: pages below, the cover, its pattern, its edges and
// shading, and the ribbon that marks a page.
#include "games/creative/decoration/CraftTableScene.h"
#include "games/creative/decoration/DecorationGames.h"

namespace Nimbrook {
namespace {

using namespace Decoration;

// The cover is given this size explicitly because buildCraftTable reads it back to size the area
// that holds the child's drawing.
constexpr Vec2 coverSize{4.6f, 6.2f};
// The tabs rest at -6.2 and stand out at -5.55, both worked out from here. The table places its
// column by a constant of the same value, so the two have to change together.
constexpr float columnX = -5.75f;

const std::vector<Color> colours = {
    Color::rgb(0x9C8CF0), Color::rgb(0xE8505B), Color::rgb(0xF9A03F), Color::rgb(0xF2C14E),
    Color::rgb(0x4DA167), Color::rgb(0x2BB0A8), Color::rgb(0x3A86C8), Color::rgb(0xE86FA6),
    Color::rgb(0x8E5A33), Color::rgb(0x6C7AE0)};
// Each name stands for two pictures, such as craft/cover-dots for the book and craft/swatch-dots
// for the palette.
const char* const coverNames[] = {"stripes", "dots",   "stars",   "hearts",
                                  "waves",   "checks", "flowers", "zigzag"};
const char* const stickerNames[] = {"butterfly",    "rainbow",  "rocket",    "red-heart",
                                    "glowing-star", "crown",    "cat-face",  "dolphin",
                                    "lady-beetle",  "hibiscus", "ice-cream", "balloon"};

// Stacks the book from the pages up and returns the parts the table works on. The pattern starts
// inactive and without a picture, between the cover and its edges, so edges and shade stay visible
// over whatever pattern is chosen. The ribbon is one below the pages, so just the part beyond them
// shows.
Surface drawBook(Object& book) {
    book.child("pages").sprite("craft/book-pages", pictureOrder);
    auto& cover = book.child("cover").sized(coverSize.x, coverSize.y);
    cover.sprite("craft/book-cover", pictureOrder + 1);
    auto& pattern = book.child("pattern").sprite(Picture(), pictureOrder + 2).inactive();
    auto& edges = book.child("edges").sprite("craft/book-edges", pictureOrder + 3);
    book.child("shade").sprite("craft/book-shade", pictureOrder + 4);
    auto& marker =
        book.child("marker").at(1.4f, -3.5f).sprite("craft/book-marker", pictureOrder - 1);
    // Cover, edges and ribbon are listed as tinted together; pages and shade are left out and keep
    // their own colours.
    return {.cover = cover,
            .pattern = pattern.get<Sprite>(),
            .tinted = {cover.get<Sprite>(), edges.get<Sprite>(), marker.get<Sprite>()},
            .mask = "craft/book-cover"};
}

CraftTable bookCover() {
    CraftTable craft{.description = {.tracker = &DecorationAnalyticsTracker::book,
                                     .categories = {Category::colours, Category::covers,
                                                    Category::stickers, Category::brushes},
                                     .tutorial = {Category::colours, Category::covers,
                                                  Category::stickers, Category::brushes},
                                     .closedX = columnX - 0.45f,
                                     .openX = columnX + 0.2f,
                                     .colours = colours,
                                     .brushes = craftBrushes(),
                                     .welcome = "craft/book-welcome",
                                     .prompts = {"craft/colours", "craft/covers", "craft/stickers",
                                                 "craft/brushes"},
                                     .saved = "craft/saved"},
                     .pictureAt = {-1.1f, -0.1f},
                     .drawPicture = drawBook};
    auto& description = craft.description;
    // Covers and swatches are filled in the same pass, so they share an index. The table passes
    // the tapped swatch's index to setTexture, and a list in another order would put the wrong
    // pattern on the book.
    for (const char* name : coverNames) {
        description.covers.emplace_back(fmt::format("craft/cover-{}", name));
        craft.coverSwatches.emplace_back(fmt::format("craft/swatch-{}", name));
    }
    for (const char* name : stickerNames)
        description.stickers.pictures.emplace_back(fmt::format("prop/{}", name));
    description.stickers.anchors = {{-1.1f, 1.4f}, {0.3f, -0.9f}, {-2.3f, -1.9f}};
    return craft;
}

}  // namespace

void buildBookDecorationScene(Object& scene) {
    buildCraftTable(scene, bookCover());
}

}  // namespace Nimbrook
