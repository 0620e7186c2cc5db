/*
 * Turns the home screen's requests into animations on track 0 of the figure's skeleton. The
 * skeleton's timeScale is the shared state: freezing sets it to 0, and each animation that should
 * move needs it set again. Freezes may be delayed under one call name, which is how a new swipe
 * cancels a waiting one.
 */
#include "home/carousel/CategoryAnimationPlayer.h"

namespace Nimbrook {
namespace {

constexpr float exitSpeed = 1.2f;
constexpr float leanSpeed = 2;
constexpr float springSpeed = 2.5f;
constexpr auto freezeCall = "playTheIdle";

}  // namespace

const char* nameOf(Animations animation) {
    switch (animation) {
        case Animations::Defult:
            return "Defult";
        case Animations::Buildup:
            return "Buildup";
        case Animations::Idle:
            return "Idle";
        case Animations::Buildup_Reverse:
            return "Buildup_Reverse";
        case Animations::SwipeTo_L:
            return "SwipeTo_L";
        case Animations::SwipeTo_L_Reverse:
            return "SwipeTo_L_Reverse";
        case Animations::SwipeTo_R:
            return "SwipeTo_R";
        case Animations::SwipeTo_R_Reverse:
            return "SwipeTo_R_Reverse";
    }
    return "Buildup";
}

void CategoryAnimationPlayer::OnCreated() {
    skeletonAnimation_ = object().get<Skeleton>();
}

// Looks again if creation found no Skeleton. One must be on the object by the first use, since the
// handle is dereferenced.
Skeleton& CategoryAnimationPlayer::skeleton() {
    if (!skeletonAnimation_) skeletonAnimation_ = object().get<Skeleton>();
    return *skeletonAnimation_;
}

// Leaves timeScale alone: after a freeze the new animation stands still until the caller sets a
// speed.
void CategoryAnimationPlayer::set(const std::string& name, bool loop) {
    skeleton().setAnimation(0, name, loop);
}

void CategoryAnimationPlayer::freeze() {
    skeleton().timeScale = 0;
}

void CategoryAnimationPlayer::SetDefault() {
    skeleton().clearTracks();
    set(nameOf(Animations::Defult), false);
    freeze();
}

void CategoryAnimationPlayer::Animate(Animations animation, bool loop) {
    animations = animation;
    set(nameOf(Animations::Defult), false);
    // The speed below follows the animation asked for, not the one found: a rig without
    // Buildup_Reverse plays Buildup at 1.2.
    const std::string name = nameOf(animation);
    set(skeleton().hasAnimation(name) ? name : nameOf(Animations::Buildup), loop);
    skeleton().timeScale = animation == Animations::Buildup_Reverse ? exitSpeed : 1;
}

void CategoryAnimationPlayer::playReverse(SwipeDirection direction, float delay) {
    switch (direction) {
        case SwipeDirection::left:
            set(nameOf(Animations::SwipeTo_L_Reverse), false);
            break;
        case SwipeDirection::right:
            set(nameOf(Animations::SwipeTo_R_Reverse), false);
            break;
        case SwipeDirection::none:
            // Returns without touching the speed, so whatever is playing keeps its pace until the
            // freeze.
            after(delay, freezeCall, [this] { freeze(); });
            return;
    }
    skeleton().timeScale = springSpeed;
}

void CategoryAnimationPlayer::playSwipe(Animations lean) {
    cancelCalls(freezeCall);
    const std::string name = nameOf(lean);
    // Repeated calls during one swipe would otherwise restart the lean from its first frame each
    // time.
    if (skeleton().currentAnimation() == name) return;
    set(name, false);
    skeleton().timeScale = leanSpeed;
}

void CategoryAnimationPlayer::PlaySwipeLeft(float /*posX*/) {
    playSwipe(Animations::SwipeTo_L);
}

void CategoryAnimationPlayer::PlaySwipeRight(float /*posX*/) {
    playSwipe(Animations::SwipeTo_R);
}

void CategoryAnimationPlayer::playIdle(SwipeDirection /*direction*/, float delay, bool withDelay) {
    if (withDelay) {
        after(delay, freezeCall, [this] { freeze(); });
    } else {
        freeze();
    }
}

}  // namespace Nimbrook
