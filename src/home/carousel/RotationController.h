// The home screen's wheel of five sections. On the first visit of a run a globe pops up and spins
// to the last section while a welcome is spoken; later visits centre the section last opened. The
// centred section's name is read after each step, and after a rest. While no child has a profile,
// a rest brings a hand that swipes through the sections and then opens the first.
#pragma once

#include <functional>
#include <string>

#include "home/carousel/VoSfxHomeManager.h"
#include "home/wheel/Wheel.h"

namespace Nimbrook {

class CategoryAnimationPlayer;
class HandTutorialManager;

// The gate that stands before the parents' section. `open` shows it; the callback runs if it
// closes without opening the section.
using OpenParentsGate = std::function<void(Owner, std::function<void()> onHidden)>;

class RotationController : public Wheel {
public:
    struct Setup {
        WheelParts parts;
        std::vector<WheelButton> buttons;
        Handle<VoSfxHomeManager> voManager;
        Handle<HandTutorialManager> handTutorail;
        float userIdleTimeout = 8;
        OpenParentsGate openParentsGate;
    };

    static constexpr float tapToLeave = 1.9f;

    explicit RotationController(Setup setup);

    bool isTutorialShowing() const { return isTutorialShowing_; }
    bool isIntroPlaying() const { return globeAnimating_; }

    void OnStarted() override;

private:
    void onButtonAdded(Object& button) override;
    void onBuilt() override;
    bool acceptsInput() const override;
    bool acceptsPress() const override { return !globeAnimating_; }
    void onPress() override;
    void onTap() override;
    void onCenterTapped() override { applyClick(); }
    void springBack() override;
    void onStep() override;
    void onButtonLeaving(Object& button) override;
    void onButtonSwapped() override;
    void onTurnEnded() override;
    void onSprungBack() override { setIdle(); }
    void onSample() override;

    void popUpGlobe();
    void rotateGlobe();
    void setButtonsToDefault();
    void navigateToActiveButton();
    void applyClick();
    void setIdle();
    void playSwipeAnimation();
    void armTimeout(float seconds);
    void onTimeout();
    void showHandTutorial();
    void applySwipeTutorial();
    void checkRotationTutorial();
    void endSwipeTutorial();
    void showClickTutorial();
    void applyClickTutorial();
    void hideHand();
    CategoryAnimationPlayer& playerOf(Object& button) const;

    Handle<VoSfxHomeManager> voManager_;
    Handle<HandTutorialManager> hand_;
    float userIdleTimeout_;
    OpenParentsGate openParentsGate_;

    bool isFirstRun_ = false;
    bool globeAnimating_ = false;
    bool clicked_ = false;
    bool isTutorialShowing_ = false;
    bool tutorialStepping_ = false;
    int tutrialSwipeIndex_ = 0;
    float posX_ = 0;
    Vec2 camPos_;
    float camZ_ = 0;
};

}  // namespace Nimbrook
