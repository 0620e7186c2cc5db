// Where the lower areas meet the avatar: the profiles behind the hub's gender, and the child's
// figure on the end screen.
#pragma once

#include "platform/scene/Object.h"

namespace Nimbrook {

class AppManager;
class EndScreenController;

// Keeps the profiles below the hub's object, and lets the hub ask them for the gender.
void addProfiles(Object& hubObject, AppManager& app);
void showAvatarOnEndScreen(EndScreenController& endScreen);

}  // namespace Nimbrook
