// The thank-you card: a folded card stands open on the craft table, its front to decorate with
// covers, stickers, shapes and crayons. It has no colours: the front keeps its own pink.
#include "games/creative/decoration/CraftTableScene.h"
#include "games/creative/decoration/DecorationGames.h"

namespace Nimbrook {
namespace {

using namespace Decoration;

// The cover's width and height. Half of it, 2.2 by 3, is more than the offset of any sticker or
// shape anchor below.
constexpr Vec2 frontSize{4.4f, 6.0f};
// The tools rest 0.2 to either side of this: at -5.95 when closed and at -5.55 when open.
constexpr float columnX = -5.75f;

// Each name stands for two pictures, so "dots" needs both craft/thanks-dots and craft/swatch-dots.
const char* const coverNames[] = {"stripes", "dots",   "stars",   "hearts",
                                  "waves",   "checks", "flowers", "zigzag"};
const char* const stickerNames[] = {
    "bouquet",           "tulip",      "sunflower", "wrapped-gift",
    "heart-with-ribbon", "two-hearts", "rose",      "teddy-bear",
    "balloon",           "cupcake",    "sparkles",  "smiling-face-with-hearts"};
const char* const shapeNames[] = {"heart", "star", "circle", "triangle", "square", "moon"};

// Stacks the card from pictureOrder upwards: the inside, the front, the pattern and the fold, so
// that a pattern covers the front but not the fold. The surface lists no tinted sprites, as this
// card offers no colours.
Surface drawCard(Object& card) {
    card.child("inside").at(0.7f, 0).sprite("craft/thanks-inside", pictureOrder);
    auto& front = card.child("cover").sized(frontSize.x, frontSize.y);
    front.sprite("craft/thanks-front", pictureOrder + 1);
    // Has no picture and stays inactive at first, so the plain front shows.
    auto& pattern = card.child("pattern").sprite(Picture(), pictureOrder + 2).inactive();
    card.child("fold").sprite("craft/thanks-fold", pictureOrder + 3);
    return {.cover = front, .pattern = pattern.get<Sprite>(), .mask = "craft/thanks-paper"};
}

CraftTable thankYouCard() {
    // One list serves both as the tools and as the tutorial's steps. The four prompts below follow
    // its order, so a tool added or moved here needs its prompt added or moved too.
    const std::vector<Category> tools = {Category::covers, Category::stickers, Category::shapes,
                                         Category::brushes};
    CraftTable craft{.description = {.tracker = &DecorationAnalyticsTracker::thankYou,
                                     .categories = tools,
                                     .tutorial = tools,
                                     .closedX = columnX - 0.2f,
                                     .openX = columnX + 0.2f,
                                     .brushes = craftBrushes(),
                                     .countsStrokes = true,
                                     .start = Description::Start::afterAWhile,
                                     .toolRest = 3,
                                     .welcome = "craft/thanks-welcome",
                                     .prompts = {"craft/card-covers", "craft/card-stickers",
                                                 "craft/card-shapes", "craft/brushes"},
                                     .saved = "craft/saved"},
                     .pictureAt = {-2.0f, -0.1f},
                     .drawPicture = drawCard,
                     .smallerAtFourByThree = true};
    auto& description = craft.description;
    for (const char* name : coverNames) {
        // Both lists grow in the same pass, so a cover and its swatch share an index: "stars" is 2
        // in each.
        description.covers.emplace_back(fmt::format("craft/thanks-{}", name));
        craft.coverSwatches.emplace_back(fmt::format("craft/swatch-{}", name));
    }
    for (const char* name : stickerNames)
        description.stickers.pictures.emplace_back(fmt::format("prop/{}", name));
    description.stickers.anchors = {{-0.8f, 1.6f}, {0.9f, -0.6f}, {-0.9f, -1.8f}};
    description.stickers.size = 1.35f;
    // Shapes are counted on this card, under shapesUseCount, and the tilt and the order keep their
    // defaults, unlike on the postcard.
    description.shapes = {.anchors = {{0.9f, 1.9f}, {-1.0f, 0.1f}, {0.8f, -2.0f}},
                          .entry = UndoEvent::Type::shape,
                          .counter = DecorationAnalyticsTracker::CounterTypes::shapesUseCount,
                          .size = 1.2f};
    for (const char* name : shapeNames)
        description.shapes.pictures.emplace_back(fmt::format("craft/shape-{}", name));
    return craft;
}

}  // namespace

// The returned table is not needed: the description starts the game with afterAWhile, where the
// postcard has its globe call startGame.
void buildThankYouCardScene(Object& scene) {
    buildCraftTable(scene, thankYouCard());
}

}  // namespace Nimbrook
