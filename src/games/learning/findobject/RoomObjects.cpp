/*
 * Turns touches, the lens and the belt's edges into changes of the room's state. A tapped object
 * plays its motion and then reports to `LevelManager` as a right or wrong choice; a held lens
 * reaches the same `ItemClicked` by staying over the object long enough. `mayChoose` decides for
 * both whether a choice counts, and choosing the tutorial's object opens the room for all others.
 * Closets switch on what they hide, and belt objects move until a trigger turns them round.
 */
#include "games/learning/findobject/RoomObjects.h"

#include "core/sound/Effects.h"
#include "games/learning/findobject/FTOAnalyticsTracker.h"
#include "games/learning/findobject/LevelManager.h"
#include "platform/Runtime.h"

namespace Nimbrook::FindObject {

namespace {

constexpr float hopHeight = 0.35f;
constexpr float hopSeconds = 0.45f;
constexpr float spinSeconds = 0.5f;
constexpr Shake wobble{.seconds = 0.5f, .strength = 14, .vibrato = 12, .randomness = 25};
constexpr float swellSeconds = 0.45f;
constexpr float emptyClosetSeconds = 6;
constexpr auto tapSound = "fx/pop";

// Whether the room takes a choice of an object now.
bool mayChoose(const Handle<LevelManager>& room, bool tutorialItem) {
    // The tutorial's object gets past a closed `canInteract`, but nothing gets past a completed
    // level.
    return room && !room->levelCompleted && (room->canInteract || tutorialItem);
}

void markStarted() {
    if (auto tracker = FTOAnalyticsTracker::Instance()) tracker->isStarted = 1;
}

}  // namespace

// Returns the motion so that the caller can wait for its end before it reports the choice.
Tween playTapMotion(Object& object, TapMotion motion) {
    playEffect(tapSound);
    switch (motion) {
        case TapMotion::hop:
            // The jump's target is the object's own position, so it lands where it stood.
            return object.jumpTo(object.position(), hopHeight, 1, hopSeconds);
        case TapMotion::spin:
            // A full turn ends at the angle it began with, so repeated taps do not leave the
            // object tilted.
            return object.spinTo(object.rotation + 360, spinSeconds).ease(Ease::InOutCubic);
        case TapMotion::wobble:
            return object.shakeRotation(wobble);
        case TapMotion::swell:
            return object.punch(0.25f, swellSeconds);
    }
    return {};
}

RoomObject::RoomObject(Setup setup)
    : objectCategory(setup.objectCategory),
      itemId(setup.itemId),
      audioClip(std::move(setup.audioClip)),
      missleadingItem(setup.missleadingItem),
      isVisible(setup.isVisible),
      tapMotion_(setup.tapMotion) {}

void RoomObject::OnCreated() {
    levelManager_ = LevelManager::Instance();
    sound_ = object().add<AudioSource>();
}

Handle<Collider> RoomObject::collider() const {
    return object().get<Collider>();
}

void RoomObject::OnTapped() {
    if (freezeItem || solved || !mayChoose(levelManager_, tutorialItem)) return;
    markStarted();
    // Keeps a second tap during the motion from starting a second choice.
    if (auto box = collider()) box->setEnabled(false);
    if (tutorialItem) {
        tutorialItem = false;
        // The flag moves its permission to the whole room: before the tap `canInteract` is false
        // and `tutorialItem` true, afterwards the reverse.
        levelManager_->canInteract = true;
    }
    levelManager_->hideGuidance();
    // The tutorial stops the belt while the hand points; the choice releases it.
    levelManager_->canCarouselMove = true;
    startRoutine(tapped());
}

Routine RoomObject::tapped() {
    // The choice is reported only when the motion is over, so whatever the room does with the
    // object next does not compete with it.
    co_await playTapMotion(object(), tapMotion_);
    ItemClicked();
}

// Taps and the lens meet here. Both have passed `mayChoose` earlier, `OnTapped` before the motion
// and `OnAreaEntered` as the count began, so here it decides only whether the tracker is marked.
void RoomObject::ItemClicked() {
    if (!levelManager_) return;
    if (mayChoose(levelManager_, tutorialItem)) markStarted();
    const Handle<RoomObject> self(this);
    startRoutine(missleadingItem ? levelManager_->OnWrongItemSelected(self)
                                 : levelManager_->OnItemTapped(self));
    // After a tap the flag is already cleared; this serves a find by the lens, which does not go
    // through `OnTapped`.
    if (tutorialItem) {
        tutorialItem = false;
        levelManager_->canInteract = true;
    }
    levelManager_->hideGuidance();
}

void RoomObject::PlaySfx() {
    if (audioClip) replaceEffect(*sound_, audioClip);
}

// Replaces the collider with one fitted to the object's present bounds. Bounds from (-1, 0) to (1,
// 3) give a size of 2 by 3 and an offset of (0, 1.5). The new one is a trigger that takes no
// touches, so the lens can find the object and taps cannot.
void RoomObject::ResetCollider() {
    if (auto old = collider()) old->destroy();
    const Rect bounds = object().localBounds();
    auto& box = object().add<Collider>(
        Collider::Setup{.size = bounds.size(), .offset = bounds.centre(), .isTrigger = true});
    box.takesTouches = false;
}

void RoomObject::OnAreaEntered(Collider& other) {
    const auto lens = other.object().get<FTOMagnifier>();
    if (!lens) return;
    // Counting begins only on entry, and only with a held lens. One that is resting may still make
    // the object shake, but finds nothing.
    if (!startTimer && lens->magnifierActivated && mayChoose(levelManager_, tutorialItem)) {
        timeLeftToSubmitItem = 0;
        startTimer = true;
    }
    // The shake lasts exactly as long as the lens must stay for a find.
    if (!solved) object().shakeRotation({.seconds = insideMagnifierDelay, .strength = 6});
}

void RoomObject::OnAreaStay(Collider& other) {
    const auto lens = other.object().get<FTOMagnifier>();
    if (!lens || !startTimer) return;
    if (!lens->magnifierActivated) {
        // The finger was lifted: the count starts afresh on the next visit.
        startTimer = false;
        timeLeftToSubmitItem = 0;
        return;
    }
    // Adds one physics step per call; with a step of 0.02 seconds, a delay of 1 second would take
    // about 50 calls.
    timeLeftToSubmitItem += Time::fixedStep;
    if (timeLeftToSubmitItem < insideMagnifierDelay) return;
    // Reset before the report, so that the next step with the lens still inside does not choose
    // the object again.
    timeLeftToSubmitItem = 0;
    startTimer = false;
    ItemClicked();
}

void RoomObject::OnAreaExited(Collider& other) {
    // The time counted so far can stay, since the next entry that starts a count sets it to zero.
    if (other.object().get<FTOMagnifier>()) startTimer = false;
}

void MissLeadingRoomObject::OnCreated() {
    levelManager_ = LevelManager::Instance();
}

// The collider is left on, so a decoy can be tapped again after its "no".
void MissLeadingRoomObject::OnTapped() {
    if (!mayChoose(levelManager_, tutorialItem)) return;
    if (tutorialItem) {
        tutorialItem = false;
        levelManager_->canInteract = true;
    }
    levelManager_->hideGuidance();
    startRoutine(tapped());
}

Routine MissLeadingRoomObject::tapped() {
    co_await playTapMotion(object(), tapMotion_);
    ItemClicked();
}

void MissLeadingRoomObject::ItemClicked() {
    if (!levelManager_) return;
    levelManager_->OnMisleadingItemSelected();
    // Guidance was already hidden at the tap; this takes away any that appeared during the motion.
    levelManager_->hideGuidance();
}

void RoomAnimatedObject::OnCreated() {
    levelManager_ = LevelManager::Instance();
    sound_ = object().add<AudioSource>();
}

bool RoomAnimatedObject::holdsRequestedObject() const {
    // Things in a closet wait switched off, so inactive ones must be included. Only the first one
    // found decides the answer.
    const auto inside = object().getAllInChildren<RoomObject>(Search::includeInactive);
    return !inside.empty() && inside.front()->isCorrect;
}

void RoomAnimatedObject::OnPressed() {
    // Gathered afresh at each press, because the contents can change between presses;
    // `OnItemClicked` works from this list.
    roomObjects_ = object().getAllInChildren<RoomObject>(Search::includeInactive);
    OnItemClicked();
}

void RoomAnimatedObject::OnItemClicked() {
    // Closets have no tutorial exception: they stay shut until `canInteract` is true.
    if (!levelManager_ || levelManager_->levelCompleted || !levelManager_->canInteract) return;
    levelManager_->hideGuidance();
    if (opened) return;
    opened = true;
    if (auto box = object().get<Collider>()) box->setEnabled(false);
    if (setup_.closeState) setup_.closeState->setActive(false);
    if (setup_.openState) setup_.openState->setActive(true);
    if (setup_.audioClip) replaceEffect(*sound_, setup_.audioClip);
    for (const auto& inside : roomObjects_) {
        if (inside) inside->object().setActive(true);
    }
    // Once set, this is not cleared here, so a closet that has held something stays open even
    // after it is taken out. Only an empty one shuts, after six seconds, and can then be opened
    // again.
    if (!roomObjects_.empty()) hasObjectInside = true;
    if (!hasObjectInside) after(emptyClosetSeconds, [this] { close(); });
}

void RoomAnimatedObject::close() {
    if (auto box = object().get<Collider>()) box->setEnabled(true);
    opened = false;
    if (setup_.closeState) setup_.closeState->setActive(true);
    if (setup_.openState) setup_.openState->setActive(false);
    for (const auto& inside : roomObjects_) {
        if (inside) inside->object().setActive(false);
    }
}

RoomMovingObject::RoomMovingObject(Setup setup)
    : speed(setup.speed),
      movingDirection(setup.movingDirection),
      particleSystem(std::move(setup.particleSystem)) {}

void RoomMovingObject::OnCreated() {
    roomObject_ = object().get<RoomObject>();
    levelManager_ = LevelManager::Instance();
}

void RoomMovingObject::OnStarted() {
    if (particleSystem) particleSystem->setActive(false);
}

void RoomMovingObject::OnUpdate() {
    if (!levelManager_ || !levelManager_->canCarouselMove) return;
    // A solved object has left the belt's control, and moving it on would disturb its flight into
    // the picture.
    if (!roomObject_ || roomObject_->solved || roomObject_->missleadingItem) return;
    // Moves in the parent's units: speed 2 and direction -1 over 0.02 seconds give -0.04.
    object().localPosition.x += Time::delta() * speed * movingDirection;
}

void MovingObjectTrigger::OnCreated() {
    levelManager_ = LevelManager::Instance();
}

// One round of the belt: an object moving right becomes visible at the enabler, and at the right
// edge it is hidden from guidance, turned back and put under `carouselHolder`. It passes the
// enabler with direction -1, which changes nothing, and the other edge turns it right again under
// `carouselItemHolder`.
void MovingObjectTrigger::OnAreaEntered(Collider& other) {
    const auto mover = other.object().get<RoomMovingObject>();
    if (!mover || !levelManager_) return;
    const auto thing = mover->roomObject();
    if (setup_.enabler) {
        if (mover->movingDirection == 1 && thing) thing->isVisible = true;
    } else if (setup_.RightEdge) {
        mover->movingDirection = -1;
        if (thing) thing->isVisible = false;
        if (auto holder = levelManager_->carouselHolder()) mover->object().setParent(*holder);
    } else {
        mover->movingDirection = 1;
        if (auto holder = levelManager_->carouselItemHolder()) {
            mover->object().setParent(*holder);
        }
    }
}

}  // namespace Nimbrook::FindObject
