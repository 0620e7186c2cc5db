// Components without behaviour, by which developers can mark objects and find them again.
#pragma once

#include "platform/scene/Component.h"

namespace Nimbrook {

class AudioTracker : public Component {};
class ClickableItem : public Component {};

}  // namespace Nimbrook
