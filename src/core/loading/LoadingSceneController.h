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

    enum class Phase {
        hidden,
        growing,
        // Over a screen that stays, until it is hidden.
        covering,
        // In the empty scene between two screens.
        hopping,
        loading,
        closing,
    };

    LoadingSceneController(Object& mask, Object& globe) : mask_(mask), globe_(globe) {}

    // A change of screen asked for meanwhile goes on: a mere cover does not replace it.
    void onShow(bool isJustLoader);
    // Opens a cover. A change of screen opens the circle itself when the next screen is loaded.
    void onHide(float delay, bool playAnimation);

    Phase phase() const { return phase_; }
    // From the start of a change of screen until the circle has opened on the next one; not for a
    // cover, as under a film.
    bool changesScreen() const;

    void OnUpdate() override;

private:
    // Each phase lasts for as long as what it does: a circle that was stopped on its way, by
    // whomever, counts as arrived, so that no order of calls leaves the overlay up.
    void moveOn();
    // The circle grows to change the screen, or the next one is being loaded.
    bool loadsNext() const;
    void enter(Phase phase);
    void loadSceneNow();
    void loadRealScene();
    Routine LoadAsyncScene();
    void open(float delay, bool playAnimation);
    void setInvisible();

    Handle<Object> mask_;
    Handle<Object> globe_;
    Phase phase_ = Phase::hidden;
    // The growing circle leads to a change of screen, and not only to a cover.
    bool changesScreen_ = false;
    Tween circle_;
    Tween hop_;
    RunningRoutine loading_;
    std::string sceneLeft_;
};

}  // namespace Nimbrook
