#include "home/games/SfxGamesSceneManager.h"

#include <map>

#include "core/catalogue/Games.h"

namespace Nimbrook {
namespace {

// A game's title is read under the name of its card.
constexpr auto titleFile = "game-titles/";

// Buttons that no game of the list has, but that a wheel may still name.
const std::map<std::string, std::string, std::less<>>& otherTitles() {
    static const std::map<std::string, std::string, std::less<>> cards{
        {"btnGameFindObjectsFruits", "find-kitchen"}, {"btnGameTrampolineForrest", "jump-fruit"},
        {"btnGameTrampolineBooks", "jump-books"},     {"btnGameMemoryBooks", "memory-books"},
        {"btnGameMemoryCooking", "memory-food"},      {"btnGameSortingGarbage", "sort-litter"},
    };
    return cards;
}

AudioClip titleOf(const std::string& buttonName) {
    // By its own button only: another game's name that opens the same scene has a title of its own.
    if (const Game* game = findGame(buttonName);
        game && game->button == buttonName && !game->card.empty()) {
        return titleFile + std::string(game->card);
    }
    const auto other = otherTitles().find(buttonName);
    return other == otherTitles().end() ? AudioClip() : AudioClip(titleFile + other->second);
}

}  // namespace

void SfxGamesSceneManager::playVO(const std::string& buttonName, float delay) {
    if (buttonName == titles_.lastName()) return;
    if (const auto title = titleOf(buttonName)) clip = title;
    titles_.read(*this, buttonName, clip, {.fadeSeconds = fadeSeconds, .delay = delay});
}

}  // namespace Nimbrook
