/*
 * Turns touches on the sink, soap, face, brush, shower and towel into steps of the wash. A part
 * asks the hub whether its move is allowed now, changes its own picture and sound, and then sets
 * the next step or reports the section finished. Parts find one another through instanceOf and
 * mostly carry on without one that is absent. Delayed calls ask the hub again before they change a
 * step, since the child may have moved on. Parts built on PlayPart clear their flags in resetPlay
 * when the hub announces the end of a game.
 */
#include "games/care/washing/WashingParts.h"

#include <algorithm>

#include "avatar/AvatarManager.h"
#include "core/sound/Effects.h"
#include "games/care/washing/WashingTutorial.h"
#include "games/care/washing/WashingView.h"
#include "platform/Runtime.h"
#include "platform/particles/Particles.h"

namespace Nimbrook::Washing {

namespace {

Vec2 pointerInWorld() {
    return pointer().world();
}

// Distances in the plane of the picture.
float distanceTo(Vec2 world, const Handle<Object>& part) {
    // A missing part counts as very far away, so every reach test fails for it without a check of
    // its own.
    return part ? glm::distance(world, part->position()) : 1e9f;
}

Vec2 clamped(Vec2 at, const Rect& bounds) {
    // std::clamp needs min no greater than max, so the bounds must not be inverted on either axis.
    return {std::clamp(at.x, bounds.min.x, bounds.max.x),
            std::clamp(at.y, bounds.min.y, bounds.max.y)};
}

WashingTutorial* tutorial() {
    // Null when the scene has no tutorial, so callers test it. The pointer is fetched anew for
    // each use and not kept, as it does not hold the tutorial alive.
    auto found = instanceOf<WashingTutorial>();
    return found ? found.get() : nullptr;
}

void playOn(const Handle<AudioSource>& source, const AudioClip& clip) {
    if (source) replaceEffect(*source, clip);
}

void stopSource(const Handle<AudioSource>& source) {
    if (source) source->stop();
}

}  // namespace

// --- Parts of one play

void PlayPart::OnCreated() {
    // A part that overrides OnCreated must call this one too, or its resetPlay is never hooked to
    // the end of the game.
    auto found = WashingHub::Instance();
    if (!found) return;
    // Also while hidden: the mouth is put away before its section ends.
    found->OnResetGameParameterByGameFinish.add(this, [this] { resetPlay(); });
}

WashingHub& PlayPart::rules() const {
    // Needs a living hub, as the result is dereferenced at once.
    return *WashingHub::Instance();
}

// --- The sink

void Sink::PlayWaterParticles() {
    if (setup_.water) setup_.water->play();
    if (setup_.stream) setup_.stream->setActive(true);
    playOn(setup_.source, setup_.clpWater);
}

void Sink::StopWaterParticles() {
    if (setup_.water) setup_.water->stop();
    if (setup_.stream) setup_.stream->setActive(false);
    stopSource(setup_.source);
}

void Sink::ResetSink() {
    StopWaterParticles();
}

void Sink::OnPressed() {
    Log::info("Sink pressed");
    WashingHub& game = rules();
    // Both sections share wasWaterDown_: one turn of the tap counts per play, and a further press
    // lands in the last branch with a click and the hub's "not yet".
    if (game.CanWashHands() && !wasWaterDown_) {
        PlayWaterParticles();
        game.SetWashingHandsStep(HandsStep::ClickedOnSink);
        game.HideHelperStep(HelperStep::ClickedOnSink);
        game.MoveToClickOnSoapHelper();
        // resetPlay leaves this flag alone, so the line is spoken on the first play and not on
        // replays.
        if (!handsVoicePlayed_) {
            handsVoicePlayed_ = true;
            if (auto voice = instanceOf<WashingVoice>())
                voice->PlayStepAudio(Section::washingHands, 2, 0.5f);
        }
        wasWaterDown_ = true;
    } else if (game.CanPutWaterForFaceWashing() && !wasWaterDown_) {
        PlayWaterParticles();
        game.HideHelperStep(HelperStep::ClickedOnSink);
        game.SetWaterFaceWashingStep();
        if (!faceAdvanceScheduled_) {
            faceAdvanceScheduled_ = true;
            // The face step moves on by itself after a second, with no further touch. The section
            // is checked again because it may have ended in that second, and the step would then
            // be set in the wrong one.
            after(1, "DealyMovingToStaticFaceWashing", [this] {
                WashingHub& later = rules();
                if (later.GetActiveGame() != Section::washingFace) return;
                later.SetFaceStaticWashingStep();
                if (auto soap = instanceOf<SoapBar>()) {
                    soap->ResetHandsWashingByFaceWashing();
                    soap->ResetSoapToOriginal();
                }
            });
        }
        wasWaterDown_ = true;
    } else {
        playEffect(setup_.clpClick);
        game.notYet();
    }
}

void Sink::resetPlay() {
    wasWaterDown_ = false;
    faceAdvanceScheduled_ = false;
}

// --- The soap

void SoapBar::OnCreated() {
    PlayPart::OnCreated();
    // Kept in local space, to match the moveLocalTo calls that bring the soap home, while a drag
    // places it in world space.
    originalPos_ = object().localPosition;
}

bool SoapBar::IsBothHandsHaveSoap() const {
    Log::info("Soap on hands {} {} at {} {}", isLeftSoapOn_, isRightSoapOn_, leftBubbleRate_,
              rightBubbleRate_);
    // Both hands need some foam, but one full hand is enough. At 5 a sample, 110 takes 22 samples
    // on one hand, and a single sample will do for the other.
    return isLeftSoapOn_ && isRightSoapOn_ && (leftBubbleRate_ >= 110 || rightBubbleRate_ >= 110);
}

void SoapBar::OnPressed() {
    WashingHub& game = rules();
    const bool rubbing = (game.GetActiveGame() == Section::washingHands &&
                          game.handsStep() == HandsStep::HandsWashing) ||
                         (game.GetActiveGame() == Section::washingFace &&
                          game.faceStep() == FaceStep::PutSoapOnHands);
    if (rubbing) playEffect(setup_.clpClick);
}

void SoapBar::OnTapped() {
    WashingHub& game = rules();
    // aboveByFace_ goes up at once while the hub's step changes half a second later, so a second
    // tap in between does not start the move and its timer again.
    if (game.CanSoapMoveToHandsOnFaceWash() && !aboveByFace_) {
        playEffect(setup_.clpClick);
        TweenSoapAboveHands();
        aboveByFace_ = true;
        if (auto sink = instanceOf<Sink>()) sink->StopWaterParticles();
        // Half a second leaves the 0.25 second tween time to set the soap above the hands before
        // the rubbing step begins.
        after(0.5f, "DelayChangingFaceStep", [this] {
            // The face may have moved on meanwhile, with the hands gone: then nothing is left to
            // soap, and the step stays where it went.
            if (!rules().CanSoapMoveToHandsOnFaceWash()) return;
            rules().SetFaceWashingStep(FaceStep::PutSoapOnHands);
            // In the face section the soap may go home at any release from now on. In the hands
            // section that waits until both hands have foam.
            canResetSoap_ = true;
        });
    } else if (game.CanSoapMoveToHandsOnHandsWashing() && !aboveByHands_) {
        if (auto sink = instanceOf<Sink>()) sink->StopWaterParticles();
        playEffect(setup_.clpClick);
        TweenSoapAboveHands();
        aboveByHands_ = true;
        after(0.5f, "DelayChangingHandgStep", [this] {
            // The section or step may have changed during the delay, and a late timer must not
            // pull it back to rubbing.
            if (!rules().CanSoapMoveToHandsOnHandsWashing()) return;
            rules().SetWashingHandsStep(HandsStep::HandsWashing);
        });
        game.HideHelperStep(HelperStep::ClickedOnSoap);
        game.MoveToSoapMovingHelper();
    }
}

void SoapBar::TweenSoapAboveHands() {
    if (setup_.hands) object().moveTo(setup_.hands->position(), 0.25f).ease(Ease::OutCubic);
}

void SoapBar::OnDragged() {
    WashingHub& game = rules();
    if (!game.CanMoveSoap()) return;
    // A tween still running, such as the move above the hands, would pull the soap away from the
    // finger.
    object().killTweens();
    object().setPosition(pointerInWorld());
    if (game.GetActiveGame() == Section::washingFace) {
        CheckSoapOnHands();
    } else {
        CheckSoapOnHands();
        // The lesson hears of the first drag alone, although this runs again and again while the
        // finger moves.
        if (!dragTutorialFinished_) {
            dragTutorialFinished_ = true;
            if (auto* lesson = tutorial()) lesson->FinishSoapDragging();
        }
        game.HideHelperStep(HelperStep::MoveSoapOnHands);
    }
}

void SoapBar::CheckSoapOnHands() {
    WashingHub& game = rules();
    if (game.GetHandsStatus() != HandsStatus::Idle) return;
    const Section section = game.GetActiveGame();
    if (section != Section::washingHands && section != Section::washingFace) return;
    const Vec2 screen = pointer().position;
    const Vec2 world = pointerInWorld();
    const float left = distanceTo(world, setup_.leftHand);
    const float right = distanceTo(world, setup_.rightHand);
    const Vec2 unarmed{0};
    // Zero means that no sample has been taken yet. Counting starts when the finger first comes
    // within 1.1 of a hand, so the way there from the soap adds no foam.
    if (lastTouchPos_ == unarmed && (left < 1.1f || right < 1.1f)) lastTouchPos_ = screen;
    if (lastTouchPos_ == unarmed) return;
    // A sample for each 50 units of the interface (a 1080th of the screen's height) that the
    // finger has gone, whatever the screen's pixels.
    const Vec2 moved = (screen - lastTouchPos_) * (canvasHeight / Screen::size().y);
    // 2500 is 50 squared, which saves a square root. On a screen 2160 pixels high, a move of 120
    // pixels is 60 units, or 3600, and counts; 80 pixels are 40 units, or 1600, and do not.
    if (glm::dot(moved, moved) <= 2500) return;
    // The left hand is looked at first, and the right one gathers foam only while the left is out
    // of reach.
    if (left <= setup_.soapHandDistance) {
        if (section == Section::washingHands) {
            if (auto hands = instanceOf<WashHands>()) hands->MakeHandWashing();
        }
        if (leftBubbleRate_ < static_cast<float>(setup_.maxHandsEmissionRate) && setup_.leftFoam) {
            // Must come before foam(), which sets isLeftSoapOn_; after it the sound would never
            // start.
            if (!isLeftSoapOn_) PlaySoapBubbleSound();
            foam(*setup_.leftFoam, leftBubbleRate_, isLeftSoapOn_);
        }
    } else if (right <= setup_.soapHandDistance &&
               rightBubbleRate_ < static_cast<float>(setup_.maxHandsEmissionRate) &&
               setup_.rightFoam) {
        foam(*setup_.rightFoam, rightBubbleRate_, isRightSoapOn_);
    }
    if (isLeftSoapOn_ && isRightSoapOn_) canResetSoap_ = true;
    // Moved on even when neither hand was in reach, so distance covered elsewhere is not saved up
    // for the next sample.
    lastTouchPos_ = screen;
}

void SoapBar::foam(Particles& particles, float& rate, bool& on) {
    // The gathered amount grows by 5 a sample up to the maximum and is what the thresholds in
    // OnReleased compare. The emitter gets a fifth of it: 110 gathered gives 22 bubbles a second.
    rate = std::clamp(rate + 5, 0.f, static_cast<float>(setup_.maxHandsEmissionRate));
    // Bubbles a second, for the foam gathered so far.
    particles.setup.rate = rate / 5;
    if (!on) {
        on = true;
        // A fade leaves the foam transparent, so the colour is put back before it plays again.
        particles.color = Color{};
        particles.play();
    }
}

void SoapBar::PlaySoapBubbleSound() {
    // The clip doubles as the sign that the loop is already on. StopSoapSound empties it, which
    // lets the next rubbing start the sound again.
    if (!setup_.source || setup_.source->clip == setup_.clpBubble) return;
    setup_.source->clip = setup_.clpBubble;
    setup_.source->loop = true;
    startEffect(*setup_.source);
}

void SoapBar::OnReleased() {
    WashingHub& game = rules();
    // Until canResetSoap_ is set, the soap stays where the child let go of it and can be picked up
    // from there.
    if (canResetSoap_) object().moveLocalTo(originalPos_, 0.15f);
    const Section section = game.GetActiveGame();
    if (section == Section::washingHands && game.handsStep() == HandsStep::HandsWashing) {
        StopSoapSound();
        // isHandWashed_ lets the rinse start once per play. Letting go too early gives the hub's
        // "not yet" and keeps the foam gathered so far.
        if (!isHandWashed_ && IsBothHandsHaveSoap()) {
            if (auto sink = instanceOf<Sink>()) sink->PlayWaterParticles();
            game.StartHandsWashing();
            isHandWashed_ = true;
        } else if (!isHandWashed_) {
            game.notYet();
        }
    } else if (section == Section::washingFace && game.faceStep() == FaceStep::PutSoapOnHands) {
        StopSoapSound();
        // The face asks for less than the hands: 20 is four samples on one hand, with at least one
        // on the other.
        if (isLeftSoapOn_ && isRightSoapOn_ && (leftBubbleRate_ >= 20 || rightBubbleRate_ >= 20)) {
            ResetSoapToOriginal();
            game.SetFaceStaticWashingStep();
            ResetHandsWashingByFaceWashing();
        }
    }
}

void SoapBar::StopSoapSound() {
    if (!setup_.source) return;
    setup_.source->stop();
    setup_.source->clip = {};
}

void SoapBar::ResetSoapToOriginal() {
    object().moveLocalTo(originalPos_, 0.15f);
}

// Clears the foam and its emitters but leaves the flags of the play, such as isHandWashed_, to
// resetPlay.
void SoapBar::ResetSoap() {
    leftBubbleRate_ = rightBubbleRate_ = 0;
    isLeftSoapOn_ = isRightSoapOn_ = false;
    for (const auto& particles : {setup_.leftFoam, setup_.rightFoam}) {
        if (!particles) continue;
        particles->setup.rate = 0;
        particles->color = Color{};
    }
}

void SoapBar::FadeAndResetBubbles() {
    startRoutine(FadeHandBubbleColor());
}

Routine SoapBar::FadeHandBubbleColor() {
    while (setup_.leftFoam && setup_.rightFoam) {
        // Each frame takes a share of what is left, so alpha nears zero without reaching it. At 60
        // frames a second the share is about 0.067, and alpha falls from 1 to below 0.1 in 34
        // frames, a little over half a second.
        const float t = std::clamp(Time::delta() * 4, 0.f, 1.f);
        for (auto* particles : {setup_.leftFoam.get(), setup_.rightFoam.get()}) {
            particles->color = mix(particles->color, Color{1, 1, 1, 0}, t);
        }
        // The left foam decides for both, and the two are then emptied together so that no faint
        // bubbles linger.
        if (setup_.leftFoam->color.a < 0.1f) {
            for (auto* particles : {setup_.leftFoam.get(), setup_.rightFoam.get()}) {
                particles->color = Color{1, 1, 1, 0};
                particles->stop();
                particles->clear();
            }
            co_return;
        }
        co_await nextFrame();
    }
}

void SoapBar::ResetHandsWashingByFaceWashing() {
    for (const auto& particles : {setup_.leftFoam, setup_.rightFoam}) {
        if (particles) particles->stop();
    }
    if (auto hands = instanceOf<WashHands>()) hands->ForceResetHands();
}

void SoapBar::resetPlay() {
    canResetSoap_ = false;
    isLeftSoapOn_ = isRightSoapOn_ = false;
    aboveByHands_ = aboveByFace_ = false;
    isHandWashed_ = false;
    dragTutorialFinished_ = false;
    // Back to the mark for no sample, so in the next play the finger must come near a hand again
    // before foam is counted.
    lastTouchPos_ = Vec2(0);
    leftBubbleRate_ = rightBubbleRate_ = 0;
}

// --- The hands

void WashHands::OnCreated() {
    PlayPart::OnCreated();
    // The rest places have to be known before the first rub, since OnUpdate writes each hand's
    // place as rest plus sway.
    if (setup_.leftHand) leftRest_ = setup_.leftHand->localPosition;
    if (setup_.rightHand) rightRest_ = setup_.rightHand->localPosition;
    if (setup_.rinse) setup_.rinse->setActive(false);
}

void WashHands::ShowHandsByGame(bool canShowHands, bool canShowDirt) {
    if (canShowHands) {
        object().moveYTo(setup_.handsShowPos, 0.35f).ease(Ease::OutCubic);
    } else {
        object().moveYTo(setup_.hiddenPos, 0.35f).ease(Ease::InCubic);
    }
    setDirt(canShowDirt);
}

void WashHands::setDirt(bool shown) {
    for (const auto& dirt : {setup_.leftDirt, setup_.rightDirt}) {
        if (!dirt) continue;
        // FadeDirt may still be running or have left the opacity at 0. Without these two lines the
        // dirt could be switched on and remain unseen.
        dirt->killTweens();
        dirt->opacity = 1;
        dirt->setActive(shown);
    }
}

void WashHands::hideDirt() {
    setDirt(false);
}

void WashHands::TweenHandsParentDown() {
    object().moveYTo(setup_.hiddenPos, 0.35f).ease(Ease::InCubic);
}

void WashHands::MoveToIdle() {
    isHandIdle_ = true;
}

void WashHands::MakeHandWashing() {
    // Called for each soap sample near the left hand. The flag starts the sound once and keeps the
    // hands rubbing until ResetHand clears it.
    if (isHandWashing_) return;
    isHandWashing_ = true;
    if (setup_.source) playEffect(*setup_.source, setup_.clpWashing);
}

void WashHands::OnUpdate() {
    if (!isHandWashing_) return;
    // The hands rub each other while they are soaped.
    rub_ += Time::delta();
    // The hands get opposite offsets, so they pass each other. A full rub takes 2π/9, about 0.7
    // seconds, and as the offset is added to the rest place, nothing drifts over time.
    const float sway = std::sin(rub_ * 9) * 0.22f;
    const float lift = std::cos(rub_ * 9) * 0.08f;
    if (setup_.leftHand) setup_.leftHand->localPosition = leftRest_ + Vec2(sway, lift);
    if (setup_.rightHand) setup_.rightHand->localPosition = rightRest_ + Vec2(-sway, -lift);
}

void WashHands::FadeDirt() {
    for (const auto& dirt : {setup_.leftDirt, setup_.rightDirt}) {
        if (!dirt) continue;
        // The fade ends by switching the dirt off. The handle is tested again then, because the
        // object may have gone in the meantime.
        dirt->fadeTo(0, setup_.fadeDuration).onComplete(this, [dirt] {
            if (dirt) dirt->setActive(false);
        });
    }
}

// One rinsing picture stands in for the two separate hands. SwitchToDynamicHands has to be called
// before they can be seen rubbing again.
void WashHands::SwitchToStaticAnimation() {
    if (setup_.rinse) setup_.rinse->setActive(true);
    for (const auto& hand : {setup_.leftHand, setup_.rightHand}) {
        if (hand) hand->setActive(false);
    }
}

void WashHands::SwitchToDynamicHands() {
    if (setup_.rinse) setup_.rinse->setActive(false);
    for (const auto& hand : {setup_.leftHand, setup_.rightHand}) {
        if (hand) hand->setActive(true);
    }
}

void WashHands::ResetHand() {
    stopSource(setup_.source);
    // While this flag is up, OnUpdate would write the sway over the rest places again in the next
    // frame.
    isHandWashing_ = false;
    isHandIdle_ = false;
    if (setup_.leftHand) setup_.leftHand->localPosition = leftRest_;
    if (setup_.rightHand) setup_.rightHand->localPosition = rightRest_;
}

void WashHands::ForceResetHands() {
    ResetHand();
    TweenHandsParentDown();
}

void WashHands::resetPlay() {
    // The hands stay where they are on screen; ForceResetHands is the one that also sends them
    // down.
    ResetHand();
}

// --- The face

void FaceTrigger::OnCreated() {
    PlayPart::OnCreated();
    // Not to be tapped before the water may be splashed on it.
    if (auto collider = object().get<Collider>()) collider->setEnabled(false);
}

void FaceTrigger::ActivateFaceCollider() {
    // Undoes what OnCreated did. Until this call the face takes no touch, whatever the hub's step
    // is.
    if (auto collider = object().get<Collider>()) collider->setEnabled(true);
}

void FaceTrigger::OnPressed() {
    WashingHub& game = rules();
    // washed_ is set at the first accepted press, so tapping during the splash does not start it
    // again.
    if (!game.CanWashFaceWithWater() || washed_) return;
    washed_ = true;
    auto* lesson = tutorial();
    if (lesson && lesson->GetCanSkipFaceTutorial()) game.HideHelperStep(HelperStep::ClickOnFace);
    game.MakeStaticFaceWashAnimation();
    if (lesson) lesson->FinishFaceClickStep();
}

void FaceSplash::MakeFaceWashSpriteAnimation() {
    Log::info("Splashing the face");
    playEffect(setup_.clpFaceWashing);
    running_ = startRoutine(splash());
}

// Needed after a full splash as well as to cut one short, since the routine ends with the hands
// still shown in their low place.
void FaceSplash::StopFaceWashSpriteAnimation() {
    running_.stop();
    if (setup_.hands) setup_.hands->setActive(false);
    if (setup_.water) setup_.water->stop();
}

Routine FaceSplash::splash() {
    if (!setup_.hands) co_return;
    Object& hands = *setup_.hands;
    hands.setActive(true);
    hands.localPosition = setup_.low;
    for (int round = 0; round < 3; ++round) {
        co_await hands.moveLocalTo(setup_.high, 0.45f).ease(Ease::OutCubic);
        // Each move is awaited, so the water starts when the hands have reached the top and not on
        // their way up.
        if (setup_.water) setup_.water->play();
        co_await hands.punch(0.12f, 0.3f);
        co_await hands.moveLocalTo(setup_.low, 0.4f).ease(Ease::InOutCubic);
    }
}

// --- The paste and the brush

void Brushing::OnCreated() {
    // The full size must be read before ShowTeethpast shrinks the tube to 0.3 of it.
    if (setup_.tube) tubeScale_ = setup_.tube->scale;
    for (const auto& part : {setup_.tube, setup_.teeth}) {
        if (part) part->setActive(false);
    }
}

void Brushing::ShowTeethpast() {
    if (setup_.teeth) setup_.teeth->setActive(true);
    if (!setup_.tube) return;
    Object& tube = *setup_.tube;
    tube.killTweens();
    tube.setActive(true);
    // The last switch to the brush faded the tube to 0, so it is made visible again before it
    // grows. The growth starts after 0.6 seconds and is complete at 1.
    tube.opacity = 1;
    tube.scale = tubeScale_ * 0.3f;
    tube.scaleTo(tubeScale_, 0.4f).ease(Ease::OutBack).delay(0.6f);
}

void Brushing::TriggerTeethPast() {
    if (isTeethPastOn_) return;
    // The squeeze is heard whatever the effects switch says.
    if (setup_.source) {
        setup_.source->clip = setup_.clpToothPast;
        setup_.source->play();
    }
    if (setup_.tube) setup_.tube->punch(0.2f, 0.5f);
    // Blocks a second squeeze until the brush has arrived, which is where the flag is cleared
    // again.
    isTeethPastOn_ = true;
    startRoutine(MoveToBrushing());
}

Routine Brushing::MoveToBrushing() {
    co_await seconds(2);
    Log::info("The brush comes");
    if (auto voice = instanceOf<WashingVoice>())
        voice->PlayStepAudio(Section::cleaningTeeth, 2, 0.5f);
    TweenSwitchBrushes();
    auto game = WashingHub::Instance();
    game->MoveToHelperToothBrushDragging();
    game->SetBrushingTeethStep(TeethStep::CleaningTeeth);
    if (auto* lesson = tutorial()) lesson->MoveNextTutorialStep();
}

void Brushing::TweenSwitchBrushes() {
    // The tube is gone after 0.3 seconds and the brush sets off at 0.35, so the two are not seen
    // crossing.
    if (setup_.tube) setup_.tube->fadeTo(0, 0.3f);
    if (setup_.teeth) setup_.teeth->setActive(true);
    if (!setup_.brush) return;
    Object& brush = *setup_.brush;
    brush.setActive(true);
    brush.moveYTo(setup_.brushArriveY, 0.25f)
        .delay(0.35f)
        .ease(Ease::OutCubic)
        .onComplete(this, [this] {
            if (setup_.tube) setup_.tube->setActive(false);
            // New paste means brushing starts over. Teeth sets this to true once they are clean,
            // and the shower does not rinse before that.
            isTeethBrushed = false;
            isTeethPastOn_ = false;
        });
}

void TeethPaste::OnReleased() {
    if (blocked_) return;
    Log::info("Paste tapped");
    if (auto brushing = instanceOf<Brushing>()) brushing->TriggerTeethPast();
    blocked_ = true;
    // Three seconds outlast the 2 second wait and the 0.6 second arrival of the brush, so the
    // paste cannot be tapped again while the switch is under way.
    after(3, "DealyReset", [this] { blocked_ = false; });
    if (auto* lesson = tutorial()) lesson->StopToothPastClickStep();
    if (auto game = WashingHub::Instance()) game->HideHelperStep(HelperStep::ClickedOnTeethPast);
}

void BrushHand::OnPressed() {
    auto game = WashingHub::Instance();
    if (!isBrushTutorialHidden_) {
        // Must be noted at the first press, before a drag moves the brush, because OnReleased puts
        // it back here.
        if (!brushOriginalpos_) brushOriginalpos_ = object().localPosition;
        if (auto* lesson = tutorial()) lesson->ResetTutorialHand();
        isBrushTutorialHidden_ = true;
    }
    game->HideHelperStep(HelperStep::ToothBrushDragging);
}

void BrushHand::OnDragged() {
    // Its parent sits at the origin, so the point in the world is its place.
    object().killTweens();
    object().localPosition = clamped(pointerInWorld(), setup_.bounds);
    isDragging_ = true;
    // Drags come in again and again, so the sound is started only when it has fallen silent.
    if (setup_.source && !setup_.source->isPlaying()) startEffect(*setup_.source);
}

void BrushHand::OnReleased() {
    stopSource(setup_.source);
    if (brushOriginalpos_) object().localPosition = *brushOriginalpos_;
    // Set by Teeth when they are clean. Before that a release just puts the brush back for another
    // try; after it the brush leaves and the mouth is brought in for the rinse.
    if (m_canMoveHandsDown) {
        object().moveYTo(setup_.lowY, 0.5f).ease(Ease::InCubic);
        if (setup_.mouth) setup_.mouth->setActive(true);
        auto game = WashingHub::Instance();
        game->HideHelperStep(HelperStep::ToothBrushDragging);
        game->MoveToHelperMouthClick();
        if (auto voice = instanceOf<WashingVoice>())
            voice->PlayStepAudio(Section::cleaningTeeth, 3, 0.5f);
    }
    isDragging_ = false;
}

// --- The teeth

void Teeth::OnAreaEntered(Collider& other) {
    const auto tip = other.object().get<BrushTip>();
    // The brush tip counts while the child is dragging it, so a brush that moves in or out by a
    // tween cleans nothing.
    if (!tip || !tip->IsDragging()) return;
    // The count goes up by 10 for each entry, not with time, so the brush has to go back and
    // forth. It stops at 250, so a cleanCount above that could not be reached.
    particleCount_ = std::clamp(particleCount_ + 10, 0, 250);
    if (setup_.foam) {
        setup_.foam->setup.rate = static_cast<float>(particleCount_) / 4;
        if (!setup_.foam->isPlaying()) {
            setup_.foam->color = Color{};
            setup_.foam->play();
        }
    }
    if (setup_.dirt) {
        // The dirt fades to a fifth on the way to cleanCount and is switched off there. If
        // cleanCount were 100, five entries would give 50 and an opacity of 0.6.
        setup_.dirt->opacity =
            std::max(0.f, 1 - static_cast<float>(particleCount_) / setup_.cleanCount * 0.8f);
    }
    if (particleCount_ < setup_.cleanCount) return;
    if (!isWashingTutorialOn_) {
        isWashingTutorialOn_ = true;
        if (auto* lesson = tutorial()) lesson->MoveNextTutorialStep();
        if (auto brush = instanceOf<BrushHand>()) brush->m_canMoveHandsDown = true;
    }
    // Set again at each entry past the count, because the arrival of the brush sets it back to
    // false.
    if (auto brushing = instanceOf<Brushing>()) brushing->isTeethBrushed = true;
    if (setup_.dirt) setup_.dirt->setActive(false);
}

// Returns true when the foam is gone, or when there is none, and false while it still fades.
// Called with frame times at 60 a second, it needs about 68 calls, a little over a second.
bool Teeth::FadeTeethBubblesManually(float seconds) {
    if (!setup_.foam) return true;
    Particles& foam = *setup_.foam;
    foam.color = mix(foam.color, Color{1, 1, 1, 0}, std::clamp(seconds * 2, 0.f, 1.f));
    if (foam.color.a >= 0.1f) return false;
    foam.color = Color{1, 1, 1, 0};
    foam.stop();
    return true;
}

void Teeth::StopTeethBubbles() {
    if (setup_.foam) setup_.foam->stop();
}

void Teeth::WashMouthByStaticHands() {
    if (!setup_.mouthRinse) return;
    Object& cup = *setup_.mouthRinse;
    cup.killTweens();
    cup.setActive(true);
    cup.opacity = 0;
    cup.fadeTo(1, 0.25f);
    // None of these is awaited, so the delays alone set the order: tilt at once, back from 1.8 to
    // 2.4 seconds, fade out from 2.6 to 2.9. That ends just before the 3 second timer in
    // MouthTrigger moves on to drying.
    cup.turnTo(-35, 0.6f).ease(Ease::InOutCubic);
    cup.turnTo(0, 0.6f).delay(1.8f).ease(Ease::InOutCubic);
    cup.fadeTo(0, 0.3f).delay(2.6f).onComplete(this, [this] {
        if (setup_.mouthRinse) setup_.mouthRinse->setActive(false);
    });
}

void Teeth::resetPlay() {
    // The teeth stay in view for half a second after the game ends, then are made dirty again for
    // the next play and put away last.
    after(0.5f, "DelayTeethReset", [this] {
        if (setup_.foam) {
            setup_.foam->color = Color{};
            setup_.foam->stop();
            setup_.foam->clear();
        }
        if (setup_.dirt) {
            setup_.dirt->opacity = 1;
            setup_.dirt->setActive(true);
        }
        particleCount_ = 0;
        object().setActive(false);
    });
}

void MouthTrigger::OnTapped() {
    WashingHub& game = rules();
    // Only while the teeth wait for their rinse: not in another section, nor a later step.
    if (!game.CanBrushTeeth() || isWashed_) return;
    Log::info("Mouth rinsed");
    if (auto* lesson = tutorial()) lesson->ResetTutorialHand();
    if (auto teeth = instanceOf<Teeth>()) {
        teeth->WashMouthByStaticHands();
        teeth->StopTeethBubbles();
    }
    game.HideHelperStep(HelperStep::ClickedOnMouth);
    after(3, "DelayMovingToTeethDrying", [this] {
        WashingHub& later = rules();
        // The shower may have finished the rinse, or the section may have ended, during these
        // three seconds. Then the step is left as it is.
        if (!later.CanBrushTeeth()) return;
        later.SetTeethToDry();
        later.MoveToHelperMouthDrying();
    });
    isWashed_ = true;
    playEffect(setup_.clpRinse);
}

// --- The shower

void Shower::OnCreated() {
    PlayPart::OnCreated();
    restPosition_ = object().localPosition;
    // The water's own area stays off until a press, or the resting shower could touch the teeth.
    if (setup_.teethWater) setup_.teethWater->setEnabled(false);
}

void Shower::ShowTeethTrigger() {
    isTeethWashing_ = true;
}

void Shower::OnPressed() {
    if (setup_.water) setup_.water->play();
    // The water plays at any press, but it can reach the teeth only after ShowTeethTrigger has
    // been called in this play.
    if (isTeethWashing_ && setup_.teethWater) setup_.teethWater->setEnabled(true);
    if (setup_.source && !setup_.source->isPlaying()) startEffect(*setup_.source);
}

void Shower::OnDragged() {
    object().killTweens();
    object().localPosition = clamped(pointerInWorld(), setup_.bounds);
}

void Shower::OnReleased() {
    // Switched off with the water, so the shower rinses nothing on its way back to rest.
    if (setup_.teethWater) setup_.teethWater->setEnabled(false);
    if (setup_.water) setup_.water->stop();
    object().moveLocalTo(restPosition_, 0.25f).ease(Ease::OutCubic);
    stopSource(setup_.source);
}

void Shower::resetPlay() {
    isTeethWashing_ = false;
}

void ShowerWater::OnAreaStay(Collider& other) {
    const auto teeth = other.object().get<Teeth>();
    if (!teeth || isTeethClean_) return;
    const auto brushing = instanceOf<Brushing>();
    // Teeth must have been brushed and the hub must still be in the brushing step, so water on
    // them too early or too late has no effect.
    if (!brushing || !brushing->isTeethBrushed || !rules().CanBrushTeeth()) return;
    // Fades a little at each contact and goes on from there next time, as the progress lives in
    // the foam's colour. Taking the shower away only pauses the rinse.
    if (!teeth->FadeTeethBubblesManually(Time::delta())) return;
    isTeethClean_ = true;
    if (!tutorialHidden_) {
        tutorialHidden_ = true;
        if (auto* lesson = tutorial()) lesson->ResetTutorialHand();
    }
    rules().SetTeethToDry();
}

// --- The towel

void Towel::OnCreated() {
    PlayPart::OnCreated();
    originalPos_ = object().localPosition;
    for (auto* part : {&setup_.leftHand, &setup_.rightHand, &setup_.mouth, &setup_.face}) {
        if (part->wetLayer) part->wetLayer->opacity = 0;
    }
    SwitchToStaticTowel();
}

float Towel::wetness(int part) const {
    // The index follows this order: 0 left hand, 1 right hand, 2 mouth, 3 face. It is not checked,
    // so callers must stay within 0 to 3.
    const Part* parts[] = {&setup_.leftHand, &setup_.rightHand, &setup_.mouth, &setup_.face};
    const auto& layer = parts[part]->wetLayer;
    return layer ? layer->opacity : 0;
}

namespace {

void showWet(Towel::Part& part) {
    if (!part.wetLayer) return;
    part.wetLayer->setActive(true);
    // Starts from 0 even if an earlier layer was half dried, so the wetness always fades in from
    // nothing.
    part.wetLayer->opacity = 0;
    part.wetLayer->fadeTo(1, 0.15f);
}

void sparkle(const Towel::Part& part) {
    if (part.sparkle) part.sparkle->play();
}

}  // namespace

void Towel::ShowWetLayer() {
    showWet(setup_.leftHand);
    showWet(setup_.rightHand);
}

void Towel::ShowMouthWetLayer() {
    showWet(setup_.mouth);
}

void Towel::ShowFaceWetLayer() {
    showWet(setup_.face);
}

bool Towel::inDryingStep() const {
    const WashingHub& game = rules();
    return game.CanDryHands() || game.CanDryMouth() || game.CanDryFace();
}

void Towel::OnPressed() {
    WashingHub& game = rules();
    if (!inDryingStep()) {
        game.notYet();
        return;
    }
    auto* lesson = tutorial();
    if (game.CanDryHands()) {
        // std::exchange raises the flag and gives its old value, so the lesson is told at the
        // first press of each kind alone. The flag goes up even when there is no lesson.
        if (!std::exchange(handTutorialDone_, true) && lesson) lesson->StopDryingHandStep();
        game.HideHelperStep(HelperStep::TowelDryHands);
    } else if (game.CanDryMouth()) {
        if (!std::exchange(mouthTutorialDone_, true) && lesson) lesson->StopDryingHandStep();
        game.HideHelperStep(HelperStep::MouthDrying);
    } else {
        // Only the face is left here, since inDryingStep has already turned away every other step.
        if (!std::exchange(faceTutorialDone_, true) && lesson) lesson->StopDryingHandStep();
        game.HideHelperStep(HelperStep::DryingFace);
    }
    if (setup_.source) playEffect(*setup_.source, setup_.clpTowelDrag);
}

void Towel::dry(Part& part, Vec2 at) {
    // A part without a wet layer never becomes dry, so a section that waits for it would not
    // finish. Each part to be dried needs one.
    if (!part.wetLayer || distanceTo(at, part.at) > part.reach) return;
    float& alpha = part.wetLayer->opacity;
    // Each call takes a share of the wetness left, and the last fifth is dropped at once. With a
    // fadeSpeed of 4 and a call at each of 60 frames a second, 24 calls bring it from 1 to about
    // 0.19, and the next marks the part dry.
    if (alpha > 0.2f) {
        alpha += (0 - alpha) * std::clamp(Time::delta() * part.fadeSpeed, 0.f, 1.f);
    } else {
        alpha = 0;
        part.dry = true;
    }
}

void Towel::OnDragged() {
    if (!inDryingStep()) return;
    WashingHub& game = rules();
    SwitchToClothTowel();
    const Vec2 at = pointerInWorld();
    object().setPosition(at);
    if (game.CanDryHands()) {
        if (!game.CanPutSoapOnHands()) return;
        // With both in reach, the left one dries first.
        if (distanceTo(at, setup_.leftHand.at) <= setup_.leftHand.reach) {
            dry(setup_.leftHand, at);
        } else {
            dry(setup_.rightHand, at);
        }
        // Both hands must be dry. handsReported_ keeps further drags from finishing the section a
        // second time.
        if (setup_.leftHand.dry && setup_.rightHand.dry && !handsReported_) {
            handsReported_ = true;
            // Sent home here and not left to OnReleased, which does nothing once the hub is out of
            // the drying steps.
            goHome();
            game.FinisheHandWashing();
            sparkle(setup_.leftHand);
            sparkle(setup_.rightHand);
            SwitchToStaticTowel();
        }
    } else if (game.CanDryMouth()) {
        dry(setup_.mouth, at);
        if (setup_.mouth.dry && !mouthReported_) {
            mouthReported_ = true;
            goHome();
            game.FinisheTeethBrushing();
            SwitchToStaticTowel();
            sparkle(setup_.mouth);
            playEffect(setup_.clpCleanFace);
        }
    } else if (game.CanDryFace()) {
        dry(setup_.face, at);
        if (setup_.face.dry && !faceReported_) {
            faceReported_ = true;
            goHome();
            game.FinishFaceWashing();
            SwitchToStaticTowel();
            sparkle(setup_.face);
            playEffect(setup_.clpCleanFace);
        }
    }
}

void Towel::OnReleased() {
    if (!inDryingStep()) return;
    goHome();
}

void Towel::goHome() {
    // The hanging picture comes back on arrival, so a towel let go travels home as a cloth.
    object().moveLocalTo(originalPos_, 0.1f).onComplete(this, [this] { SwitchToStaticTowel(); });
}

void Towel::SwitchToClothTowel() {
    if (setup_.hanging) setup_.hanging->setActive(false);
    if (setup_.inHand) setup_.inHand->setActive(true);
    if (auto collider = object().get<Collider>()) {
        // The touch area changes with the picture: a small cloth centred under the finger here,
        // the tall hanging towel in SwitchToStaticTowel. Change picture and area together.
        collider->offset = {};
        collider->size = {3, 2.6f};
    }
}

void Towel::SwitchToStaticTowel() {
    if (setup_.hanging) setup_.hanging->setActive(true);
    if (setup_.inHand) setup_.inHand->setActive(false);
    if (auto collider = object().get<Collider>()) {
        collider->offset = {0.03f, 0.11f};
        collider->size = {2.9f, 6.7f};
    }
}

void Towel::resetPlay() {
    for (auto* part : {&setup_.leftHand, &setup_.rightHand, &setup_.mouth, &setup_.face}) {
        // A part left dry from the last play would finish the next drying at the first drag. The
        // wet layers need no reset, as showWet starts them afresh.
        part->dry = false;
    }
    handsReported_ = mouthReported_ = faceReported_ = false;
}

// --- Bubbles

void Bubbles::OnStarted() {
    startRoutine(loop());
}

Routine Bubbles::loop() {
    while (true) {
        // The pause is looked at just before each bubble. One set during the wait below holds back
        // the next bubble, and lifting it lets that bubble out at once.
        co_await until([this] { return !pauseBubbles; });
        CreateBubble();
        co_await seconds(setup_.waitAmmount);
    }
}

void Bubbles::CreateBubble() {
    auto& bubble = object()
                       .child(fmt::format("bubble-{}", made_++))
                       .at(Random::between(setup_.minX, setup_.maxX), setup_.bottomY)
                       .scaled(Random::between(1.2f, 2))
                       .sprite(setup_.picture, setup_.order);
    bubble.add<Collider>({.radius = 0.5f, .isTrigger = true});
    // From here the bubble looks after its own end: BubblePop destroys it when it is pressed or
    // has risen past topY.
    bubble.add<BubblePop>(setup_.ySpeed, setup_.topY, setup_.clpPop);
}

void BubblePop::OnUpdate() {
    // A slow drift, moved in the steps of the room's other slow motions.
    owed_ += Time::delta();
    // Time is saved up in owed_ on the frames that are skipped, so the speed stays the same. If
    // every fourth frame of 60 a second moved, a ySpeed_ of 1 would give steps of 4/60, about
    // 0.067.
    if (!Time::ambientStep()) return;
    Object& bubble = object();
    bubble.localPosition.y += ySpeed_ * owed_;
    owed_ = 0;
    if (bubble.localPosition.y > topY_) bubble.destroy();
}

void BubblePop::OnPressed() {
    playEffect(pop_);
    object().destroy();
}

// --- Skin

Color skinTint(int skin, bool hasMirrorColor) {
    // Each skin has two tints, chosen by hasMirrorColor. An index outside 0 to 2 gets the default
    // colour, so a new skin needs its own case here.
    switch (skin) {
        case 0:
            return hasMirrorColor ? Color{0.89f, 0.7f, 0.58f} : Color{0.925f, 0.592f, 0.388f};
        case 1:
            return hasMirrorColor ? Color{0.647f, 0.564f, 0.486f} : Color{0.572f, 0.392f, 0.25f};
        case 2:
            return hasMirrorColor ? Color{0.894f, 0.796f, 0.756f} : Color{0.93f, 0.73f, 0.647f};
        default:
            return Color{};
    }
}

void tintToSkin(const std::vector<Handle<Sprite>>& sprites, bool hasMirrorColor) {
    // Without an avatar manager the look is unknown, and the sprites keep the colours they have.
    if (!AvatarManager::instance) return;
    const Color tint = skinTint(AvatarManager::instance->getLook().skin, hasMirrorColor);
    for (const auto& sprite : sprites) {
        if (sprite) sprite->color = tint;
    }
}

}  // namespace Nimbrook::Washing
