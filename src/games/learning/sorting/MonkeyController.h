// The monkey of the colours game, who punishes a fruit thrown into the wrong basket: it climbs out
// of that basket with the fruit, throws it at the child, the fruit bursts over the screen in its
// colour, and the monkey sinks back. Then the game goes on.
#pragma once

#include <vector>

#include "platform/base/Callback.h"
#include "platform/render/Picture.h"
#include "platform/scene/Object.h"

namespace Nimbrook {

class SfxManager;
class Sprite;

class MonkeyController : public Component {
public:
    using OnThrowCompleted = Callback<>;

    struct Setup {
        Handle<SfxManager> sfxManager;
        // Its pivot is at its bottom, inside the basket, so that it rises as it grows.
        Handle<Object> monkeySpr;
        Picture monkeyPick, monkeyStand;
        // The monkey's own fruit, a child of the monkey that wears the thrown one's picture.
        Handle<Object> item;
        // Over the screen, where the fruit bursts.
        Handle<Object> brokenGlass;
        // By the fruit's category.
        std::vector<Color> listColors;
        // Where the fruit hits the screen.
        Vec2 destination{0, 1};
    };

    explicit MonkeyController(Setup setup) : setup_(std::move(setup)) {}

    void showMonkey(Object& basket, OnThrowCompleted onThrowCompleted, Picture itemSprite,
                    int colorIndex);

    void OnCreated() override;

private:
    Routine climbAndThrow(Picture itemSprite, int colorIndex);

    Setup setup_;
    Vec2 itemDefaultPos_;
    Vec2 itemDefaultScale_;
    OnThrowCompleted onThrowCompleted_;
};

}  // namespace Nimbrook
