// Plays the named animations of a section button's figure at the speeds the home screen wants, and
// freezes them. It sits beside the figure's Skeleton.
#pragma once

#include <string>

#include "home/wheel/Wheel.h"
#include "platform/animation/Skeleton.h"

namespace Nimbrook {

// Each name is that of an animation in the figure's rig, spelt as the rig spells it.
enum class Animations {
    Defult,
    Buildup,
    Idle,
    Buildup_Reverse,
    SwipeTo_L,
    SwipeTo_L_Reverse,
    SwipeTo_R,
    SwipeTo_R_Reverse,
};

const char* nameOf(Animations animation);

class CategoryAnimationPlayer : public Component {
public:
    // Shows the first pose of the rest animation, still.
    void SetDefault();
    // An animation that the rig lacks plays as Buildup.
    void Animate(Animations animation, bool loop);
    // Lets a swipe's lean spring back, or freezes after `delay` for no direction.
    void playReverse(SwipeDirection direction, float delay);
    // Neither restarts a lean that is already playing.
    void PlaySwipeLeft(float posX);
    void PlaySwipeRight(float posX);
    // Freezes, at once or after `delay`; a lean cancels a freeze that waits.
    void playIdle(SwipeDirection direction, float delay, bool withDelay);

    Animations animations = Animations::Defult;

    void OnCreated() override;

private:
    void set(const std::string& name, bool loop);
    void playSwipe(Animations lean);
    void freeze();
    Skeleton& skeleton();

    Handle<Skeleton> skeletonAnimation_;
};

}  // namespace Nimbrook
