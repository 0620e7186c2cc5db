/*
 * Starts one tween per object, all at once and with the same length and ease.
 */
#include "core/motion/TweenUtils.h"

namespace Nimbrook::TweenUtils {

void TweenGroupOfTransforms(const std::vector<Handle<Object>>& objects, TweenType tweenType,
                            Vec2 endValue, float duration, Ease ease, bool isLocalMove) {
    for (const auto& object : objects) {
        // Scaling ignores `isLocalMove`, which only chooses between parent and world coordinates
        // for a move. The handles must point to live objects.
        if (tweenType == TweenType::Scale) {
            object->scaleTo(endValue, duration).ease(ease);
        } else if (isLocalMove) {
            object->moveLocalTo(endValue, duration).ease(ease);
        } else {
            object->moveTo(endValue, duration).ease(ease);
        }
    }
}

}  // namespace Nimbrook::TweenUtils
