// Tweens a group of objects to one end value.
#pragma once

#include <vector>

#include "platform/scene/Object.h"

namespace Nimbrook::TweenUtils {

enum class TweenType { Scale, Move };

void TweenGroupOfTransforms(const std::vector<Handle<Object>>& objects, TweenType tweenType,
                            Vec2 endValue, float duration, Ease ease, bool isLocalMove);

}  // namespace Nimbrook::TweenUtils
