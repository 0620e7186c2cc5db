// Every scene of the app, and how the developers' tools move between them.
#pragma once

#include "platform/scene/SceneManager.h"

namespace Nimbrook {

// The app starts in the first.
SceneTable sceneTable();

// Starts a change of screen, as a button would.
void openScene(const std::string& name);
// True during the splash, and from the start of a change of screen until the overlay has opened
// on the next; not while it merely covers a screen, as under a film.
bool isChangingScene();

}  // namespace Nimbrook
