// On every game button: opens the button's game through the overlay, but only once a press has
// begun on the button itself, or when a notification has chosen the game.
#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace Nimbrook {

class GameButtonController : public Component {
public:
    // The game a second after a press began on the button; 0 waits the usual 0.2 s.
    void onClick(float delay);

    bool isClicked = false;
    std::string sceneName;

    void OnPressed() override { isClicked = true; }

private:
    void applyClick();
};

}  // namespace Nimbrook
