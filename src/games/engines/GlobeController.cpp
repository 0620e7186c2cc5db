/*
 * Plays the travel intro as one timed routine: it waits, sends off the plane and the scrolling
 * surface, lets a narration run beside them, then zooms, fades and hands over through the scene's
 * call. The moves and fades run on their own clocks while the routine only counts seconds, so
 * their durations and its waits have to be changed together. Picture handles are tested before
 * use, so a scene may leave some out.
 */
#include "games/engines/GlobeController.h"

#include "core/AppManager.h"
#include "core/sound/Effects.h"
#include "core/sound/Speech.h"
#include "platform/Runtime.h"
#include "platform/animation/Animator.h"

namespace Nimbrook {

namespace {

constexpr float startWait = 1;
constexpr float flightSeconds = 5;
// Counted from take-off: the plane has shrunk away after 2 + 2 = 4 seconds, before its 5 seconds
// of flight are over.
constexpr float planeShrinkDelay = 2;
constexpr float planeShrinkSeconds = 2;
constexpr float scrollDelay = 1;
constexpr float scrollSeconds = 1;
constexpr float flightWait = 3;
constexpr float zoomScale = 10;
constexpr float zoomSeconds = 4;
constexpr float fadeDelay = 0.6f;
constexpr float waitWithNarration = 1;
constexpr float waitWithoutNarration = 1.5f;
// The part of the narration that is already over when the mask goes.
constexpr float narrationHeard = 4;
constexpr float minimumSurfaceScale = 2;

void fadeRenderer(Object* object, float seconds, float delay) {
    if (!object) return;
    if (auto picture = object->get<Renderer>()) picture->fadeTo(0, seconds).delay(delay);
}

Handle<Object> firstBelow(const Handle<Object>& object) {
    if (!object) return nullptr;
    const auto children = object->children();
    return children.empty() ? nullptr : children.front();
}

// The search starts at the children, so the object's own picture is never the answer.
Handle<Object> firstPictureBelow(const Handle<Object>& object) {
    if (!object) return nullptr;
    for (const auto& child : object->children()) {
        if (auto picture = child->getInChildren<Renderer>()) return &picture->object();
    }
    return nullptr;
}

}  // namespace

void GlobeController::OnCreated() {
    if (setup_.scrollingTexture && setup_.scrollingTexture->scale.x < minimumSurfaceScale) {
        setup_.scrollingTexture->scale = Vec2(minimumSurfaceScale);
    }
    airplaneSfx_ =
        object().add<AudioSource>({.clip = setup_.airplaneSfx, .loop = false, .volume = 0.8f});
    startEffect(*airplaneSfx_);
}

void GlobeController::OnEnabled() {
    startRoutine(playIntro());
}

Routine GlobeController::playIntro() {
    const auto marker = setup_.countryIndicator;
    const auto markerChild = firstBelow(marker);
    if (marker) marker->setActive(false);
    if (markerChild) markerChild->setActive(false);
    co_await seconds(startWait);

    if (setup_.plane) {
        setup_.plane->moveLocalTo(setup_.finalPlanePoint, flightSeconds).ease(Ease::Linear);
        setup_.plane->scaleTo(0, planeShrinkSeconds).delay(planeShrinkDelay);
    }
    // The surface stops 1 + 1 = 2 seconds after take-off. The marker appears only on that
    // completion, one second before the zoom starts at flightWait.
    if (setup_.scrollingTexture) {
        setup_.scrollingTexture->moveLocalTo(setup_.finalStopPoint, scrollSeconds)
            .delay(scrollDelay)
            .onComplete(this, [marker, markerChild] {
                if (marker) marker->setActive(true);
                if (markerChild) markerChild->setActive(true);
            });
    }
    const bool narrates = static_cast<bool>(setup_.preGameNarration);
    AudioClip line;
    if (narrates) {
        line = setup_.preGameNarration.clip();
        speech().say(line, Turn::interrupt, object());
    }
    co_await seconds(flightWait);

    object().scaleTo(zoomScale, zoomSeconds);
    if (marker) {
        if (auto animation = marker->get<Animator>()) animation->setEnabled(false);
    }
    fadeAll();
    co_await seconds(narrates ? waitWithNarration : waitWithoutNarration);

    if (setup_.mask) setup_.mask->setEnabled(false);
    // The line began 3 + 1 = 4 seconds ago, which is what narrationHeard stands for, so the three
    // values belong together. A line of 10 seconds holds the routine for 6 more; one of 3 seconds
    // adds no wait, because max lifts -1 to 0.
    if (narrates) co_await seconds(std::max(0.f, line.length() - narrationHeard));

    if (setup_.CallBack) setup_.CallBack();
    object().setActive(false);
}

void GlobeController::fadeAll() {
    fadeRenderer(setup_.countryIndicator.get(), 1, fadeDelay);
    fadeRenderer(firstPictureBelow(setup_.countryIndicator).get(), 1, fadeDelay);
    fadeRenderer(setup_.fader.get(), 2, fadeDelay);
    fadeRenderer(&object(), 2, fadeDelay);
    fadeRenderer(setup_.shading.get(), 2, fadeDelay);
    fadeRenderer(setup_.plane.get(), 1.5f, 0);
    fadeRenderer(setup_.scrollingTexture.get(), 1, fadeDelay);
}

}  // namespace Nimbrook
