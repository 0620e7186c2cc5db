// The thank-you card: the welcome a few seconds in, and after a New only every other time; four
// lit steps without colours; its own names for what it counts, and a session timed from its start.
// The craft tables: a child who stops is shown what to try, every tool is in reach, the tool tabs
// come out of a rack at the screen's edge, and the lesson's light is all on the screen.
#include "app/SceneTable.h"
#include "core/AppManager.h"
#include "core/Scenes.h"
#include "core/sound/Speech.h"
#include "games/creative/CraftTableVisit.h"
#include "games/support/CreativePlays.h"
#include "games/support/OnScreen.h"
#include "games/support/Residents.h"
#include "platform/device/Preferences.h"
#include "support/Reported.h"

namespace Nimbrook {
namespace {

using Decoration::DecorationTable;
using namespace CraftTableVisit;
using Type = Decoration::UndoEvent::Type;

bool restsFor(Visit& visit, const char* tool, float seconds) {
    const auto interactable = [&] { return visit[tool].get<Button>()->isInteractable(); };
    if (interactable()) return false;
    visit.wait(seconds - 0.3f);
    if (interactable()) return false;
    return visit.waitUntil(interactable, 0.6f);
}

TEST(ThankYouCard, IsTaughtFourStepsCountsItsOwnToolsAndTimesItsOwnSession) {
    Visit visit({.child = Child::boy});
    // Long on another screen first: that time is not the card's.
    visit.wait(10);
    ASSERT_TRUE(openTheTable(visit, Scenes::THANKYOU_CARD_GAME));
    const double opened = Time::now();
    learnTheThankYouCard(visit, "boy");
    ASSERT_FALSE(HasFailure());

    // Choosing the brush and each stroke count as crayons, and so does the tap on Save below.
    for (const float y : {2.f, 0.5f, -1.f}) scribble(visit, {-3, y}, 0.4f);
    EXPECT_EQ(strokes(visit), 3u);
    visit.snap("decorated");

    EXPECT_TRUE(savesAPicture(visit));
    EXPECT_FALSE(visit["btnSave"].get<Button>()->isInteractable()) << "Save rests after a tap";
    visit.wait(2);

    const double left = Time::now();
    visit.forgetSounds();
    visit.tap("btnNew");
    ASSERT_TRUE(
        visit.waitUntil([] { return DecorationTable::find() && table().undoList().empty(); }, 5));
    const auto events = sentEvents("Thank_you_Card_Game");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].keys(),
              "category userId deviceId sessionLength timestamp gameName offlineSession "
              "isCompleted isStarted isReplayed isNext gameExit isDemoCompleted homeButton "
              "exitApplication avatarGender imageSaved totalSavedInstances themeUseCount "
              "stickerUseCount ShapesUseCount CrayonsUseCount undoUseCount");
    EXPECT_EQ(events[0].text("category"), "Environment");
    EXPECT_EQ(events[0].text("gameName"), "Thank_you_Card_Game");
    EXPECT_GE(events[0].number("sessionLength"), left - opened - 1);
    EXPECT_LE(events[0].number("sessionLength"), left - opened + 3);
    expectIntegers(events[0], {{"themeUseCount", 1},
                               {"stickerUseCount", 1},
                               {"ShapesUseCount", 1},
                               {"CrayonsUseCount", 5},
                               {"undoUseCount", 0},
                               {"totalSavedInstances", 1},
                               {"imageSaved", 1},
                               {"isDemoCompleted", 1},
                               {"isNext", 0},
                               {"gameExit", 1}});

    // New and Save rest a while after the card opens. The first New is silent, the second
    // welcomes again.
    EXPECT_TRUE(restsFor(visit, "btnNew", 3));
    EXPECT_FALSE(visit.hears("craft/thanks-welcome-boy", 1.5f));
    EXPECT_FALSE(visit.sees("shape0"));
    EXPECT_EQ(strokes(visit), 0u);
    visit.tap("btnNew");
    ASSERT_TRUE(visit.waitUntil([] { return DecorationTable::find() != nullptr; }, 5));
    EXPECT_TRUE(visit.hears("craft/thanks-welcome-boy", 5));
}

TEST(ThankYouCard, ASecondVisitErasesShapesAndStickersApartAndQueuesItsRecordOnBack) {
    Visit visit({.size = widestScreen, .child = Child::girl, .offline = true});
    ASSERT_TRUE(openTheTable(visit, Scenes::THANKYOU_CARD_GAME));
    hub().setTutorialSeen(true);
    ASSERT_TRUE(visit.hears("craft/thanks-welcome-girl", 5));
    EXPECT_FALSE(visit.hears("craft/card-covers-girl", 4)) << "no lesson on a second visit";

    // The palette's buttons pop up one after another.
    visit.tap("btnShapes");
    visit.wait(0.2f);
    const auto shape = [&](int index) {
        return visit["shapesContainer"].find(fmt::format("item{}", index))->scale.x;
    };
    EXPECT_GT(shape(0), shape(5));
    EXPECT_EQ(shape(5), 0);
    visit.wait(1.3f);
    EXPECT_EQ(shape(5), 1);
    visit.tap("item0");
    visit.tap("btnStickers");
    visit.wait(1.5f);
    visit.tap("item4");
    visit.tap("item5");
    visit.wait(0.5f);
    visit.snap("19x9");
    // Erase goes back through both kinds in the order they came.
    for (const auto& [stickers, shapes] : {std::pair{1u, 1u}, {0u, 1u}, {0u, 0u}}) {
        visit.tap("btnErase");
        visit.wait(0.5f);
        EXPECT_EQ(table().placed(Type::sticker).size(), stickers);
        EXPECT_EQ(table().placed(Type::shape).size(), shapes);
    }

    visit.back();
    ASSERT_TRUE(visit.waitUntil([] { return isChangingScene(); }, 3));
    const auto records = queuedRecords("Thank_you_Card_Game");
    ASSERT_EQ(records.size(), 1u);
    expectIntegers(
        records[0],
        {{"ShapesUseCount", 1}, {"stickerUseCount", 2}, {"undoUseCount", 3}, {"homeButton", 1}});
    visit.wait(2);
    EXPECT_FALSE(prefs().has("CanPlayThankYouWelcom")) << "a fresh entry welcomes again";
}

TEST(CraftTables, AChildWhoStopsIsShownWhatToTryNext) {
    for (const auto& scene : {Scenes::THANKYOU_CARD_GAME, Scenes::DECORATION_CARD_GAME}) {
        Visit visit({.child = Child::girl});
        ASSERT_TRUE(openTheTable(visit, scene));
        hub().setTutorialSeen(true);
        visit.open(scene);
        const bool card = scene == Scenes::THANKYOU_CARD_GAME;
        ASSERT_TRUE(visit.hears(card ? "craft/thanks-welcome" : "craft/postcard-welcome", 15));
        ASSERT_TRUE(visit.waitUntil([] { return !speech().isSpeaking(); }, 8));
        visit.tap("btnStickers");
        visit.wait(1.5f);
        visit.tap("item0");
        // A while to think is left alone; then Mirel points, and the hand taps a tool that she
        // has not tried yet.
        EXPECT_FALSE(visit.sees("hand", 10)) << scene;
        ASSERT_TRUE(visit.sees("hand", 4)) << scene;
        EXPECT_TRUE(answersWith(visit, "mirel/figure", "cast/mirel-point")) << scene;
        visit.wait(0.8f);
        // On the end of the tab that the finger presses.
        const Vec2 first =
            visit[scene == Scenes::THANKYOU_CARD_GAME ? "btnBackgrounds" : "btnColors"]
                .get<Collider>()
                ->worldBounds()
                .centre();
        EXPECT_LT(glm::distance(visit["hand"].position(), first), 0.3f) << scene;
    }
}

TEST(CraftTables, EveryToolIsInReachOnEveryScreenShape) {
    for (const auto& scene : {Scenes::DECORATION_CARD_GAME, Scenes::THANKYOU_CARD_GAME}) {
        for (const Vec2 size : {squareScreen, wideScreen, widestScreen}) {
            Visit visit({.size = size, .child = Child::girl});
            visit.open(scene);
            visit.wait(12);
            visit.snap(fmt::format("{}-{}", scene, int(size.x)));
            // Smaller between the tools on a screen of exactly 4:3.
            EXPECT_FLOAT_EQ(visit["book"].scale.x, size == squareScreen ? 0.8f : 1) << scene;
            for (const char* name : {"btnBackgrounds", "btnStickers", "btnShapes", "btnBrushes",
                                     "btnNew", "btnErase", "btnSave"}) {
                EXPECT_TRUE(withinReach(visit, name, size)) << scene << " " << name;
            }
            if (scene == Scenes::DECORATION_CARD_GAME) {
                EXPECT_TRUE(wholeInView(visit, "bin", size)) << size.x;
            }
        }
    }
}

TEST(CraftTables, APaletteAtRestShowsWholeRowsOnly) {
    Visit visit({.size = squareScreen, .child = Child::girl});
    ASSERT_TRUE(openTheTable(visit, Scenes::DECORATION_BOOK_GAME));
    hub().setTutorialSeen(true);
    visit.open(Scenes::DECORATION_BOOK_GAME);
    ASSERT_TRUE(visit.hears("craft/book-welcome", 5));
    ASSERT_TRUE(visit.waitUntil([] { return !speech().isSpeaking(); }, 8));
    for (const char* tab : {"btnColors", "btnBackgrounds", "btnStickers", "btnBrushes"}) {
        visit.tap(tab);
        visit.wait(1.5f);
        const Rect window = screenRect(*findActive("view"));
        int shown = 0;
        for (const auto& item : findActive("view/content")->children()) {
            const Rect rect = shownRect(*item);
            if (!overlap(rect, window)) continue;
            ++shown;
            EXPECT_TRUE(window.contains(rect.min) && window.contains(rect.max))
                << tab << " " << item->name << " is cut at " << rect.min.y << " to " << rect.max.y;
        }
        EXPECT_GE(shown, 6) << tab;
    }
}

TEST(CraftTables, EachLitStepOfTheLessonIsWhollyOnTheScreenAndOnWhatItAsksFor) {
    struct Step {
        // What the light is on, and what the child then does.
        const char* lit;
        std::function<void(Visit&)> take;
    };
    const auto use = [](const char* tab, const char* item) {
        return Step{tab, [tab, item](Visit& visit) { useInTutorial(visit, tab, item); }};
    };
    const Step brushes{"btnBrushes", [](Visit& visit) { visit.tap("btnBrushes"); }};
    const std::pair<std::string, std::vector<Step>> lessons[] = {
        {Scenes::DECORATION_BOOK_GAME,
         {use("btnColors", "item1"), use("btnBackgrounds", "item1"), use("btnStickers", "item1"),
          brushes}},
        {Scenes::DECORATION_CARD_GAME,
         {use("btnColors", "item1"), use("btnBackgrounds", "item1"), use("btnStickers", "item1"),
          brushes}},
        {Scenes::THANKYOU_CARD_GAME,
         {use("btnBackgrounds", "item1"), use("btnStickers", "item1"), use("btnShapes", "item1"),
          brushes}},
        {Scenes::DECORATION_DRAW_ON_WALL_GAME,
         {{"bucket1", [](Visit& visit) { visit.tap("bucket1"); }},
          {"btnHandPrints",
           [](Visit& visit) {
               useInTutorial(visit, "btnHandPrints", "item1");
               visit.tap(Spot::inWorld({-1, 1}));
           }},
          brushes}},
    };
    for (const auto& [scene, steps] : lessons) {
        for (const Vec2 size : {squareScreen, wideScreen, widestScreen}) {
            Visit visit({.size = size, .child = Child::girl});
            visit.open(scene);
            for (const Step& step : steps) {
                const std::string where =
                    fmt::format("{} at {}x{}, {}", scene, size.x, size.y, step.lit);
                // The light of a palette that has no tab stays on until the next step moves it.
                ASSERT_TRUE(visit.sees("dimmer", 40)) << where;
                visit.wait(1.5f);
                const Object& spotlight = visit["spotlight"];
                const Rect light =
                    pixelsOf(glm::mat4(1), Rect::around(spotlight.position(), spotlight.size));
                EXPECT_TRUE(Rect({}, size).contains(light.min) &&
                            Rect({}, size).contains(light.max))
                    << where << ": lit from " << light.min.x << "," << light.min.y << " to "
                    << light.max.x << "," << light.max.y;
                // Its middle, where a finger presses it, is in the light; and so is a tab's
                // picture.
                EXPECT_TRUE(light.contains(screenRect(visit[step.lit]).centre())) << where;
                if (visit[step.lit].find("icon")) {
                    const Rect icon = shownRect(visit[fmt::format("{}/icon", step.lit)]);
                    EXPECT_TRUE(light.contains(icon.centre())) << where;
                }
                step.take(visit);
                ASSERT_FALSE(HasFailure());
            }
            EXPECT_TRUE(hub().getTutorialSeen()) << scene;
        }
    }
}

TEST(CraftTables, TheToolTabsAreDrawersOfARackAtTheScreensLeftEdgeOnEveryShape) {
    const std::pair<std::string, std::vector<const char*>> tables[] = {
        {Scenes::DECORATION_BOOK_GAME, {"btnColors", "btnBackgrounds", "btnStickers"}},
        {Scenes::DECORATION_CARD_GAME, {"btnColors", "btnShapes", "btnBrushes"}},
        {Scenes::THANKYOU_CARD_GAME, {"btnBackgrounds", "btnStickers", "btnBrushes"}},
        {Scenes::DECORATION_DRAW_ON_WALL_GAME, {"btnHandPrints", "btnBrushes"}},
    };
    for (const auto& [scene, tabs] : tables) {
        for (const Vec2 size : {squareScreen, wideScreen, widestScreen}) {
            Visit visit({.size = size, .child = Child::girl});
            visit.open(scene);
            visit.wait(8);
            const std::string where = fmt::format("{} at {}x{}", scene, size.x, size.y);
            // The rack runs on past the edge and hides where each tab would be cut by it; what
            // shows of a tab comes out of the rack, with its picture clear of it.
            const Rect rack = shownRect(visit["rack/board"]);
            EXPECT_LE(rack.min.x, 0) << where;
            for (const char* tab : tabs) {
                const Rect shown = shownRect(visit[tab]);
                EXPECT_LT(shown.min.x, rack.max.x) << where << " " << tab;
                EXPECT_GE(shown.min.y, rack.min.y) << where << " " << tab;
                EXPECT_LE(shown.max.y, rack.max.y) << where << " " << tab;
                EXPECT_GT(shownRect(visit[fmt::format("{}/icon", tab)]).min.x, rack.max.x)
                    << where << " " << tab;
            }
        }
    }
}

}  // namespace
}  // namespace Nimbrook
