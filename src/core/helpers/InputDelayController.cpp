/*
 * Disables the collider for the delay, then restores it only if this component is still enabled.
 */
#include "core/helpers/InputDelayController.h"

#include "platform/physics/Collider.h"
#include "platform/scene/Object.h"

namespace Nimbrook {

Routine InputDelayController::block() {
    const auto collider = object().get<Collider>();
    collider->setEnabled(false);
    co_await seconds(delay_);
    collider->setEnabled(isEnabled());
}

}  // namespace Nimbrook
