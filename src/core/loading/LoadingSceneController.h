// The overlay that carries every change of screen: a circle closes over the old one, a globe turns
// while the next loads, and the circle opens again. Start and end it through the hub.
#pragma once

#include <string>

#include "platform/scene/Object.h"

namespace Nimbrook {

// The globe and the header's speaker share it, so either stops the other's tweens.
inline constexpr const char* globeAndSpeakerTweenId = "audioIcon";

class LoadingSceneController : public Component {
public:
    // The globe's scale while the overlay covers the screen.
    static constexpr float fullGlobeScale = 60;

    LoadingSceneController(Object& mask, Object& globe) : mask_(mask), globe_(globe) {}

    // Replaces whatever an earlier start had still to do.
    void onShow(bool isJustLoader);
    // Stops a circle that is still growing, so that nothing is loaded.
    void onHide(float delay, bool playAnimation);

private:
    void loadSceneNow();
    void loadRealScene();
    Routine LoadAsyncScene();
    void open(float delay, bool playAnimation);
    void setInvisible();

    Handle<Object> mask_;
    Handle<Object> globe_;
    RunningRoutine loading_;
    std::string sceneLeft_;
};

}  // namespace Nimbrook
