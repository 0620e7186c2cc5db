/*
 * Checks the list of games against hand-kept tables: the wheel's order, the scene names, the order
 * of the replay queues and the names by which a game may be asked for. The first four tests only
 * read the data and the look-ups built on it; the last opens the built games one after another in
 * a single visit and compares what they report with their entries. Scene, button and session names
 * tie the tables together, so a new or renamed game may have to be entered in several of them at
 * once.
 */
#include "core/catalogue/Games.h"

#include <map>
#include <set>

#include "analytics/offline/ReplayTable.h"
#include "core/Scenes.h"
#include "core/catalogue/ContentTitles.h"
#include "core/catalogue/ParentsSectionData.h"
#include "support/Reported.h"
#include "support/Visit.h"

namespace Nimbrook {
namespace {

using namespace Scenes;

// The games wheel in the order in which it is built. Profiles store positions on it.
const std::vector<std::string> wheelOrder{FIND_THE_OBJECTS_GAME_TRAVELING,
                                          COOKING_GAME_TAJEEN,
                                          COOKING_GAME_SANDWICH,
                                          RUNNING_GAME,
                                          DECORATION_BOOK_GAME,
                                          COOKING_GAME_SALAD,
                                          SORTING_GAME_COLORS,
                                          SORTING_GAME_EMOTIONS,
                                          TRAMPOLINE_GAME_GARBAGE,
                                          MAKING_FROZEN_YUGHORT_GAME,
                                          FROZEN_YUGHORT_GAME,
                                          STD_ICE_CREAM_GAME,
                                          RUNNING_TANZANIA,
                                          WASHING_HANDS,
                                          TRAMPOLINE_GAME_BATH,
                                          MAKING_NABLUS_SOAP,
                                          MASON_JAR,
                                          DECORATION_DRAW_ON_WALL_GAME,
                                          COLOR_MATCHING,
                                          BASKETBALL,
                                          ROCK_SCISSOR_PAPER_GAME,
                                          OUTFIT_JOBS,
                                          MATCHING_GAME_JOBS,
                                          FIND_THE_OBJECTS_GAME_AIRPORT,
                                          SUPERMARKET_GAME,
                                          MATCHING_GAME_BEACH,
                                          FIND_THE_OBJECTS_GAME_FORREST,
                                          COLOR_MATCHING_BUTTERFLY,
                                          STD_FAMILY_ALBUM_GAME,
                                          BABY_CARE_GAME,
                                          MATCHING_CLEANING_ROOM_GAME,
                                          GARBAGE_THROW_GAME,
                                          LIBRARY_GAME,
                                          THANKYOU_CARD_GAME,
                                          BLOCKS_GAME,
                                          SNAKE_AND_LADDER_GAME};

// Every game of the scene-name table, shared and empty names included.
const std::vector<std::string> gameScenes{FIND_THE_OBJECTS_GAME_TRAVELING,
                                          BABY_CARE_GAME,
                                          FIND_THE_OBJECTS_GAME_GARBAGE,
                                          FIND_THE_OBJECTS_GAME_AIRPORT,
                                          SUPERMARKET_GAME,
                                          GARBAGE_THROW_GAME,
                                          MEMORY_GAME_EMOTIONS,
                                          MEMORY_GAME_COOKING,
                                          MATCHING_GAME_JOBS,
                                          MATCHING_GAME_WEATHER,
                                          MATCHING_CLEANING_ROOM_GAME,
                                          MATCHING_GAME_BEACH,
                                          COOKING_GAME_TAJEEN,
                                          COOKING_GAME_SALAD,
                                          COOKING_GAME_SANDWICH,
                                          MAKING_FROZEN_YUGHORT_GAME,
                                          FROZEN_YUGHORT_GAME,
                                          RUNNING_GAME,
                                          RUNNING_TANZANIA,
                                          SORTING_GAME_GARBAGE,
                                          SORTING_GAME_EMOTIONS,
                                          SORTING_GAME_COLORS,
                                          DECORATION_BOOK_GAME,
                                          DECORATION_CARD_GAME,
                                          DECORATION_DRAW_ON_WALL_GAME,
                                          THANKYOU_CARD_GAME,
                                          ROCK_SCISSOR_PAPER_GAME,
                                          BLOW_THE_BALLOON_GAME,
                                          X_O_GAME,
                                          WASHING_HANDS,
                                          STD_ICE_CREAM_GAME,
                                          STD_FAMILY_ALBUM_GAME,
                                          COLOR_MATCHING_BUTTERFLY,
                                          SNAKE_AND_LADDER_GAME,
                                          BLOCKS_GAME,
                                          TRAMPOLINE_GAME_GARBAGE,
                                          TRAMPOLINE_GAME_BATH,
                                          OUTFIT_JOBS,
                                          MASON_JAR,
                                          BASKETBALL,
                                          COLOR_MATCHING,
                                          MAKING_NABLUS_SOAP,
                                          FIND_THE_OBJECTS_GAME_FORREST,
                                          LIBRARY_GAME};

// The start-up replay leaves this queue alone.
const std::set<std::string_view> unreplayedSessions{"Snake_Ladder"};

// Both difference scenes report under the first one's name.
const std::map<std::string_view, int> sharedSessions{{"STD_Frozen_Yogurt_Shop", 2}};

TEST(Games, HoldEveryGameSceneOnceAndTheWheelInItsOrder) {
    std::set<std::string_view> scenes;
    for (const Game& game : games()) {
        // insert reports false for a name that is already there, so a scene listed twice fails
        // with its own name in the message.
        EXPECT_TRUE(scenes.insert(game.scene).second) << game.scene;
        EXPECT_FALSE(game.title.empty()) << game.scene;
        // Button and card are demanded only of the wheel's games; others may leave them empty.
        if (!game.onWheel) continue;
        EXPECT_FALSE(game.button.empty()) << game.scene;
        EXPECT_FALSE(game.card.empty()) << game.scene;
    }
    // Repeated names fall together in this set. It keeps the empty name, while the expected set
    // drops it, so an entry in the list without a scene would fail the comparison.
    const std::set<std::string_view> named(gameScenes.begin(), gameScenes.end());
    std::set<std::string_view> expected = named;
    expected.erase("");
    EXPECT_EQ(scenes, expected);
    // The empty name must not count as a game either.
    for (const auto& scene : named) EXPECT_EQ(isGame(std::string(scene)), !scene.empty());
    EXPECT_FALSE(isGame(HOME_SCREEN));
    for (const auto& episode : ParentsSectionData::episodes()) {
        for (const auto& game : episode.games) {
            // An episode may name a game without a scene; only those with one have to be in the
            // list.
            if (!game.scene.empty()) {
                EXPECT_TRUE(isGame(game.scene)) << episode.buttonName;
            }
        }
    }

    // Has to stop the test: the loop below reads the wheel at each position of the expected order.
    ASSERT_EQ(wheelGames().size(), wheelOrder.size());
    // Counts the flag in the list itself, apart from what the wheel holds.
    EXPECT_EQ(std::ranges::count_if(games(), &Game::onWheel), 36);
    // Compares position by position, since a stored position means another game as soon as two
    // entries change places: position 1 is the tajeen game now.
    for (std::size_t k = 0; k < wheelOrder.size(); ++k) {
        EXPECT_EQ(wheelGames()[k].scene, wheelOrder[k]) << k;
    }
}

// A message may call a game by a name that the wheel does not know, or by the name of another game
// whose scene name the two share; still no name stands for two games.
TEST(Games, GiveEachButtonAndSessionOnceAndEverySessionAReplay) {
    // Both names of a game go into the same set, so one game's second name may not be another's
    // first.
    std::set<std::string_view> buttons, cards;
    std::map<std::string_view, int> sessions;
    for (const Game& game : games()) {
        for (const auto button : {game.button, game.otherButton}) {
            if (!button.empty()) {
                EXPECT_TRUE(buttons.insert(button).second) << button;
            }
        }
        if (!game.card.empty()) {
            EXPECT_TRUE(cards.insert(game.card).second) << game.card;
        }
        // Without a session there is nothing to report under, and so no category may be given.
        if (game.session.empty()) {
            EXPECT_TRUE(game.category.empty()) << game.scene;
            continue;
        }
        ++sessions[game.session];
        // Any number of matching files satisfies this; that each stands in the table once follows
        // from the exact order in the next test.
        if (!unreplayedSessions.contains(game.session)) {
            EXPECT_TRUE(
                std::ranges::count(replayTable(), std::string(game.session), &ReplayedFile::name))
                << game.session << " is never sent from its queue";
        }
    }
    // A session belongs to one game unless the table above grants more. STD_Frozen_Yogurt_Shop
    // must come to exactly 2: neither 1 nor 3 passes.
    for (const auto& [session, count] : sessions) {
        const auto shared = sharedSessions.find(session);
        EXPECT_EQ(count, shared == sharedSessions.end() ? 1 : shared->second) << session;
    }
    // The wheel's 36, the four that only messages name and the three that share a scene.
    EXPECT_EQ(buttons.size(), 43u);

    const std::set<std::string_view> unknownToTheApp{
        "btnGameFindObjectsShoesShop", "btnGameTrampolineForrest", "btnGameTrampolineBooks",
        "btnGameMemoryBooks",          "btnGameFindObjectsFruits", "btnGameMemoryCooking"};
    // Holds both ways: a title outside the set must be found, and one inside it must not. Adding
    // such a game to the list therefore means taking its button out of the set.
    for (const auto& title : ParentsSectionData::gameTitles()) {
        EXPECT_EQ(findGame(title.buttonName) == nullptr, unknownToTheApp.contains(title.buttonName))
            << title.buttonName;
    }
}

// The replay walks the queues in this order, the games' own among those of the shell and of games
// that the app does not have; games that share a queue give it one place.
TEST(Games, PlaceTheirQueuesInTheReplaysFixedOrder) {
    const std::vector<std::string> order{"FTO_Traveling_Game",
                                         "FTO_Fruits_Game",
                                         "FTO_Garbage_Game",
                                         "FTO_Airport_Game",
                                         "FTO_ShoeShop_Game",
                                         "FTO_Forest_Game",
                                         "Tajine_Game",
                                         "Sandwich_Game",
                                         "Salad_Game",
                                         "Memory_Books_Game",
                                         "Memory_Food_Game",
                                         "Memory_Emotions_Game",
                                         "Running_Game",
                                         "Running_Tanzania_Game",
                                         "Sort_Emotions_Game",
                                         "Sort_Fruits_Game",
                                         "Sort_Garbage_Game",
                                         "Sort_Japan",
                                         "Trampoline_Book_Game",
                                         "Trampoline_Fruit_Game",
                                         "Trampoline_Garbage_Game",
                                         "Trampoline_Bathroom_Game",
                                         "Book_Decoration_Game",
                                         "Postcard_Decoration_Game",
                                         "Games_Screen",
                                         "Main_Screen",
                                         "AppMetricData",
                                         "Parent_Inner_Section",
                                         "Parents_Section",
                                         "Avatar_Section",
                                         "Videos_Section",
                                         "Making_Soap_Game",
                                         "Songs_Section",
                                         "Rock_Paper_Scissors_Game",
                                         "Basketball_Game",
                                         "Morning_Routine_Game",
                                         "Mason_Jar_Game",
                                         "Selling_Frozen_Yogurt_Game",
                                         "Making_Frozen_Yogurt_Game",
                                         "Matching_Jobs_Tools_Game",
                                         "Matching_Weather_Game",
                                         "Matching_Beach_Game",
                                         "Matching_Drawing",
                                         "Drawing_Wall",
                                         "Job_Outfit_Game",
                                         "STD_Frozen_Yogurt_Shop",
                                         "Cleaning_Room_Game",
                                         "New_Baby_Game",
                                         "Blocks_Game",
                                         "RecycleBin_Game",
                                         "Thank_you_Card_Game",
                                         "Supermarket_Game",
                                         "Library_Game"};
    // The whole list is compared at once, so a queue that is missing, added or swapped fails.
    std::vector<std::string> names;
    for (const auto& file : replayTable()) names.push_back(file.name);
    EXPECT_EQ(names, order);

    std::map<std::string_view, Replayed> places;
    for (const Game& game : games()) {
        if (game.session.empty()) continue;
        // try_emplace keeps the place of the first game with this session and hands it back for
        // later ones. For STD_Frozen_Yogurt_Shop the first game sets it and is compared with
        // itself, the second has to agree with it in step and kind.
        const auto [place, added] = places.try_emplace(game.session, game.replay);
        EXPECT_EQ(place->second.step, game.replay.step) << game.scene;
        EXPECT_EQ(place->second.kind, game.replay.kind) << game.scene;
        // Step 0 is kept for sessions that the replay leaves out, so here only Snake_Ladder may
        // have it.
        EXPECT_EQ(game.replay.step == 0, unreplayedSessions.contains(game.session)) << game.scene;
    }
}

TEST(Games, AreFoundBySceneOrButtonAndTheWheelKnowsOnlyItsOwn) {
    // wheelScene is what sceneOfButton should give, scene what findGame should. They differ where
    // a button is not the wheel's own: btnGameSortingJapan gives an empty wheel scene, yet
    // findGame leads to COLOR_MATCHING_BUTTERFLY, which the wheel holds under another button.
    struct Case {
        std::string_view name;
        std::string_view wheelScene;
        std::string scene;
    };
    const Case cases[]{
        {"btnGameThankYouCard", THANKYOU_CARD_GAME, THANKYOU_CARD_GAME},
        {"btnGameMasonJar", "LiquidMoving", MASON_JAR},
        {"btnGameBlocks", "PhysicsShapes", BLOCKS_GAME},
        {"btnGameSortingGarbage", "", SORTING_GAME_GARBAGE},
        {"btnGameWeatherOutfit", "", MATCHING_GAME_WEATHER},
        {"btnGameSortingJapan", "", COLOR_MATCHING_BUTTERFLY},
        {"btnGameMemoryEmotions", "", MEMORY_GAME_EMOTIONS},
        {"btnGameBlowTheBalloon", "", BLOW_THE_BALLOON_GAME},
        {"TicTac", "", X_O_GAME},
        {"btnGameSomethingElse", "", ""},
        {"", "", ""},
    };
    for (const auto& [name, wheelScene, scene] : cases) {
        EXPECT_EQ(sceneOfButton(name), wheelScene) << name;
        const Game* game = findGame(name);
        // findGame returns null for an unknown or empty name, which stands as an empty scene in
        // the table.
        EXPECT_EQ(game ? game->scene : "", scene) << name;
    }
    // This game is not on the wheel and still has a card.
    EXPECT_EQ(gameCard(MEMORY_GAME_EMOTIONS).name(), "game-cards/memory-feelings");
    // Button and scene name must lead to the same card.
    EXPECT_EQ(gameCard("btnGameCookingTajeen"), gameCard(COOKING_GAME_TAJEEN));
    EXPECT_FALSE(gameCard("Nowhere"));
    // This game has an entry, as TicTac above shows, but no card, and gets the same empty result
    // as an unknown name.
    EXPECT_FALSE(gameCard(X_O_GAME));
    // As with the cards, either name gives the title, and an unknown one gives an empty text.
    EXPECT_EQ(gameTitle("btnGameMatchingJobs"), gameTitle(MATCHING_GAME_JOBS));
    EXPECT_EQ(gameTitle("Nowhere"), "");
}

// What a built game's list entry says of its session is what its tracker reports when the child
// leaves it.
TEST(Games, ThatAreBuiltReportUnderTheirEntrysSessionAndCategory) {
    // One visit serves all built games, so from the second on each starts from the wheel that the
    // one before returned to.
    Visit visit({.child = Child::girl});
    for (const Game& game : games()) {
        // Entries without a build are passed over, as there is no game of theirs to open.
        if (!game.build) continue;
        visit.open(std::string(game.scene));
        // Lets the game run for two seconds before back leaves it, because the report is sent on
        // leaving.
        visit.wait(2);
        visit.back();
        // Stops at the first game that cannot be left, since its report could not be relied on and
        // the next game would start from the wrong screen.
        ASSERT_TRUE(visit.arrivesAt(GAMES_NAVIGATOR_SCREEN)) << game.scene;
        // Asks for the events by the entry's session, so a game that reports under another name
        // turns up here as having sent nothing.
        const auto events = sentEvents(std::string(game.session));
        // Must stop the test when empty, because calling back on an empty list is undefined.
        ASSERT_FALSE(events.empty()) << game.scene << " sent no " << game.session;
        // The last event is taken as the one from the game just left, which matters where two
        // games share a session. Events whose keys do not begin with category are not compared.
        if (events.back().keys().starts_with("category")) {
            EXPECT_EQ(events.back().text("category"), game.category) << game.scene;
        }
    }
}

}  // namespace
}  // namespace Nimbrook
