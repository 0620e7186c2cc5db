// Shows the splash for three seconds and then opens the home screen.
#pragma once

#include "platform/base/Callback.h"
#include "platform/scene/Object.h"

namespace Nimbrook {

class InitController : public Component {
public:
    // The developers' scene picker, which keeps the app from going on by itself.
    Handle<Object> navToScene;
    // Called as the home screen takes the splash's place.
    Callback<> onLeave;

    void OnStarted() override;

private:
    void navToSceneHandler();
};

}  // namespace Nimbrook
