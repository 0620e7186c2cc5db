// The three places of a swipe-sorting game and the containers that stand in them: set out at the
// start and at each new set, shuffled into other places, and told apart by the side they stand on.
#pragma once

#include <array>
#include <vector>

#include "games/learning/sorting/SwipeInput.h"
#include "games/learning/sorting/SwipeVariant.h"
#include "platform/scene/Object.h"

namespace Nimbrook {

class SwipeContainers {
public:
    // What stands at the left, centre and right places, and every container there is.
    void start(std::array<Handle<Object>, 3> places, std::vector<Handle<Object>> containers);
    // Where the places are now, for the reshuffles; then the side ones move by the variant's rule.
    void recordAndSpread(SwipeVariant::Spread spread);

    // The first three containers, shuffled or not, take the places and appear; the rest are
    // left as they are. Gives the items in play. Whether the pop-up itself lets throws go on.
    std::vector<Handle<Object>> setOut(const SwipeVariant& variant, bool& allowsThrows);
    // Every third call, the containers pop up again in the recorded places, shuffled: true then.
    bool shuffleEveryThird(Object& thrownInto);
    // Reads which container stands at which place by the side of x = 0 it stands on.
    void renameBySide();

    Handle<Object> at(SwipeDirection place) const {
        return places_[static_cast<std::size_t>(place)];
    }
    const std::vector<Handle<Object>>& inPlay() const { return containers_; }

private:
    std::array<Handle<Object>, 3> places_;
    std::array<Vec2, 3> points_;
    std::vector<Handle<Object>> containers_;
    int shuffleCount_ = 0;
};

}  // namespace Nimbrook
