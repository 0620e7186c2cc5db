/*
 * Drives the home wheel by answering the hooks of Wheel and by delayed calls that carry names.
 * OnStarted settles whether this is the intro or a return, and onButtonAdded and onBuilt branch on
 * that. Three flags hold the child back: globeAnimating_ refuses presses during the intro,
 * isTutorialShowing_ refuses input while the hand demonstrates, and clicked_ lets one opening
 * through at a time. Real swipes and the tutorial share posX_ and the swipe direction, from which
 * the centred figure is posed.
 */
#include "home/carousel/RotationController.h"

#include "core/AppManager.h"
#include "core/sound/SfxAppManager.h"
#include "core/tutorial/HandTutorialManager.h"
#include "home/carousel/CategoryAnimationPlayer.h"
#include "home/carousel/CategoryController.h"
#include "home/carousel/MainScreenAnalyticsTracker.h"

namespace Nimbrook {
namespace {

// An index in the order sectionButtons gives: avatars are 0 and games are 4, so the intro comes to
// rest on games.
constexpr int introButton = 4;
constexpr float introWait = 1.5f;
constexpr float globePopSeconds = 0.8f;
constexpr float introStartAngle = 270;
// Where the intro's camera starts, from where it rests: low enough to see the whole globe.
const Vec2 introCameraDrop{0, -30};
constexpr float introCameraBack = -100;
constexpr float cameraReturnSeconds = 2.5f;
constexpr float spinDelay = 0.3f;
constexpr float spinSeconds = 2;
// The globe spins past the last section by this much, and settles back.
constexpr float spinOvershoot = 15;
constexpr float settleSeconds = 1.5f;

constexpr float idleAfterStep = 2;
constexpr float idleFreezeDelay = 0.15f;
constexpr float restFreezeDelay = 0.3f;
// On the scale of pointerX; a finger this close to where it was pressed does not yet count as
// swiping.
constexpr float swipeNoise = 0.005f;
// Of the screen's width in pixels, on the scale of `pointerX`.
constexpr double swipeSampleShare = 0.003 / 100;

constexpr float handFirstSwipe = 1;
constexpr float handStepDelay = 0.25f;
constexpr float handSwipeInterval = 2.7f;
constexpr float clickHintInterval = 10;
constexpr float clickHintDelay = 1;
// Of the hand's own size, whatever it is when the pulse begins.
constexpr float clickPulseScale = 0.9f;
constexpr float clickPulseSeconds = 0.2f;
constexpr int clickPulseLegs = 8;
// Where a finger would stand for the tutorial's swipe animation.
constexpr float tutorialFingerPixels = 6;

// cancelCalls finds a pending call by its name, so scheduling and cancelling must use the same
// constant.
constexpr auto timeoutCall = "onTimeout";
constexpr auto idleCall = "onAnimationCompleted";
constexpr auto swipeHintCall = "applySwipeTutorial";
constexpr auto stepHintCall = "checkRotationTutorial";
constexpr auto clickHintCall = "showClickTutorial";
constexpr auto clickPulseCall = "applyClickTutorial";

}  // namespace

RotationController::RotationController(Setup setup)
    : Wheel(setup.parts, std::move(setup.buttons),
            {.places = 5,
             .radius = 30,
             .buildInterval = 0.3f,
             .turnSeconds = 0.6f,
             .leftwardEase = Ease::OutCubic,
             .springBackSeconds = 0.4f,
             .swapDelay = 0.1f}),
      voManager_(setup.voManager),
      hand_(setup.handTutorail),
      userIdleTimeout_(setup.userIdleTimeout),
      openParentsGate_(std::move(setup.openParentsGate)) {}

CategoryAnimationPlayer& RotationController::playerOf(Object& button) const {
    // Hidden buttons are searched too, because onButtonAdded asks before it shows one. The result
    // is dereferenced at once, so each button needs a player somewhere beneath it.
    return *button.getInChildren<CategoryAnimationPlayer>(Search::includeInactive);
}

void RotationController::OnStarted() {
    hub().activeSectionLevel1.clear();
    clicked_ = false;
    // Read and cleared in one go, so this start claims the intro. It must be settled before
    // Wheel::OnStarted, as the hooks called while building depend on it.
    isFirstRun_ = std::exchange(hub().fistRun, false);
    if (isFirstRun_) wheel().setActive(false);
    Wheel::OnStarted();
}

void RotationController::onButtonAdded(Object& button) {
    playerOf(button).SetDefault();
    if (!isFirstRun_) return;
    // Presses are refused from here until setButtonsToDefault ends the intro.
    globeAnimating_ = true;
    playerOf(button).Animate(Animations::Buildup, false);
    button.setActive(true);
}

void RotationController::onBuilt() {
    if (hub().activeSection.empty()) {
        if (!isFirstRun_) playerOf(button(0)).Animate(Animations::Buildup, false);
        // On a first run this fills in the name, but the intro still comes to rest on introButton.
        hub().activeSection = button(0).name;
    }
    if (isFirstRun_) {
        after(introWait, "popUpGlobe", [this] { popUpGlobe(); });
    } else {
        hub().hideLoadingScreen(0.7f, true);
        navigateToActiveButton();
    }
}

// A remembered name that fits no button leaves the wheel uncentred and plays nothing.
void RotationController::navigateToActiveButton() {
    for (int i = 0; i < buttonCount(); ++i) {
        if (button(i).name != hub().activeSection) continue;
        centerOn(i);
        playerOf(button(i)).Animate(Animations::Buildup, false);
        return;
    }
}

void RotationController::popUpGlobe() {
    hub().hideLoadingScreen(0, true);
    auto& eye = camera().object();
    // The camera's resting place is saved before it is moved, because rotateGlobe brings it back
    // to these values.
    camPos_ = eye.localPosition;
    camZ_ = eye.z;
    wheel().rotation = introStartAngle;
    eye.localPosition = camPos_ + introCameraDrop;
    eye.z = camZ_ + introCameraBack;
    const float size = wheel().scale.x;
    // The size is read before this line wipes it. The wheel is shown last, once it is shrunk and
    // turned, so it does not flash at full size.
    wheel().scale = {0, 0};
    wheel().scaleTo(size, globePopSeconds).ease(Ease::OutBack).onComplete(this, [this] {
        voManager_->playWelcomeVO();
        rotateGlobe();
    });
    wheel().setActive(true);
}

// The camera's return and the spin overlap. With a step of 72 degrees, a fifth of a turn, the
// globe goes from 270 to -87, which is 357 degrees, and then settles 15 back to -72.
void RotationController::rotateGlobe() {
    auto& eye = camera().object();
    eye.moveLocalTo(camPos_, cameraReturnSeconds).ease(Ease::InOutCubic);
    eye.moveZTo(camZ_, cameraReturnSeconds).ease(Ease::InOutCubic);
    // By the angle's value, so that the globe spins almost a whole turn.
    wheel()
        .spinTo(-(step() + spinOvershoot), spinSeconds)
        .delay(spinDelay)
        .ease(Ease::InOutCubic)
        .onComplete(this, [this] {
            wheel().spinTo(-step(), settleSeconds).ease(Ease::OutBack).onComplete(this, [this] {
                setButtonsToDefault();
            });
        });
}

// Ends the intro. All buttons were shown for the spin; now all but the resting one are put back
// and hidden, and that one keeps its built-up figure. Presses are accepted and the rest timer runs
// from here.
void RotationController::setButtonsToDefault() {
    for (int i = 0; i < buttonCount(); ++i) {
        if (i == introButton) continue;
        playerOf(button(i)).SetDefault();
        button(i).setActive(false);
    }
    globeAnimating_ = false;
    clicked_ = false;
    centerOn(introButton);
    armTimeout(userIdleTimeout_);
}

bool RotationController::acceptsInput() const {
    return Wheel::acceptsInput() && !isTutorialShowing_;
}

void RotationController::onPress() {
    cancelCalls(idleCall);
    // A press restarts the timer at double length: with the default of 8 seconds, the rest comes
    // after 16.
    armTimeout(2 * userIdleTimeout_);
}

void RotationController::onTap() {
    // A tap beside the buttons leaves the wheel where it is.
    if (isInCenter()) applyClick();
}

void RotationController::springBack() {
    playerOf(activeButton()).playReverse(swipeDirection(), idleFreezeDelay);
    Wheel::springBack();
}

void RotationController::onStep() {
    // The tutorial's own turn arrives here too. Cancelling then would remove its pending
    // applySwipeTutorial, and the hand would stop after one swipe.
    if (!tutorialStepping_) {
        cancelCalls(clickHintCall);
        cancelCalls(swipeHintCall);
        cancelCalls(clickPulseCall);
        hideHand();
    }
    playSwipeAnimation();
    playerOf(activeButton()).playReverse(swipeDirection(), idleFreezeDelay);
}

void RotationController::onButtonLeaving(Object& button) {
    playerOf(button).SetDefault();
}

void RotationController::onButtonSwapped() {
    auto& player = playerOf(activeButton());
    player.SetDefault();
    player.Animate(Animations::Buildup, false);
}

void RotationController::onTurnEnded() {
    voManager_->playVO(activeButton().name);
    after(idleAfterStep, idleCall, [this] { setIdle(); });
}

void RotationController::setIdle() {
    playerOf(activeButton()).playIdle(swipeDirection(), idleFreezeDelay, true);
}

void RotationController::playSwipeAnimation() {
    auto& player = playerOf(activeButton());
    if (swipeDirection() == SwipeDirection::left) player.PlaySwipeLeft(posX_);
    if (swipeDirection() == SwipeDirection::right) player.PlaySwipeRight(posX_);
}

void RotationController::onSample() {
    const float x = pointerX();
    if (std::abs(x - pressX()) <= swipeNoise || !isFollowingPress()) return;
    // posX_ moves only when this threshold is passed, so slow movement adds up until it counts. On
    // a screen 1000 pixels wide the threshold is 0.03 on the pointer's scale; a finger resting
    // within it lets the figure go idle.
    if (std::abs(x - posX_) > Screen::size().x * swipeSampleShare) {
        setSwipeDirection(x < posX_ ? SwipeDirection::left : SwipeDirection::right);
        posX_ = x;
        playSwipeAnimation();
    } else {
        playerOf(activeButton()).playIdle(swipeDirection(), restFreezeDelay, false);
    }
}

void RotationController::applyClick() {
    // Swallows further taps while a section opens. The latch is let go at once if there is no
    // gate, or when the gate closes without opening; for the other sections it stays set.
    if (std::exchange(clicked_, true)) return;
    auto& centred = centeredButton();
    hub().activeSection = centred.name;
    if (auto tracker = MainScreenAnalyticsTracker::Instance()) {
        tracker->selectionSessionType = sectionLabel(centred.name);
    }
    appSounds().playButtonCategorySfx();
    if (centred.name != "categoryParentsButton") {
        centred.get<CategoryController>()->onClick(tapToLeave);
    } else if (openParentsGate_) {
        openParentsGate_(this, [this] { clicked_ = false; });
    } else {
        Log::error("This home screen has no parents' gate");
        clicked_ = false;
    }
}

void RotationController::armTimeout(float seconds) {
    cancelCalls(timeoutCall);
    after(seconds, timeoutCall, [this] { onTimeout(); });
}

void RotationController::onTimeout() {
    restOnCentredButton();
    // A home with a profile counts as taught, so it hears the name and sees no hand.
    if (hub().getProfilesCount() > 0) hub().setTutorialSeen(true);
    const auto& name = activeButton().name;
    if (hub().getTutorialSeen()) {
        isTutorialShowing_ = false;
        voManager_->playVO(name);
        return;
    }
    isTutorialShowing_ = true;
    // The name may be the last one read, and then nothing would start the hand.
    if (!voManager_->playVO(name, {this, [this] { showHandTutorial(); }})) showHandTutorial();
}

void RotationController::showHandTutorial() {
    // Without a hand the tutorial still runs, and the wheel turns by itself.
    if (hand_) hand_->showHandTutorial(false);
    after(handFirstSwipe, swipeHintCall, [this] { applySwipeTutorial(); });
}

void RotationController::applySwipeTutorial() {
    // One swipe fewer than there are buttons: with five, four swipes start 2.7 seconds apart, and
    // the fifth call, 10.8 seconds after the first, ends the tutorial.
    if (tutrialSwipeIndex_ >= buttonCount() - 1) {
        endSwipeTutorial();
        return;
    }
    if (hand_) hand_->swipeHandToRight();
    after(handStepDelay, stepHintCall, [this] { checkRotationTutorial(); });
    ++tutrialSwipeIndex_;
    after(handSwipeInterval, swipeHintCall, [this] { applySwipeTutorial(); });
}

void RotationController::checkRotationTutorial() {
    setSwipeDirection(SwipeDirection::right);
    // Turns pixels into the pointer's scale, where the left edge is -1: on a width of 1200, 6
    // pixels become -0.99.
    posX_ = tutorialFingerPixels / Screen::size().x * 2 - 1;
    playSwipeAnimation();
    // Raised just around the turn, so that onStep can tell it from the child's. This relies on
    // turnWithoutPress calling onStep before it returns.
    tutorialStepping_ = true;
    turnWithoutPress(SwipeDirection::right);
    tutorialStepping_ = false;
}

void RotationController::endSwipeTutorial() {
    hideHand();
    if (auto tracker = MainScreenAnalyticsTracker::Instance()) tracker->isDemoCompleted = 1;
    // Also when the tutorial ends on a section that does not leave the screen.
    isTutorialShowing_ = false;
    // With no profile the tutorial opens the centred section itself; otherwise it is marked as
    // seen and the tap hint follows.
    if (hub().getProfilesCount() <= 0) {
        applyClick();
        return;
    }
    hub().setTutorialSeen(true);
    after(clickHintInterval, clickHintCall, [this] { showClickTutorial(); });
}

void RotationController::showClickTutorial() {
    if (hand_) hand_->showHandTutorial(true);
    after(clickHintDelay, clickPulseCall, [this] { applyClickTutorial(); });
}

void RotationController::applyClickTutorial() {
    if (!hand_) return;
    auto& hand = hand_->object();
    hand.scaleTo(hand_->restScale() * clickPulseScale, clickPulseSeconds)
        .loops(clickPulseLegs, Loop::yoyo)
        .onComplete(this, [this] {
            hideHand();
            // The hint repeats, ten seconds after each pulse, until a step by the child cancels
            // the pending call.
            after(clickHintInterval, clickHintCall, [this] { showClickTutorial(); });
        });
}

void RotationController::hideHand() {
    if (hand_ && hand_->object().isActiveSelf()) hand_->hideHandTutorial();
}

}  // namespace Nimbrook
