/*
 * Builds the table that the decoration games share from a description of one craft: the picture, a
 * column of tabs, a scrolling palette for each tab, the tools and the guide. Palettes are created
 * empty, then filled in the order of the description's lists, and finally each swatch is wired to
 * the DecorationTable by its place among its siblings. That index is the link between a tap and
 * the data, so nothing but swatches may be added to a palette's content. Positions that depend on
 * the screen's shape are worked out in layout callbacks from the visible area.
 */
#include "games/creative/decoration/CraftTableScene.h"

#include <algorithm>
#include <cmath>

#include "core/AppManager.h"
#include "core/motion/CastMember.h"
#include "core/picture/CameraShutterEffectController.h"
#include "core/picture/SaveImageToGallery.h"
#include "core/sound/SceneMusic.h"
#include "core/tutorial/TutorialProps.h"
#include "platform/scene/ShapeLayout.h"

namespace Nimbrook::Decoration {
namespace {

// The rack is drawn at toolOrder + 3 and its slots one higher, over the tabs and their icons.
// Palettes start at 210, above all of these.
constexpr int roomOrder = -10, toolOrder = 200, panelOrder = 210;
constexpr float columnX = -5.75f;
// From the screen's left edge to the column, on a screen of 4:3.
constexpr float edgeToColumn = 0.92f;
constexpr Vec2 panelAt{2.75f, -0.2f};
// The palettes' cells, two to a row, and the window that shows four whole rows of them: a row cut
// by the window's edge looks broken rather than one to scroll to. The window ends halfway between
// two rows, at rest and scrolled to the end.
constexpr Vec2 cell{1.2f, 1.2f}, cellSpacing{0.1f, 0.12f}, cellPadding{0.1f, 0.2f};
constexpr int rowsInView = 4;
// This comes to 0.2 + 4 * 1.32 - 0.06 = 5.42. The panel's window adds 0.5 for the frame, and
// addPalette takes the same 0.5 off again for the view.
constexpr float viewHeight =
    cellPadding.y + rowsInView * (cell.y + cellSpacing.y) - cellSpacing.y / 2;
constexpr Vec2 panelWindow{2.8f, viewHeight + 0.5f};
constexpr float toolsY = -4.3f;

struct Tab {
    const char* name;
    Picture icon;
};

Tab tabOf(Category category) {
    switch (category) {
        case Category::colours:
            return {"btnColors", "prop/artist-palette"};
        case Category::covers:
            return {"btnBackgrounds", "craft/swatch-stars"};
        case Category::stickers:
            return {"btnStickers", "prop/glowing-star"};
        case Category::shapes:
            return {"btnShapes", "craft/shape-heart"};
        case Category::brushes:
            return {"btnBrushes", "prop/crayon"};
        case Category::prints:
            return {"btnPrints", "wall/hand"};
    }
    // Reached just for a value outside the cases above. The name is then null, so a new category
    // needs a case here and in panelOf before it can be given a tab.
    return {};
}

const char* panelOf(Category category) {
    switch (category) {
        case Category::colours:
            return "colorsContainer";
        case Category::covers:
            return "backgroundsContainer";
        case Category::stickers:
            return "stickersContainer";
        case Category::shapes:
            return "shapesContainer";
        case Category::brushes:
            return "brushesContainer";
        case Category::prints:
            return "printsContainer";
    }
    return "";
}

// A window of buttons that scrolls, two to a row.
Object& addPalette(Object& parent, const char* name) {
    // The palette is nested as panel, view and content, and the content is what comes back.
    // buildCraftTable climbs two parents from it to find the panel, so another level in between
    // would break that.
    auto& panel = parent.child(name).at(panelAt).ordered(panelOrder);
    panel.child("frame").scaled(panelWindow.y / 7.6f).sprite("craft/panel");
    auto& view = panel.child("view").sized(panelWindow.x - 0.3f, panelWindow.y - 0.5f);
    // The content hangs from the top of the view and fits its size to its rows, so it grows
    // downwards and the first row is in sight at the start.
    auto& content = view.child("content").anchored(Anchor::top).pivoted(Anchor::top);
    content.add<Layout>(Layout::Setup{.cell = cell,
                                      .spacing = cellSpacing,
                                      .columns = 2,
                                      .fitSize = true,
                                      .padding = cellPadding});
    view.add<ScrollView>({.content = content});
    return content;
}

// The index gives the swatch its name and nothing more. Taps are matched by the order of the
// children, so swatches have to be added in the order of their data.
Object& addSwatch(Object& content, int index, Picture picture, Color tint) {
    auto& swatch = content.child(fmt::format("item{}", index)).sized(cell.x, cell.y);
    swatch.child("picture").scaled(1.05f).sprite(picture, panelOrder + 1).tinted(tint);
    swatch.button();
    return swatch;
}

}  // namespace

std::function<void()> reaction(CastMember& guide, std::string pose, float seconds) {
    // The callback keeps a handle and not a reference, so it can be called after the guide is gone
    // and then does nothing.
    return [guide = Handle<CastMember>(&guide), pose, seconds] {
        if (guide) guide->react(pose, seconds);
    };
}

// Multiplying across avoids the rounding of a division. 1024 by 768 passes, as both sides are
// 3072; 1366 by 1024 does not, with 4096 against 4098.
bool isExactlyFourByThree() {
    const Vec2 screen = Screen::size();
    return screen.y * 4 == screen.x * 3;
}

// Accepts the near misses that isExactlyFourByThree turns down: 1024 / 1366 is about 0.7496, which
// rounds to 75.
bool isAboutFourByThree() {
    const Vec2 screen = Screen::size();
    // To two decimals, a half to the even hundredth.
    return std::nearbyint(screen.y / screen.x * 100) == 75;
}

Object& addToolColumn(Object& scene, float x) {
    auto& column = scene.child("column");
    layOutByShape(column, [&column, x] {
        // Moves the column left along with the screen's edge but never to the right of where it
        // was laid out. With x at -5.75 and the edge at -8.9 the shift is -8.9 + 0.92 + 5.75 =
        // -2.23; with the edge at -6.5 it would be 0.17 and is held at 0.
        column.localPosition.x = std::min(0.f, camera().visibleRect().min.x + edgeToColumn - x);
    });
    return column;
}

void addToolRack(Object& scene, const std::vector<float>& tabHeights, int order) {
    // As much of the board as shows, clear of the tabs' pictures; and how far it reaches beyond
    // the highest and the lowest tab, just past the slots' rims, and below the header's buttons.
    constexpr float shownWidth = 0.28f, reach = 0.72f;
    // With no tabs there is no lowest or highest one, and minmax must not be given an empty range.
    if (tabHeights.empty()) return;
    const auto [lowest, highest] = std::ranges::minmax(tabHeights);
    // Four tabs from 2.4 down to -1.95 give a top of 3.12 and a bottom of -2.67, so the board is
    // stretched to 5.79 and centred at 0.225.
    const float top = highest + reach, bottom = lowest - reach;
    auto& rack = scene.child("rack");
    layOutByShape(rack,
                  [&rack] { rack.localPosition.x = camera().visibleRect().min.x + shownWidth; });
    rack.child("board")
        .at(0, (top + bottom) / 2)
        .scaled(1, top - bottom)
        .sprite("craft/rack-board", order);
    rack.child("top").at(0, top).sprite("craft/rack-end", order);
    // The lower end is the upper end's picture turned over by the negative scale.
    rack.child("bottom").at(0, bottom).scaled(1, -1).sprite("craft/rack-end", order);
    for (std::size_t index = 0; index < tabHeights.size(); ++index) {
        rack.child(fmt::format("slot{}", index))
            .at(0, tabHeights[index])
            .sprite("craft/rack-slot", order + 1);
    }
}

std::function<void()> addTableMusic(Object& scene) {
    // Under the welcome and the lesson's voice, and heard from its start when switched on.
    constexpr float musicVolume = 0.31f;
    const Handle<SceneMusic> music = scene.child("music").add<SceneMusic>(
        {.clip = "music/playtime", .volume = musicVolume, .restarts = true, .waitsForPlay = true});
    // The music waits for this call, so the caller decides when it starts; here it is handed to
    // the DecorationTable.
    return [music] {
        if (music) music->play();
    };
}

std::vector<Line::Setup> craftBrushes() {
    using Texture = Line::Texture;
    // A brush is known by its place in this list, which is what onBrush receives. The same setups
    // draw the samples in the palette.
    return {{Texture::crayon, 0.22f, Color::rgb(0xE8505B)},
            {Texture::crayon, 0.22f, Color::rgb(0x3A86C8)},
            {Texture::paint, 0.36f, Color::rgb(0xF2C14E)},
            {Texture::paint, 0.36f, Color::rgb(0x4DA167)},
            {Texture::marker, 0.14f, Color::rgb(0x8E5CC4)},
            {Texture::marker, 0.14f, Color::rgb(0x2B2B2B)}};
}

DecorationTable& buildCraftTable(Object& scene, const CraftTable& craft) {
    // The view is settled first, because the column, the rack and the bin are placed from the
    // camera's visible area.
    camera().keepVisible(Rect::around({0, 0}, {13.4f, 10}));
    const Description& description = craft.description;
    auto& column = addToolColumn(scene, columnX);
    scene.child("room").ordered(roomOrder).add<Backdrop>("craft/room");
    const auto startMusic = addTableMusic(scene);
    addTracker<DecorationAnalyticsTracker>(scene.child("analytics"), *description.tracker);

    auto& mirel = addCastMember(scene, "mirel", "wave");
    mirel.object().at(5.3f, -4.7f).scaled(0.55f).ordered(pictureOrder + 5);

    constexpr float fourByThreeScale = 0.8f;
    auto& book = scene.child("book").at(craft.pictureAt);
    layOutByShape(book, [&book, smaller = craft.smallerAtFourByThree] {
        book.scale = Vec2(smaller && isExactlyFourByThree() ? fourByThreeScale : 1);
    });
    // The picture's builder must return a cover with its size and position already set, since the
    // paper is laid out from both straight away.
    const Surface surface = craft.drawPicture(book);
    const Vec2 coverSize = surface.cover->size;
    // What the child adds stays on the picture.
    auto& paper = book.child("paper")
                      .at(surface.cover->localPosition)
                      .sized(coverSize.x, coverSize.y)
                      .add<Mask>(surface.mask);
    // Stickers are cut at the picture's edge just for crafts that ask for it, and otherwise may
    // hang over. The brush lines below are masked in either case.
    auto& stickers = book.child("stickers");
    if (surface.cutsItems) stickers.maskedBy(paper);
    auto& lines = book.child("lines").maskedBy(paper);
    auto& lineCreator = scene.child("line-creator")
                            .add<LineCreator>({.container = lines, .brushes = description.brushes});

    // The column of tools and the palettes.
    const int count = int(description.categories.size());
    // More than four tabs are set closer, so that the column keeps clear of the tools at the
    // bottom: the fifth stands at 2.4 - 4 * 1.3 = -2.8 instead of -3.4.
    const float spacing = count > 4 ? 1.3f : 1.45f;
    std::vector<Handle<Object>> buttons, panels;
    std::vector<Object*> contents;
    std::vector<float> heights;
    for (int index = 0; index < count; ++index) {
        const Category category = description.categories[index];
        const Tab tab = tabOf(category);
        heights.push_back(2.4f - index * spacing);
        auto& button =
            column.child(tab.name).at(description.closedX, heights.back()).ordered(toolOrder);
        button.child("tab").scaled(0.9f).sprite("craft/tab");
        button.child("icon").at(0.3f, 0).scaled(0.95f).sprite(tab.icon, toolOrder + 1);
        // Only the end that stands out of the screen's edge is touched.
        button.collider({1.3f, 1.3f}, {0.3f, 0}).button();
        buttons.emplace_back(button);
        auto& content = addPalette(scene, panelOf(category));
        contents.push_back(&content);
        panels.emplace_back(content.parent()->parent());
    }
    addToolRack(scene, heights, toolOrder + 3);

    std::vector<Handle<Object>> brushFrames;
    for (int index = 0; index < count; ++index) {
        Object& content = *contents[index];
        switch (description.categories[index]) {
            case Category::colours:
                for (int item = 0; item < int(description.colours.size()); ++item) {
                    const Color colour = description.colours[item];
                    addSwatch(content, item, "craft/swatch", colour)
                        .child("white")
                        .scaled(0.62f)
                        .sprite("craft/swatch", panelOrder + 2)
                        .tinted(colour);
                }
                break;
            case Category::covers:
                // The loop runs over the swatches and not the covers, so the two lists must have
                // the same length and order.
                for (int item = 0; item < int(craft.coverSwatches.size()); ++item)
                    addSwatch(content, item, craft.coverSwatches[item], {});
                break;
            case Category::stickers:
                for (int item = 0; item < int(description.stickers.pictures.size()); ++item)
                    addSwatch(content, item, description.stickers.pictures[item], {});
                break;
            case Category::prints:
                for (int item = 0; item < int(description.prints.size()); ++item)
                    addSwatch(content, item, description.prints[item], {});
                break;
            case Category::shapes:
                for (int item = 0; item < int(description.shapes.pictures.size()); ++item) {
                    addSwatch(content, item, "craft/swatch", {})
                        .child("shape")
                        .scaled(0.7f)
                        .sprite(description.shapes.pictures[item], panelOrder + 2);
                }
                break;
            case Category::brushes:
                for (int item = 0; item < int(description.brushes.size()); ++item) {
                    auto& swatch = addSwatch(content, item, "craft/swatch", {});
                    auto& sample = swatch.child("sample")
                                       .ordered(panelOrder + 2)
                                       .add<Line>(description.brushes[item]);
                    // Draws a sample stroke from some 17 points. Over the width of 0.64 the sine
                    // runs through about 5.8 radians, a little less than one full wave.
                    for (float x = -0.32f; x <= 0.32f; x += 0.04f)
                        sample.addPoint({x, 0.14f * std::sin(x * 9)});
                    brushFrames.emplace_back(swatch.child("selected")
                                                 .scaled(1.05f)
                                                 .sprite("craft/brush-frame", panelOrder + 3));
                }
                break;
        }
    }

    // Erase, New and Save, under the picture.
    const auto addTool = [&](const char* name, Picture icon, float x) -> Button& {
        // Tools are placed from the picture's x, so they stay centred under it when a craft puts
        // its picture elsewhere.
        auto& tool = scene.child(name).at(craft.pictureAt.x + x, toolsY).ordered(toolOrder);
        tool.child("tile").scaled(0.9f).sprite("craft/tile");
        tool.child("icon").scaled(0.8f).sprite(icon, toolOrder + 1);
        tool.collider({1.25f, 1.25f});
        return tool.add<Button>();
    };
    auto& btnErase = addTool("btnErase", "craft/eraser", -1.4f);
    auto& btnNew = addTool("btnNew", "craft/new-page", 0);
    auto& btnSave = addTool("btnSave", "prop/camera-with-flash", 1.4f);
    Handle<Object> bin;
    if (craft.bin) {
        // Standing on the floor by Save, all of it above the screen's bottom edge.
        constexpr float binScale = 0.8f, aboveTheEdge = 0.1f;
        auto& made = scene.child("bin").scaled(binScale).sprite("craft/bin", toolOrder);
        const Rect shape = made.worldBounds();
        const float floor = camera().visibleRect().min.y + aboveTheEdge;
        // The bin's origin need not be at its foot, so the distance from one to the other is
        // measured after scaling and added to the floor. The higher of this and the asked height
        // wins: with the screen ending at -5 and the origin 0.6 above the foot, the bin stands no
        // lower than -4.3.
        made.setPosition(
            {craft.bin->x, std::max(craft.bin->y, floor + made.position().y - shape.min.y)});
        bin = made;
    }

    auto& shutter = addCameraShutter(scene);
    auto& saver = scene.child("gallery").add<SaveImageToGallery>();
    const Spotlight spotlight = addSpotlight(scene, 0.95f);
    auto& hand = addHand(scene).ordered(handOrder).inactive();

    auto& table =
        scene.child("decoration")
            .add<DecorationTable>(DecorationTable::Setup{.description = description,
                                                         .book = book,
                                                         .tinted = surface.tinted,
                                                         .pattern = surface.pattern,
                                                         .stickers = stickers,
                                                         .cover = surface.cover,
                                                         .bin = bin,
                                                         .lines = lineCreator,
                                                         .buttons = buttons,
                                                         .panels = panels,
                                                         .brushFrames = brushFrames,
                                                         .btnNew = btnNew,
                                                         .btnErase = btnErase,
                                                         .btnSave = btnSave,
                                                         .saver = saver,
                                                         .shutter = shutter,
                                                         .spotlight = spotlight.dimmer,
                                                         .light = spotlight.light,
                                                         .hand = hand,
                                                         .guide = mirel.object(),
                                                         .cheer = reaction(mirel, "cheer", 1.2f),
                                                         .point = reaction(mirel, "point", 1.5f),
                                                         .startMusic = startMusic});
    const Handle<DecorationTable> handle = table;
    for (int index = 0; index < count; ++index) {
        const Category category = description.categories[index];
        // The children come in the order in which the swatches were added, so the index here is
        // the item's index in the description.
        const auto items = contents[index]->children();
        for (int item = 0; item < int(items.size()); ++item) {
            // Item and category are captured by value, as both loop variables are gone by the time
            // of a tap.
            items[item]->get<Button>()->onClick.add(handle, [handle, item, category] {
                switch (category) {
                    case Category::colours:
                        return handle->setColor(item, false);
                    case Category::covers:
                        return handle->setTexture(item, false);
                    case Category::stickers:
                        return handle->setSticker(item, false);
                    case Category::shapes:
                        return handle->setShape(item, false);
                    case Category::brushes:
                        return handle->onBrush(item);
                    case Category::prints:
                        return handle->setPrint(item);
                }
            });
        }
    }
    return table;
}

}  // namespace Nimbrook::Decoration
