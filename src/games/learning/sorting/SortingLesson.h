// The lesson's props in a swipe-sorting scene: a shade over the backdrop, a glow round the item's
// spot, three dashed arrows from above the item to the three places, and the hand that carries the
// lesson itself.
#pragma once

#include <array>

#include "platform/scene/Object.h"

namespace Nimbrook {

class SfxManager;
class TutorialController;

struct SortingLessonLayout {
    Vec2 itemSpot;
    // Where each arrow ends: under the left, centre and right containers.
    std::array<Vec2, 3> ends;
    Vec2 handAt;
    // Just above the item.
    float arrowsFrom = 0.95f;
    int shadeOrder = -9;
    int glowOrder = -3;
    int arrowOrder = 6;
    // The lesson's own ways in this game: see TutorialController.
    int containerNumberShift = 0;
    float yourTurnDelay = 0.7f;
    float centreBand = 0;
};

// The hand, which the game also needs.
Object& addSortingLesson(Object& scene, Handle<SfxManager> sounds,
                         const SortingLessonLayout& layout);

}  // namespace Nimbrook
