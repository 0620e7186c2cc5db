// The choice before a match for two: the child against the computer, or two children on one
// screen. Two big cards rise onto a curtain over the scene; a press on either is the choice.
#pragma once

#include <functional>

#include "platform/scene/Object.h"

namespace Nimbrook {

class PlayerCountPanel : public Component {
public:
    struct Setup {
        Handle<Object> curtain;
        Handle<Object> one;
        Handle<Object> two;
        // Canvas heights of the cards when shown, when waiting below and when gone above.
        float shownY = 0;
        float waitingY = -900;
        float goneY = 1000;
    };
    explicit PlayerCountPanel(Setup setup) : setup_(std::move(setup)) {}

    // The cards rise, the second a little after the first.
    void slideIn(float firstDelay, float secondDelay);
    // The cards fly up and the curtain fades away.
    void hide();
    bool isChosen() const { return chosen_; }
    bool twoPlayers() const { return twoPlayers_; }
    void choose(bool twoPlayers);

    void OnCreated() override;

private:
    Setup setup_;
    bool chosen_ = false;
    bool twoPlayers_ = false;
};

// The curtain and both cards on the canvas, waiting below the screen.
PlayerCountPanel& addPlayerCountPanel(Object& canvas);

}  // namespace Nimbrook
