// The looks of the settings popup.
#pragma once

#include "core/settings/SettingsController.h"

namespace Nimbrook {

// A canvas of its own, which opens when it is switched on.
SettingsController& addSettingsPopup(Object& parent);

}  // namespace Nimbrook
