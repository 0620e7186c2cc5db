// Turns the device's input into the pointer's state and the calls on touched objects. Internal.
#pragma once

#include <deque>

#include "platform/input/InputEvent.h"
#include "platform/input/Pointer.h"

namespace Nimbrook {

class InputRouter {
public:
    void feed(const InputEvent& event) { queue_.push_back(event); }
    // Takes this frame's share of the events, before any game code runs.
    void beginFrame();
    void dispatch();

    const Pointer& pointer() const { return pointer_; }
    const Pointer& worldPointer() const { return worldPointer_; }
    void holdPlay(bool held) { playHeld_ = held; }
    bool isPlayHeld() const { return playHeld_; }
    bool backKeyReleased() const { return backKeyReleased_; }
    void cancelTap() { mayTap_ = false; }

private:
    void hover(Handle<Object> object);

    std::deque<InputEvent> queue_;
    void seeFromTheWorld();

    Pointer pointer_;
    Pointer worldPointer_;
    bool playHeld_ = false;
    Handle<Object> hovered_;
    bool backKeyReleased_ = false;
    bool mayTap_ = false;
};

}  // namespace Nimbrook
