// The sticker album: a book that opens when its object is switched on, and whose leaves turn.
#pragma once

#include <vector>

#include "platform/scene/Object.h"
#include "platform/ui/Controls.h"

namespace Nimbrook {

class StickerBookManager : public Component {
public:
    // Right is forwards.
    enum class Swipe { left, right };

    struct Setup {
        // The panel that pops in, and the backdrop's mask that grows behind it.
        Handle<Object> rect;
        Handle<Object> mask;
        // Siblings, each with a StickerBookPageController. The first lies on top, but they are
        // turned from the other end of the list.
        std::vector<Handle<Object>> listPages;
        Handle<Button> btnNext;
        Handle<Button> btnPrev;
    };

    explicit StickerBookManager(Setup setup) : setup_(std::move(setup)) {}

    // Of the leaf that was moved last.
    int activePageIndex = 0;

    void swipeToPage(Swipe swipeDir);
    void onNextClicked() { swipeToPage(Swipe::right); }
    void onPrevClicked() { swipeToPage(Swipe::left); }
    // Turns the leaves before that one, one after another.
    void navigateToPage(int pageIndex);

    void OnStarted() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void generateBookPages();

    Setup setup_;
    bool isFirstRun_ = true;
};

}  // namespace Nimbrook
