/*
 * Opens the sticker album from an otherwise empty scene and turns its leaves by button, by swipe
 * and by page number. The fixture starts the visit and opens the album. The tests judge the
 * outcome mainly by counting turned leaves, which first lets the motion end.
 */
#include "core/AppManager.h"
#include "core/album/StickerBookManager.h"
#include "support/Visit.h"

namespace Nimbrook {
namespace {

class StickerAlbum : public testing::Test {
protected:
    StickerAlbum() { visit.open("Test"); }

    void open() {
        visit.tap("btnStickersBook");
        visit.wait(1.2f);
    }

    // Once the leaves have come to rest.
    int turnedLeaves() {
        visit.wait(1);
        // A leaf lies unturned at a tilt of 180 and is counted as soon as it is below.
        return std::ranges::count_if(visit["book"].children(),
                                     [](const auto& leaf) { return leaf->tilt.y < 180; });
    }

    Visit visit{{.scenes = {{"Test", [](Object&) {}}}}};
};

TEST_F(StickerAlbum, TurnsItsPagesByButtonsAndKeepsThemWhenClosed) {
    open();
    EXPECT_TRUE(hub().paused);
    visit.snap("first");
    visit.tap("btnPrevPage");
    EXPECT_EQ(turnedLeaves(), 0);
    visit.tap("btnNextPage");
    visit.wait(0.4f);
    visit.snap("turning");
    EXPECT_EQ(turnedLeaves(), 1);
    // One leaf is turned already, so eight taps ask for nine; the book stops at five.
    for (int tap = 0; tap < 8; ++tap) visit.tap("btnNextPage");
    EXPECT_EQ(turnedLeaves(), 5);
    visit.snap("last");
    visit.tap("btnPrevPage");
    EXPECT_EQ(turnedLeaves(), 4);

    visit.tap("btnCloseAlbum");
    EXPECT_FALSE(visit.sees("stickerAlbum"));
    EXPECT_FALSE(hub().paused);
    open();
    EXPECT_EQ(turnedLeaves(), 4);
}

TEST_F(StickerAlbum, TakesLongSwipesFromItsSecondOpeningOn) {
    open();
    visit.drag({400, 300}, {800, 300});
    EXPECT_EQ(turnedLeaves(), 0);
    visit.tap("btnCloseAlbum");

    open();
    // 130 across is too short for a swipe, and the later move must not be added to it.
    visit.drag({400, 300}, {530, 300});
    visit.move({1000, 300});
    EXPECT_EQ(turnedLeaves(), 0);
    visit.drag({100, 300}, {1200, 300}, 1);
    EXPECT_EQ(turnedLeaves(), 1);
    visit.drag({800, 300}, {400, 300});
    visit.wait(0.2f);
    EXPECT_EQ(visit["stickerAlbum"].get<StickerBookManager>()->activePageIndex, 0);
}

TEST_F(StickerAlbum, LeafsThroughToAPageAndGoesWithTheScreen) {
    open();
    visit["stickerAlbum"].get<StickerBookManager>()->navigateToPage(3);
    visit.wait(0.5f);
    EXPECT_EQ(turnedLeaves(), 3);
    visit.open("Test");
    EXPECT_FALSE(visit.sees("stickerAlbum"));
}

}  // namespace
}  // namespace Nimbrook
