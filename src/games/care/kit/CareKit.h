// What the care games share: effects as plain lists of calls, and the hand that shows the child a
// gesture over a thing of the scene.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

namespace Nimbrook::Care {

// The actions that start and end a step and the feedbacks that answer the child: one list of
// calls, run in order in one frame. Whatever waits, waits on its own.
using Effects = std::vector<std::function<void()>>;
void runAll(const Effects& effects);

// Gestures of a teaching hand, each shown a few times over a thing of the scene, by name.
class GestureHand : public Component {
public:
    enum class Kind { tap, shakeSideways, shakeUpAndDown, drag, rub };
    struct Gesture {
        Kind kind = Kind::tap;
        Handle<Object> at;
        // Where a drag ends, and where it rubs after it.
        Handle<Object> to;
        // Half the width of a rub.
        Vec2 reach{0.6f, 0.3f};
        // Rounds shown; 0 goes on until another gesture or a hide.
        int rounds = 3;
    };
    explicit GestureHand(std::map<std::string, Gesture> gestures)
        : gestures_(std::move(gestures)) {}

    // Fires the gesture of that name, the hand coming into sight after `delay`; an unknown one
    // hides the hand.
    void setTrigger(const std::string& name, float delay = 0);
    // Fades the hand out and stops it.
    void hide(float seconds = 0.15f);
    bool isShowing() const { return showing_; }

    void OnCreated() override;

private:
    Routine perform(Gesture gesture, float delay);
    std::map<std::string, Gesture> gestures_;
    Vec2 restScale_{1};
    bool showing_ = false;
};

}  // namespace Nimbrook::Care
