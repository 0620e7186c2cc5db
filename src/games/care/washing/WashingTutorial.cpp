/*
 * Runs two separate prompters for a gesture hand: a step machine for the taught play and a timed
 * loop for the idle help. StartTutorialByType picks the entry step of a section, then each
 * MoveNextTutorialStep call shows the current step and stores the one for the next call. Until the
 * last gesture, step() is therefore one ahead of what the hand shows. The help needs
 * ActivateGameHelp first; its loop then asks the rules for the next step, and HideHelperStep
 * reports steps back to it.
 */
#include "games/care/washing/WashingTutorial.h"

#include "platform/Runtime.h"

namespace Nimbrook::Washing {

namespace {

std::string pulseId(const char* what) {
    return fmt::format("washing-{}-{}", what, Random::range(123456, 654321));
}

}  // namespace

// --- The tutorial

void WashingTutorial::OnStarted() {
    // Must be read before the first pulse, which changes the scale; a missing object keeps the
    // default of 1.
    if (setup_.sink) sinkScale_ = setup_.sink->scale;
    if (setup_.soap) soapScale_ = setup_.soap->scale;
    if (setup_.tube) tubeScale_ = setup_.tube->scale;
}

void WashingTutorial::StartTutorialByType(TutorialType type) {
    switch (type) {
        case TutorialType::BrushingTeeth:
            // A section already taught returns before type_ and step_ are touched, so after a
            // reset both stay Idle and later advances show nothing.
            if (canSkipTeethTutorial_) return;
            step_ = TutorialStep::ClickTeethPast;
            break;
        case TutorialType::CleaningFace:
            if (canSkipFaceTutorial_) return;
            step_ = TutorialStep::SinkFaceClick;
            break;
        case TutorialType::WashingHands:
            if (canSkipHandTutorial_) return;
            step_ = TutorialStep::Sink;
            break;
        case TutorialType::Idle:
            break;
    }
    // Set before the advance, which returns at once while the type is Idle.
    type_ = type;
    MoveNextTutorialStep();
    Log::info("Tutorial of type {}", static_cast<int>(type));
}

// For hands, the first call shows the sink and stores SoapClick, the second shows the soap, the
// third the soap's movement and the fourth the towel. The last step of a section stores no
// successor, so a further call would show it again.
void WashingTutorial::MoveNextTutorialStep() {
    Log::info("Tutorial step {}", static_cast<int>(step_));
    if (type_ == TutorialType::Idle) return;
    switch (step_) {
        case TutorialStep::Sink:
            show("SinkClick", 1, setup_.sink);
            step_ = TutorialStep::SoapClick;
            break;
        case TutorialStep::SoapClick:
            // Stopping also hides the hand, so it has to come before show() sets the next gesture.
            StopSkinkStep();
            show("SoapClick", 1.35f, setup_.soap);
            step_ = TutorialStep::SoapMoving;
            break;
        case TutorialStep::SoapMoving:
            StopSoapTutorialStep();
            show("SoapMovingTutorial", 0);
            step_ = TutorialStep::Drying;
            break;
        case TutorialStep::Drying:
            show("TowelMovingTutorial", 0);
            // Counts as taught once the last gesture is shown, not when the child has finished it.
            canSkipHandTutorial_ = true;
            break;
        case TutorialStep::ClickTeethPast:
            show("ToothPastClick", 2.5f, setup_.tube);
            step_ = TutorialStep::MovingToothBrush;
            break;
        case TutorialStep::MovingToothBrush:
            show("BrushMoving", 1.5f);
            step_ = TutorialStep::WashingMouth;
            break;
        case TutorialStep::WashingMouth:
            show("MouthWater", 0);
            step_ = TutorialStep::DryingMouth;
            break;
        case TutorialStep::DryingMouth:
            show("MouthDrying", 0);
            canSkipTeethTutorial_ = true;
            break;
        case TutorialStep::SinkFaceClick:
            show("SinkClick", 1, setup_.sink);
            step_ = TutorialStep::FaceWashingClick;
            break;
        case TutorialStep::FaceWashingClick:
            StopSkinkStep();
            show("FaceClick", 1.35f);
            step_ = TutorialStep::DryingfaceTowel;
            break;
        case TutorialStep::DryingfaceTowel:
            show("FaceDrying", 0);
            canSkipFaceTutorial_ = true;
            break;
        case TutorialStep::Idle:
            break;
    }
}

void WashingTutorial::show(const char* trigger, float delay, Handle<Object> pulsing) {
    if (setup_.hand) setup_.hand->setTrigger(trigger, delay);
    if (!pulsing) return;
    // The target comes from the stored rest scale, not the current one, so restarting in mid-pulse
    // can't make the object grow: a rest of 0.8 always swings to 0.88. Anything but sink and soap
    // takes the tube's scale, so a new pulsing object needs its own branch.
    const Vec2 rest = pulsing == setup_.sink   ? sinkScale_
                      : pulsing == setup_.soap ? soapScale_
                                               : tubeScale_;
    pulsing->scaleTo(rest * 1.1f, 0.5f)
        .ease(Ease::InOutSine)
        .loops(Tween::forever, Loop::yoyo)
        .id(pulseId(pulsing->name.c_str()));
}

void WashingTutorial::stopPulse(Handle<Object> object, Vec2 restScale) {
    if (object) {
        // The endless tween has to end first, or it would overwrite the restored scale.
        object->killTweens();
        object->scale = restScale;
    }
    ResetTutorialHand();
}

void WashingTutorial::ResetTutorialHand() {
    Log::info("Tutorial hand reset");
    if (setup_.hand && setup_.hand->isShowing()) setup_.hand->hide();
}

void WashingTutorial::StopToothPastClickStep() {
    ResetTutorialHand();
}

// The skip flags are kept, so a section taught in this play is not taught again in the next.
void WashingTutorial::resetPlay() {
    type_ = TutorialType::Idle;
    step_ = TutorialStep::Idle;
    if (setup_.hand) setup_.hand->hide(0);
}

// --- The idle help

const char* helpTrigger(HelperStep step) {
    // Same triggers as the tutorial's, except for drying the hands, which has its own.
    switch (step) {
        case HelperStep::ClickedOnSink:
            return "SinkClick";
        case HelperStep::ClickedOnSoap:
            return "SoapClick";
        case HelperStep::MoveSoapOnHands:
            return "SoapMovingTutorial";
        case HelperStep::TowelDryHands:
            return "TowelHandHelper";
        case HelperStep::ClickOnFace:
            return "FaceClick";
        case HelperStep::DryingFace:
            return "FaceDrying";
        case HelperStep::ClickedOnTeethPast:
            return "ToothPastClick";
        case HelperStep::ToothBrushDragging:
            return "BrushMoving";
        case HelperStep::ClickedOnMouth:
            return "MouthWater";
        case HelperStep::MouthDrying:
            return "MouthDrying";
        case HelperStep::Skip:
            break;
    }
    return "";
}

void WashingHelp::ActivateGameHelp() {
    if (!pauseHelp_) return;
    pauseHelp_ = false;
    activated_ = true;
    // A loop started before waits while the help is paused, and then runs beside this one.
    startRoutine(LoopGameHelp());
}

Routine WashingHelp::LoopGameHelp() {
    while (true) {
        co_await until([this] { return !pauseHelp_; });
        co_await seconds(setup_.waitHelpTime);
        const HelperStep step = rules().GetHelperWashingHandStep();
        Log::info("Help looks at {}, last shown {}, done before {}", static_cast<int>(step),
                  static_cast<int>(helpedStep_), static_cast<int>(forceHiddenStep_));
        // The pause is tested again because it may have begun during the wait. More than 9 seconds
        // must also have passed since the last help: with a wait of 5 and help at 20, the look at
        // about 25.2 is refused and the one at 30.2 passes.
        if (pauseHelp_ || step == HelperStep::Skip || step == helpedStep_ ||
            step == forceHiddenStep_ || Time::now() <= lastHelpTime_ + 9) {
            continue;
        }
        lastHelpTime_ = static_cast<float>(Time::now());
        helpedStep_ = step;
        co_await seconds(0.2f);
        if (setup_.hand) setup_.hand->setTrigger(helpTrigger(step), 0.8f);
    }
}

void WashingHelp::HideHelperStep(HelperStep step) {
    if (!activated_) return;
    // A step shown last is already barred by helpedStep_, so hiding the hand is enough. Any other
    // is remembered as done, one at a time: the next one replaces it.
    if (step == helpedStep_ && !pauseHelp_) {
        HideHelp();
    } else {
        forceHiddenStep_ = step;
    }
}

void WashingHelp::HideHelp() {
    // Calls within 1.15 seconds of a hide are dropped, so the hand is not told to hide twice.
    if (isResettingHand_) return;
    isResettingHand_ = true;
    Log::info("Help hidden");
    if (setup_.hand) setup_.hand->hide();
    after(1.15f, "ResetAnimator", [this] { isResettingHand_ = false; });
}

void WashingHelp::resetPlay() {
    pauseHelp_ = true;
    HideHelp();
}

}  // namespace Nimbrook::Washing
