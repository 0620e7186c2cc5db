// The postcard: the globe brings the child to it, then the welcome and the four lit steps; shapes
// tilt as they land and go with Erase, a sticker carried to the bin is thrown away, Save stores a
// picture and New gives a blank card at once.
#include "app/SceneTable.h"
#include "core/AppManager.h"
#include "core/Scenes.h"
#include "core/notifications/PushNotificationController.h"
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

TEST(Postcard, ArrivesByGlobeIsTaughtThenDecoratedBinnedErasedSavedAndStartedAnew) {
    Visit visit({.child = Child::girl});
    ASSERT_TRUE(openTheTable(visit, Scenes::DECORATION_CARD_GAME));
    learnThePostcard(visit);
    ASSERT_FALSE(HasFailure());

    scribble(visit, {-3.6f, 0.8f}, 0.4f);
    EXPECT_EQ(strokes(visit), 1u);

    // Shapes land tilted and stack by their own count; Erase takes back the newest one.
    visit.tap("btnShapes");
    visit.wait(1.5f);
    visit.tap("item1");
    visit.tap("item4");
    visit.wait(0.5f);
    const auto shapes = table().placed(Type::shape);
    ASSERT_EQ(shapes.size(), 2u);
    for (int index = 0; index < 2; ++index) {
        EXPECT_GE(shapes[index]->rotation, -12);
        EXPECT_LE(shapes[index]->rotation, 11);
        EXPECT_EQ(shapes[index]->order(), 11 + index);
    }
    visit.snap("decorated");
    visit.tap("btnErase");
    visit.wait(0.6f);
    EXPECT_EQ(table().placed(Type::shape).size(), 1u);
    EXPECT_FALSE(visit.sees("shape1"));
    EXPECT_EQ(entries(Type::shape), 1u);

    // A sticker dragged off the card slides back; one dropped on the bin is thrown away, and its
    // entry then goes with an Erase that changes nothing else.
    visit.tap("btnStickers");
    visit.wait(0.5f);
    visit.drag("sticker0", Spot::inWorld({-6, 3.5f}), 0.3f);
    visit.wait(0.5f);
    const Rect window = visit["book/cover"].worldBounds();
    EXPECT_GT(window.intersected(visit["sticker0"].worldBounds()).size().x, 0);
    visit.tap("item1");
    visit.wait(0.5f);
    visit.forgetSounds();
    visit.drag("sticker1", "bin", 0.4f);
    EXPECT_TRUE(visit.hears("fx/bin", 1));
    visit.wait(0.5f);
    EXPECT_FALSE(visit.sees("sticker1"));
    visit.tap("btnErase");
    visit.wait(0.6f);
    EXPECT_TRUE(visit.sees("sticker0"));
    EXPECT_EQ(table().placed(Type::shape).size(), 1u);
    EXPECT_EQ(entries(Type::sticker), 1u);

    EXPECT_TRUE(savesAPicture(visit));

    // New: one event of the card just left, and a blank card with no journey before it.
    visit.wait(1);
    visit.forgetSounds();
    visit.tap("btnNew");
    ASSERT_TRUE(visit.waitUntil(
        [] { return DecorationTable::find() && table().undoList().size() == 1; }, 5));
    const auto events = sentEvents("Postcard_Decoration_Game");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].keys(),
              "category userId deviceId sessionLength timestamp offlineSession homeButton "
              "exitApplication isDemoCompleted isStarted isCompleted isReplayed gameExit "
              "avatarGender imageSaved totalSavedInstances coverUseCount brushUseCount "
              "colorUseCount stickerUseCount undoUseCount avatarGender");
    EXPECT_EQ(events[0].text("category"), "Thank you cards");
    // The postcard's shapes count as nothing.
    expectIntegers(events[0], {{"colorUseCount", 2},
                               {"coverUseCount", 1},
                               {"stickerUseCount", 2},
                               {"brushUseCount", 1},
                               {"undoUseCount", 2},
                               {"totalSavedInstances", 1},
                               {"isDemoCompleted", 1},
                               {"gameExit", 1}});
    EXPECT_TRUE(visit.hears("craft/postcard-welcome-girl", 3));
    EXPECT_FALSE(visit.sees("travel/plane"));
    EXPECT_FALSE(visit.sees("shape0"));
    EXPECT_EQ(strokes(visit), 0u);
}

TEST(Postcard, ASecondVisitDrawsOnlyWithTheBrushesOpenAndQueuesItsRecordOnBack) {
    Visit visit({.size = squareScreen, .child = Child::boy, .offline = true});
    ASSERT_TRUE(openTheTable(visit, Scenes::DECORATION_CARD_GAME));
    hub().setTutorialSeen(true);
    ASSERT_TRUE(visit.hears("craft/postcard-welcome-boy", 12));
    EXPECT_FALSE(visit.hears("craft/card-colours-boy", 4)) << "no lesson on a second visit";

    visit.tap("btnBrushes");
    visit.wait(0.5f);
    scribble(visit, {-3.6f, 0.8f}, 0.4f);
    ASSERT_EQ(strokes(visit), 1u);

    // An Erase with the stickers open lets no drag draw afterwards.
    visit.tap("btnStickers");
    visit.wait(1.5f);
    visit.tap("item2");
    visit.tap("btnErase");
    visit.wait(0.7f);
    visit.tap("item3");
    visit.wait(0.5f);
    visit.drag("sticker1", Spot::inWorld({-1, 0.5f}), 0.3f);
    visit.wait(0.3f);
    EXPECT_EQ(strokes(visit), 1u);
    EXPECT_EQ(table().placed(Type::sticker).size(), 1u);
    visit.snap("4x3");

    // One thrown into the bin and erased in its flight, and one erased just before New: the scene
    // goes while it pops away.
    visit.tap("item4");
    visit.wait(0.5f);
    visit.drag("sticker2", "bin", 0.3f);
    visit.tap("btnErase");
    visit.wait(0.5f);
    EXPECT_FALSE(visit.sees("sticker2"));
    EXPECT_EQ(table().placed(Type::sticker).size(), 1u);
    visit.tap("item5");
    visit.wait(0.4f);
    visit.tap("btnErase");
    visit.tap("btnNew");
    ASSERT_TRUE(visit.waitUntil(
        [] { return DecorationTable::find() && table().placed(Type::sticker).empty(); }, 5));

    visit.wait(1);
    visit.back();
    ASSERT_TRUE(visit.waitUntil([] { return isChangingScene(); }, 3));
    const auto records = queuedRecords("Postcard_Decoration_Game");
    ASSERT_EQ(records.size(), 2u);
    expectIntegers(records[0], {{"stickerUseCount", 4},
                                {"brushUseCount", 1},
                                {"undoUseCount", 3},
                                {"isDemoCompleted", 0},
                                {"homeButton", 0}});
    expectIntegers(records[1], {{"stickerUseCount", 0}, {"homeButton", 1}});
}

TEST(Postcard, IsOpenedByItsMessage) {
    Visit visit({.child = Child::girl});
    visit.open(Scenes::GAMES_NAVIGATOR_SCREEN);
    instanceOf<PushNotificationController>()->deliver("لعبة تصميم البطاقة البريدية");
    ASSERT_TRUE(visit.canTouch("btnRedirect", 8));
    visit.tap("btnRedirect");
    EXPECT_TRUE(visit.arrivesAt(Scenes::DECORATION_CARD_GAME));
}

}  // namespace
}  // namespace Nimbrook
