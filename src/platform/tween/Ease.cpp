/*
 * Computes each curve from its "in" form alone. eased settles the ends and Linear, splits the enum
 * value into family and form, and gets the out and in-out forms by mirroring and halving what
 * easeIn returns.
 */
#include "platform/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace Nimbrook {
namespace {

constexpr float pi = std::numbers::pi_v<float>;

float bounceOut(float t) {
    const auto arc = [t](float middle, float floor) {
        // A parabola with its lowest point, floor, at middle / 2.75. Neighbours meet at 1: at t =
        // 1 / 2.75 the first gives 1 and the second 0.25 + 0.75.
        return 7.5625f * (t - middle / 2.75f) * (t - middle / 2.75f) + floor;
    };
    if (t < 1 / 2.75f) return arc(0, 0);
    if (t < 2 / 2.75f) return arc(1.5f, 0.75f);
    return t < 2.5f / 2.75f ? arc(2.25f, 0.9375f) : arc(2.625f, 0.984375f);
}

// The in-out forms of Back and Elastic swing wider than two joined halves would.
float easeIn(Ease family, float t, bool wide) {
    switch (family) {
        case Ease::InSine:
            return 1 - std::cos(t * pi / 2);
        case Ease::InQuad:
            return t * t;
        case Ease::InCubic:
            return t * t * t;
        case Ease::InQuart:
            return t * t * t * t;
        case Ease::InQuint:
            return t * t * t * t * t;
        case Ease::InExpo:
            // Gives about 0.001 at 0, not 0, which is why eased answers for the ends itself.
            return std::exp2(10 * (t - 1));
        case Ease::InCirc:
            return 1 - std::sqrt(1 - t * t);
        case Ease::InElastic:
            return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * pi / (wide ? 0.45f : 0.3f));
        case Ease::InBack: {
            const float overshoot = 1.70158f * (wide ? 1.525f : 1);
            return t * t * ((overshoot + 1) * t - overshoot);
        }
        default:
            // Bounce, the one family without a case, is defined by its out form and mirrored here.
            return 1 - bounceOut(1 - t);
    }
}

}  // namespace

float eased(Ease ease, float progress) {
    if (progress <= 0) return 0;
    if (progress >= 1) return 1;
    if (ease == Ease::Linear) return progress;
    // InOutQuad is 6, so its form is 5 % 3 = 2 and its family 6 - 2 = 4, InQuad.
    const int form = (static_cast<int>(ease) - 1) % 3;
    const auto family = static_cast<Ease>(static_cast<int>(ease) - form);
    if (form == 0) return easeIn(family, progress, false);
    if (form == 1) return 1 - easeIn(family, 1 - progress, false);
    // InOutQuad at 0.75 takes the second half: 1 - 0.5 * 0.5 / 2 = 0.875.
    return progress < 0.5f ? easeIn(family, 2 * progress, true) / 2
                           : 1 - easeIn(family, 2 - 2 * progress, true) / 2;
}

}  // namespace Nimbrook
