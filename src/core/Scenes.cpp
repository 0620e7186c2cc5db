#include "core/Scenes.h"

#include <set>

namespace Nimbrook::Scenes {

bool isSection(const std::string& scene) {
    static const std::set<std::string> sections{AVATAR_SCREEN,          GENDER_SELECTION_SCREEN,
                                                GAMES_NAVIGATOR_SCREEN, GAMES_SCREEN,
                                                PARENTS_SCREEN,         SONGS_SCREEN,
                                                VIDEOS_SCREEN};
    return sections.contains(scene);
}

bool isGame(const std::string& scene) {
    static const std::set<std::string> games{FIND_THE_OBJECTS_GAME_TRAVELING,
                                             BABY_CARE_GAME,
                                             FIND_THE_OBJECTS_GAME_GARBAGE,
                                             FIND_THE_OBJECTS_GAME_AIRPORT,
                                             SUPERMARKET_GAME,
                                             GARBAGE_THROW_GAME,
                                             MEMORY_GAME_EMOTIONS,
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
    return games.contains(scene);
}

}  // namespace Nimbrook::Scenes
