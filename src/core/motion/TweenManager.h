// The pops and bounces with which buttons come and go, the same on every screen.
#pragma once

#include "platform/base/Callback.h"
#include "platform/scene/Object.h"

namespace Nimbrook {

class TweenManager : public Component {
public:
    using OnComplete = Callback<>;

    // Made on first use, and kept across scenes.
    static TweenManager& instance();

    // The handler of the latest bounce, which is the one that any finishing pop-down calls.
    OnComplete onComplete;

    void popUp(Object& btn, float delay, float duration, float initScale);
    // Grows in height past its size and settles. It only stores the handler.
    void popUpSubCategoryButtonBounce(Handle<Object> btn, OnComplete handler, float delay,
                                      float duration, float initScale);
    // Flattens the button and then calls the handler; at once if there is no button.
    void popDownSubCategoryButtonBounce(Handle<Object> btn, OnComplete handler, float delay,
                                        float duration, float initScale);
};

}  // namespace Nimbrook
