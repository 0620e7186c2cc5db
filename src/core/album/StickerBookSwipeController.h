// Turns sideways swipes anywhere on the screen into page turns of its object's StickerBookManager.
#pragma once

#include "platform/scene/Component.h"

namespace Nimbrook {

class StickerBookSwipeController : public Component {
public:
    // Lasts until the album is closed.
    void enabeSwipe();
    void disabeSwipe() { stopRoutines(); }

    void OnUpdate() override;

private:
    Routine checkSwipe();

    // A press is waiting to be judged.
    bool userAction_ = false;
    // As fractions of the screen's width.
    float pressX_ = 0;
    float fingerX_ = 0;
};

}  // namespace Nimbrook
