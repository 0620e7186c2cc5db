// The app's random numbers. They come from the engine's seed, so a run can be repeated.
#pragma once

#include <iterator>
#include <stdexcept>
#include <utility>

namespace Nimbrook::Random {

// From `min` up to one below `max`; `min` if there is nothing between them.
int range(int min, int max);
float between(float min, float max);

template <class List>
const auto& pick(const List& list) {
    if (std::empty(list)) throw std::logic_error("nothing to pick from an empty list");
    return *std::next(std::begin(list), range(0, static_cast<int>(std::size(list))));
}

template <class List>
void shuffle(List& list) {
    for (int last = static_cast<int>(std::size(list)) - 1; last > 0; --last) {
        std::swap(list[last], list[range(0, last + 1)]);
    }
}

}  // namespace Nimbrook::Random
