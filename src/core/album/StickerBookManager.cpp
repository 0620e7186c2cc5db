/*
 * Runs the album from opening to closing. Switching the object on pauses the app, grows the mask
 * and pops the panel in; switching it off lifts the pause. The buttons and the swipe controller
 * both end in `swipeToPage`, which moves `activePageIndex` and turns one leaf. That index counts
 * through the list in the order that `generateBookPages` leaves.
 */
#include "core/album/StickerBookManager.h"

#include <algorithm>

#include "core/AppManager.h"
#include "core/album/StickerBookPageController.h"
#include "core/album/StickerBookSwipeController.h"
#include "core/sound/SfxAppManager.h"
#include "platform/Runtime.h"

namespace Nimbrook {
namespace {

// Exactly half a turn from `turned` (359 - 179 = 180). `navigateToPage` compares a leaf's tilt
// with `turned` itself, so a finished turn must land on that very value.
constexpr float notTurned = 359;
constexpr float turned = 179;
constexpr float turnSeconds = 0.7f;
constexpr float turnStagger = 0.3f;
constexpr float maskScreenWidths = 4;
constexpr float maskSeconds = 1;
// The panel settles after 0.7 + 0.3 = 1 s, just as the mask stops growing.
constexpr float panelDelay = 0.7f;
constexpr float panelSeconds = 0.3f;

void raise(Object& page) {
    page.setSiblingIndex(static_cast<int>(page.parent()->children().size()) - 1);
}

Tween turn(Object& page, float degrees) {
    return page.tiltTo({0, degrees}, turnSeconds).ease(Ease::InOutCubic);
}

}  // namespace

void StickerBookManager::OnStarted() {
    setup_.btnNext->onClick.add(this, [this] { onNextClicked(); });
    setup_.btnPrev->onClick.add(this, [this] { onPrevClicked(); });
    generateBookPages();
}

void StickerBookManager::OnEnabled() {
    appSounds().playBgPopupSfx();
    hub().setPaused(true);

    const Vec2 maskSize(maskScreenWidths * canvasHeight * Screen::aspect());
    setup_.mask->sized(0, 0).resizeTo(maskSize, maskSeconds).ease(Ease::InOutCubic);
    setup_.rect->scaled(0).scaleTo(1, panelSeconds).delay(panelDelay).ease(Ease::OutBack);

    // The first time only the buttons turn pages.
    if (!std::exchange(isFirstRun_, false))
        object().get<StickerBookSwipeController>()->enabeSwipe();
}

void StickerBookManager::OnDisabled() {
    // `hub()` dereferences the handle unchecked, and it may be empty by now.
    if (AppManager::instance) hub().setPaused(false);
}

// Must run only once, since it reverses the stored list. With six leaves, position 0 then holds
// `pageIndex` 5, named page_6, while page_1 is raised last and lies on top.
void StickerBookManager::generateBookPages() {
    int index = 0;
    for (const auto& page : setup_.listPages) {
        page->get<StickerBookPageController>()->pageIndex = index;
        page->tilt = {0, notTurned};
        page->name = fmt::format("page_{}", ++index);
    }
    std::ranges::reverse(setup_.listPages);
    for (const auto& page : setup_.listPages) raise(*page);
}

void StickerBookManager::swipeToPage(Swipe swipeDir) {
    const bool forwards = swipeDir == Swipe::right;
    const int last = static_cast<int>(setup_.listPages.size()) - 1;
    activePageIndex = std::clamp(activePageIndex + (forwards ? 1 : -1), 0, last);
    auto& page = *setup_.listPages[activePageIndex];
    // Raised before it turns, so that it passes over the other leaves.
    raise(page);
    turn(page, forwards ? turned : notTurned);
    appSounds().playSwipeCategorySfx();
}

void StickerBookManager::navigateToPage(int pageIndex) {
    activePageIndex = pageIndex;
    float delay = 0;
    for (int index = 0; index < std::min<int>(pageIndex, setup_.listPages.size()); ++index) {
        const auto page = setup_.listPages[index];
        if (page->tilt.y == turned) continue;
        // Each leaf is raised only as its own turn starts. Three unturned leaves start at 0, 0.3
        // and 0.6 s, and the last ends at 1.3 s; leaves already turned take up no time.
        turn(*page, turned).delay(delay).onStart(page, [page] { raise(*page); });
        delay += turnStagger;
    }
}

}  // namespace Nimbrook
