/*
 * Runs the three washing sections as chains of steps and tells the bathroom parts which touch
 * counts at the moment. A button press claims `activeGame_`, sets the section's first step and
 * starts either its tutorial or the idle help. From there the parts move the chain on through the
 * step methods, while timed routines carry the passages that need no touch. The step queries test
 * the section as well as its step field, so a step left over from another section lets nothing
 * through. A finish method frees `activeGame_` and counts the section; after a delay the parts are
 * reset and the buttons come back.
 */
#include "games/care/washing/WashingRules.h"

#include <algorithm>

#include "avatar/AvatarHeadController.h"
#include "core/AppManager.h"
#include "games/care/washing/WashingAnalyticsTracker.h"
#include "games/care/washing/WashingParts.h"
#include "games/care/washing/WashingTutorial.h"
#include "games/care/washing/WashingView.h"
#include "platform/Runtime.h"

namespace Nimbrook::Washing {

namespace {

// Calls to `Nimbrook::hub()` are made behind this test, so without the app around it the scene
// still plays, with no avatar load, progress bar or end screen.
bool hasShell() {
    return AppManager::instance != nullptr;
}

// Runs `write` at once, or not at all when there is no tracker. Keep game state out of these
// lambdas, or it would change only when analytics are present.
template <class Write>
void track(Write write) {
    if (auto tracker = WashingAnalyticsTracker::Instance()) write(*tracker);
}

}  // namespace

Handle<WashingHub> WashingHub::Instance() {
    return instanceOf<WashingHub>();
}

void WashingHub::OnStarted() {
    // The avatar, bubbles, brush and mouth are tested before use here and below. The other parts
    // are called directly, so a scene has to supply them.
    if (hasShell() && setup_.avatar) setup_.avatar->loadAvatar(false, false, false);
    activeGame_ = Section::Idle;
    if (hasShell()) Nimbrook::hub().showProgressBar(3, false, false);
}

// --- Queries

bool WashingHub::CanWashHands() const {
    // `handsStatus_` starts as Still, so this is false until MoveHandsToSink has brought the hands
    // up and set Idle.
    return handsStatus_ == HandsStatus::Idle && activeGame_ == Section::washingHands;
}

bool WashingHub::CanPutSoapOnHands() const {
    // Says only that the hands are up in a section that uses soap. The right moment in the chain
    // is answered by the two CanSoapMoveToHands queries.
    return handsStatus_ == HandsStatus::Idle &&
           (activeGame_ == Section::washingHands || activeGame_ == Section::washingFace);
}

bool WashingHub::CanMoveSoap() const {
    if (activeGame_ == Section::washingFace) return faceStep_ == FaceStep::PutSoapOnHands;
    if (activeGame_ == Section::washingHands) return handsStep_ == HandsStep::HandsWashing;
    return false;
}

bool WashingHub::CanSoapMoveToHandsOnHandsWashing() const {
    // One step before the one CanMoveSoap asks for: at ClickedOnSink this is true and CanMoveSoap
    // false, at HandsWashing it is the other way round.
    return activeGame_ == Section::washingHands && handsStep_ == HandsStep::ClickedOnSink;
}

bool WashingHub::CanSoapMoveToHandsOnFaceWash() const {
    return activeGame_ == Section::washingFace && faceStep_ == FaceStep::PutSoapOnHands;
}

bool WashingHub::CanPutWaterForFaceWashing() const {
    return activeGame_ == Section::washingFace && faceStep_ == FaceStep::ClickOnTap;
}

bool WashingHub::CanWashFaceWithWater() const {
    return activeGame_ == Section::washingFace && faceStep_ == FaceStep::WashFaceWithWater;
}

bool WashingHub::CanDryHands() const {
    return activeGame_ == Section::washingHands && handsStep_ == HandsStep::HandsDrying;
}

bool WashingHub::CanDryMouth() const {
    return activeGame_ == Section::cleaningTeeth && teethStep_ == TeethStep::DryingMouth;
}

bool WashingHub::CanDryFace() const {
    return activeGame_ == Section::washingFace && faceStep_ == FaceStep::DryFace;
}

bool WashingHub::CanBrushTeeth() const {
    return activeGame_ == Section::cleaningTeeth && teethStep_ == TeethStep::CleaningTeeth;
}

// --- Starting a section

void WashingHub::startSection(Section section) {
    // Undoes the pause that the end of the previous section left behind.
    if (setup_.bubbles) setup_.bubbles->pauseBubbles = false;
    track([section](WashingAnalyticsTracker& tracker) {
        tracker.isStarted = 1;
        tracker.NoSectionsChosen = 0;
        if (section == Section::washingHands) tracker.StartWashHands = 1;
        if (section == Section::washingFace) tracker.StartWashFace = 1;
        if (section == Section::cleaningTeeth) tracker.StartBrushTeeth = 1;
    });
}

void WashingHub::BtnWashHands_OnClick() {
    // The buttons stay in reach for a moment while they slide away.
    if (activeGame_ != Section::Idle) return;
    // Claimed before the panel starts to slide, so a second button pressed in that moment meets
    // the guard above.
    activeGame_ = Section::washingHands;
    handsStep_ = HandsStep::Idle;
    setup_.panel->HideButtons();
    setup_.camera->MoveToHandsWashing();
    MoveHandsToSink(true, true);
    // Once the tutorial may be skipped, the idle help takes its place and begins at the sink.
    // Otherwise the tutorial leads and `helperStep_` keeps its old value.
    if (setup_.tutorial->GetCanSkipHandsTutorial()) {
        helperStep_ = HelperStep::ClickedOnSink;
        setup_.help->ActivateGameHelp();
    } else {
        setup_.tutorial->StartTutorialByType(TutorialType::WashingHands);
    }
    setup_.voice->PlayStepAudio(Section::washingHands, 0, 0.7f);
    setup_.voice->PlayStepAudio(Section::washingHands, 1, 3.5f);
    startSection(Section::washingHands);
}

void WashingHub::BtnWashFace_OnClick() {
    if (activeGame_ != Section::Idle) return;
    activeGame_ = Section::washingFace;
    faceStep_ = FaceStep::ClickOnTap;
    // The same hands as in the hands section, but shown without their dirt.
    MoveHandsToSink(true, false);
    setup_.panel->HideButtons();
    if (setup_.tutorial->GetCanSkipFaceTutorial()) {
        helperStep_ = HelperStep::ClickedOnSink;
        setup_.help->ActivateGameHelp();
    } else {
        setup_.tutorial->StartTutorialByType(TutorialType::CleaningFace);
    }
    setup_.voice->PlayStepAudio(Section::washingFace, 0, 0.4f);
    setup_.voice->PlayStepAudio(Section::washingFace, 1, 3.2f);
    startSection(Section::washingFace);
}

void WashingHub::BtnBrushTeeth_OnClick() {
    if (activeGame_ != Section::Idle) return;
    activeGame_ = Section::cleaningTeeth;
    setup_.panel->HideButtons();
    teethStep_ = TeethStep::PuttingToothpast;
    setup_.camera->MoveToBrushingTeeth();
    setup_.brushing->ShowTeethpast();
    // Stays in force for the whole section; FinisheTeethBrushing enables the component again one
    // second after the end.
    if (setup_.avatar) setup_.avatar->DisableComponentByTeethBrushing();
    setup_.shower->ShowTeethTrigger();
    if (setup_.tutorial->GetCanSkipTeethTutorial()) {
        helperStep_ = HelperStep::ClickedOnTeethPast;
        setup_.help->ActivateGameHelp();
    } else {
        setup_.tutorial->StartTutorialByType(TutorialType::BrushingTeeth);
    }
    setup_.voice->PlayStepAudio(Section::cleaningTeeth, 0, 1.3f);
    setup_.voice->PlayStepAudio(Section::cleaningTeeth, 1, 3.8f);
    startSection(Section::cleaningTeeth);
}

void WashingHub::MoveHandsToSink(bool canShowHands, bool canShowDirt) {
    setup_.hands->ShowHandsByGame(canShowHands, canShowDirt);
    handsStatus_ = HandsStatus::Idle;
    setup_.hands->MoveToIdle();
}

// --- Steps

void WashingHub::SetWashingHandsStep(HandsStep step) {
    // Set before the tutorial moves on, so that whatever it then asks the hub is answered with the
    // new step.
    handsStep_ = step;
    setup_.tutorial->MoveNextTutorialStep();
}

// Leaves the tutorial alone, unlike the hands version. SetWaterFaceWashingStep moves it on at
// once, MakeStaticFaceWash only when the screen starts to clear.
void WashingHub::SetFaceWashingStep(FaceStep step) {
    faceStep_ = step;
    Log::info("Face washing step {}", static_cast<int>(step));
}

void WashingHub::SetWaterFaceWashingStep() {
    SetFaceWashingStep(FaceStep::PutSoapOnHands);
    setup_.tutorial->MoveNextTutorialStep();
}

void WashingHub::SetFaceStaticWashingStep() {
    setup_.voice->PlayStepAudio(Section::washingFace, 3, 1.2f);
    setup_.face->ActivateFaceCollider();
    setup_.camera->MoveToFaceWashing();
    faceStep_ = FaceStep::WashFaceWithWater;
    // Set whether or not the face tutorial can be skipped, unlike the helper steps of the hands
    // and teeth.
    helperStep_ = HelperStep::ClickOnFace;
}

void WashingHub::MakeStaticFaceWashAnimation() {
    startRoutine(MakeStaticFaceWash());
}

Routine WashingHub::MakeStaticFaceWash() {
    // Counted from here, the splash stops at 3.65 seconds, the screen starts to darken at 4, the
    // view changes at 4.75 and the screen starts to clear at 5.5.
    setup_.splash->MakeFaceWashSpriteAnimation();
    co_await seconds(3.65f);
    setup_.splash->StopFaceWashSpriteAnimation();
    setup_.sink->StopWaterParticles();
    co_await seconds(0.35f);
    setup_.panel->MakeScreenFadeIn();
    co_await seconds(0.75f);
    // Props, step and camera change between the two fades, so the child doesn't see the sink and
    // soap vanish.
    SetWashingObjects(false);
    SetFaceWashingToDryFace();
    co_await seconds(0.75f);
    setup_.panel->MakeScreenFadeOut();
    setup_.tutorial->MoveNextTutorialStep();
}

void WashingHub::SetFaceWashingToDryFace() {
    SetFaceWashingStep(FaceStep::DryFace);
    setup_.towel->ShowFaceWetLayer();
    setup_.camera->MoveToFaceDrying();
    helperStep_ = HelperStep::DryingFace;
    setup_.voice->PlayStepAudio(Section::washingFace, 4, 0.5f);
}

void WashingHub::StartHandsWashing() {
    startRoutine(HandsWashingSequence());
}

// The dirt fades after 0.5 seconds, the rinse picture runs from 0.8 to 2.8, and drying opens at
// 3.3. `handsStep_` is left alone until then, so the towel can't start on hands that are still
// being rinsed.
Routine WashingHub::HandsWashingSequence() {
    setup_.voice->PlayStepAudio(Section::washingHands, 3, 0.7f);
    co_await seconds(0.5f);
    setup_.hands->FadeDirt();
    co_await seconds(0.3f);
    setup_.hands->SwitchToStaticAnimation();
    setup_.soap->FadeAndResetBubbles();
    co_await seconds(2);
    setup_.hands->SwitchToDynamicHands();
    setup_.soap->ResetSoap();
    setup_.hands->ResetHand();
    setup_.sink->ResetSink();
    co_await seconds(0.5f);
    SetWashingHandsStep(HandsStep::HandsDrying);
    setup_.towel->ShowWetLayer();
    setup_.tutorial->MoveNextTutorialStep();
    setup_.voice->PlayStepAudio(Section::washingHands, 4, 0.2f);
    MoveToHandDryHelper();
}

void WashingHub::SetTeethToDry() {
    teethStep_ = TeethStep::DryingMouth;
    if (setup_.brush) setup_.brush->object().setActive(false);
    // Rinsed: the mouth is no longer something to tap.
    if (setup_.mouth) setup_.mouth->object().setActive(false);
    setup_.towel->ShowMouthWetLayer();
    setup_.tutorial->MoveNextTutorialStep();
    setup_.camera->MoveToTeethDrying();
    MoveToHelperMouthDrying();
    setup_.voice->PlayStepAudio(Section::cleaningTeeth, 4, 0.5f);
}

void WashingHub::SetWashingObjects(bool isActive) {
    // Empty handles are skipped, so a scene may leave a prop out.
    for (const auto& prop : setup_.washingProps) {
        if (prop) prop->setActive(isActive);
    }
}

// --- Helper steps

void WashingHub::MoveToClickOnSoapHelper() {
    // As long as the tutorial still has to be done this changes nothing, and the teaching hand
    // leads alone. The five methods below work the same way, each asking for its own section's
    // tutorial.
    if (setup_.tutorial->GetCanSkipHandsTutorial()) helperStep_ = HelperStep::ClickedOnSoap;
}

void WashingHub::MoveToSoapMovingHelper() {
    if (setup_.tutorial->GetCanSkipHandsTutorial()) helperStep_ = HelperStep::MoveSoapOnHands;
}

void WashingHub::MoveToHandDryHelper() {
    if (setup_.tutorial->GetCanSkipHandsTutorial()) helperStep_ = HelperStep::TowelDryHands;
}

void WashingHub::MoveToHelperToothBrushDragging() {
    if (setup_.tutorial->GetCanSkipTeethTutorial()) helperStep_ = HelperStep::ToothBrushDragging;
}

void WashingHub::MoveToHelperMouthClick() {
    if (setup_.tutorial->GetCanSkipTeethTutorial()) helperStep_ = HelperStep::ClickedOnMouth;
}

void WashingHub::MoveToHelperMouthDrying() {
    if (setup_.tutorial->GetCanSkipTeethTutorial()) helperStep_ = HelperStep::MouthDrying;
}

void WashingHub::HideHelperStep(HelperStep step) {
    setup_.help->HideHelperStep(step);
}

// --- Finishing

void WashingHub::addProgressStep(bool& added) {
    // `added` belongs to one section and is never cleared, so playing that section again doesn't
    // move the bar twice. Without the app it stays false.
    if (added || !hasShell()) return;
    added = true;
    Nimbrook::hub().addStepProgressbar(true);
}

void WashingHub::FinisheGameStep(Section section) {
    Log::info("Finished washing section {}", static_cast<int>(section));
    // Freed before the counting, so the Can queries refuse further touches from here on, though
    // the buttons are still hidden.
    activeGame_ = Section::Idle;
    Care::runAll(setup_.cheer);
    // Only different sections count: hands, hands, face gives 2, and teeth after that gives 3 and
    // ends the game.
    if (std::ranges::count(lstFinishedGames_, section) == 0) {
        lstFinishedGames_.push_back(section);
        ++finishedGameCounter_;
    }
    if (finishedGameCounter_ < 3 || !hasShell()) return;
    track([](WashingAnalyticsTracker& tracker) {
        tracker.demoCompleted = 1;
        tracker.isCompleted = 1;
    });
    // The end screen fades the tune itself.
    Nimbrook::hub().endGame(true, 3);
}

void WashingHub::FinisheHandWashing() {
    FinisheGameStep(Section::washingHands);
    addProgressStep(isHandsStepAdded_);
    setup_.panel->AddAndDeactivateFinishedGame(Section::washingHands);
    after(1, "DelayHandHiddenByHandTutorialFinish",
          [this] { setup_.hands->ShowHandsByGame(false, false); });
    startRoutine(DelayResetScreenAfterFinish(1));
    if (setup_.bubbles) setup_.bubbles->pauseBubbles = true;
    track([](WashingAnalyticsTracker& tracker) { tracker.FinishWashHands = 1; });
}

void WashingHub::FinishFaceWashing() {
    faceStep_ = FaceStep::Idle;
    // Counted as soon as the face is dry: the end screen may open before the fade is over.
    track([](WashingAnalyticsTracker& tracker) { tracker.FinishWashFace = 1; });
    // The bar gets its step before FinisheGameStep, which may open the end screen.
    addProgressStep(isFaceStepAdded_);
    FinisheGameStep(Section::washingFace);
    startRoutine(FaceFinishSequence());
}

Routine WashingHub::FaceFinishSequence() {
    // The props return 2.75 seconds after the face is dry, between the two fades. The reset
    // follows at 4.2 seconds and the buttons at 5.2.
    co_await seconds(2);
    setup_.panel->MakeScreenFadeIn();
    co_await seconds(0.75f);
    SetWashingObjects(true);
    co_await seconds(0.75f);
    setup_.panel->MakeScreenFadeOut();
    co_await seconds(0.5f);
    setup_.panel->AddAndDeactivateFinishedGame(Section::washingFace);
    co_await DelayResetScreenAfterFinish(0.2f);
    if (setup_.bubbles) setup_.bubbles->pauseBubbles = true;
}

void WashingHub::FinisheTeethBrushing() {
    addProgressStep(isTeethStepAdded_);
    FinisheGameStep(Section::cleaningTeeth);
    setup_.panel->AddAndDeactivateFinishedGame(Section::cleaningTeeth);
    after(1, "ResumeAvatarAnimationAfterFinishingTeethBrushing", [this] {
        if (setup_.avatar) setup_.avatar->EnableComponentByTeethBrushing();
    });
    startRoutine(DelayResetScreenAfterFinish(1));
    if (setup_.bubbles) setup_.bubbles->pauseBubbles = true;
    track([](WashingAnalyticsTracker& tracker) { tracker.FinishBrushTeeth = 1; });
}

// The common tail of the three sections. The reset event comes a full second before the buttons,
// so the parts have cleared their state by the time a new section can be chosen.
Routine WashingHub::DelayResetScreenAfterFinish(float startDelay) {
    co_await seconds(startDelay);
    OnResetGameParameterByGameFinish();
    setup_.camera->ResetCameraToStartPos();
    co_await seconds(1);
    setup_.panel->ShowButtons();
}

}  // namespace Nimbrook::Washing
