/*
 * Restarts the camera's bump from y 0, so cutting a running one short leaves no height behind.
 */
#include "games/learning/sorting/SortingGameContainerController.h"

#include "platform/render/Camera.h"

namespace Nimbrook {

void bumpCamera(float height, float seconds) {
    auto& view = camera().object();
    view.killTweens();
    view.localPosition.y = 0;
    view.moveYTo(height, seconds).loops(2, Loop::yoyo);
}

}  // namespace Nimbrook
