/*
 * Builds the sticker album as a canvas that starts switched off, with a round mask, a panel of
 * leaves and its buttons. The moving parts are handed to StickerBookManager, which animates the
 * opening, turns the leaves and pauses the app while the canvas is on. Each leaf carries its own
 * controller, which picks the side to show.
 */
#include "core/album/StickerAlbum.h"

#include "core/Look.h"
#include "core/album/StickerBookManager.h"
#include "core/album/StickerBookPageController.h"
#include "core/album/StickerBookSwipeController.h"
#include "core/sound/SfxAppManager.h"
#include "platform/Runtime.h"

namespace Nimbrook {
namespace {

Object& addLeaf(Object& book, const std::string& theme) {
    auto& leaf = book.child(theme);
    auto& front = leaf.child("pageLeft").sprite("album/" + theme + "-front");
    auto& back = leaf.child("pageRight").sprite("album/" + theme + "-back");
    // Set half a turn from the front, so that it reads the right way round once the leaf has
    // turned over.
    back.tilt.y = 180;
    leaf.add<StickerBookPageController>(front, back);
    return leaf;
}

}  // namespace

Object& addStickerAlbum(Object& parent) {
    auto& album = parent.canvas("stickerAlbum", CanvasOrder::album).inactive();
    // A pause leaves canvases answering, so the shield spreads over the screen to take the touches
    // that miss the album.
    album.child("shield").stretched().touchable();
    auto& mask = album.child("mask");
    mask.add<Mask>(Mask::Shape::circle);
    mask.child("backdrop").sprite("album/backdrop");

    auto& panel = album.child("panel").at(0, 20);
    panel.child("cover").sprite("album/cover");
    auto& book = panel.child("book");
    std::vector<Handle<Object>> leaves;
    for (const char* theme : {"farm", "toys", "sky", "travel", "fruit", "sea"}) {
        leaves.push_back(addLeaf(book, theme));
    }

    // Each arrow stands by the leaf that it lifts, and points the way through the book.
    auto& next =
        panel.child("btnNextPage").at(-590, -430).scaled(1.25f).image("ui/arrow-left").button();
    auto& previous =
        panel.child("btnPrevPage").at(590, -430).scaled(1.25f).image("ui/arrow-right").button();
    // Switching the canvas off is enough to close the album: the manager's `OnDisabled` lifts the
    // pause.
    panel.child("btnCloseAlbum").at(620, 410).image("ui/close").button(album, [&album] {
        appSounds().playButtonCategorySfx();
        album.setActive(false);
    });

    // The swipe controller and the manager look each other up on their own object, so both must
    // sit on the canvas.
    album.add<StickerBookSwipeController>();
    album.add<StickerBookManager>({.rect = panel,
                                   .mask = mask,
                                   .listPages = leaves,
                                   .btnNext = next.get<Button>(),
                                   .btnPrev = previous.get<Button>()});
    return album;
}

}  // namespace Nimbrook
