// The morning wash. Three buttons start the hands, the face or the teeth; each section is a fixed
// chain of steps that ends with the towel, and the third different section finished wins. The
// hub below holds what every part of the bathroom reads: the section, the step of each chain and
// the step that the idle help would show. The parts (WashingParts.h) hand the child's touches to
// it, and it runs the chains.
#pragma once

#include <vector>

#include "games/care/kit/CareKit.h"
#include "platform/base/Callback.h"

namespace Nimbrook {
class AvatarHeadController;
}

namespace Nimbrook::Washing {

enum class Section { washingHands, washingFace, cleaningTeeth, Idle };
enum class HandsStatus { Still, Idle, Washing };
enum class HandsStep { Idle, ClickedOnSink, HandsWashing, HandsDrying };
enum class FaceStep { Idle, ClickOnTap, PutSoapOnHands, WashFaceWithWater, DryFace };
// `WashingSoap` is never entered.
enum class TeethStep { Idle, PuttingToothpast, CleaningTeeth, WashingSoap, DryingMouth };
// What the idle help would show next.
enum class HelperStep {
    Skip,
    ClickedOnSink,
    ClickedOnSoap,
    MoveSoapOnHands,
    TowelDryHands,
    ClickOnFace,
    DryingFace,
    ClickedOnTeethPast,
    ToothBrushDragging,
    ClickedOnMouth,
    MouthDrying,
};

class Sink;
class SoapBar;
class WashHands;
class FaceTrigger;
class FaceSplash;
class Brushing;
class BrushHand;
class Teeth;
class MouthTrigger;
class Shower;
class Towel;
class WashingTutorial;
class WashingHelp;
class WashingCamera;
class ButtonPanel;
class WashingVoice;
class Bubbles;

class WashingHub : public Component {
public:
    struct Setup {
        Handle<AvatarHeadController> avatar;
        Handle<Sink> sink;
        Handle<SoapBar> soap;
        Handle<WashHands> hands;
        Handle<FaceTrigger> face;
        Handle<FaceSplash> splash;
        Handle<Brushing> brushing;
        Handle<BrushHand> brush;
        Handle<Teeth> teeth;
        Handle<MouthTrigger> mouth;
        Handle<Shower> shower;
        Handle<Towel> towel;
        Handle<WashingTutorial> tutorial;
        Handle<WashingHelp> help;
        Handle<WashingCamera> camera;
        Handle<ButtonPanel> panel;
        Handle<WashingVoice> voice;
        Handle<Bubbles> bubbles;
        // Hidden while the face is dried.
        std::vector<Handle<Object>> washingProps;
        // A part finished, and a touch that the chain is not ready for.
        Care::Effects cheer, notYet;
    };
    explicit WashingHub(Setup setup) : setup_(std::move(setup)) {}

    static Handle<WashingHub> Instance();

    // The section buttons; each is ignored unless no section runs.
    void BtnWashHands_OnClick();
    void BtnWashFace_OnClick();
    void BtnBrushTeeth_OnClick();

    // --- State
    Section GetActiveGame() const { return activeGame_; }
    HandsStatus GetHandsStatus() const { return handsStatus_; }
    HandsStep handsStep() const { return handsStep_; }
    FaceStep faceStep() const { return faceStep_; }
    TeethStep teethStep() const { return teethStep_; }
    HelperStep GetHelperWashingHandStep() const { return helperStep_; }
    int finishedGameCounter() const { return finishedGameCounter_; }

    bool CanWashHands() const;
    bool CanPutSoapOnHands() const;
    bool CanMoveSoap() const;
    bool CanSoapMoveToHandsOnHandsWashing() const;
    bool CanSoapMoveToHandsOnFaceWash() const;
    bool CanPutWaterForFaceWashing() const;
    bool CanWashFaceWithWater() const;
    bool CanDryHands() const;
    bool CanDryMouth() const;
    bool CanDryFace() const;
    bool CanBrushTeeth() const;

    // --- The chains' steps, called by the parts
    void SetWashingHandsStep(HandsStep step);
    void SetFaceWashingStep(FaceStep step);
    void SetBrushingTeethStep(TeethStep step) { teethStep_ = step; }
    void SetWaterFaceWashingStep();
    void SetFaceStaticWashingStep();
    void MakeStaticFaceWashAnimation();
    void StartHandsWashing();
    void SetTeethToDry();
    void FinisheHandWashing();
    void FinishFaceWashing();
    void FinisheTeethBrushing();

    // The helper steps that wait for a section's tutorial to have been done in this visit.
    void MoveToClickOnSoapHelper();
    void MoveToSoapMovingHelper();
    void MoveToHandDryHelper();
    void MoveToHelperToothBrushDragging();
    void MoveToHelperMouthClick();
    void MoveToHelperMouthDrying();
    void HideHelperStep(HelperStep step);
    void notYet() const { Care::runAll(setup_.notYet); }

    // Every part that keeps something for one play of a section clears it on this, fired a
    // moment after each section is finished.
    Event<> OnResetGameParameterByGameFinish;

    void OnStarted() override;

private:
    void MoveHandsToSink(bool canShowHands, bool canShowDirt);
    void startSection(Section section);
    void FinisheGameStep(Section section);
    void addProgressStep(bool& added);
    void SetWashingObjects(bool isActive);
    void SetFaceWashingToDryFace();
    Routine HandsWashingSequence();
    Routine MakeStaticFaceWash();
    Routine FaceFinishSequence();
    Routine DelayResetScreenAfterFinish(float startDelay);

    Setup setup_;
    HandsStatus handsStatus_ = HandsStatus::Still;
    Section activeGame_ = Section::Idle;
    HandsStep handsStep_ = HandsStep::Idle;
    TeethStep teethStep_ = TeethStep::Idle;
    FaceStep faceStep_ = FaceStep::Idle;
    std::vector<Section> lstFinishedGames_;
    HelperStep helperStep_ = HelperStep::Skip;
    int finishedGameCounter_ = 0;
    bool isHandsStepAdded_ = false;
    bool isFaceStepAdded_ = false;
    bool isTeethStepAdded_ = false;
};

}  // namespace Nimbrook::Washing
