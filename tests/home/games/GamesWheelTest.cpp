#include "core/AppManager.h"
#include "core/Scenes.h"
#include "core/catalogue/Games.h"
#include "core/catalogue/ParentsSectionData.h"
#include "games/support/FamilyVisitB.h"
#include "home/games/GameSectionRotator.h"
#include "home/games/QuickNavigationController.h"
#include "home/games/SfxGamesSceneManager.h"
#include "platform/device/Preferences.h"
#include "support/Reported.h"
#include "support/Visit.h"

#include <filesystem>
#include <fstream>
#include <set>

namespace Nimbrook {
namespace {

using namespace Scenes;

// Whether assets/voice/home/game-titles.txt says those words under that id.
bool titleSays(std::string_view id, std::string_view words) {
    std::ifstream lines(std::filesystem::path(NIMBROOK_SOURCE_DIR) / "assets" / "voice" / "home" /
                        "game-titles.txt");
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with(fmt::format("{} |", id)) &&
            line.find(fmt::format("| {} |", words)) != std::string::npos)
            return true;
    }
    return false;
}

// The tagine is the second game built, and stands at the wheel's last place.
constexpr int tagine = 35;

class GamesVisit : public Visit {
public:
    explicit GamesVisit(SceneTable games = {}, Vec2 size = wideScreen)
        : Visit({.size = size, .child = Child::girl, .scenes = std::move(games)}) {}

    static SceneTable standIn(const std::string& game) {
        return {{game, [](Object& scene) { scene.child("standIn"); }}};
    }

    GameSectionRotator& wheel() { return *(*this)["gamesWheel"].get<GameSectionRotator>(); }
    QuickNavigationController& strip() {
        return *(*this)["quickNavigation"].get<QuickNavigationController>();
    }
    std::string centred() { return wheel().isBuilt() ? wheel().activeButton().name : ""; }

    // Slides the strip along until the picture of that wheel index can be touched.
    void tapPicture(int index) { ASSERT_TRUE(tapStripPicture(*this, index)); }
};

TEST(GamesWheel, HidesItsStripTogglesItJumpsByPictureAndOpensAndRemembersTheGame) {
    GamesVisit visit(GamesVisit::standIn(COOKING_GAME_TAJEEN));
    prefs().setString("game_1", "99");
    visit.open(GAMES_NAVIGATOR_SCREEN);
    EXPECT_EQ(visit.centred(), "btnGameFindObjectsTravil");
    visit.snap("arrived");
    visit.wait(3.2f);
    auto& strip = visit.strip();
    EXPECT_FALSE(strip.isShowing);
    EXPECT_EQ(visit["quickNavigation"].localPosition.y, strip.hidePosY);

    // A press on the toggle, though it ends in the middle, opens nothing.
    visit.tap("btnShowHide");
    visit.wait(0.6f);
    EXPECT_TRUE(strip.isShowing);
    EXPECT_EQ(visit["quickNavigation"].localPosition.y, strip.showPosY);
    visit.snap("strip");
    visit.tapPicture(tagine);
    visit.wait(1);
    EXPECT_EQ(visit.centred(), "btnGameCookingTajeen");
    EXPECT_EQ(visit.wheel().buttonIndex(), tagine);
    visit.snap("jumped");

    // The wheel still takes the finger to be on the strip, where it was last seen.
    visit.tap(visit.centred());
    visit.wait(0.5f);
    EXPECT_EQ(visit[visit.centred()].scale.y, 1);
    visit.tap(visit.centred());
    visit.wait(0.27f);
    EXPECT_LT(visit[visit.centred()].scale.y, 0.6f);
    ASSERT_TRUE(visit.arrivesAt(COOKING_GAME_TAJEEN, 5));
    EXPECT_EQ(prefs().getString("game_1"), "35");
    EXPECT_EQ(hub().activeSectionLevel1, "btnGameCookingTajeen");
    const auto events = sentEvents("Games_Screen");
    const auto choice = std::ranges::find_if(events, [](const Reported& event) {
        return event.keys().find("selectionGame") != std::string::npos;
    });
    ASSERT_NE(choice, events.end());
    EXPECT_EQ(choice->text("selectionGame"), "Tajine_Game");

    visit.back();
    ASSERT_TRUE(visit.arrivesAt(GAMES_NAVIGATOR_SCREEN));
    EXPECT_EQ(visit.centred(), "btnGameCookingTajeen");
    EXPECT_NEAR(visit["wheel"].rotation, tagine * 60, 0.01f);
}

TEST(GamesWheel, AJumpWithinOnePlaceFlashesTheGamesPassedAndOneBeyondTurns) {
    GamesVisit visit;
    prefs().setString("game_1", "2");
    visit.open(GAMES_NAVIGATOR_SCREEN);
    visit.wait(1);
    auto& wheel = visit.wheel();
    visit.wait(3.5f);
    visit.tap("btnShowHide");
    visit.wait(0.6f);
    visit.tapPicture(14);
    visit.wait(0.5f);
    // Games 3 to 6 stand on other places than 2 and 14, which share one.
    for (const int passed : {3, 4, 5, 6}) EXPECT_TRUE(wheel.button(passed).isActive()) << passed;
    EXPECT_NEAR(std::fmod(visit["wheel"].rotation, 360.f), 120, 0.5f);
    visit.snap("flashing");
    visit.wait(1.5f);
    for (const int passed : {3, 4, 5, 6}) EXPECT_FALSE(wheel.button(passed).isActive()) << passed;
    EXPECT_NEAR(visit["wheel"].rotation, 14 * 60, 0.01f);
    EXPECT_EQ(visit.centred(), wheel.button(14).name);

    visit.tapPicture(15);
    visit.wait(0.2f);
    EXPECT_GT(std::abs(visit["wheel"].rotation - 15 * 60), 5);
    visit.wait(0.6f);
    EXPECT_NEAR(visit["wheel"].rotation, 15 * 60, 0.01f);
    visit.tapPicture(15);
    EXPECT_FALSE(visit["wheel"].isTweening());
}

TEST(GamesWheel, EveryCardOpensItsGame) {
    GamesVisit visit;
    const auto games = wheelGames();
    ASSERT_EQ(games.size(), 36u);
    for (int k = 0; k < static_cast<int>(games.size()); ++k) {
        const std::string scene(games[k].scene);
        visit.open(GAMES_NAVIGATOR_SCREEN);
        visit.wait(3.5f);
        visit.tap("btnShowHide");
        visit.wait(0.6f);
        visit.tapPicture((36 - k) % 36);
        visit.wait(1);
        // The first press after the strip only tells the wheel that the finger has left it.
        visit.tap(visit.centred());
        visit.wait(0.3f);
        visit.tap(visit.centred());
        EXPECT_TRUE(visit.arrivesAt(scene, 8)) << scene;
    }
    EXPECT_FALSE(visit.logged("there is no scene"));
}

TEST(GamesWheel, InTheFirstPhaseHoldsEighteenGames) {
    GamesVisit visit;
    hub().isPhase1 = true;
    prefs().setString("game_1", "20");
    visit.open(GAMES_NAVIGATOR_SCREEN);
    EXPECT_EQ(visit.wheel().buttonCount(), 18);
    EXPECT_EQ(visit.wheel().buttonIndex(), 0);
    visit.tap("btnNext");
    visit.wait(0.6f);
    EXPECT_EQ(visit.wheel().buttonIndex(), 17);
}

TEST(GameTitles, AreSpokenOnceAndANameWithoutOneRepeatsTheLast) {
    auto visit =
        bareVisit([](Object& scene) { scene.child("titles").add<SfxGamesSceneManager>(); });
    auto& titles = *visit["titles"].get<SfxGamesSceneManager>();
    visit.sounds();
    titles.playVO("btnGameRunning");
    titles.playVO("btnGameRunning");
    visit.wait(3);
    titles.playVO("btnNoSuchGame");
    visit.wait(3);
    titles.playVO("btnGameSortingGarbage");
    visit.wait(3);
    EXPECT_THAT(visit.sounds(),
                testing::ElementsAre("game-titles/run-island", "game-titles/run-island",
                                     "game-titles/sort-litter"));
}

// Turned by the finger through all its games, the wheel reads each centred game's title once,
// when it comes to rest, and the words are those of the game's title plate.
TEST(GamesWheel, ReadsEachGamesTitleAsItComesToRest) {
    GamesVisit visit;
    visit.open(GAMES_NAVIGATOR_SCREEN);
    visit.wait(3.5f);
    auto& wheel = visit.wheel();
    std::vector<std::string> heard;
    const auto listen = [&] {
        for (auto& clip : visit.sounds()) {
            if (clip.starts_with("game-titles/")) heard.push_back(std::move(clip));
        }
    };
    listen();
    std::vector<std::string> expected;
    for (int step = 0; step < wheel.buttonCount(); ++step) {
        const Game* game = findGame(wheel.centeredButton().name);
        ASSERT_NE(game, nullptr);
        expected.push_back("game-titles/" + std::string(game->card));
        EXPECT_TRUE(titleSays(game->card, game->title)) << game->card;
        // The finger drags the next card in from the right.
        visit.drag(Vec2(900, 300), Vec2(300, 320), 0.25f);
        visit.wait(0.9f);
        listen();
    }
    // Back at the first game, which the arrival read.
    EXPECT_EQ(wheel.buttonIndex(), 0);
    expected.push_back(expected.front());
    EXPECT_EQ(heard, expected);
    EXPECT_EQ(std::set<std::string>(expected.begin(), expected.end()).size(), 36u);
}

// Whatever the list of games holds, each card of the wheel leads to a game of it, in the
// catalogue's order.
TEST(GamesWheel, LeadsFromEveryCardToAGameOfTheList) {
    GamesVisit visit;
    visit.open(GAMES_NAVIGATOR_SCREEN);
    visit.wait(1);
    auto& wheel = visit.wheel();
    ASSERT_EQ(wheel.buttonCount(), 36);
    const auto& order = ParentsSectionData::getListGamesInOrder();
    for (int i = 0; i < wheel.buttonCount(); ++i) {
        const std::string& name = wheel.button(i).name;
        const Game* game = findGame(name);
        ASSERT_NE(game, nullptr) << name;
        EXPECT_TRUE(game->onWheel) << name;
        EXPECT_EQ(sceneOfButton(name), game->scene);
        EXPECT_EQ(game->scene, order[i]) << i;
    }
}

}  // namespace
}  // namespace Nimbrook
