// A wheel with a place for every one of its game buttons, that no screen of the app opens yet. It
// turns from wherever it stands, ignores presses until a turn has settled, opens the centred game
// on any tap, and goes home on back.
#pragma once

#include "home/wheel/Wheel.h"

namespace Nimbrook {

class RotationSubController : public Wheel {
public:
    // A release within this share of the width from the middle springs back, however long the drag.
    static constexpr float deadBand = 0.37f;

    explicit RotationSubController(WheelParts parts, std::vector<WheelButton> buttons);

    bool isAnimating() const { return isAnimating_; }

    void OnUpdate() override;

private:
    void onBuilt() override {}
    bool acceptsPress() const override { return !isAnimating_; }
    void onPress() override { isAnimating_ = true; }
    float angleAtPress() const override;
    void onTap() override;
    void onCenterTapped() override;
    void checkRotation() override;
    void onTurnEnded() override { resetAnimation(); }
    void onSprungBack() override { resetAnimation(); }
    void onSample() override;

    void resetAnimation();

    bool isAnimating_ = false;
    float posX_ = 0;
};

}  // namespace Nimbrook
