/*
 * Looks games up in a list that `provideGames` supplies. The lookups go by scene or button name,
 * and give null, an empty text or an empty picture when nothing fits. Call `provideGames` first,
 * as until then the list counts as empty.
 */
#include "core/catalogue/Games.h"

#include <algorithm>

namespace Nimbrook {
namespace {

using namespace std::string_view_literals;

GameList& provided() {
    static GameList list = nullptr;
    return list;
}

}  // namespace

void provideGames(GameList list) {
    provided() = list;
}

std::span<const Game> games() {
    return provided() ? provided()() : std::span<const Game>();
}

// Takes the games up to the first with `onWheel` false, so wheel games must stand together at the
// front: for true, true, false, true it gives two.
std::span<const Game> wheelGames() {
    const auto all = games();
    const auto end = std::ranges::find(all, false, &Game::onWheel);
    return all.first(static_cast<std::size_t>(end - all.begin()));
}

const Game* findGame(std::string_view sceneOrButton) {
    // An empty key would match any game that has an empty button name, so it is turned away first.
    if (sceneOrButton.empty()) return nullptr;
    const auto all = games();
    const auto found = std::ranges::find_if(all, [&](const Game& game) {
        return game.scene == sceneOrButton || game.button == sceneOrButton ||
               game.otherButton == sceneOrButton;
    });
    return found == all.end() ? nullptr : &*found;
}

// Knows wheel games by their main button only; `findGame` also accepts `otherButton` and games off
// the wheel.
std::string_view sceneOfButton(std::string_view buttonName) {
    const auto wheel = wheelGames();
    const auto found = std::ranges::find(wheel, buttonName, &Game::button);
    return found == wheel.end() ? ""sv : found->scene;
}

Picture gameCard(std::string_view sceneOrButton) {
    const auto* game = findGame(sceneOrButton);
    return game && !game->card.empty() ? Picture("game-cards/" + std::string(game->card))
                                       : Picture();
}

std::string_view gameTitle(std::string_view sceneOrButton) {
    const auto* game = findGame(sceneOrButton);
    return game ? game->title : ""sv;
}

}  // namespace Nimbrook
