/*
 * Builds the buttons around a circle and turns it under the finger. `addButtons` runs as a
 * routine, and `OnUpdate` takes no press until it has finished. From then on a press starts a
 * drag, and its release becomes a tap, a spring back or a step. `userAction_` marks a press being
 * followed; whatever takes the press over clears it, so that the finger and a tween do not both
 * set the rotation. A step changes `buttonIndex_` at once, but the visible `activeButton_` only
 * after the swap delay.
 */
#include "home/wheel/Wheel.h"

#include <cmath>
#include <numbers>

#include "core/AppManager.h"
#include "core/sound/SfxAppManager.h"

namespace Nimbrook {
namespace {

constexpr float arrowPopSeconds = 0.25f;
constexpr float arrowNudgeSeconds = 0.175f;
const Vec2 nextArrowNudge{-15, -15};
const Vec2 prevArrowNudge{15, -15};

Handle<SfxAppManager> sounds() {
    return AppManager::instance ? hub().sfxAppManager : nullptr;
}

// One id for each arrow, so that a click ends the bounce of its own arrow and leaves the other's
// alone.
const char* arrowTweenId(SwipeDirection direction) {
    return direction == SwipeDirection::right ? "btnNext" : "btnPrev";
}

}  // namespace

Wheel::Wheel(WheelParts parts, std::vector<WheelButton> buttons, WheelTuning tuning)
    : parts_(parts), templates_(std::move(buttons)), tuning_(tuning) {}

bool Wheel::acceptsInput() const {
    return !(AppManager::instance && hub().paused);
}

void Wheel::OnStarted() {
    // Level with the top of the circle, where button 0 stands while the wheel is unturned.
    camera().object().localPosition = {0, tuning_.radius};
    nextArrow_ = setUpArrow(parts_.btnNext, nextArrowNudge, [this] { onNextClicked(); });
    prevArrow_ = setUpArrow(parts_.btnPrev, prevArrowNudge, [this] { onPrevClicked(); });
    startRoutine(addButtons());
}

Wheel::Arrow Wheel::setUpArrow(Handle<Object> arrow, Vec2 nudge, std::function<void()> onClick) {
    if (!arrow) return {};
    arrow->scale = {0, 0};
    arrow->scaleTo(1, arrowPopSeconds).ease(Ease::OutBack);
    arrow->get<Button>()->onClick.add(this, std::move(onClick));
    return {arrow, arrow->localPosition, nudge};
}

void Wheel::onNextClicked() {
    onArrowClicked(nextArrow_, SwipeDirection::right);
}

void Wheel::onPrevClicked() {
    onArrowClicked(prevArrow_, SwipeDirection::left);
}

void Wheel::onArrowClicked(const Arrow& arrow, SwipeDirection direction) {
    // The click comes before the wheel hears the release of the same press, and takes it over.
    // Without a press to take over, the arrow does nothing, and does not even bounce.
    if (!userAction_) return;
    userAction_ = false;
    swipeDir_ = direction;
    if (auto sfx = sounds()) sfx->playButtonCategorySfx();
    if (arrow.button) {
        // The yoyo returns to where it began, so a click in mid-bounce has to start again from
        // home, or the arrow would settle off its place.
        Tweens::kill(arrowTweenId(direction));
        arrow.button->localPosition = arrow.home;
        arrow.button->moveLocalTo(arrow.home + arrow.nudge, arrowNudgeSeconds)
            .loops(2, Loop::yoyo)
            .id(arrowTweenId(direction));
    }
    checkRotationByButton(direction);
}

Routine Wheel::addButtons() {
    const int count = static_cast<int>(templates_.size());
    for (int i = 0; i < count; ++i) {
        // Clockwise from the top: with 6 places and radius 30, button 1 stands at 60 degrees, at
        // about (26, 15), tilted by -60. Turning the wheel by 60 brings it upright to the top.
        const float theta = static_cast<float>(i) * 2 * std::numbers::pi_v<float> /
                            static_cast<float>(tuning_.places);
        auto& button = wheel().instantiate(templates_[i].name, templates_[i].describe);
        button.localPosition = tuning_.radius * Vec2(std::sin(theta), std::cos(theta));
        button.rotation = -step() * static_cast<float>(i);
        button.setActive(false);
        listButtons_.emplace_back(button);
        onButtonAdded(button);
        if (i < count - 1 && tuning_.buildInterval) co_await seconds(*tuning_.buildInterval);
    }
    buttonIndex_ = 0;
    if (!listButtons_.empty()) {
        activeButton_ = listButtons_.front();
        activeButton_->setActive(true);
    }
    defaultWheelRotation_ = wheel().rotation;
    built_ = true;
    startRoutine(sample());
    onBuilt();
}

Routine Wheel::sample() {
    while (true) {
        co_await seconds(sampleSeconds);
        onSample();
    }
}

void Wheel::centerOn(int index) {
    if (listButtons_.empty()) return;
    if (index < 0 || index >= buttonCount()) index = 0;
    wheel().killTweens();
    if (activeButton_) activeButton_->setActive(false);
    buttonIndex_ = index;
    activeButton_ = listButtons_[index];
    activeButton_->setActive(true);
    defaultWheelRotation_ = step() * static_cast<float>(index);
    wheel().rotation = defaultWheelRotation_;
    userAction_ = false;
}

void Wheel::OnUpdate() {
    if (!built_ || !acceptsInput()) {
        userAction_ = false;
        return;
    }
    const auto& finger = pointer();
    if (finger.pressed && acceptsPress()) {
        wheel().killTweens();
        onPress();
        beginDrag();
        pressViewportX_ = finger.viewport().x;
        initPosX_ = pointerX();
        userAction_ = true;
    } else if (finger.released && userAction_) {
        // Clears `userAction_`, so the follow below does not move the wheel once a turn has begun.
        release();
    }
    if (userAction_) followPointer();
}

void Wheel::release() {
    userAction_ = false;
    if (std::abs(pointerX() - initPosX_) < tapTravel) {
        onTap();
    } else {
        checkRotation();
    }
}

void Wheel::onTap() {
    if (isInCenter()) {
        onCenterTapped();
    } else {
        checkRotation();
    }
}

void Wheel::checkRotation() {
    const float now = pointer().viewport().x;
    if (std::abs(std::abs(now) - std::abs(pressViewportX_)) < stepTravel) {
        springBack();
    } else {
        turnOneStep(now > pressViewportX_ ? SwipeDirection::right : SwipeDirection::left);
    }
}

void Wheel::springBack() {
    wheel()
        .turnTo(defaultWheelRotation_, tuning_.springBackSeconds)
        .ease(Ease::OutCubic)
        .onComplete(this, [this] { onSprungBack(); });
}

void Wheel::turnWithoutPress(SwipeDirection direction) {
    userAction_ = false;
    wheel().killTweens();
    // `turnOneStep` counts from `transAngle_`, which may still hold the angle of an earlier press.
    transAngle_ = step() * static_cast<float>(buttonIndex_);
    turnOneStep(direction);
}

void Wheel::turnOneStep(SwipeDirection direction) {
    if (direction == SwipeDirection::none || listButtons_.empty()) return;
    swipeDir_ = direction;
    const int count = buttonCount();
    const bool right = direction == SwipeDirection::right;
    // Adding count - 1 steps back without going negative. With 12 buttons on 6 places, a step
    // right from 0 gives index 11 and a target of -60 degrees, which is where place 5 comes to the
    // top.
    buttonIndex_ = (buttonIndex_ + (right ? count - 1 : 1)) % count;
    const float target = transAngle_ + (right ? -step() : step());
    // `onStep` sees the new index but the old rest angle, and a rest angle set there is
    // overwritten next.
    onStep();
    defaultWheelRotation_ = target;
    if (auto sfx = sounds(); sfx && tuning_.swipeSound) sfx->playSwipeCategorySfx();
    turn(target, tuning_.turnSeconds, right ? Ease::OutCubic : tuning_.leftwardEase);
}

void Wheel::turnToButton(int index, float seconds, Ease ease) {
    if (index < 0 || index >= buttonCount()) return;
    userAction_ = false;
    buttonIndex_ = index;
    transAngle_ = defaultWheelRotation_ = step() * static_cast<float>(index);
    turn(defaultWheelRotation_, seconds, ease);
}

void Wheel::turn(float angle, float seconds, Ease ease) {
    wheel().turnTo(angle, seconds).ease(ease).onComplete(this, [this] { onTurnEnded(); });
    // The swap looks up `buttonIndex_` when it fires, so if another step comes first it shows the
    // latest button.
    after(tuning_.swapDelay, "animateButtons", [this] { showCenteredButton(); });
}

void Wheel::showCenteredButton() {
    if (activeButton_) {
        onButtonLeaving(*activeButton_);
        // Hidden before the new one is shown: when both are the same button, the other order would
        // leave it hidden.
        activeButton_->setActive(false);
    }
    activeButton_ = listButtons_[buttonIndex_];
    activeButton_->setActive(true);
    onButtonSwapped();
}

void Wheel::beginDrag() {
    // With the default `angleAtPress`, a press that cuts a turn short makes the wheel jump to the
    // centred button's own angle: with 6 places and button 2 centred, a wheel caught at 95 degrees
    // goes to 120.
    transAngle_ = angleAtPress();
    dragAngle_ = pointerAngle() - transAngle_;
}

void Wheel::followPointer() {
    wheel().rotation = pointerAngle() - dragAngle_;
}

float Wheel::pointerAngle() const {
    const Vec2 centre = camera().worldToScreen(wheel().position());
    const Vec2 toPointer = pointer().position - centre;
    constexpr float tooShort = 0.00001f;
    // A pointer on the wheel's centre has no direction to measure.
    if (glm::length(toPointer) <= tooShort) return 0;
    return angleOf(toPointer);
}

float Wheel::pointerX() {
    return pointer().position.x / Screen::size().x * 2 - 1;
}

bool Wheel::isInCenter() {
    const auto screen = glm::ivec2(Screen::size());
    // On a screen of 1080 by 1920 pixels the centre runs from 270 up to, but not including, 810
    // across, and likewise from 480 to 1440 in height.
    const glm::ivec2 corner = screen / 4;
    const glm::ivec2 extent = screen / 2;
    const Vec2 at = pointer().position;
    return at.x >= static_cast<float>(corner.x) && at.y >= static_cast<float>(corner.y) &&
           at.x < static_cast<float>(corner.x + extent.x) &&
           at.y < static_cast<float>(corner.y + extent.y);
}

}  // namespace Nimbrook
