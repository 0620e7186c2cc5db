// Marks a hand, an arrow or a pointer that shows the child a move. Its origin is the spot it shows.
// The hands of `addHand` and its kin carry it already. While it shows, it must lie on the screen
// at every shape: every visit of the tests fails on a hint that stays cut by an edge or off the
// screen, and the check of every screen shape on one whose spot lies under the header.
//
//     arrow.add<Hint>();
#pragma once

#include "platform/scene/Component.h"

namespace Nimbrook {

class Hint : public Component {};

// Keeps a hand's picture whole on the screen wherever the hand points: when the way it lies now
// would cut it at an edge, as at a button by the floor or the right side, the picture is mirrored
// about its fingertip, across, upright or both, whichever way first lies whole on the screen. A
// hand whose fingertip is out of view shows nothing until it comes into view.
class HandInView : public Component {
public:
    explicit HandInView(Handle<Object> picture) : picture_(picture) {}

    void OnLateUpdate() override;

private:
    Handle<Object> picture_;
};

}  // namespace Nimbrook
