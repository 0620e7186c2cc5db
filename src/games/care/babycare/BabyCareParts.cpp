/*
 * Turns touches on the things of the baby's home into answers to its needs. Buttons, the rattle
 * and the soap submit their type to the ScenarioManager themselves; the diaper pile and the bottle
 * hide and hand over to a shared DragItem, which submits only if released over the receiver.
 * NeedChains keeps the hanging chains, and markNeedDone() flags the chain of a need once it has
 * been taken up. The baby itself breathes and giggles apart from all this.
 */
#include "games/care/babycare/BabyCareParts.h"

#include "games/care/babycare/BabyCareFeedbacks.h"

#include <cmath>

#include "core/AppManager.h"
#include "core/sound/Effects.h"
#include "core/sound/MuteController.h"
#include "platform/Runtime.h"
#include "platform/animation/FlipBook.h"
#include "platform/render/ScreenSteps.h"

namespace Nimbrook::BabyCare {

namespace {

// Without an AppManager the tutorial counts as not seen.
bool tutorialSeen() {
    return AppManager::instance && hub().getTutorialSeen();
}

Vec2 pointerInWorld() {
    return pointer().world();
}

}  // namespace

void InputBase::SubmitInput() {
    Log::info("Submitting Input of Type {}", static_cast<int>(inputType));
    if (auto manager = ScenarioManager::Instance()) manager->SubmitPlayerInput(inputType);
}

// --- The chains

void NeedChain::OnCreated() {
    // Rest poses are stored by link index, so the links must keep their order. They must also all
    // exist here, while the later loops pass over any that have gone.
    for (const auto& link : setup_.links) {
        restPositions_.push_back(link->object().localPosition);
        restRotations_.push_back(link->object().rotation);
    }
    setHeld(false);
}

void NeedChain::setHeld(bool held) {
    for (const auto& link : setup_.links) {
        if (!link) continue;
        link->isKinematic = held;
        // Speeds are cleared on holding and on release alike, so a freed chain starts from rest
        // instead of carrying on an old swing.
        link->velocity = {};
        link->angularVelocity = 0;
    }
}

void NeedChain::ResetChain(float resetDelay, std::optional<float> enableDelay) {
    after(resetDelay, [this, enableDelay] {
        // The links are held before they are moved, which keeps physics from pulling at a
        // half-restored chain. Without an enableDelay they stay held until something else frees
        // them; with delays of 1 and 0.5 they are freed 1.5 seconds after the call.
        setHeld(true);
        for (std::size_t index = 0; index < setup_.links.size(); ++index) {
            if (!setup_.links[index]) continue;
            Object& link = setup_.links[index]->object();
            link.localPosition = restPositions_[index];
            link.rotation = restRotations_[index];
        }
        if (enableDelay) after(*enableDelay, [this] { setHeld(false); });
    });
}

void NeedChain::ActivateChainByActivator() {
    // A chain whose need was already taken up stays as it is.
    if (actionCompleted) return;
    setHeld(false);
    if (tutorialSeen() && setup_.button) setup_.button->setEnabled(true);
}

void NeedChain::nudge(float speed) {
    if (setup_.links.empty() || !setup_.links.back()) return;
    Body& last = *setup_.links.back();
    // Only the last link is pushed, and the speed adds to what it has; a held link is left still.
    if (!last.isKinematic) last.velocity += Vec2(speed, 0);
}

Handle<NeedChains> NeedChains::Instance() {
    return instanceOf<NeedChains>();
}

void NeedChains::markDone(InputType type) {
    for (const auto& chain : chains_) {
        if (chain && chain->type() == type) {
            chain->actionCompleted = true;
            // Only the first chain of the type is flagged.
            return;
        }
    }
}

void NeedChains::ActivateInputByType(InputType type) {
    for (const auto& chain : chains_) {
        // One button is switched on by switching the others off; a type that no chain has turns
        // them all off.
        if (chain && chain->button()) chain->button()->setEnabled(chain->type() == type);
    }
}

void markNeedDone(InputType type) {
    if (auto chains = NeedChains::Instance()) chains->markDone(type);
}

// --- Buttons

void NeedButton::OnCreated() {
    // On a first visit the hanging buttons wait for the tutorial to make them touchable.
    if (AppManager::instance && !hub().getTutorialSeen() && object().get<Hinge>()) {
        if (auto collider = object().get<Collider>()) collider->setEnabled(false);
    }
}

void NeedButton::OnTapped() {
    SubmitInput();
    RunFeedback();
    // Other sleep buttons submit the same type but leave the chain unmarked.
    if (inputType == InputType::Sleep && isInnerSleepBtn_) markNeedDone(inputType);
}

// --- Shaking

std::optional<float> ShakeGesture::follow(Vec2 pointer) {
    // lastPos is the point of the last turn, not of the last call, and directions are judged
    // against it. Horizontally from 0, a move to 5 and back to 4 is still Right; at -1 it becomes
    // Left, the call returns 1, and -1 is the new mark.
    if (!lastPos) lastPos = pointer;
    const float along = vertical ? pointer.y : pointer.x;
    const float from = vertical ? lastPos->y : lastPos->x;
    if (along != from) {
        if (vertical) {
            direction = along > from ? DragDirection::Up : DragDirection::Down;
        } else {
            direction = along > from ? DragDirection::Right : DragDirection::Left;
        }
        // The first movement sets both directions, so it is not taken for a turn.
        if (lastDirection == DragDirection::None) lastDirection = direction;
    }
    std::optional<float> measured;
    if (direction != DragDirection::None && lastDirection != DragDirection::None &&
        direction != lastDirection) {
        measured = glm::distance(*lastPos, pointer);
        lastPos = pointer;
    }
    lastDirection = direction;
    return measured;
}

void ShakeGesture::reset() {
    direction = lastDirection = DragDirection::None;
    lastPos.reset();
    total = 0;
}

Rattle::Rattle(Setup setup)
    : InputBase(InputType::Play, std::move(setup.feedbacks)), setup_(std::move(setup)) {}

void Rattle::OnCreated() {
    originalPos_ = object().position();
}

void Rattle::OnPressed() {
    if (!canShake_) return;
    runAll(setup_.onShake);
    if (oneTimeAvailable_) {
        oneTimeAvailable_ = false;
        runAll(setup_.oneTime);
    }
    markNeedDone(inputType);
}

void Rattle::OnDragged() {
    // After the answer the finger may still be dragging; the rattle then goes home and upright.
    if (!canShake_) {
        ResetToDefault();
        object().rotation = 0;
        return;
    }
    const Vec2 at = pointerInWorld();
    if (const auto distance = gesture_.follow(at)) gesture_.total += *distance;
    if (gesture_.lastDirection != DragDirection::None) {
        const float target = gesture_.lastDirection == DragDirection::Right ? -45.f : 45.f;
        // Each frame closes a share of the remaining gap: at 0.02 seconds that is a fifth, so 0
        // goes to -9 and then -16.2 on the way to -45. The cap of 1 keeps a long frame from
        // overshooting.
        object().rotation += (target - object().rotation) * std::min(1.f, Time::delta() * 10);
    }
    object().setPosition(at);
    if (canSubmitInput_ && gesture_.total > setup_.inputThreshold) {
        SubmitInput();
        RunFeedback();
        // Clearing both flags makes the answer a single one: ResetToDefault() copies canShake_
        // into canSubmitInput_, so a release cannot arm it again.
        canSubmitInput_ = false;
        canShake_ = false;
        if (auto collider = object().get<Collider>()) collider->setEnabled(false);
        if (auto shaking = SoundToggle::Instance()) shaking->StopShakeSfx();
    }
}

void Rattle::OnReleased() {
    // The press list runs again on release, which suits effects that toggle. After the answer it
    // is skipped, so a toggle in it cannot restart the stopped sound.
    if (canShake_) runAll(setup_.onShake);
    ResetToDefault();
}

void Rattle::ResetToDefault() {
    // The shaken distance is dropped here, so the threshold has to be reached within one drag.
    gesture_.reset();
    canSubmitInput_ = canShake_;
    object().setPosition(originalPos_);
}

// --- The drag item and its spawners

void DragItem::OnCreated() {
    originalPos_ = object().position();
}

// Starts a drag on behalf of a spawner. The raw spawner pointer is used later only while the owner
// handle still holds.
void DragItem::InitDragable(Picture picture, InputType input, DragSpawner* spawner, Owner owner,
                            bool canRunNotSubmit) {
    Log::info("Can Run No submit {}", canRunNotSubmit);
    inputType_ = input;
    spawner_ = spawner;
    spawnerOwner_ = owner;
    canRunNotSubmit_ = canRunNotSubmit;
    canTrackPos_ = true;
    if (auto sprite = object().get<Sprite>()) sprite->picture = std::move(picture);
    object().setPosition(pointerInWorld());
}

void DragItem::OnUpdate() {
    if (!canTrackPos_) return;
    object().setPosition(pointerInWorld());
    if (!pointer().released) return;
    // The area callbacks keep canSubmitInput_ up to date during the drag, so at release it tells
    // whether the item is over the receiver. Elsewhere, the effects listed for this type run, if
    // there are any.
    if (canSubmitInput_) {
        if (auto manager = ScenarioManager::Instance()) manager->SubmitPlayerInput(inputType_);
    } else if (canRunNotSubmit_) {
        if (const auto found = setup_.notSubmitted.find(inputType_);
            found != setup_.notSubmitted.end()) {
            Log::info("Wrong feed back was fround {} , count : {}", static_cast<int>(inputType_),
                      found->second.size());
            runAll(found->second);
        }
    }
    endDrag();
}

void DragItem::endDrag() {
    canTrackPos_ = false;
    canSubmitInput_ = false;
    canRunNotSubmit_ = false;
    object().setPosition(originalPos_);
    // The spawner goes with its scene, as this item does; the owner says whether it is still there.
    if (spawner_ && spawnerOwner_) spawner_->ResetButton();
    spawner_ = nullptr;
}

void DragItem::OnAreaEntered(Collider& other) {
    if (tagOf(other) == receiverTag) canSubmitInput_ = true;
}

void DragItem::OnAreaExited(Collider& other) {
    if (tagOf(other) == receiverTag) canSubmitInput_ = false;
}

void DiaperPile::OnPressed() {
    if (!setup_.dragItem) return;
    // The pile stays hidden while its diaper is carried; endDrag() brings it back through
    // ResetButton(), wherever the diaper was dropped.
    object().setActive(false);
    setup_.dragItem->InitDragable(setup_.picture, setup_.inputType, this, this, true);
    runAll(setup_.feedbacks);
    // The need counts as taken up on the press, before it is known where the diaper will land.
    markNeedDone(setup_.inputType);
}

void DiaperPile::ResetButton() {
    object().setActive(true);
}

void Bottle::OnCreated() {
    originalPos_ = object().position();
    if (auto sprite = object().get<Sprite>()) originalPicture_ = sprite->picture;
    gesture_.vertical = true;
}

void Bottle::OnPressed() {
    runAll(setup_.onClick);
    markNeedDone(setup_.inputType);
}

void Bottle::OnDragged() {
    const Vec2 at = pointerInWorld();
    if (auto sprite = object().get<Sprite>()) sprite->picture = setup_.shaken;
    if (const auto distance = gesture_.follow(at)) {
        // Short strokes are left out of the total, yet even a short one sets off the shaking
        // effects.
        if (*distance > setup_.shakeThreshold) gesture_.total += *distance;
        if (!isShakePlaying_) {
            isShakePlaying_ = true;
            runAll(setup_.onShake);
        }
    }
    object().setPosition(at);
    // wasBottleReady_ stays set, so a later drag hands over to the drag item at once, without more
    // shaking.
    if (!wasBottleReady_ && gesture_.total > setup_.inputThreshold) {
        wasBottleReady_ = true;
        if (setup_.sparkle) setup_.sparkle->setPosition(at);
        runAll(setup_.ready);
        ShowBottleInput();
    } else if (wasBottleReady_) {
        ShowBottleInput();
    }
}

void Bottle::ShowBottleInput() {
    if (!setup_.dragItem || !object().isActive()) return;
    // The bottle is put home and its own picture restored before it hides, while the drag item
    // takes on the shaken picture.
    ResetButton();
    object().setActive(false);
    setup_.dragItem->InitDragable(setup_.shaken, setup_.inputType, this, this, true);
}

void Bottle::OnReleased() {
    ResetButton();
}

void Bottle::ResetButton() {
    Log::info("<b>ResetToDefault</b>");
    runAll(setup_.onStop);
    gesture_.reset();
    object().setPosition(originalPos_);
    if (auto sprite = object().get<Sprite>()) sprite->picture = originalPicture_;
}

// --- The soap

Soap::Soap(Setup setup)
    : InputBase(InputType::Bath, std::move(setup.feedbacks)), setup_(std::move(setup)) {}

void Soap::OnCreated() {
    originalPos_ = object().position();
    if (auto collider = object().get<Collider>()) {
        collider->setEnabled(false);
        // The soap cannot be touched for its first two seconds. The collider is checked again
        // because it may be gone by then.
        after(2, [collider] {
            if (collider) collider->setEnabled(true);
        });
    }
}

void Soap::OnPressed() {
    if (!canMove_) return;
    runAll(setup_.onPress);
    if (!optionCompleted_) {
        optionCompleted_ = true;
        markNeedDone(inputType);
    }
}

void Soap::OnDragged() {
    if (!canMove_) {
        ResetToDefault();
        return;
    }
    const Vec2 at = pointerInWorld();
    // Progress is made per drag event near the baby, not per distance. With a step of 1 and a
    // threshold of 10, the eleventh such event submits. Letting go sets the total back to 0.
    if (setup_.baby && glm::distance(at, setup_.baby->position()) < setup_.distanceThreshold) {
        total_ += setup_.bathIncrement;
        runAll(setup_.bubbles);
    }
    object().setPosition(at);
    if (total_ > setup_.inputThreshold) {
        SubmitInput();
        RunFeedback();
        canMove_ = false;
        if (auto collider = object().get<Collider>()) collider->setEnabled(false);
    }
}

void Soap::OnReleased() {
    ResetToDefault();
}

void Soap::ResetToDefault() {
    total_ = 0;
    object().setPosition(originalPos_);
}

void EffectLoop::OnStarted() {
    auto source = object().get<AudioSource>();
    if (!source) return;
    // The mute is set before play(), so a muted loop is not heard at its start. Later switches
    // only change the mute and leave the loop running.
    source->mute = MuteController::IsSfxMuted();
    source->play();
    if (auto mute = MuteController::Instance()) {
        mute->onSfxSwitched.add(source, [source] {
            if (source) source->mute = MuteController::IsSfxMuted();
        });
    }
}

// --- The baby

void Baby::OnCreated() {
    restScale_ = object().scale;
}

void Baby::OnUpdate() {
    // Time is added on every frame, even those that return below, so the breath keeps its pace
    // however rarely it is drawn.
    breath_ += Time::delta();
    // A slow breath: it moves on at the ambient steps that show.
    if (!Time::ambientStep()) return;
    // One breath lasts 2.8 seconds. At 0.7 the swell is 1.018, making the baby 1.8 percent taller
    // and as much narrower. Scaling from restScale_ keeps the changes from piling up.
    const float swell = 1 + 0.018f * std::sin(breath_ * 2 * 3.14159f / 2.8f);
    const Vec2 shown = object().scale;
    object().scale = {restScale_.x * (2 - swell), restScale_.y * swell};
    // A step that would not show is undone, and the next one is worked out afresh from breath_.
    if (!ScreenSteps::shows(object(), shown_)) object().scale = shown;
}

void Baby::OnTapped() {
    auto book = object().get<FlipBook>();
    // Taps count only while the idle animation plays, so a giggle is not restarted halfway and no
    // other animation is cut off.
    if (!book || book->playing() != "idle") return;
    book->play("giggle");
    playEffect(setup_.giggle);
}

}  // namespace Nimbrook::BabyCare
