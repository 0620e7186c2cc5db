/*
 * Sorts scene names into two kinds: a fixed set answers for the screens behind home, and the list
 * of games given at run time answers for games.
 */
#include "core/Scenes.h"

#include <algorithm>
#include <set>

#include "core/catalogue/Games.h"

namespace Nimbrook::Scenes {

bool isSection(const std::string& scene) {
    // The home scene itself is left out, so `isSection` is false for it.
    static const std::set<std::string> sections{AVATAR_SCREEN,          GENDER_SELECTION_SCREEN,
                                                GAMES_NAVIGATOR_SCREEN, GAMES_SCREEN,
                                                PARENTS_SCREEN,         SONGS_SCREEN,
                                                VIDEOS_SCREEN};
    return sections.contains(scene);
}

bool isGame(const std::string& scene) {
    return std::ranges::any_of(games(), [&scene](const Game& game) { return game.scene == scene; });
}

}  // namespace Nimbrook::Scenes
