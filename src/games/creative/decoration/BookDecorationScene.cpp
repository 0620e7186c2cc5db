// The craft table where the child decorates the cover of a book: a column of tools at the left, the
// book in the middle, the open tool's palette beside it, and Mirel, who watches and cheers.
#include "core/AppManager.h"
#include "core/motion/CastMember.h"
#include "core/picture/CameraShutterEffectController.h"
#include "core/picture/SaveImageToGallery.h"
#include "core/sound/SceneMusic.h"
#include "core/tutorial/TutorialProps.h"
#include "games/creative/decoration/DecorationGames.h"
#include "games/creative/decoration/DecorationTable.h"

namespace Nimbrook {
namespace {

using namespace Decoration;

constexpr int roomOrder = -10, bookOrder = 0, toolOrder = 200, panelOrder = 210;
// The book's centre and the cover's size, in world units.
constexpr Vec2 bookAt{-1.1f, -0.1f};
constexpr Vec2 coverSize{4.6f, 6.2f};
constexpr float columnX = -5.75f;
constexpr Vec2 panelAt{2.75f, -0.2f};
constexpr Vec2 panelWindow{2.8f, 6.6f};

const std::vector<Color> colours = {
    Color::rgb(0x9C8CF0), Color::rgb(0xE8505B), Color::rgb(0xF9A03F), Color::rgb(0xF2C14E),
    Color::rgb(0x4DA167), Color::rgb(0x2BB0A8), Color::rgb(0x3A86C8), Color::rgb(0xE86FA6),
    Color::rgb(0x8E5A33), Color::rgb(0x6C7AE0)};
const char* const coverNames[] = {"stripes", "dots",   "stars",   "hearts",
                                  "waves",   "checks", "flowers", "zigzag"};
const char* const stickerNames[] = {"butterfly",    "rainbow",  "rocket",    "red-heart",
                                    "glowing-star", "crown",    "cat-face",  "dolphin",
                                    "lady-beetle",  "hibiscus", "ice-cream", "balloon"};

std::vector<Line::Setup> brushes() {
    using Texture = Line::Texture;
    return {{Texture::crayon, 0.22f, Color::rgb(0xE8505B)},
            {Texture::crayon, 0.22f, Color::rgb(0x3A86C8)},
            {Texture::paint, 0.36f, Color::rgb(0xF2C14E)},
            {Texture::paint, 0.36f, Color::rgb(0x4DA167)},
            {Texture::marker, 0.14f, Color::rgb(0x8E5CC4)},
            {Texture::marker, 0.14f, Color::rgb(0x2B2B2B)}};
}

Description bookCover() {
    Description description{
        .tracker = &DecorationAnalyticsTracker::book,
        .categories = {Category::colours, Category::covers, Category::stickers, Category::brushes},
        .closedX = columnX - 0.45f,
        .openX = columnX + 0.2f,
        .colours = colours,
        .brushes = brushes(),
        .anchors = {{-1.1f, 1.4f}, {0.3f, -0.9f}, {-2.3f, -1.9f}},
        .welcome = "craft/book-welcome",
        .prompts = {"craft/colours", "craft/covers", "craft/stickers", "craft/brushes"},
        .saved = "craft/saved"};
    for (const char* name : coverNames)
        description.covers.emplace_back(fmt::format("craft/cover-{}", name));
    for (const char* name : stickerNames)
        description.stickers.emplace_back(fmt::format("prop/{}", name));
    return description;
}

// A window of buttons that scrolls, two to a row.
Object& addPalette(Object& parent, const char* name) {
    auto& panel = parent.child(name).at(panelAt).ordered(panelOrder);
    panel.child("frame").scaled(panelWindow.y / 7.6f).sprite("craft/panel");
    auto& view = panel.child("view").sized(panelWindow.x - 0.3f, panelWindow.y - 0.5f);
    auto& content = view.child("content").anchored(Anchor::top).pivoted(Anchor::top);
    content.add<Layout>(Layout::Setup{.cell = {1.2f, 1.2f},
                                      .spacing = {0.1f, 0.12f},
                                      .columns = 2,
                                      .fitSize = true,
                                      .padding = {0.1f, 0.2f}});
    view.add<ScrollView>({.content = content});
    return content;
}

}  // namespace

void buildBookDecorationScene(Object& scene) {
    camera().keepVisible(Rect::around({0, 0}, {13.4f, 10}));
    scene.child("room").ordered(roomOrder).add<Backdrop>("craft/room");
    scene.add<SceneMusic>(SceneMusic::Setup{.clip = "music/playtime"});
    addTracker<DecorationAnalyticsTracker>(scene.child("analytics"),
                                           DecorationAnalyticsTracker::book);
    const Description description = bookCover();

    auto& mirel = addCastMember(scene, "mirel", "wave");
    mirel.object().at(5.75f, -4.7f).scaled(0.55f).ordered(bookOrder + 5);

    // The book: pages below, the cover, its pattern, its edges and shading, the ribbon.
    auto& book = scene.child("book").at(bookAt);
    book.child("pages").sprite("craft/book-pages", bookOrder);
    auto& cover = book.child("cover").sized(coverSize.x, coverSize.y);
    cover.sprite("craft/book-cover", bookOrder + 1);
    auto& pattern = book.child("pattern").sprite(Picture(), bookOrder + 2).inactive();
    auto& edges = book.child("edges").sprite("craft/book-edges", bookOrder + 3);
    book.child("shade").sprite("craft/book-shade", bookOrder + 4);
    auto& marker = book.child("marker").at(1.4f, -3.5f).sprite("craft/book-marker", bookOrder - 1);
    // What the child adds stays on the cover.
    auto& paper = book.child("paper").sized(coverSize.x, coverSize.y).add<Mask>("craft/book-cover");
    auto& stickers = book.child("stickers").maskedBy(paper);
    auto& lines = book.child("lines").maskedBy(paper);
    auto& lineCreator = scene.child("line-creator")
                            .add<LineCreator>({.container = lines, .brushes = description.brushes});

    // The column of tools and the palettes.
    const char* const icons[] = {"prop/artist-palette", "craft/swatch-stars", "prop/glowing-star",
                                 "prop/crayon"};
    const char* const names[] = {"btnColors", "btnBackgrounds", "btnStickers", "btnBrushes"};
    std::vector<Handle<Object>> buttons, panels;
    for (int index = 0; index < 4; ++index) {
        auto& button = scene.child(names[index])
                           .at(description.closedX, 2.4f - index * 1.45f)
                           .ordered(toolOrder);
        button.child("tab").scaled(0.9f).sprite("craft/tab");
        button.child("icon").at(0.3f, 0).scaled(0.95f).sprite(icons[index], toolOrder + 1);
        // Only the end that stands out of the screen's edge is touched.
        button.collider({1.3f, 1.3f}, {0.3f, 0}).button();
        buttons.emplace_back(button);
    }
    Handle<DecorationTable> table;
    auto& colourPanel = addPalette(scene, "colorsContainer");
    auto& coverPanel = addPalette(scene, "backgroundsContainer");
    auto& stickerPanel = addPalette(scene, "stickersContainer");
    auto& brushPanel = addPalette(scene, "brushesContainer");
    for (Object* panel : {&colourPanel, &coverPanel, &stickerPanel, &brushPanel})
        panels.emplace_back(panel->parent()->parent());
    const auto addSwatch = [](Object& content, int index, Picture picture, Color tint) -> Object& {
        auto& swatch = content.child(fmt::format("item{}", index)).sized(1.2f, 1.2f);
        swatch.child("picture").scaled(1.05f).sprite(picture, panelOrder + 1).tinted(tint);
        swatch.button();
        return swatch;
    };
    for (int index = 0; index < int(colours.size()); ++index) {
        addSwatch(colourPanel, index, "craft/swatch", colours[index])
            .child("white")
            .scaled(0.62f)
            .sprite("craft/swatch", panelOrder + 2)
            .tinted(colours[index]);
    }
    for (int index = 0; index < int(description.covers.size()); ++index)
        addSwatch(coverPanel, index, fmt::format("craft/swatch-{}", coverNames[index]), {});
    for (int index = 0; index < int(description.stickers.size()); ++index)
        addSwatch(stickerPanel, index, description.stickers[index], {});
    for (int index = 0; index < int(description.brushes.size()); ++index) {
        auto& swatch = addSwatch(brushPanel, index, "craft/swatch", {});
        auto& sample =
            swatch.child("sample").ordered(panelOrder + 2).add<Line>(description.brushes[index]);
        for (float x = -0.32f; x <= 0.32f; x += 0.04f)
            sample.addPoint({x, 0.14f * std::sin(x * 9)});
    }

    // Erase, New and Save, under the book.
    const auto addTool = [&](const char* name, Picture icon, float x) -> Button& {
        auto& tool = scene.child(name).at(bookAt.x + x, -4.3f).ordered(toolOrder);
        tool.child("tile").scaled(0.9f).sprite("craft/tile");
        tool.child("icon").scaled(0.8f).sprite(icon, toolOrder + 1);
        tool.collider({1.25f, 1.25f});
        return tool.add<Button>();
    };
    auto& btnErase = addTool("btnErase", "craft/eraser", -1.4f);
    auto& btnNew = addTool("btnNew", "craft/new-page", 0);
    auto& btnSave = addTool("btnSave", "prop/camera-with-flash", 1.4f);

    auto& shutter = addCameraShutter(scene);
    auto& saver = scene.child("gallery").add<SaveImageToGallery>();
    const Spotlight spotlight = addSpotlight(scene, 0.95f);
    auto& hand = addHand(scene).ordered(handOrder).inactive();

    table = scene.child("decoration")
                .add<DecorationTable>(DecorationTable::Setup{
                    .description = description,
                    .book = book,
                    .tinted = {cover.get<Sprite>(), edges.get<Sprite>(), marker.get<Sprite>()},
                    .pattern = pattern.get<Sprite>(),
                    .stickers = stickers,
                    .cover = cover,
                    .lines = lineCreator,
                    .buttons = buttons,
                    .panels = panels,
                    .btnNew = btnNew,
                    .btnErase = btnErase,
                    .btnSave = btnSave,
                    .saver = saver,
                    .shutter = shutter,
                    .spotlight = spotlight.dimmer,
                    .light = spotlight.light,
                    .hand = hand,
                    .guide = mirel.object(),
                    .cheer = [mirel = Handle<CastMember>(mirel)] {
                        if (mirel) mirel->react("cheer", 1.2f);
                    }});
    const auto bind = [&](Object& content, auto use) {
        const auto items = content.children();
        for (int index = 0; index < int(items.size()); ++index) {
            items[index]->get<Button>()->onClick.add(table,
                                                     [table, index, use] { use(*table, index); });
        }
    };
    bind(colourPanel, [](DecorationTable& t, int i) { t.setColor(i, false); });
    bind(coverPanel, [](DecorationTable& t, int i) { t.setTexture(i, false); });
    bind(stickerPanel, [](DecorationTable& t, int i) { t.setSticker(i, false); });
    bind(brushPanel, [](DecorationTable& t, int i) { t.onBrush(i); });
}

}  // namespace Nimbrook
