// The state behind `Time`. Internal to the runtime.
#pragma once

#include <cstdint>

namespace Nimbrook {

struct Clock {
    // Sums of frame times fall a hair short of round numbers.
    static constexpr double tolerance = 1e-4;

    std::uint64_t frame = 0;
    double now = 0;
    double realNow = 0;
    float delta = 0;
    float realDelta = 0;
    float scale = 1;
    bool held = false;
    bool keepPace = false;

    void advance(float realSeconds);
};

}  // namespace Nimbrook
