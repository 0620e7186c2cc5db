// The book cover, decorated by finger: the welcome, the four lit steps of a first visit, then
// colours, covers, stickers and crayons; Erase, Save into the album, and New for a blank cover.
#include "app/SceneTable.h"
#include "core/AppManager.h"
#include "core/Scenes.h"
#include "games/creative/CraftTableVisit.h"
#include "games/support/CreativePlays.h"
#include "games/support/OnScreen.h"
#include "games/support/Residents.h"
#include "support/Reported.h"

namespace Nimbrook {
namespace {

using Decoration::DecorationTable;
using namespace CraftTableVisit;
using Type = Decoration::UndoEvent::Type;

AudioSource& tune(Visit& visit) {
    return *visit["tune"].get<AudioSource>();
}

TEST(BookDecoration, IsTaughtThenDecoratedErasedSavedAndStartedAnew) {
    Visit visit({.child = Child::girl});
    ASSERT_TRUE(openTheTable(visit, Scenes::DECORATION_BOOK_GAME));
    learnTheBookCover(visit);
    ASSERT_FALSE(HasFailure());

    // Two strokes with the first crayon.
    scribble(visit, {-3, 2});
    scribble(visit, {-3, -1});
    EXPECT_EQ(strokes(visit), 2u);

    // With the stickers open, a sticker dragged off the cover slides back onto it, and draws
    // nothing.
    visit.tap("btnStickers");
    visit.wait(0.5f);
    visit.drag("sticker0", Spot::inWorld({6.5f, 1}), 0.3f);
    visit.wait(0.5f);
    const Rect cover = visit["book/cover"].worldBounds();
    EXPECT_GT(cover.intersected(visit["sticker0"].worldBounds()).size().x, 0);
    EXPECT_EQ(strokes(visit), 2u);
    visit.tap("btnBrushes");
    visit.wait(0.5f);
    visit.snap("decorated");

    // Erase takes back only the newest stroke, and the next stroke draws at once.
    visit.tap("btnErase");
    visit.wait(0.7f);
    EXPECT_EQ(strokes(visit), 1u);
    scribble(visit, {-2.5f, 0.5f});
    EXPECT_EQ(strokes(visit), 2u);

    // Save: a flash, the saved line and a picture in the album.
    visit.forgetSounds();
    visit.tap("btnSave");
    EXPECT_TRUE(visit.sees("shutter", 1));
    EXPECT_TRUE(visit.hears("craft/saved", 3));
    const auto album = visit.data().path() / "Pictures/Nimbrook V&M";
    ASSERT_TRUE(std::filesystem::exists(album));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(album), {}), 1);

    // New: one event of the picture just left, and a blank cover.
    visit.wait(1);
    visit.tap("btnNew");
    ASSERT_TRUE(visit.waitUntil(
        [] { return DecorationTable::find() && table().undoList().size() == 1; }, 5));
    const auto events = sentEvents("Book_Decoration_Game");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].keys(),
              "category userId deviceId sessionLength timestamp offlineSession homeButton "
              "exitApplication isDemoCompleted isStarted isCompleted isReplayed gameExit "
              "avatarGender imageSaved totalSavedInstances coverUseCount brushUseCount "
              "colorUseCount stickerUseCount undoUseCount avatarGender");
    EXPECT_EQ(events[0].text("category"), "Books");
    expectIntegers(events[0], {{"colorUseCount", 2},
                               {"coverUseCount", 1},
                               {"stickerUseCount", 1},
                               {"brushUseCount", 1},
                               {"undoUseCount", 1},
                               {"totalSavedInstances", 1},
                               {"imageSaved", 1},
                               {"isDemoCompleted", 1},
                               {"isStarted", 1},
                               {"gameExit", 1},
                               {"isCompleted", 0}});
    visit.wait(1);
    EXPECT_FALSE(visit.sees("sticker0"));
    EXPECT_EQ(strokes(visit), 0u);
}

TEST(BookDecoration, SaysYourTurnAfterTheDrawingLessonAndNothingOnceTheChildHasLeft) {
    {
        Visit visit({.child = Child::girl});
        hub().setMusicButtonState(true);
        ASSERT_TRUE(openTheTable(visit, Scenes::DECORATION_BOOK_GAME));
        learnTheBookCover(visit);
        ASSERT_FALSE(HasFailure());
        EXPECT_FALSE(tune(visit).isPlaying()) << "the lesson is heard without the tune";
        // The hand scrolls the brushes, zigzags over the cover, and then the tune begins and it
        // is her turn.
        EXPECT_FALSE(visit.hears("app/your-turn", 4.9f));
        EXPECT_TRUE(tune(visit).isPlaying());
        EXPECT_FLOAT_EQ(tune(visit).volume, 0.31f);
        EXPECT_TRUE(visit.hears("app/your-turn-girl", 0.8f));
    }
    // Back during the lesson, or just after a palette's first use: neither the child's turn nor
    // the next step's prompt follows her to the next screen.
    for (const bool inDrawingLesson : {true, false}) {
        Visit visit({.child = Child::girl});
        ASSERT_TRUE(openTheTable(visit, Scenes::DECORATION_BOOK_GAME));
        if (inDrawingLesson) {
            learnTheBookCover(visit);
            visit.wait(4.2f);
        } else {
            ASSERT_TRUE(visit.hears("craft/colours-girl", 11));
            useInTutorial(visit, "btnColors", "item3");
            visit.wait(0.5f);
        }
        visit.forgetSounds();
        visit.back();
        EXPECT_FALSE(visit.hears(inDrawingLesson ? "app/your-turn" : "craft/covers", 5))
            << (inDrawingLesson ? "in the drawing lesson" : "after the colours");
    }
}

TEST(BookDecoration, ASecondVisitPlaysAtOnceErasesColoursBackAndHearsNoSaveThatFailed) {
    Visit visit({.size = squareScreen, .child = Child::boy, .offline = true});
    hub().setMusicButtonState(true);
    ASSERT_TRUE(openTheTable(visit, Scenes::DECORATION_BOOK_GAME));
    hub().setTutorialSeen(true);
    EXPECT_TRUE(visit.hears("craft/book-welcome-boy", 3));
    EXPECT_FALSE(tune(visit).isPlaying()) << "the welcome first";
    EXPECT_FALSE(visit.hears("craft/colours-boy", 5)) << "no lesson on a second visit";
    // The tune begins with play, and is heard from its start whenever it is switched on again.
    EXPECT_TRUE(tune(visit).isPlaying());
    hub().setMusicButtonState(false);
    visit.wait(0.5f);
    EXPECT_FALSE(tune(visit).isPlaying());
    hub().setMusicButtonState(true);
    visit.wait(0.1f);
    EXPECT_TRUE(tune(visit).isPlaying());
    EXPECT_LT(tune(visit).time(), 0.3f);

    // Colours 3 then 5; each Erase goes back one, and the start colour stays.
    visit.tap("btnColors");
    visit.wait(1.5f);
    visit.tap("item3");
    visit.tap("item5");
    const auto shown = [&] { return visit["book/cover"].get<Sprite>()->color; };
    for (const Color expected :
         {Color::rgb(0x2BB0A8), Color::rgb(0xF2C14E), Color::rgb(0x9C8CF0), Color::rgb(0x9C8CF0)}) {
        EXPECT_EQ(shown(), expected);
        visit.tap("btnErase");
        visit.wait(0.2f);
    }
    EXPECT_TRUE(table().undoList().empty());
    visit.snap("4x3");

    // An album that cannot be written: no flash and no word of a saved picture.
    visit.data().write("Pictures", "not a folder");
    visit.forgetSounds();
    visit.tap("btnSave");
    EXPECT_FALSE(visit.sees("shutter", 1.5f));
    EXPECT_FALSE(visit.hears("craft/saved", 2));
    EXPECT_TRUE(visit.logged("Permission result: Denied"));
    EXPECT_TRUE(visit["btnSave"].get<Button>()->isInteractable());

    visit.back();
    ASSERT_TRUE(visit.waitUntil([] { return isChangingScene(); }, 3));
    const auto records = queuedRecords("Book_Decoration_Game");
    ASSERT_EQ(records.size(), 1u);
    expectIntegers(records[0], {{"colorUseCount", 5},
                                {"undoUseCount", 3},
                                {"totalSavedInstances", 1},
                                {"isDemoCompleted", 0},
                                {"homeButton", 1}});
}

TEST(BookDecoration, EveryToolIsInReachOnTheWidestScreen) {
    Visit visit({.size = widestScreen, .child = Child::girl});
    ASSERT_TRUE(openTheTable(visit, Scenes::DECORATION_BOOK_GAME));
    visit.wait(5);
    visit.snap("19x9");
    for (const char* name : {"btnColors", "btnBackgrounds", "btnStickers", "btnBrushes", "btnNew",
                             "btnErase", "btnSave", "item7"}) {
        EXPECT_TRUE(withinReach(visit, name, widestScreen)) << name;
    }
}

}  // namespace
}  // namespace Nimbrook
