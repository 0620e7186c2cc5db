// Every scene of the app, and how the developers' tools move between them.
#pragma once

#include "platform/scene/SceneManager.h"

namespace Nimbrook {

// The app starts in the first.
SceneTable sceneTable();

// Starts a change of screen, as a button would.
void openScene(const std::string& name);
// True during the splash, and for as long as the loading overlay is on screen.
bool isChangingScene();

}  // namespace Nimbrook
