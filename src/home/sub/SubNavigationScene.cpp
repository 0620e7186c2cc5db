/*
 * Turns the games of the catalogue into buttons and hands them, with a globe of matching radius,
 * to a wheel without arrows.
 */
#include "home/sub/SubNavigationScene.h"

#include "core/catalogue/Games.h"
#include "home/games/GamesScene.h"
#include "home/sub/RotationSubController.h"
#include "home/wheel/WheelScenery.h"

namespace Nimbrook {
void buildSubNavigationScene(Object& scene) {
    std::vector<WheelButton> buttons;
    for (const auto& game : wheelGames()) {
        // The description holds a reference to the game, so the entry must still exist when the
        // wheel builds the button.
        buttons.push_back({std::string(game.button),
                           [&game](Object& button) { describeGameButton(button, game); }});
    }
    const int count = static_cast<int>(buttons.size());
    auto parts = buildWheelScenery(scene, WheelSky::sunset, count, radiusToHold(count));
    // This wheel is turned by the finger alone.
    scene.find("arrows")->setActive(false);
    // Emptied so that the wheel does not set up the arrows hidden above.
    parts.btnNext = parts.btnPrev = {};
    scene.child("subWheel").add<RotationSubController>(parts, std::move(buttons));
}

}  // namespace Nimbrook
