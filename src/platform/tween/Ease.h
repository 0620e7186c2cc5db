// The standard easing curves.
#pragma once

namespace Nimbrook {

// After Linear they come in threes (in, out, in-out), which `eased` relies on.
enum class Ease {
    Linear,
    // clang-format off
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    // clang-format on
};

// Maps 0..1 to 0..1, exactly so at both ends; Back and Elastic overshoot between them.
float eased(Ease ease, float progress);

}  // namespace Nimbrook
