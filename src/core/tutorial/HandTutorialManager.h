// The home carousel's hand: it pops in, swipes to the right, and pops out.
#pragma once

#include "platform/scene/Object.h"

namespace Nimbrook {

class HandTutorialManager : public Component {
public:
    // A swipe runs from world x = -reach to +reach.
    explicit HandTutorialManager(float reach = 25) : reach_(reach) {}

    void showHandTutorial(bool showInCenter);
    void swipeHandToRight();
    void hideHandTutorial();
    // The size it pops in to.
    Vec2 restScale() const { return defScale_; }

    void OnCreated() override;

private:
    float reach_;
    Vec2 defScale_{0, 0};
};

}  // namespace Nimbrook
