// The developers' menu on the start-up screen: a button for every scene, and one that sends the
// test notification.
#pragma once

#include "platform/scene/Object.h"

namespace Nimbrook {

// None unless NIMBROOK_DEVELOPER=1 is set.
Handle<Object> addScenePicker(Object& parent);

}  // namespace Nimbrook
