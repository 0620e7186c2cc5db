// Every game that a button can stand for: its scene, its picture and its title.
#pragma once

#include <span>
#include <string_view>

#include "platform/render/Picture.h"

namespace Nimbrook {

struct GameButton {
    std::string_view name;
    std::string_view scene;
    // In the sheet game-cards.
    std::string_view card;
    // Vocalised, for the wheel's title plate.
    std::string_view title;
};

// The 36 buttons of the games wheel in the order in which the wheel is built, which is also the
// order in which "next game" goes through them: the wheel holds button k at position (36 - k) % 36.
std::span<const GameButton> gameButtons();
// Null for any other name.
const GameButton* findGameButton(std::string_view buttonName);
// The scene that the button opens, or none.
std::string_view sceneOfButton(std::string_view buttonName);

// A game's framed picture, 640 by 494 about its middle, from the name of its scene or its button.
// It also knows the games that only an episode leads to. No picture for any other name.
Picture gameCard(std::string_view sceneOrButton);
// Its title likewise; empty for any other name.
std::string_view gameTitle(std::string_view sceneOrButton);

}  // namespace Nimbrook
