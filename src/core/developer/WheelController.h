// A demonstration of a wheel menu that is turned by swipes on its object and has two sub-wheels.
#pragma once

#include <array>

#include "platform/scene/Object.h"

namespace Nimbrook::Demo {

class WheelController : public Component {
public:
    struct Setup {
        // The main wheel, then the sub-wheels.
        std::array<Handle<Object>, 3> objectToShow;
        // Of a slow swipe.
        Ease animationCurve = Ease::InOutCubic;
        float animDuration = 1;
        // In pixels.
        float minimumSwipe = 160;
    };

    explicit WheelController(Setup setup) : setup_(setup) {}

    // Opens sub-wheel 0 or 1, unless a wheel is turning.
    void OnClicked(int id);
    void OnBackClicked();

    void OnEnabled() override { canClick_ = true; }
    void OnPressed() override;
    void OnReleased() override;

private:
    static constexpr float wideStep = 90;

    void changeWheel(int wheelId, float step);

    Setup setup_;
    int currentWheelId_ = 0;
    float currentRotateAngle_ = 0;
    float stepValue_ = wideStep;
    bool canClick_ = true;
    float pressX_ = 0;
    double pressTime_ = 0;
};

}  // namespace Nimbrook::Demo
