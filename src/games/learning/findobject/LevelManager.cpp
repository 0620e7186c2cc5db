/*
 * Runs one round of a room, from seating its things to the end screen. `OnStarted` gathers the
 * active objects, gives them slots, shuffles them and asks for the first few, so that one index
 * means the same thing in `roomObjects`, `requestedIds` and the pictures of the strip. Each choice
 * then goes through `OnItemTapped`, which judges it by item id and either flies the thing into its
 * picture or starts the answer to a miss. Once enough are found, `EndAnimation` packs the pictures
 * into the bag, if there is one, and reports to the hub. The guidance half of the class shares
 * `counter`, `canInteract` and the hint countdown, which the choices rearm.
 */
#include "games/learning/findobject/LevelManager.h"

#include <algorithm>

#include "core/AppManager.h"
#include "core/helpers/AspectRatioManager.h"
#include "core/motion/UIAnimatedObject.h"
#include "core/sound/Effects.h"
#include "core/sound/MuteController.h"
#include "core/sound/Speech.h"
#include "games/learning/findobject/FTOAnalyticsTracker.h"
#include "platform/Runtime.h"

namespace Nimbrook::FindObject {

namespace {

constexpr int endingLine = 2;
constexpr int secondFindLine = 3;

// The flight outruns the shrinking: a thing lands after 1 s, when it has shrunk for only 0.6 of
// its 2 s. Its sprite is switched off on landing, so the rest is not seen.
constexpr float shrinkDelay = 0.4f;
constexpr float shrinkSeconds = 2;
constexpr float flySeconds = 1;
constexpr float foundPictureAlpha = 0.45f;
constexpr float foundPictureScale = 1.5f;
constexpr float foundPictureSeconds = 0.4f;
constexpr float putInPlaceAfter = 1;
constexpr float judgedAfter = 1;
constexpr float wrongVoiceAfter = 1;
constexpr float wrongReopenAfter = 0.3f;
constexpr int foundSortingOrder = 4;

constexpr float bagOpenSeconds = 1;
constexpr float intoBagAfter = 0.9f;
constexpr float bagShowSeconds = 1;
constexpr float bagCloseSeconds = 0.2f;
constexpr float bagEmptySeconds = 1;
constexpr float bagLeaveSeconds = 0.5f;
constexpr float endScreenDelay = 1;

}  // namespace

LevelManager::LevelManager(Setup setup) : setup_(std::move(setup)) {}

Handle<LevelManager> LevelManager::Instance() {
    return SceneManager::root().getInChildren<LevelManager>(Search::includeInactive);
}

// Silent until `OnStarted` has made the audio source.
void LevelManager::playEffect(const AudioClip& clip) {
    if (feedbackSfxAudioSource_) replaceEffect(*feedbackSfxAudioSource_, clip);
}

void LevelManager::OnStarted() {
    feedbackSfxAudioSource_ = object().child("effects").add<AudioSource>();
    for (const auto& found : SceneManager::root().getAllInChildren<RoomObject>()) {
        // Objects that are off at the start are left out for good: they get no slot and are not
        // asked for. The closet's things are switched off only after they are on the list.
        if (!found->object().isActive()) continue;
        roomObjects.push_back(found);
        if (setup_.closets && found->objectCategory == CustomTypes::ObjectCategory::insideCloset) {
            found->object().setActive(false);
        }
        if (setup_.lens) found->freezeItem = true;
    }
    // Seating comes before the shuffle, so slots go out in the order the objects were gathered.
    // The forest relies on it, as each slot's height is worked out for one thing's size: the owl's
    // is 1.72 + 0.42 × 2.3 = 2.686.
    placeObjects();
    foundCounter_ = fmt::format("{}/{}", counter, roomObjects.size());
    fitCamera();
    fTOMagnifier_ = SceneManager::root().getInChildren<FTOMagnifier>(Search::includeInactive);

    // Every object leaves its place, so the first one asked for differs from the first listed.
    for (int last = static_cast<int>(roomObjects.size()) - 1; last > 0; --last) {
        // The upper bound is left out of the draw, so no entry is swapped with itself. With A, B,
        // C the result is B, C, A or C, A, B; a draw that could return `last` might leave A in
        // front.
        std::swap(roomObjects[last], roomObjects[Random::range(0, last)]);
    }
    const int wanted = std::min(requestedCount(), static_cast<int>(roomObjects.size()));
    for (int index = 0; index < wanted; ++index) {
        auto& entry = *roomObjects[index];
        // The strip must have at least `wanted` entries, though an entry itself may be empty.
        const auto picture = setup_.requestedObject[index];
        // An image is a sprite too: a thing drawn on the interface shows in the strip as well.
        if (const auto sprite = entry.object().get<Sprite>(); sprite && picture) {
            if (auto image = picture->get<Image>()) image->picture = sprite->picture;
        }
        requestedIds.push_back(entry.itemId);
        entry.isCorrect = true;
    }
    // `StartGame` begins the play instead. Until then neither `canInteract` nor the countdown is
    // set here.
    if (setup_.startsWhenLanded) return;
    if (tutorialSeen()) {
        canInteract = true;
        timeLeftToHint = hintSeconds;
        startTimer = true;
    } else {
        startRoutine(PlayIntroNarration());
    }
}

// The comparison is exact, so a listed shape has to be the very value that `GetCameraAspect`
// gives; for a shape not listed the camera keeps its size.
void LevelManager::fitCamera() {
    const float aspect = AspectRatioManager::GetCameraAspect();
    for (const auto& [shape, size] : setup_.cameraSizeByAspect) {
        if (aspect == shape) camera().size = size;
    }
}

// Each reserved list runs parallel to its slots, 0 for free and 1 for taken, and must be sized
// before `placeCategory` searches it.
void LevelManager::placeObjects() {
    using Category = CustomTypes::ObjectCategory;
    reservedTableSlots_.assign(setup_.tableSlots.size(), 0);
    reservedBedSlots_.assign(setup_.bedSlots.size(), 0);
    reservedGroundSlots_.assign(setup_.groundSlots.size(), 0);
    reservedClosetSlots_.assign(setup_.closetSlots.size(), 0);
    placeCategory(Category::table, setup_.tableSlots);
    placeCategory(Category::Bed, setup_.bedSlots);
    placeCategory(Category::ground, setup_.groundSlots);
    placeCategory(Category::insideCloset, setup_.closetSlots);
}

void LevelManager::placeCategory(CustomTypes::ObjectCategory category,
                                 const std::vector<Handle<Object>>& slots) {
    using Category = CustomTypes::ObjectCategory;
    // Without slots the objects of this category stay where they stand.
    if (slots.empty()) return;
    auto& reserved = category == Category::table    ? reservedTableSlots_
                     : category == Category::Bed    ? reservedBedSlots_
                     : category == Category::ground ? reservedGroundSlots_
                                                    : reservedClosetSlots_;
    for (const auto& entry : roomObjects) {
        // `swapped` marks an object that already has its slot, so it cannot take a second one.
        if (entry->objectCategory != category || entry->swapped) continue;
        const auto free = std::find(reserved.begin(), reserved.end(), 0);
        if (free == reserved.end()) {
            // The objects left over keep their old positions, and the room goes on without slots
            // for them.
            Log::defect("more objects than slots for them in the room");
            return;
        }
        *free = 1;
        const auto& slot = slots[static_cast<std::size_t>(free - reserved.begin())];
        entry->object().setPosition(slot->position());
        entry->swapped = true;
        if (setup_.closets && category == Category::insideCloset) {
            entry->object().setParent(*slot);
        }
        // Done after the move, once the object stands at its slot.
        if (setup_.lens) entry->ResetCollider();
    }
}

// The start for rooms with `startsWhenLanded`. The intro plays here even when the tutorial has
// been seen.
void LevelManager::StartGame() {
    startRoutine(PlayIntroNarration());
    if (fTOMagnifier_ && fTOMagnifier_->contentHolder()) {
        fTOMagnifier_->contentHolder()->setActive(true);
    }
}

// Judges one choice and carries it through to the praise, the next guidance or the ending. It runs
// for over two seconds, so several finds can be under way at once, and state read after a wait may
// include later finds.
Routine LevelManager::OnItemTapped(Handle<RoomObject> roomObject) {
    co_await nextFrame();
    // A found object may still be reported, by the magnifier or a decoy's routine.
    if (levelCompleted || !roomObject || roomObject->solved) co_return;
    int matchIndex = -1;
    // A misleading item counts as wrong whatever its id.
    if (!roomObject->missleadingItem) {
        const auto wanted = std::min<std::size_t>(requestedIds.size(), requestedCount());
        for (std::size_t index = 0; index < wanted; ++index) {
            if (requestedIds[index] == roomObject->itemId) {
                matchIndex = static_cast<int>(index);
                break;
            }
        }
    }
    const auto tracker = FTOAnalyticsTracker::Instance();
    if (matchIndex < 0) {
        if (tracker) ++tracker->wrongAttempts;
        startRoutine(OnWrongItemSelected(roomObject));
        co_return;
    }

    if (tracker) ++tracker->correctItemsFound;
    // Set before the waits below, so a second report of the same thing stops at the check above.
    roomObject->solved = true;
    found();
    roomObject->PlaySfx();
    if (auto mover = roomObject->object().get<RoomMovingObject>(); mover && mover->particleSystem) {
        mover->particleSystem->setActive(true);
    }
    flyIntoPicture(roomObject, matchIndex);
    if (!setup_.positiveFeedback.empty()) {
        lastPositive_ = Random::range(0, static_cast<int>(setup_.positiveFeedback.size()));
    }
    ++counter;

    co_await seconds(putInPlaceAfter);
    playEffect(setup_.PutInPlaceClip);
    co_await seconds(judgedAfter);
    const int wanted = requestedCount();
    // `counter` is read after two seconds of waiting. If the last two finds come close together,
    // both routines can get here with the full count, and `endAnimation_` lets just one ending
    // run.
    if (counter >= wanted) {
        levelCompleted = true;
    } else {
        if (!setup_.positiveFeedback.empty()) {
            const AudioClip praise = setup_.positiveFeedback[lastPositive_];
            speech().say(praise, Turn::interrupt, object(), {.isFeedback = true});
            co_await seconds(praise.length());
        }
        // Kept from before `markTutorialSeen`, so the steps below agree on it. On a first visit,
        // find 1 points at the next object. Find 2 ends the tutorial in a room without closets,
        // and points at a closet in a room with them. Find 3 ends it in either.
        const bool firstVisit = !tutorialSeen();
        const bool secondFindLineRoom = !setup_.closets;
        if (firstVisit && setup_.narration &&
            ((secondFindLineRoom && counter == 2) || counter == 3)) {
            setup_.narration->PlayAudio(secondFindLine);
        }
        if (counter >= 3) markTutorialSeen();
        if (counter == 1 && firstVisit) {
            startRoutine(pointAtNextObject());
            // `pointAtNextObject` arms the countdown itself, perhaps only after waiting for the
            // belt.
            co_return;
        }
        if (counter == 2 && firstVisit && setup_.closets) pointAtClosetInside();
        if (counter == 2 && firstVisit && secondFindLineRoom) markTutorialSeen();
    }
    if (levelCompleted) {
        startRoutine(EndAnimation());
        if (setup_.lens && fTOMagnifier_) {
            fTOMagnifier_->canFollowMouse = false;
            fTOMagnifier_->canMoveMagnifier = false;
            fTOMagnifier_->magnifierActivated = false;
        }
    }
    timeLeftToHint = hintSeconds;
    startTimer = true;
}

// Sends a find to its picture in the strip, then fades the picture, tints its frame and enlarges
// it. Without a picture the thing just shrinks where it is.
void LevelManager::flyIntoPicture(Handle<RoomObject> roomObject, int matchIndex) {
    auto& thing = roomObject->object();
    const auto picture = setup_.requestedObject[static_cast<std::size_t>(matchIndex)];
    if (setup_.lens) thing.ordered(foundSortingOrder);
    // Comes second so that a room's own flying order, when not zero, wins over the one for the
    // lens.
    if (setup_.flyingOrder) thing.ordered(setup_.flyingOrder);
    // Whatever motion the thing still has would fight the flight and the shrinking.
    thing.killTweens();
    thing.scaleTo(0, shrinkSeconds).delay(shrinkDelay);
    if (!picture) return;
    const Color finalColor = setup_.finalColor;
    thing.moveTo(picture->position(), flySeconds)
        .ease(Ease::InBack)
        .onComplete(this, [roomObject, picture, finalColor] {
            // The picture or the thing may be gone by the time the flight ends.
            if (!picture) return;
            if (auto image = picture->get<Image>()) image->color.a = foundPictureAlpha;
            if (auto parent = picture->parent()) {
                if (auto frame = parent->get<Image>()) frame->color = finalColor;
            }
            if (roomObject) {
                if (auto sprite = roomObject->object().get<Sprite>()) sprite->setEnabled(false);
            }
            picture->scaleTo(foundPictureScale, foundPictureSeconds).ease(Ease::InOutBack);
        });
    // A picture may pulse to be noticed; found, it is still.
    if (const auto pulse = picture->get<UIAnimatedObject>()) pulse->StopAnimation();
}

// Answers a miss with a sound, and with the voice on the first miss only. After 1 + 0.3 = 1.3 s
// the collider is on again, so the same thing can be chosen once more, and the hint countdown
// starts afresh.
Routine LevelManager::OnWrongItemSelected(Handle<RoomObject> roomObject) {
    missed();
    playEffect(setup_.wrongSfx);
    co_await seconds(wrongVoiceAfter);
    if (!playedNegativeFirstTime_) {
        playedNegativeFirstTime_ = true;
        speech().say(setup_.negativeFeedback, Turn::interrupt, object(), {.isFeedback = true});
    }
    co_await seconds(wrongReopenAfter);
    if (roomObject) {
        if (auto collider = roomObject->collider()) collider->setEnabled(true);
    }
    timeLeftToHint = hintSeconds;
    startTimer = true;
}

void LevelManager::OnMisleadingItemSelected() {
    if (auto tracker = FTOAnalyticsTracker::Instance()) ++tracker->wrongAttempts;
    // The routine needs an object only to switch its collider on, so the first listed one is
    // passed, or null when the list is empty.
    startRoutine(OnWrongItemSelected(roomObjects.empty() ? nullptr : roomObjects.front()));
}

Routine LevelManager::EndAnimation() {
    if (endAnimation_) co_return;
    endAnimation_ = true;
    auto narration = setup_.narration;
    if (narration) narration->PlayAudio(endingLine);
    co_await seconds(narration ? narration->clipLength() : 0);
    if (setup_.Bag) {
        auto bag = setup_.Bag;
        bag->SlideIn();
        // With the light off, `dim` darkens the room evenly behind the bag.
        if (setup_.spotLightMask) setup_.spotLightMask->setActive(false);
        dim();
        co_await seconds(bagOpenSeconds);
        playEffect(setup_.magicClip);
        if (const auto tune = MuteController::Instance(); tune && tune->audioSource) {
            tune->audioSource->volume = 0;
        }
        for (const auto& picture : setup_.requestedObject) {
            // The bag is checked again here and after the waits below, since it may go away while
            // the routine sleeps.
            if (!picture || !bag) continue;
            picture->killTweens();
            picture->scaleTo(0, shrinkSeconds).delay(shrinkDelay);
            picture->moveTo(bag->object().position(), flySeconds).ease(Ease::InBack);
        }
        // `ShowItems` comes 0.1 s before the pictures land. From `SlideIn` to the end of `Leave`
        // the bag takes 1 + 0.9 + 1 + 0.2 + 1 + 0.5 = 4.6 s.
        co_await seconds(intoBagAfter);
        if (bag) bag->ShowItems();
        co_await seconds(bagShowSeconds);
        if (bag) bag->CloseBag();
        co_await seconds(bagCloseSeconds);
        if (bag) bag->HideItems();
        co_await seconds(bagEmptySeconds);
        if (bag) bag->Leave(bagLeaveSeconds);
        co_await seconds(bagLeaveSeconds);
    }
    if (!AppManager::instance) co_return;
    // Set before `endGame`, so the round is already marked complete when the hub takes over.
    if (auto tracker = FTOAnalyticsTracker::Instance()) tracker->isCompleted = 1;
    hub().endGame(true, endScreenDelay);
}

}  // namespace Nimbrook::FindObject
