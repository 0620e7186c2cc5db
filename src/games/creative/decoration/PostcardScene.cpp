// The postcard from a journey: the globe brings the child to it, a picture window to decorate on
// the left, and the stamp, postmark and address lines on the right. Shapes tilt as they land, and
// a sticker carried to the bin is thrown away.
#include "games/creative/decoration/CraftTableScene.h"
#include "games/creative/decoration/DecorationGames.h"
#include "games/engines/GlobeController.h"

namespace Nimbrook {
namespace {

using namespace Decoration;

// The card is drawn a little smaller than its sheet, so that it fits between the tools.
constexpr float cardScale = 0.93f;
// The picture window's middle and size on the card, in world units at full size.
constexpr Vec2 windowAt{-1.25f, 0};
constexpr Vec2 windowSize{3.4f, 3.7f};
constexpr float columnX = -5.75f;
// Where the journey ends on the map.
constexpr Vec2 postcardOnTheMap{140, -84};

const std::vector<Color> colours = {
    Color::rgb(0x8FD3F5), Color::rgb(0xE8505B), Color::rgb(0xF9A03F), Color::rgb(0xF2C14E),
    Color::rgb(0x4DA167), Color::rgb(0x2BB0A8), Color::rgb(0x3A86C8), Color::rgb(0xE86FA6),
    Color::rgb(0x9C8CF0), Color::rgb(0xFFE4C4)};
const char* const coverNames[] = {"stripes", "dots",   "stars",   "hearts",
                                  "waves",   "checks", "flowers", "zigzag"};
const char* const stickerNames[] = {"airplane",      "camel",     "palm-tree", "mosque",
                                    "sun-with-face", "rainbow",   "hibiscus",  "dolphin",
                                    "kite",          "ice-cream", "butterfly", "sparkles"};
const char* const shapeNames[] = {"heart", "star", "circle", "triangle", "square", "moon"};

Surface drawPostcard(Object& card) {
    card.child("card").scaled(cardScale).sprite("craft/postcard", pictureOrder);
    const Vec2 at = windowAt * cardScale, size = windowSize * cardScale;
    auto& window = card.child("cover").at(at).sized(size.x, size.y);
    window.child("paper").scaled(cardScale).sprite("craft/postcard-picture", pictureOrder + 1);
    auto& pattern = card.child("pattern")
                        .at(at)
                        .scaled(cardScale)
                        .sprite(Picture(), pictureOrder + 2)
                        .inactive();
    card.child("frame").at(at).scaled(cardScale).sprite("craft/postcard-frame", pictureOrder + 3);
    card.child("stamp-side").scaled(cardScale).sprite("craft/postcard-back", pictureOrder + 1);
    return {.cover = window,
            .pattern = pattern.get<Sprite>(),
            .tinted = {window.find("paper")->get<Sprite>()},
            .mask = "craft/postcard-picture",
            .cutsItems = false};
}

CraftTable postcard() {
    CraftTable craft{
        .description = {.tracker = &DecorationAnalyticsTracker::postcard,
                        .categories = {Category::colours, Category::covers, Category::stickers,
                                       Category::shapes, Category::brushes},
                        .tutorial = {Category::colours, Category::covers, Category::stickers,
                                     Category::brushes},
                        .closedX = columnX - 0.2f,
                        .openX = columnX + 0.2f,
                        .colours = colours,
                        .brushes = craftBrushes(),
                        .start = Description::Start::whenCalled,
                        .welcome = "craft/postcard-welcome",
                        .prompts = {"craft/card-colours", "craft/card-covers",
                                    "craft/card-stickers", "craft/brushes"},
                        .saved = "craft/saved"},
        .pictureAt = {-1.65f, -0.35f},
        .drawPicture = drawPostcard,
        .bin = Vec2{2.55f, -4.2f},
        .smallerAtFourByThree = true};
    auto& description = craft.description;
    for (const char* name : coverNames) {
        description.covers.emplace_back(fmt::format("craft/postcard-{}", name));
        craft.coverSwatches.emplace_back(fmt::format("craft/swatch-{}", name));
    }
    for (const char* name : stickerNames)
        description.stickers.pictures.emplace_back(fmt::format("prop/{}", name));
    description.stickers.anchors = {{-1.9f, 0.8f}, {-0.5f, 0.3f}, {-1.7f, -0.9f}};
    description.stickers.size = 1.2f;
    // The postcard's shapes keep a stack of their own and count as nothing.
    description.shapes = {.anchors = {{-0.6f, 1.0f}, {-2.2f, -0.1f}, {-0.5f, -1.0f}},
                          .entry = UndoEvent::Type::shape,
                          .counter = std::nullopt,
                          .size = 1.1f,
                          .tilt = {-12, 11},
                          .ownOrderFrom = 11};
    for (const char* name : shapeNames)
        description.shapes.pictures.emplace_back(fmt::format("craft/shape-{}", name));
    return craft;
}

}  // namespace

void buildPostcardScene(Object& scene) {
    auto& table = buildCraftTable(scene, postcard());
    // A new picture goes straight back to the card.
    if (DecorationTable::reloadedByNew()) return;
    addTravelGlobe(scene, {.destination = postcardOnTheMap,
                           .landmark = "prop/mosque",
                           .onArrived = [table = Handle<DecorationTable>(table)] {
                               if (table) table->startGame();
                           }});
}

}  // namespace Nimbrook
