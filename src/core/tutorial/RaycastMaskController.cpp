/*
 * Hit testing by picture: at creation the object's Touchable gets a filter that asks the Image,
 * and later queries go through that same Touchable.
 */
#include "core/tutorial/RaycastMaskController.h"

#include "platform/Runtime.h"

namespace Nimbrook {

void RaycastMaskController::OnCreated() {
    if (!object().get<Touchable>()) object().touchable();
    // The Image is looked up once, here, so it must be on the object before this component is
    // created.
    object().get<Touchable>()->filter = [image = object().get<Image>()](Vec2 local) {
        return image->isSolidAt(local);
    };
}

bool RaycastMaskController::IsRaycastLocationValid(Vec2 screenPoint) const {
    return object().get<Touchable>()->contains(
        object().toLocal(camera().screenToWorld(screenPoint)));
}

}  // namespace Nimbrook
