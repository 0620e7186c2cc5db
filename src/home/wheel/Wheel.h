// The mechanism of every wheel: buttons on a circle whose top the camera sees, only the centred one
// visible. The wheel follows the finger, springs back from a short drag, turns one button on after
// a swipe or an arrow, and opens the centred button on a tap in the middle of the screen.
//
// A screen derives from it and overrides at least `onBuilt` and `onCenterTapped`:
//
//     class KiteWheel : public Wheel {
//     public:
//         KiteWheel(WheelParts parts, std::vector<WheelButton> kites)
//             : Wheel(parts, std::move(kites), {.places = 6}) {}
//
//     private:
//         void onBuilt() override { centerOn(stored()); }
//         void onCenterTapped() override { fly(centeredButton()); }
//     };
//
// Without a hub (a scene of a test alone) it plays no sounds and is never paused.
#pragma once

#include <algorithm>
#include <functional>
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
    // The next arrow steps like a swipe to the right, the previous one like a swipe to the left.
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
    // A step to the right always eases out cubically.
    Ease leftwardEase = Ease::OutQuad;
    float springBackSeconds = 0.2f;
    // How far into a turn the new button takes the place of the old.
    float swapDelay = 0.1f;
    bool swipeSound = true;
};

// For a wheel with a place for every button.
inline float radiusToHold(int buttons) {
    return 3.f * static_cast<float>(std::max(buttons, 10));
}

class Wheel : public Component {
public:
    // A release that moved less than this on the scale of `pointerX` (half a percent of the
    // screen's width) is a tap.
    static constexpr float tapTravel = 0.01f;
    // A drag shorter than this share of the width springs back.
    static constexpr float stepTravel = 0.15f;
    static constexpr float sampleSeconds = 0.1f;
    // On arrival the overlay starts to open this long after it is told to go, and has opened by
    // the time the first title is read.
    static constexpr float overlayDelay = 0.7f;
    static constexpr float titleAfterOverlay = 1.2f;

    Wheel(WheelParts parts, std::vector<WheelButton> buttons, WheelTuning tuning = {});

    // Input is ignored until the last button is there.
    bool isBuilt() const { return built_; }
    int buttonIndex() const { return buttonIndex_; }
    int buttonCount() const { return static_cast<int>(listButtons_.size()); }
    Object& button(int index) const { return *listButtons_.at(index); }
    // The button of `buttonIndex`. For a moment after a step, the visible one is still the last.
    Object& centeredButton() const { return button(buttonIndex_); }
    Object& activeButton() const { return *activeButton_; }
    // The angle at which the wheel comes to rest.
    float restAngle() const { return defaultWheelRotation_; }
    SwipeDirection swipeDirection() const { return swipeDir_; }

    // At once, and shown. An index that names no button, as a stored one may, counts as 0.
    void centerOn(int index);

    // An override must call these.
    void OnStarted() override;
    void OnUpdate() override;

protected:
    // The button is in its place and hidden.
    virtual void onButtonAdded(Object&) {}
    // Button 0 is centred and shown.
    virtual void onBuilt() = 0;
    // While this is false, as while the app is paused, a press under way is dropped.
    virtual bool acceptsInput() const;
    // A press that is refused is not followed, and its release is not heard.
    virtual bool acceptsPress() const { return true; }
    // An accepted press, after the turn under way has been stopped.
    virtual void onPress() {}
    virtual void onCenterTapped() = 0;
    // `buttonIndex` is already the new one, and `activeButton` still the old.
    virtual void onStep() {}
    // The button that was centred is about to be hidden.
    virtual void onButtonLeaving(Object&) {}
    // `activeButton` is the new one.
    virtual void onButtonSwapped() {}
    // Neither comes if a press cuts the turn short.
    virtual void onTurnEnded() {}
    virtual void onSprungBack() {}
    // Every `sampleSeconds` once built, for what follows the finger between frames.
    virtual void onSample() {}

    // What a wheel with rules of its own may replace.
    // The angle from which a press counts its step.
    virtual float angleAtPress() const { return step() * static_cast<float>(buttonIndex_); }
    // A release that hardly moved: in the centre it opens the button, elsewhere it is a drag.
    virtual void onTap();
    // Springs back from a short drag, and steps after a long one.
    virtual void checkRotation();
    // An arrow took over the press that clicked it.
    virtual void checkRotationByButton(SwipeDirection direction) { turnOneStep(direction); }
    virtual void springBack();

    // One button on from the angle at the press.
    void turnOneStep(SwipeDirection direction);
    // One button on from the centred one, as the tutorial does.
    void turnWithoutPress(SwipeDirection direction);
    // The rest angle becomes the centred button's own, counted from 0 and not from the last turn.
    void restOnCentredButton() {
        defaultWheelRotation_ = step() * static_cast<float>(buttonIndex_);
    }
    // Turns to any button the short way round; a button of the same place is no turn at all.
    // `onTurnEnded` follows, and the buttons swap after `swapDelay`.
    void turnToButton(int index, float seconds, Ease ease = Ease::OutCubic);
    // The wheel stops following the present press, and takes no notice of its release.
    void dropPress() { userAction_ = false; }
    // It follows the finger again, as if the press went on.
    void resumePress() { userAction_ = true; }
    bool isFollowingPress() const { return userAction_; }

    Object& wheel() const { return *parts_.wheel; }
    // Degrees between two places.
    float step() const { return static_cast<float>(360 / tuning_.places); }
    int places() const { return tuning_.places; }
    const WheelTuning& tuning() const { return tuning_; }

    // From -1 at the screen's left edge to 1 at its right: now, and at the press.
    static float pointerX();
    float pressX() const { return initPosX_; }
    // Within the middle half of the screen's width and of its height.
    static bool isInCenter();
    void setSwipeDirection(SwipeDirection direction) { swipeDir_ = direction; }

private:
    Routine addButtons();
    Routine sample();
    struct Arrow {
        Handle<Object> button;
        Vec2 home;
        Vec2 nudge;
    };
    Arrow setUpArrow(Handle<Object> arrow, Vec2 nudge, std::function<void()> onClick);
    void onNextClicked();
    void onPrevClicked();
    void onArrowClicked(const Arrow& arrow, SwipeDirection direction);
    void beginDrag();
    void followPointer();
    void release();
    float pointerAngle() const;
    void turn(float angle, float seconds, Ease ease);
    void showCenteredButton();

    WheelParts parts_;
    Arrow nextArrow_, prevArrow_;
    std::vector<WheelButton> templates_;
    WheelTuning tuning_;
    std::vector<Handle<Object>> listButtons_;
    Handle<Object> activeButton_;
    int buttonIndex_ = 0;
    bool built_ = false;
    bool userAction_ = false;
    float initPosX_ = 0;
    // In viewport units, from 0 at the left edge to 1 at the right.
    float pressViewportX_ = 0;
    // The angle from which the press counts its step, and the pointer's lead on it.
    float transAngle_ = 0;
    float dragAngle_ = 0;
    float defaultWheelRotation_ = 0;
    SwipeDirection swipeDir_ = SwipeDirection::none;
};

}  // namespace Nimbrook
