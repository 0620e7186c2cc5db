// The mechanism of every wheel: buttons on a circle whose top the camera sees, only the centred one
// visible. The wheel follows the finger, springs back from a short drag, turns one button on after
// a swipe or an arrow, and opens the centred button on a tap in the middle of the screen.
//
// A screen derives from it and overrides at least `onBuilt` and `onCenterTapped`.
#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "platform/Runtime.h"

namespace Nimbrook {

// The way the finger goes. Right brings in the next lower index, left the next higher.
enum class SwipeDirection { none, left, right };

struct WheelButton {
    std::string name;
    Template describe;
};

// What a scene gives its wheel to work with. The arrows carry Buttons, and may be left out.
struct WheelParts {
    // Turns about the world's origin, and gets the buttons as its children.
    Handle<Object> wheel;
    Handle<Object> btnNext{};
    Handle<Object> btnPrev{};
};

// The defaults are those of the games, songs and videos wheels.
struct WheelTuning {
    // Button i stands on place i mod `places`. It must divide 360, and the number of buttons.
    int places = 6;
    float radius = 30;
    // The wait between building two buttons: 0 is a frame, and none builds them all at once.
    std::optional<float> buildInterval = 0.f;
    float turnSeconds = 0.4f;
    Ease leftwardEase = Ease::OutQuad;
    float springBackSeconds = 0.2f;
    // How far into a turn the new button takes the place of the old.
    float swapDelay = 0.1f;
    bool swipeSound = true;
};

// For a wheel with a place for every button.
inline float radiusToHold(int buttons) {
    return 3.f * std::max(buttons, 10);
}

class Wheel : public Component {
public:
    Wheel(WheelParts parts, std::vector<WheelButton> buttons, WheelTuning tuning = {});

    // Input is ignored until the last button is there.
    bool isBuilt() const { return built_; }
    int buttonIndex() const { return buttonIndex_; }
    int buttonCount() const { return static_cast<int>(listButtons_.size()); }
    Object& button(int index) const { return *listButtons_.at(index); }
    // The button of `buttonIndex`. For a moment after a step, the visible one is still the last.
    Object& centeredButton() const { return button(buttonIndex_); }
    Object& activeButton() const { return *activeButton_; }

    // At once. An index that names no button, as a stored one may, counts as 0.
    void centerOn(int index);

    void OnStarted() override;
    void OnUpdate() override;

protected:
    // The button is in its place and hidden.
    virtual void onButtonAdded(Object&) {}
    // Button 0 is centred and shown.
    virtual void onBuilt() = 0;
    // While this is false, as while the app is paused, a press under way is dropped.
    virtual bool acceptsInput() const { return true; }
    virtual bool acceptsPress() const { return true; }
    virtual void onPress() {}
    virtual void onCenterTapped() = 0;
    // `buttonIndex` is already the new one, and `activeButton` still the old.
    virtual void onStep() {}
    virtual void onButtonSwapped() {}
    // Neither comes if a press cuts the turn short.
    virtual void onTurnEnded() {}
    virtual void onSprungBack() {}

    // What a wheel with rules of its own may replace.
    virtual float angleAtPress() const { return step() * buttonIndex_; }
    virtual void onTap();
    virtual void checkRotation();
    virtual void checkRotationByButton(SwipeDirection direction) { turnOneStep(direction); }
    virtual void springBack();

    void turnOneStep(SwipeDirection direction);
    void turnWithoutPress(SwipeDirection direction);
    // Turns to any button the short way round.
    void turnToButton(int index, float seconds);
    // The wheel stops following the present press, and takes no notice of its release.
    void dropPress() { userAction_ = false; }
    bool isFollowingPress() const { return userAction_; }

    Object& wheel() const { return *parts_.wheel; }
    // Degrees between two places.
    float step() const { return static_cast<float>(360 / tuning_.places); }
    int places() const { return tuning_.places; }

    // From -1 at the screen's left edge to 1 at its right: now, and at the press.
    static float pointerX();
    float pressX() const { return initPosX_; }
    static bool isInMiddleBand();

    SwipeDirection swipeDir = SwipeDirection::none;

private:
    Routine addButtons();
    void setUpArrow(Handle<Object> arrow, SwipeDirection direction, Vec2 nudge);
    void beginDrag();
    void release();
    float pointerAngle() const;
    Tween turnToRest(float seconds);
    void turn(int index, float angle, float seconds, Ease ease);
    void showCenteredButton();

    WheelParts parts_;
    std::vector<WheelButton> templates_;
    WheelTuning tuning_;
    std::vector<Handle<Object>> listButtons_;
    Handle<Object> activeButton_;
    int buttonIndex_ = 0;
    bool built_ = false;
    bool userAction_ = false;
    float initPosX_ = 0;
    // The wheel's angle at the press, from which a step is counted, and the pointer's lead on it.
    float transAngle_ = 0;
    float dragAngle_ = 0;
    float defaultWheelRotation_ = 0;
};

}  // namespace Nimbrook
