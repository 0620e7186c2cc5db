/*
 * Gives the kitchen's parts their answers to touch and to entering each other's areas. They reach
 * one another through the level controller's setup, so they need a living TagineLevelController,
 * and the pot holds state that several of them read, such as opened and taste. The key's first
 * accepted press starts the cooking; its press after doneCooking leads to the serving, which comes
 * back to the key for the end screen. Colliders decide what may be touched: parts switch them off
 * when their turn is over, and the controller or another part switches them on again.
 */
#include "games/cooking/tagine/TagineParts.h"

#include "analytics/Tracker.h"
#include "avatar/AvatarHeadController.h"
#include "core/AppManager.h"
#include "core/motion/UIAnimatedObject.h"
#include "core/sound/Effects.h"
#include "games/cooking/kit/CookingTrackers.h"
#include "games/cooking/tagine/TaginePot.h"
#include "platform/Runtime.h"
#include "platform/animation/Animator.h"
#include "platform/particles/Particles.h"

namespace Nimbrook {

namespace {

constexpr int coverOrderAtRest = 2;
constexpr float hintSeconds = 1;
constexpr float knobTurn = -90;
constexpr float knobSeconds = 0.5f;
constexpr float shakerTilt = 120;
constexpr float tiltSeconds = 0.2f;
constexpr float strokeSeconds = 0.1f;
constexpr float slideSeconds = 1;

Handle<TagineLevelController> level() {
    return TagineLevelController::Instance();
}

Handle<TagineAnalyticsTracker> tracker() {
    return TagineAnalyticsTracker::Instance();
}

Vec2 pointerInWorld() {
    return camera().screenToWorld(pointer().position);
}

}  // namespace

// --- The cover

void TagineCover::OnCreated() {
    DraggableItem::OnCreated();
    originalPos = object().localPosition;
    if (setup.handTut) setup.handTut->setActive(false);
}

void TagineCover::OnEnabled() {
    originalPos = object().localPosition;
    // The cover stays out of reach until StartCooking or clockRang enables its collider.
    setColliderEnabled(object(), false);
}

void TagineCover::OnPressed() {
    DraggableItem::OnPressed();
    if (setup.handTut) setup.handTut->setActive(false);
    if (setup.coverHandTut) setup.coverHandTut->setActive(false);
}

// The two areas act at different moments. Reaching the spot only leaves a mark, and the opening
// waits for the finger to lift; reaching the pot starts the closing at once.
void TagineCover::OnAreaEntered(Collider& other) {
    if (other.object().get<TagineCoverSpotPoint>()) {
        touchedTheOpenState_ = true;
    } else if (other.object().get<Tagine>()) {
        startRoutine(OpenTagine(false));
    }
}

void TagineCover::OnReleased() {
    // The exchange clears the mark as it reads it, so one visit to the spot opens the pot once and
    // the next release starts with no mark.
    if (std::exchange(touchedTheOpenState_, false)) startRoutine(OpenTagine(true));
    StopDrag();
}

Routine TagineCover::ResetPos() {
    co_await nextFrame();
}

// Both ways switch the cover's collider off, so it can't be moved again until the controller
// enables it. Opening makes the spot the cover's resting place, then waits 0.2 seconds before it
// hides the spot and tells the pot. Closing shows the spot again for the next opening and tells
// the pot without a wait.
Routine TagineCover::OpenTagine(bool opened) {
    auto controller = level();
    if (!controller->cookingStarted) {
        Log::info("Please Fire on the oven first");
        co_await nextFrame();
        co_return;
    }
    auto& pot = *setup.tagine;
    auto& spot = *setup.tagineCoverPlacementSpot;
    if (opened) {
        if (setup.handTut) setup.handTut->setActive(false);
        shake(false);
        object().ordered(coverOrderAtRest);
        originalPos = spot.localPosition;
        setColliderEnabled(object(), false);
        PlayCoverSfx();
        co_await seconds(0.2f);
        spot.setActive(false);
        pot.TagineCoverOpenState(true);
    } else {
        object().ordered(setup.orderLayer);
        // Only x follows the pot; y keeps the value it had.
        originalPos.x = pot.object().localPosition.x;
        setColliderEnabled(object(), false);
        spot.setActive(true);
        PlayCoverSfx();
        pot.TagineCoverOpenState(false);
    }
    co_await nextFrame();
}

void TagineCover::PlayCoverSfx() {
    // The clink of clay on clay belongs to the moving, and is heard whatever the effects switch.
    if (auto source = object().get<AudioSource>()) source->play();
}

void TagineCover::shake(bool shaking) {
    if (auto animator = object().get<Animator>()) animator->setBool("Shake", shaking);
}

bool TagineCover::isHintShowing() const {
    return setup.handTut && setup.handTut->isActiveSelf();
}

void TagineCover::loopHint(Vec2 from, Vec2 to) {
    if (!setup.handTut) return;
    auto& hand = *setup.handTut;
    // The hand's own animation would fight the loop.
    if (auto own = hand.get<UIAnimatedObject>()) own->setEnabled(false);
    hand.killTweens();
    hand.setActive(false);
    // The two hint positions are local, so the hand must share the cover's parent for them to mean
    // the same place. It is hidden while it is moved to the start of the path.
    if (auto parent = object().parent()) hand.attachTo(*parent);
    hand.localPosition = from;
    hand.setActive(true);
    hand.moveLocalTo(to, hintSeconds).loops(Tween::forever);
}

void TagineCover::OpenTagineHint() {
    loopHint(setup.hintOnPot, setup.hintAtSpot);
}

void TagineCover::CloseTagineHint() {
    loopHint(setup.hintAtSpot, setup.hintOnPot);
}

// Both ends move by the same amount, so the path keeps its length: ends at x 1 and 4 shifted by 2
// become 3 and 6. A hand already looping keeps its old path until a hint is started again.
void TagineCover::shiftHints(float x) {
    setup.hintOnPot.x += x;
    setup.hintAtSpot.x += x;
}

// --- The knob

void OvenKey::OnCreated() {
    ItemViewBase::OnCreated();
    if (setup.handTut) setup.handTut->setActive(false);
    setColliderEnabled(object(), false);
}

void OvenKey::ShowHandTut() {
    if (setup.handTut && !ovenOn) setup.handTut->setActive(true);
}

void OvenKey::OnPressed() {
    auto controller = level();
    // Once lit, the oven stays on until the tagine is done. A refused press returns before ovenOn,
    // the knob or the sound changes.
    if (ovenOn && !controller->doneCooking) {
        Log::info("you can't turn off the oven yet");
        return;
    }
    ovenOn = !ovenOn;
    if (setup.ovenAnimator) setup.ovenAnimator->setBool("FireOven", ovenOn);
    startRoutine(PlayAnim());
    if (auto source = object().get<AudioSource>()) replaceEffect(*source, setup.ovenKey);
    // The same press handler serves both ends of the game: after doneCooking it clears the kitchen
    // and starts the serving, otherwise it starts the cooking.
    if (controller->doneCooking) {
        controller->setup.foodShelf->SlideMeOutScreen();
        controller->setup.maframeh->SlideOut();
        if (auto attention = controller->setup.ovenKey->get<Animator>()) {
            attention->setEnabled(false);
        }
        if (auto tagine = tracker()) tagine->isCompleted = 1;
        startRoutine(PlayEndAnimation());
    } else {
        if (auto tagine = tracker()) tagine->isStarted = 1;
        controller->StartCookingSequence();
    }
}

Routine OvenKey::PlayAnim() {
    // The knob alternates between -90 and 0 degrees: the press that lights the oven turns it to
    // -90, and the one that puts it out turns it back.
    rotated_ = !rotated_;
    object().turnTo(rotated_ ? knobTurn : 0, knobSeconds);
    auto controller = level();
    if (!controller->doneCooking) {
        if (setup.handTut) setup.handTut->setActive(false);
        auto& cover = *controller->setup.tagineCover;
        // Starting the hint again would throw a hand already on its way back to the beginning, so
        // a showing hint is left alone.
        if (!cover.isHintShowing()) cover.OpenTagineHint();
    }
    co_await seconds(knobSeconds);
    // Found and turned: what beckoned to it rests.
    if (auto own = object().get<UIAnimatedObject>()) own->StopAnimation();
    for (const auto& child : object().children()) {
        if (auto beckoning = child->get<Animator>()) beckoning->setEnabled(false);
    }
}

Routine OvenKey::PlayEndAnimation() {
    // Off before the first wait, so a further press can't light the oven again during the serving.
    // The food appears 1 + 1 + 3, or 5 seconds later, after the character has moved and the
    // command has been given.
    setColliderEnabled(object(), false);
    auto controller = level();
    auto& pot = *controller->setup.tagine;
    if (pot.setup.liquidParticles) {
        for (const auto& steam : pot.setup.liquidParticles->getAllInChildren<Particles>()) {
            steam->stop();
        }
    }
    co_await seconds(1);
    controller->setup.tagineCharacter->SlideIntoEndScreenPos();
    co_await seconds(1);
    controller->SetCommand();
    co_await seconds(3);
    if (auto source = pot.object().get<AudioSource>()) source->stop();
    controller->setup.Food->object().setActive(true);
}

void OvenKey::ShowEndScreen() {
    if (AppManager::instance) hub().endGame(true, 1.0f);
}

// --- The board

void TagineMaframeh::OnPressed() {
    auto controller = level();
    // A press counts only while the pot reports that the board has reached it; elsewhere the board
    // stays as it is.
    if (!controller || !controller->setup.tagine->maframehEntered) return;
    if (handTut) handTut->setActive(false);
    startRoutine(controller->setup.tagine->OnMaframehItemClicked());
}

// --- The jugs

void TagineOilJug::OnAreaEntered(Collider& other) {
    const auto pot = other.object().get<Tagine>();
    // The area can be entered while this component is disabled, and such a jug must not pour.
    if (!pot || !isEnabled()) return;
    setPouring(true);
    if (auto source = object().get<AudioSource>()) replaceEffect(*source, source->clip);
    startRoutine(pot->ShowMainLiquidSlowly(Tagine::LiquidType::Oil));
}

void TagineOilJug::OnAreaExited(Collider& other) {
    const auto pot = other.object().get<Tagine>();
    if (pot && pot->opened) setPouring(false);
}

void WaterJug::OnPressed() {
    DraggableItem::OnPressed();
    if (setup.handTut) setup.handTut->setActive(false);
}

void WaterJug::spill(bool pouring) {
    if (auto animator = object().get<Animator>()) animator->setBool("WaterSpill", pouring);
}

void WaterJug::OnAreaEntered(Collider& other) {
    const auto pot = other.object().get<Tagine>();
    if (!pot || !isEnabled()) return;
    Log::info("Water jug over the pot");
    PlayAnim();
    startRoutine(pot->ShowMainLiquidSlowly(Tagine::LiquidType::Water));
}

// Leaving the open pot ends the jug's turn: it stops spilling, and with canDrag and its collider
// off it can't be picked up for a second pour.
void WaterJug::OnAreaExited(Collider& other) {
    const auto pot = other.object().get<Tagine>();
    if (!pot || !pot->opened) return;
    spill(false);
    canDrag = false;
    setColliderEnabled(object(), false);
    StopDrag();
}

// Each call flips the jug. The first one pours, with sound; the next one stops the spill and has
// HideJug send the jug away after two seconds.
void WaterJug::PlayAnim() {
    rotated = !rotated;
    Log::info("Water jug pours: {}", rotated);
    spill(rotated);
    if (auto source = object().get<AudioSource>(); source && rotated) {
        replaceEffect(*source, source->clip);
    }
    if (!rotated) startRoutine(HideJug());
}

Routine WaterJug::HideJug() {
    co_await seconds(1);
    StopDrag();
    co_await seconds(1);
    SlideOut();
}

void WaterJug::SlideIn() {
    // The place on screen becomes the jug's home before the slide begins, in place of the one it
    // had outside.
    originalPos = setup.insideScreenVal;
    object().moveLocalTo(setup.insideScreenVal, slideSeconds);
    if (setup.handTut) setup.handTut->setActive(true);
}

void WaterJug::SlideOut() {
    setColliderEnabled(object(), false);
    spill(false);
    object().moveLocalTo(setup.outsideScreenVal, slideSeconds);
}

// --- The shelf's items

void ShelfItem::OnPressed() {
    DraggableItem::OnPressed();
    auto controller = level();
    if (controller && controller->setup.foodShelf->handTut) {
        controller->setup.foodShelf->handTut->setActive(false);
    }
}

// --- The shakers

void FlavourItem::OnPressed() {
    // Sets followMouse itself and doesn't go through DraggableItem::OnPressed. Clearing rattled_
    // here gives each new press its own rattle.
    if (canDrag) followMouse = true;
    rattled_ = false;
    auto controller = level();
    if (controller && controller->setup.foodShelf->handTut) {
        controller->setup.foodShelf->handTut->setActive(false);
    }
    object().turnTo(shakerTilt, tiltSeconds);
}

void FlavourItem::OnReleased() {
    StopDrag();
    object().turnTo(0, tiltSeconds);
}

void FlavourItem::OnAreaEntered(Collider&) {
    // Its rattle is part of the shaking, heard whatever the effects switch says. One dip brushes
    // the pot, the cover and the shakers beside it, and again on its way home: one rattle a dip.
    auto source = object().get<AudioSource>();
    // followMouse is tested before the exchange, so an entry on the way home neither plays nor
    // uses up the rattle. DoneAddingItems below is called on each entry, rattle or not.
    if (source && followMouse && !std::exchange(rattled_, true)) source->play();
    if (auto controller = level()) controller->setup.foodShelf->DoneAddingItems();
}

// --- The stirring spoon

void ContentMixer::OnPressed() {
    pressedAt_ = pointerInWorld();
    mouseDown = true;
    if (setup.handTut) setup.handTut->setActive(false);
}

// The side is measured from where the press began, not from the last frame. After a press at x 2,
// a pointer at 2.5 pulls right, one at 1.5 pulls left, and one at exactly 2 does nothing, so the
// finger must cross that point to change direction.
void ContentMixer::OnUpdate() {
    if (!mouseDown || stopCounting_) return;
    const float x = pointerInWorld().x;
    auto controller = level();
    if (x > pressedAt_.x) {
        stroke(controller->setup.rightBound);
    } else if (x < pressedAt_.x) {
        stroke(controller->setup.leftBound);
    }
}

void ContentMixer::stroke(const Handle<Object>& bound) {
    if (isMoving_) return;
    isMoving_ = true;
    // Frees the spoon even when the stroke ends early below, where no movement is left to complete
    // and clear the flag.
    after(strokeSeconds, [this] { isMoving_ = false; });
    const float to = bound->localPosition.x;
    const float at = object().localPosition.x;
    const bool right = bound == level()->setup.rightBound;
    // A spoon already at the bound makes no stroke, so holding the finger on one side counts once;
    // more strokes need a change of side.
    if (right ? at >= to : at <= to) return;
    object().moveLocalXTo(to, strokeSeconds).onComplete(this, [this] {
        isMoving_ = false;
        ++mixingCounter_;
        IsDoneMixing();
    });
}

void ContentMixer::IsDoneMixing() {
    if (stopCounting_) return;
    auto controller = level();
    auto& pot = *controller->setup.tagine;
    if (pot.placedVegeItem) pot.placedVegeItem->ShakeItemOnMixing();
    // The comparison lets the last stroke count: with strokes at 4, the fourth completed one ends
    // the stirring.
    if (mixingCounter_ < setup.strokes) return;
    mouseDown = false;
    stopCounting_ = true;
    pot.TentContentByFlavourId();
    pot.AskToCoverTagine();
    // The cover closes by entering the pot's area, so the pot's collider must be on before the
    // child brings the cover back.
    setColliderEnabled(pot.object(), true);
    startRoutine(leave());
}

Routine ContentMixer::leave() {
    co_await seconds(1);
    SlideOut();
}

void ContentMixer::SlideIn() {
    // Shown before it moves, as SlideOut leaves the spoon inactive at the end of its slide.
    object().setActive(true);
    object().moveLocalTo(setup.insideScreenVal, slideSeconds);
    if (setup.handTut) setup.handTut->setActive(true);
}

void ContentMixer::SlideOut() {
    if (setup.handTut) setup.handTut->setActive(false);
    object().moveLocalTo(setup.outsideScreenVal, slideSeconds).onComplete(this, [this] {
        object().setActive(false);
    });
}

// --- Serving

Routine TagineSpoon::StartFoodEatingAnim() {
    co_await seconds(0.1f);
    auto controller = level();
    auto& character = *controller->setup.tagineCharacter;
    auto& pot = *controller->setup.tagine;
    character.PlayEatingSfx();
    object().moveLocalTo(originalPos, 1);
    // Stays empty for a normal taste, or when the list has no sound for this one, and then no
    // second sound is played. Hot takes entry 0 and yucky entry 1, so a list with one sound still
    // gives yucky its face but no clip.
    AudioClip after;
    auto& avatar = character.avatar();
    const auto& sounds = character.setup.postEatingSfx;
    switch (pot.taste()) {
        case Tagine::Taste::hot:
            avatar.playEatingHotAnimation(true);
            if (!sounds.empty()) after = sounds[0];
            break;
        case Tagine::Taste::yucky:
            avatar.playEatingYukkyAnimation(true);
            if (sounds.size() > 1) after = sounds[1];
            break;
        case Tagine::Taste::normal:
            avatar.playEatingNormalAnimation(true);
            break;
    }
    // Lets the character's sound run out first, so that the reaction doesn't talk over the eating.
    co_await seconds(character.soundLength());
    if (after) character.PlayPostEatingSfx(after);
    if (auto key = controller->setup.ovenKey->getInChildren<OvenKey>(Search::includeInactive)) {
        key->ShowEndScreen();
    }
}

}  // namespace Nimbrook
