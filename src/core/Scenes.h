// The name of every scene. Compare them by value: some share one, and one is empty.
// The names are part of stored keys, so their odd spellings must stay.
#pragma once

#include <string>

namespace Nimbrook::Scenes {

inline const std::string LOADING_SCREEN = "LoadingScene";
inline const std::string INIT_SCREEN = "InitScene";

// Both names hold the same text, so a test against one also holds for the other, and a set or map
// keyed by them has a single entry.
inline const std::string HOME_SCREEN = "HomeNavigator";
inline const std::string NAVIGATION_SCREEN = "HomeNavigator";
// The seven names from here to the videos screen are the set that `isSection` tests; a new screen
// of that kind must be added there as well.
inline const std::string GAMES_NAVIGATOR_SCREEN = "GamesNavigator";
inline const std::string AVATAR_SCREEN = "Avatar";
inline const std::string GAMES_SCREEN = "Games";
inline const std::string PARENTS_SCREEN = "Parents";
inline const std::string SONGS_SCREEN = "SongsNavigator";
inline const std::string GENDER_SELECTION_SCREEN = "GenderSelection";
inline const std::string VIDEOS_SCREEN = "VideosNavigator";

// A name below does not make a scene a game: `isGame` and `findGame` ask the list handed to
// `provideGames`.
inline const std::string FIND_THE_OBJECTS_GAME_TRAVELING = "FTOTraveling";
inline const std::string BABY_CARE_GAME = "BabyCare";
inline const std::string FIND_THE_OBJECTS_GAME_GARBAGE = "FTOTrash";
inline const std::string FIND_THE_OBJECTS_GAME_AIRPORT = "FTOAirport";
inline const std::string SUPERMARKET_GAME = "SupermarketGame";
inline const std::string GARBAGE_THROW_GAME = "garbageThrow";
inline const std::string MEMORY_GAME_EMOTIONS = "MemoryEmotions";
inline const std::string MEMORY_GAME_COOKING;
inline const std::string MATCHING_GAME_JOBS = "MatchingJobs";
// Same text as MATCHING_GAME_BEACH, so a lookup by scene cannot tell the two apart: `findGame`
// returns the first entry that matches.
inline const std::string MATCHING_GAME_WEATHER = "MatchingBeach";
inline const std::string MATCHING_CLEANING_ROOM_GAME = "CleaningRoom";
inline const std::string MATCHING_GAME_BEACH = "MatchingBeach";
inline const std::string COOKING_GAME_TAJEEN = "TagineGame";
inline const std::string COOKING_GAME_SALAD = "SaladGame";
inline const std::string COOKING_GAME_SANDWICH = "SandwichGame";
inline const std::string MAKING_FROZEN_YUGHORT_GAME = "FrozenYogurtMakingGame";
inline const std::string FROZEN_YUGHORT_GAME = "FrozenYogurtGame";
inline const std::string RUNNING_GAME = "RunningEngine";
inline const std::string RUNNING_TANZANIA = "RunningTanzania";
// Same text as THANKYOU_CARD_GAME. DECORATION_CARD_GAME, despite its similar name, is a different
// scene.
inline const std::string SORTING_GAME_GARBAGE = "ThankYouCardsDecoration";
inline const std::string SORTING_GAME_EMOTIONS = "SortingEmotionsGame";
inline const std::string SORTING_GAME_COLORS = "SortingColorsGame";
inline const std::string DECORATION_BOOK_GAME = "BookDecorationGame";
inline const std::string DECORATION_CARD_GAME = "PostCardsDecoration";
inline const std::string DECORATION_DRAW_ON_WALL_GAME = "DrawOnWallDecoration";
inline const std::string THANKYOU_CARD_GAME = "ThankYouCardsDecoration";
inline const std::string ROCK_SCISSOR_PAPER_GAME = "RockPaper";
inline const std::string BLOW_THE_BALLOON_GAME = "BallonBlowing";
inline const std::string X_O_GAME = "TicTac";
inline const std::string WASHING_HANDS = "washing";
inline const std::string STD_ICE_CREAM_GAME = "STD_iceCream";
inline const std::string STD_FAMILY_ALBUM_GAME = "STD_familyAlbum";
inline const std::string COLOR_MATCHING_BUTTERFLY = "ColorMatchingButterFlyGame";
inline const std::string SNAKE_AND_LADDER_GAME = "Snake&LadderGame";
inline const std::string BLOCKS_GAME = "PhysicsShapes";
inline const std::string TRAMPOLINE_GAME_GARBAGE = "TrampolineGarbage";
inline const std::string TRAMPOLINE_GAME_BATH = "TrampolineBath";
inline const std::string OUTFIT_JOBS = "OutFitJobsSwipe";
inline const std::string MASON_JAR = "LiquidMoving";
inline const std::string BASKETBALL = "basketball";
inline const std::string COLOR_MATCHING = "ColorMatching";
inline const std::string MAKING_NABLUS_SOAP = "SoapNablusMaking";
// The constant is spelt with two r's, the scene with one.
inline const std::string FIND_THE_OBJECTS_GAME_FORREST = "FTOForest";
inline const std::string LIBRARY_GAME = "LibraryGAme";

// Whether it is one of the screens that the home screen leads to.
bool isSection(const std::string& scene);
// Goes through the list of games on every call, and is false for every name while no list has been
// provided.
bool isGame(const std::string& scene);

}  // namespace Nimbrook::Scenes
