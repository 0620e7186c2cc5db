// Keyframed clips on objects, and a small state machine that chooses among them.
//
//     Clip close;
//     close.track(lid, Clip::rotation, {{0, 70}, {0.2f, 0, Ease::OutBounce}});
//     bag.add<Animator>().state("open", {}).state("closed", close).when("CloseBag", "closed");
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/base/Callback.h"
#include "platform/render/Picture.h"
#include "platform/scene/Component.h"
#include "platform/tween/Ease.h"

namespace Nimbrook {

class Clip {
public:
    enum Property { x, y, rotation, scale, scaleX, scaleY, opacity };
    struct Key {
        float time;
        float value;
        // Of the way from the key before.
        Ease ease = Ease::InOutSine;
    };

    // The first and last keys hold. There must be at least one.
    static float valueAt(const std::vector<Key>& keys, float time);

    Clip& track(Handle<Object> target, Property property, std::vector<Key> keys);
    // Shows the pictures one after another on the target's sprite.
    Clip& frames(Handle<Object> target, std::vector<Picture> pictures, float secondsEach);
    // Called each time the clip passes that moment, on every lap of a looping clip; never for a
    // moment that a change of state or a speed of 0 keeps it from reaching.
    Clip& event(float time, Callback<> call);
    Clip& looping();
    // A slow, endless motion, a nod while waiting: it moves at the ambient steps and holds between
    // them. Its events still come on time.
    Clip& ambient();

    float length() const { return length_; }
    bool loops() const { return loops_; }
    bool isAmbient() const { return ambient_; }
    void apply(float time) const;
    // The events of the moments after `from` up to and including `to`, in order, for as long as
    // `goOn` says so after each.
    void fireEvents(float from, float to, const std::function<bool()>& goOn) const;

private:
    struct Moment {
        float time;
        Callback<> call;
    };
    std::vector<std::function<void(float)>> tracks_;
    std::vector<Moment> events_;
    float length_ = 0;
    bool loops_ = false;
    bool ambient_ = false;
};

// Starts in its first state whenever its object becomes active, and stands still while disabled.
class Animator : public Component {
public:
    Animator() = default;
    // A player of one clip, which waits for `play` unless told to start by itself.
    explicit Animator(Clip clip, bool playOnEnable = true);

    // `next` follows when a clip that does not loop has ended.
    Animator& state(std::string name, Clip clip, std::string next = {});
    // Goes to a state while a parameter has a value (1 is true), from one state or from any.
    Animator& when(std::string parameter, std::string to, int value = 1, std::string from = {});

    void play(const std::string& state = "clip");
    // Holds until a transition has used it.
    void setTrigger(const std::string& parameter);
    void setBool(const std::string& parameter, bool value) { setInteger(parameter, value); }
    void setInteger(const std::string& parameter, int value);
    const std::string& currentState() const { return current_; }
    bool hasState(const std::string& name) const { return states_.contains(name); }

    float speed = 1;
    Event<const std::string&> onStateEnded;

    void OnDisabled() override;
    void OnUpdate() override;

private:
    struct State {
        Clip clip;
        std::string next;
    };
    struct Transition {
        std::string parameter, to;
        int value;
        std::string from;
    };
    struct Parameter {
        int value = 0;
        bool isTrigger = false;
    };
    void followTransitions();

    std::map<std::string, State> states_;
    std::vector<Transition> transitions_;
    std::map<std::string, Parameter> parameters_;
    std::string first_, current_;
    // Counts the states begun, so that an event that begins one stops the clip that it left.
    unsigned plays_ = 0;
    float time_ = 0;
    bool ended_ = false;
};

}  // namespace Nimbrook
