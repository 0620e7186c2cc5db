/*
 * Holds the fixed catalogue that ties a game button to its scene, card picture and Arabic title,
 * and answers lookups in it. Two static arrays carry the rows: the wheel's games, and the few
 * reached only through an episode. Picture and title lookups go through findGame, which takes a
 * button or scene name and searches both arrays. Scene lookups go through findGameButton, which
 * takes a button name and knows the wheel's rows alone. The arrays do not change once built, so
 * the views and pointers handed out stay valid for the rest of the run.
 */
#include "home/games/GameButtonTable.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/Scenes.h"

namespace Nimbrook {
namespace {

using namespace std::string_view_literals;

// The scene names are those of `Scenes`, which the profiles' stored positions depend on.
const std::array<GameButton, 36>& table() {
    // Built on the first call and kept, so spans and pointers into it outlive the caller. The size
    // is part of the type: a 37th row does not compile until the number changes, while a missing
    // row would leave a blank one at the end. Row order matters too, because wheel positions are
    // counted from it: row 1, btnGameCookingTajeen, stands at (36 - 1) % 36 = 35.
    static const std::array<GameButton, 36> buttons{{
        {"btnGameFindObjectsTravil", Scenes::FIND_THE_OBJECTS_GAME_TRAVELING, "find-travel",
         "مَفْقُودَاتُ الْغُرْفَةِ"},
        {"btnGameCookingTajeen", Scenes::COOKING_GAME_TAJEEN, "tagine", "الطَّاجِينُ"},
        {"btnGameCookingSandwich", Scenes::COOKING_GAME_SANDWICH, "sandwich", "السَّانْدَوِيشَاتُ"},
        {"btnGameRunning", Scenes::RUNNING_GAME, "run-island", "الرَّكْضُ فِي الْيُونَانِ"},
        {"btnGameDecorationBook", Scenes::DECORATION_BOOK_GAME, "book-cover", "تَصْمِيمُ الْغِلَافِ"},
        {"btnGameCookingSalad", Scenes::COOKING_GAME_SALAD, "salad", "السَّلَطَةُ"},
        {"btnGameSortingColors", Scenes::SORTING_GAME_COLORS, "sort-fruit", "تَصْنِيفُ الْفَاكِهَةِ"},
        {"btnGameSortingEmotions", Scenes::SORTING_GAME_EMOTIONS, "sort-feelings", "تَصْنِيفُ الْمَشَاعِرِ"},
        {"btnGameTrampolineGarbage", Scenes::TRAMPOLINE_GAME_GARBAGE, "jump-litter",
         "الْقَفْزُ وَالنُّفَايَاتُ"},
        {"btnGameMakingFrozenYughort", Scenes::MAKING_FROZEN_YUGHORT_GAME, "make-yogurt",
         "إِعْدَادُ الْمُثَلَّجَاتِ"},
        {"btnGameSellingFrozenYughort", Scenes::FROZEN_YUGHORT_GAME, "sell-yogurt", "بَيْعُ الْمُثَلَّجَاتِ"},
        {"btnGameStdIceCream", Scenes::STD_ICE_CREAM_GAME, "spot-ice-cream", "اِبْحَثْ عَنِ الْفُرُوقِ"},
        {"btnGameRunningTanzania", Scenes::RUNNING_TANZANIA, "run-savanna", "الرَّكْضُ فِي تَنْزَانِيَا"},
        {"btnGameWashingHands", Scenes::WASHING_HANDS, "washing", "غَسْلُ الْيَدَيْنِ"},
        {"btnGameTrampolineBath", Scenes::TRAMPOLINE_GAME_BATH, "jump-bath", "الْقَفْزُ وَالصَّابُونُ"},
        {"btnGameMakingNablusSoap", Scenes::MAKING_NABLUS_SOAP, "soap", "صُنْعُ الصَّابُونِ"},
        {"btnGameMasonJar", Scenes::MASON_JAR, "calm-jar", "جَرَّةُ الْهُدُوءِ"},
        {"btnGameDrawOnWall", Scenes::DECORATION_DRAW_ON_WALL_GAME, "mural", "رَسْمُ الْجِدَارِيَّةِ"},
        {"btnGameColorMatching", Scenes::COLOR_MATCHING, "colour-match", "أَلْوَانُ الْفَرَاشَةِ"},
        {"btnGameBasketball", Scenes::BASKETBALL, "basketball", "كُرَةُ السَّلَّةِ"},
        {"btnGameRockPaperScissor", Scenes::ROCK_SCISSOR_PAPER_GAME, "rock-paper-scissors",
         "حَجَرٌ وَرَقَةٌ مِقَصٌّ"},
        {"btnGameJobsOutfit", Scenes::OUTFIT_JOBS, "job-outfit", "أَزْيَاءُ الْمِهَنِ"},
        {"btnGameMatchingJobs", Scenes::MATCHING_GAME_JOBS, "match-jobs", "أَدَوَاتُ الْمِهَنِ"},
        {"btnGameFindObjectsAirport", Scenes::FIND_THE_OBJECTS_GAME_AIRPORT, "find-airport",
         "مَفْقُودَاتُ الْمَطَارِ"},
        {"btnGameSupermarket", Scenes::SUPERMARKET_GAME, "supermarket", "الْمَتْجَرُ"},
        {"btnGameMatchingBeach", Scenes::MATCHING_GAME_BEACH, "beach", "الشَّاطِئُ"},
        {"btnGameFtoForrest", Scenes::FIND_THE_OBJECTS_GAME_FORREST, "find-insects",
         "حَشَرَاتُ الْحَدِيقَةِ"},
        {"btnGameColorMatchingButterFly", Scenes::COLOR_MATCHING_BUTTERFLY, "butterfly-lanes",
         "دُرُوبُ الْفَرَاشَاتِ"},
        {"btnGameStdFamilyAlbum", Scenes::STD_FAMILY_ALBUM_GAME, "spot-family", "صُوَرُ الْعَائِلَةِ"},
        {"btnGameBabyCare", Scenes::BABY_CARE_GAME, "baby-care", "الْعِنَايَةُ بِالرَّضِيعِ"},
        {"btnGameCleaningRoom", Scenes::MATCHING_CLEANING_ROOM_GAME, "tidy-room", "تَرْتِيبُ الْغُرْفَةِ"},
        {"btnGameGarbageThrow", Scenes::GARBAGE_THROW_GAME, "paper-toss", "رَمْيُ الْأَوْرَاقِ"},
        {"btnGameLibrary", Scenes::LIBRARY_GAME, "library", "الْمَكْتَبَةُ"},
        {"btnGameThankYouCard", Scenes::THANKYOU_CARD_GAME, "thank-you-card", "بِطَاقَةُ شُكْرٍ"},
        {"btnGameBlocks", Scenes::BLOCKS_GAME, "blocks", "الْبِنَاءُ"},
        {"btnGameSnakeAndLadder", Scenes::SNAKE_AND_LADDER_GAME, "snakes-ladders", "السُّلَّمُ وَالْحَيَّةُ"},
    }};
    return buttons;
}

// Games that an episode leads to, though no button of the wheel does.
const std::array<GameButton, 3>& episodeOnly() {
    // Because these rows are outside table(), sceneOfButton gives an empty view for
    // btnGameMemoryEmotions, while gameTitle does find its title.
    static const std::array<GameButton, 3> games{{
        {"btnGameFindObjectsGarbage", Scenes::FIND_THE_OBJECTS_GAME_GARBAGE, "find-litter",
         "مَفْقُودَاتُ الْحَدِيقَةِ"},
        {"btnGameMemoryEmotions", Scenes::MEMORY_GAME_EMOTIONS, "memory-feelings",
         "بِطَاقَاتُ الْمَشَاعِرِ"},
        {"btnGameDecorationCards", Scenes::DECORATION_CARD_GAME, "postcard", "الْبِطَاقَةُ الْبَرِيدِيَّةُ"},
    }};
    return games;
}

const GameButton* findGame(std::string_view sceneOrButton) {
    // An empty name is settled here, before it can equal a blank field of some row.
    if (sceneOrButton.empty()) return nullptr;
    // The spans are small copies, but they point into the static arrays, so the address returned
    // below stays good after the loop. The wheel's rows come first and would win if a name stood
    // in both.
    for (const auto list :
         {std::span<const GameButton>(table()), std::span<const GameButton>(episodeOnly())}) {
        const auto found = std::ranges::find_if(list, [&](const GameButton& game) {
            return game.name == sceneOrButton || game.scene == sceneOrButton;
        });
        if (found != list.end()) return &*found;
    }
    return nullptr;
}

}  // namespace

std::span<const GameButton> gameButtons() {
    return table();
}

const GameButton* findGameButton(std::string_view buttonName) {
    // Compares the button name alone; unlike findGame, it does not look at the scene.
    const auto found = std::ranges::find(table(), buttonName, &GameButton::name);
    return found == table().end() ? nullptr : &*found;
}

std::string_view sceneOfButton(std::string_view buttonName) {
    const auto* button = findGameButton(buttonName);
    return button ? button->scene : ""sv;
}

Picture gameCard(std::string_view sceneOrButton) {
    const auto* game = findGame(sceneOrButton);
    // The sheet's name goes before the card's: btnGameBlocks has the card "blocks" and so gives
    // "game-cards/blocks".
    return game ? Picture("game-cards/" + std::string(game->card)) : Picture();
}

std::string_view gameTitle(std::string_view sceneOrButton) {
    const auto* game = findGame(sceneOrButton);
    return game ? game->title : ""sv;
}

}  // namespace Nimbrook
