// The app in a real window, on the wall's clock.
#pragma once

#include "platform/scene/SceneManager.h"

namespace Nimbrook {

// Returns when the window is closed, a signal ends the app, or the app quits: with the exit status.
int runInWindow(const std::string& title, const Picture& icon, SceneTable scenes);

}  // namespace Nimbrook
