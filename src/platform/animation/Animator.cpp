/*
 * Plays keyframed clips and moves an object from state to state as parameters change or clips end.
 * A clip stores its tracks as functions of time, so showing any moment means running each of them
 * with that time. Once a frame the animator follows at most one transition, advances its clock,
 * poses the objects, fires the events passed, and last handles the end of the clip. Event
 * callbacks may call back into the animator, so the update checks after them whether another state
 * has begun.
 */
#include "platform/animation/Animator.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Object.h"
#include "platform/time/Time.h"

namespace Nimbrook {
namespace {

void set(Object& object, Clip::Property property, float value) {
    if (property == Clip::x) object.localPosition.x = value;
    if (property == Clip::y) object.localPosition.y = value;
    if (property == Clip::rotation) object.rotation = value;
    // Separate tests without else, since scale has to reach both this line and the next.
    if (property == Clip::scale || property == Clip::scaleX) object.scale.x = value;
    if (property == Clip::scale || property == Clip::scaleY) object.scale.y = value;
    if (property == Clip::opacity) object.opacity = value;
}

}  // namespace

// Finds the first key later than the time and eases towards it from the one before. That key is
// strictly later, so the division is never by zero, even where two keys share a time: there the
// value jumps to the later one. With keys 70 at 0 and 0 at 0.2, a time of 0.1 is half way before
// easing.
float Clip::valueAt(const std::vector<Key>& keys, float time) {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& last = *(next - 1);
    if (next == keys.end()) return last.value;
    return glm::mix(last.value, next->value,
                    eased(next->ease, (time - last.time) / (next->time - last.time)));
}

Clip& Clip::track(Handle<Object> target, Property property, std::vector<Key> keys) {
    // Keeps the promise valueAt needs, that there is at least one key.
    if (keys.empty()) return *this;
    length_ = std::max(length_, keys.back().time);
    tracks_.push_back([target, property, keys = std::move(keys)](float time) {
        if (target) set(*target, property, valueAt(keys, time));
    });
    return *this;
}

Clip& Clip::frames(Handle<Object> target, std::vector<Picture> pictures, float secondsEach) {
    if (pictures.empty()) return *this;
    length_ = std::max(length_, secondsEach * pictures.size());
    tracks_.push_back([target, secondsEach, pictures = std::move(pictures)](float time) {
        // Three pictures of 0.2 seconds make a length of 0.6; at 0.6 the division gives 3, which
        // is held at 2, the last picture.
        const auto index = std::min<std::size_t>(time / secondsEach, pictures.size() - 1);
        if (target) target->get<Sprite>()->picture = pictures[index];
    });
    return *this;
}

Clip& Clip::event(float time, Callback<> call) {
    length_ = std::max(length_, time);
    // Keeps the moments sorted by time, and those of equal time in the order they were added.
    const auto later = std::ranges::upper_bound(events_, time, {}, &Moment::time);
    events_.insert(later, {time, std::move(call)});
    return *this;
}

// Expects running time that is not wrapped to the clip's length, since it counts the laps itself.
// In a looping clip of length 1 with an event at 0.2, going from 0.9 to 1.3 skips 0.2 in lap 0 and
// calls it at 1.2 in lap 1.
void Clip::fireEvents(float from, float to, const std::function<bool()>& goOn) const {
    if (events_.empty() || to <= from) return;
    if (!loops_ || length_ <= 0) {
        for (const auto& moment : events_) {
            if (moment.time <= from || moment.time > to) continue;
            moment.call();
            if (!goOn()) return;
        }
        return;
    }
    // Lap by lap, so that the moments come in the order in which they are passed.
    for (float lap = std::floor(from / length_) * length_; lap <= to; lap += length_) {
        for (const auto& moment : events_) {
            const float at = lap + moment.time;
            if (at <= from || at > to) continue;
            moment.call();
            if (!goOn()) return;
        }
    }
}

Clip& Clip::looping() {
    loops_ = true;
    return *this;
}

Clip& Clip::ambient() {
    ambient_ = true;
    return *this;
}

void Clip::apply(float time) const {
    // A looping clip of length 2 shows 0.5 at time 4.5, and at exactly 2 is back at its start.
    if (loops_ && length_ > 0) time = std::fmod(time, length_);
    for (const auto& track : tracks_) track(time);
}

Animator::Animator(Clip clip, bool playOnEnable) {
    // Must be added before "clip", because the first state added is the one the animator starts
    // in.
    if (!playOnEnable) state("still", {});
    state("clip", std::move(clip));
}

Animator& Animator::state(std::string name, Clip clip, std::string next) {
    if (states_.empty()) first_ = current_ = name;
    states_[name] = {std::move(clip), std::move(next)};
    return *this;
}

Animator& Animator::when(std::string parameter, std::string to, int value, std::string from) {
    transitions_.push_back({std::move(parameter), std::move(to), value, std::move(from)});
    return *this;
}

// Begins the state anew even if it is the current one. The pose at 0 is applied at once rather
// than at the next update.
void Animator::play(const std::string& state) {
    const auto found = states_.find(state);
    if (found == states_.end()) {
        Log::defect("no animation state '{}' on '{}'", state, object().path());
        return;
    }
    current_ = state;
    ++plays_;
    time_ = 0;
    ended_ = false;
    found->second.clip.apply(0);
}

void Animator::setTrigger(const std::string& parameter) {
    parameters_[parameter] = {.value = 1, .isTrigger = true};
}

void Animator::setInteger(const std::string& parameter, int value) {
    parameters_[parameter] = {.value = value};
}

void Animator::OnDisabled() {
    // When only the component was disabled and its object is still active, state, time and
    // parameters are kept.
    if (object().isActive()) return;
    parameters_.clear();
    current_ = first_;
    time_ = 0;
    ended_ = false;
}

void Animator::followTransitions() {
    for (const Transition& transition : transitions_) {
        // A parameter not yet set is created here with 0, so a transition that waits for 0 can
        // match it.
        Parameter& parameter = parameters_[transition.parameter];
        if (parameter.value != transition.value) continue;
        if (!transition.from.empty() && transition.from != current_) continue;
        // A held value would otherwise restart its state every frame; a trigger may restart it, as
        // it is used up by the next line.
        if (!parameter.isTrigger && transition.to == current_) continue;
        if (parameter.isTrigger) parameter.value = 0;
        play(transition.to);
        return;
    }
}

void Animator::OnUpdate() {
    followTransitions();
    if (ended_ || states_.empty()) return;
    const State& state = states_.at(current_);
    const float before = time_;
    time_ += Time::delta() * speed;
    if (!state.clip.isAmbient() || Time::ambientStep()) state.clip.apply(time_);
    const unsigned playing = plays_;
    const auto stillPlaying = [this, playing] { return plays_ == playing; };
    state.clip.fireEvents(before, time_, stillPlaying);
    if (!stillPlaying()) return;
    if (state.clip.loops() || time_ < state.clip.length()) return;
    ended_ = true;
    // Copied because play changes current_. The next state has begun by the time listeners are
    // told, so a listener that calls play has the last word.
    const std::string finished = current_;
    if (!state.next.empty()) play(state.next);
    onStateEnded(finished);
}

}  // namespace Nimbrook
