// The first play of each section in a visit is taught: what to touch pulses and a hand shows the
// gesture, one step after the other as the child goes along. Later plays of it get the idle help:
// now and then it looks at what the child should do next and, if that was not shown yet and not
// done, a hand shows it. Neither is kept past the visit.
#pragma once

#include "games/care/washing/WashingParts.h"

namespace Nimbrook::Washing {

enum class TutorialType { WashingHands, CleaningFace, BrushingTeeth, Idle };
enum class TutorialStep {
    Idle,
    Sink,
    SoapClick,
    SoapMoving,
    Drying,
    ClickTeethPast,
    MovingToothBrush,
    WashingMouth,
    DryingMouth,
    FaceWashingClick,
    SinkFaceClick,
    DryingfaceTowel,
};

class WashingTutorial : public PlayPart {
public:
    struct Setup {
        Handle<Care::GestureHand> hand;
        // What pulses.
        Handle<Object> sink, soap, tube;
    };
    explicit WashingTutorial(Setup setup) : setup_(std::move(setup)) {}

    void StartTutorialByType(TutorialType type);
    void MoveNextTutorialStep();
    TutorialStep step() const { return step_; }
    TutorialType type() const { return type_; }
    bool GetCanSkipHandsTutorial() const { return canSkipHandTutorial_; }
    bool GetCanSkipFaceTutorial() const { return canSkipFaceTutorial_; }
    bool GetCanSkipTeethTutorial() const { return canSkipTeethTutorial_; }

    // The hand's present gesture ends.
    void ResetTutorialHand();
    void StopSkinkStep() { stopPulse(setup_.sink, sinkScale_); }
    void StopSoapTutorialStep() { stopPulse(setup_.soap, soapScale_); }
    void StopToothPastClickStep();
    void FinishSoapDragging() { ResetTutorialHand(); }
    void FinishFaceClickStep() { ResetTutorialHand(); }
    void StopDryingHandStep() { ResetTutorialHand(); }

    void OnStarted() override;

private:
    void resetPlay() override;
    void show(const char* trigger, float delay, Handle<Object> pulsing = {});
    void stopPulse(Handle<Object> object, Vec2 restScale);
    Setup setup_;
    Vec2 sinkScale_{1}, soapScale_{1}, tubeScale_{1};
    bool canSkipHandTutorial_ = false, canSkipTeethTutorial_ = false, canSkipFaceTutorial_ = false;
    TutorialType type_ = TutorialType::WashingHands;
    TutorialStep step_ = TutorialStep::Idle;
};

class WashingHelp : public PlayPart {
public:
    struct Setup {
        Handle<Care::GestureHand> hand;
        float waitHelpTime = 9;
        bool pauseHelp = true;
    };
    explicit WashingHelp(Setup setup) : setup_(std::move(setup)), pauseHelp_(setup_.pauseHelp) {}

    bool isPaused() const { return pauseHelp_; }
    HelperStep helpedStep() const { return helpedStep_; }
    void ActivateGameHelp();
    void HideHelperStep(HelperStep step);

private:
    void resetPlay() override;
    void HideHelp();
    Routine LoopGameHelp();
    Setup setup_;
    bool pauseHelp_;
    bool activated_ = false;
    bool isResettingHand_ = false;
    float lastHelpTime_ = 0;
    HelperStep helpedStep_ = HelperStep::Skip;
    HelperStep forceHiddenStep_ = HelperStep::Skip;
};

// The gesture that each help step shows.
const char* helpTrigger(HelperStep step);

}  // namespace Nimbrook::Washing
