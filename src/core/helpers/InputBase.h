// Hears every press, wherever it lands, with two variants that only log it.
#pragma once

#include "platform/base/Log.h"
#include "platform/input/Pointer.h"

namespace Nimbrook {

class InputBase : public Component {
public:
    // In pixels from the bottom left.
    virtual void OnInput(Vec2 point) = 0;

    void OnUpdate() override {
        if (pointer().pressed) OnInput(pointer().position);
    }
};

class KeyboardInput : public InputBase {
public:
    void OnInput(Vec2) override { Log::info("Keyboard Input"); }
};

class TouchInput : public InputBase {
public:
    void OnInput(Vec2) override { Log::info("Point"); }
};

}  // namespace Nimbrook
