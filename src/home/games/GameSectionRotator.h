// The games wheel: all its games on six places, the profile's last game centred on arrival. A tap
// squashes the centred card and opens its game; the strip below jumps to any game.
#pragma once

#include "home/wheel/Wheel.h"

namespace Nimbrook {

class QuickNavigationController;
class SfxGamesSceneManager;

class GameSectionRotator : public Wheel {
public:
    // Within this share of the screen's width from the middle, an arrow springs back.
    static constexpr float arrowDeadBand = 0.37f;
    // How high above the bottom the pointer counts as over the hidden strip.
    static constexpr float hiddenStripBand = 0.1f;

    GameSectionRotator(WheelParts parts, std::vector<WheelButton> buttons);

    // The strip's jump to a wheel index. Between two games of one place the wheel does not turn,
    // and the games passed over flash on their places instead.
    void checkRotationByQuickNavigation(int target);

    Handle<QuickNavigationController> quickNavigationController;
    // The strip's share of the screen's height, and a little more.
    float quickNavMargin = 0;

    void OnStarted() override;
    void OnUpdate() override;

private:
    void onBuilt() override;
    bool acceptsPress() const override;
    void onTap() override;
    void onCenterTapped() override {}
    void checkRotationByButton(SwipeDirection direction) override;
    void onButtonSwapped() override { playPopupAnimation(); }
    // The centred game's title is read once the wheel rests.
    void onTurnEnded() override { sayTitle(0); }
    void onSprungBack() override { sayTitle(0); }
    void onSample() override;

    void navigateToActiveButton();
    void playPopupAnimation();
    void playPopDownAnimation();
    void applyClick();
    void showButtons(int startIndex, int endIndex, float duration);
    void sayTitle(float delay);

    Handle<SfxGamesSceneManager> sfxManager_;
    std::vector<Handle<Object>> listShowButtons_;
    // Before the first touch the pointer has no place, and so is over no strip.
    bool pointerSeen_ = false;
};

}  // namespace Nimbrook
