// Every game and the names by which the shell knows it. Each game states them once, in its own
// folder; the app puts them in one list, and the scene table, the games wheel and its strip, next
// and previous on the end screen, the back key and the messages' redirect all read that list.
#pragma once

#include <span>
#include <string_view>

#include "core/catalogue/ReplayKind.h"
#include "platform/render/Picture.h"

namespace Nimbrook {

class Object;

struct Game {
    // A value of Scenes.
    std::string_view scene;
    // Lays out the game's scene.
    void (*build)(Object& scene) = nullptr;
    // Its button on the games wheel, or the name by which a message calls it when no wheel button
    // leads to it. Empty when neither does.
    std::string_view button{};
    bool onWheel = false;
    // Another game's name in messages that opens this scene, the one that the two share.
    std::string_view otherButton{};
    // In the sheet game-cards: 640 by 494, framed, about its middle.
    std::string_view card{};
    // Vocalised, for the wheel's title plate.
    std::string_view title{};
    // The name of its analytics event and offline queue, and the category that it reports; both
    // empty for a game that keeps no session.
    std::string_view session{};
    std::string_view category{};
    // Where the start-up replay sends what its queue holds. Games that share a queue give it the
    // same place.
    Replayed replay{};
};

// The app's list, handed over before the first scene is built.
using GameList = std::span<const Game> (*)();
void provideGames(GameList list);

// The games of the wheel in the order in which it is built, which is also the order in which next
// goes through them; then the games that only an episode or a message leads to.
std::span<const Game> games();
// The unbroken run of games on the wheel at the top of the list, n of them: the wheel holds game k
// at position (n - k) % n.
std::span<const Game> wheelGames();

// By scene or by any button name, the other one included; null for any other name.
const Game* findGame(std::string_view sceneOrButton);
// The scene that a button of the wheel opens, or none: the wheel knows no other names.
std::string_view sceneOfButton(std::string_view buttonName);
// A game's card, from the name of its scene or of its button; no picture for any other name.
Picture gameCard(std::string_view sceneOrButton);
// Its title likewise; empty for any other name.
std::string_view gameTitle(std::string_view sceneOrButton);

}  // namespace Nimbrook
