/*
 * Moves a room's helpers and lets two of them steer play through state shared in `LevelManager`.
 * The hand flies to an object that `canPointAt` accepts; it stops the belt for the flight and
 * marks the object so that it can be chosen before play opens. The lens follows the finger and
 * holds back the hint timer while it is held, and the camera follower copies the lens afterwards.
 * The bag is a set of separate steps, open, fill, shut, empty and leave, that its caller must run
 * in order and time itself.
 */
#include "games/learning/findobject/RoomGuides.h"

#include <algorithm>

#include "core/AppManager.h"
#include "core/sound/Effects.h"
#include "games/learning/findobject/LevelManager.h"
#include "platform/Runtime.h"
#include "platform/particles/Particles.h"

namespace Nimbrook::FindObject {

namespace {

// For this long the spotlight shows the object alone, before the hand sets out.
constexpr float beforeHandMoves = 0.6f;
constexpr float handMoveSeconds = 1;
constexpr float handBelow = 0.5f;
constexpr float pulseSeconds = 0.5f;

constexpr float bagOpenSeconds = 1;
constexpr float bagBusyAfter = 1.2f;
constexpr float itemsShowSeconds = 1;
constexpr float flapSeconds = 0.25f;
constexpr float lensScaleSeconds = 0.2f;

// How far inside the view's edges the hand sets out from, so that it shows whole as it goes.
constexpr float setsOutInside = 1.6f;

// Where the hand waits, or the nearest place to it from which the whole hand shows: on a narrow
// screen the place it waits at lies past the edge.
Vec2 startInView(Vec2 waits) {
    const Rect view = camera().visibleRect();
    const Vec2 inset{setsOutInside};
    // The inner `max` keeps the upper bound from falling below the lower one, which `clamp` does
    // not allow. In a view from -1.5 to 1.5 the bounds would be 0.1 and -0.1; the upper one
    // becomes 0.1, and the hand starts there.
    return glm::clamp(waits, view.min + inset, glm::max(view.max - inset, view.min + inset));
}

}  // namespace

void HandTutorial::OnCreated() {
    levelManager_ = LevelManager::Instance();
}

Routine HandTutorial::PlayTutorial(float delay) {
    // The hand waits switched off, so it may not have been created yet.
    if (!levelManager_) levelManager_ = LevelManager::Instance();
    // A handle of the routine's own, which the lambda below copies too. It is tested again after
    // the wait for the belt, as the room may be gone by then.
    auto room = levelManager_;
    if (!room) co_return;
    co_await seconds(delay);
    // The first of the list is asked for; another is drawn only when it cannot be pointed at, and
    // on the belt the hand waits until something asked for comes into sight.
    const auto candidates = [room] {
        std::vector<Handle<RoomObject>> found;
        for (const auto& entry : room->roomObjects) {
            if (entry && room->canPointAt(*entry)) found.push_back(entry);
        }
        return found;
    };
    if (room->hasBelt()) {
        room->canCarouselMove = true;
        co_await until([candidates] { return !candidates().empty(); });
        if (!room) co_return;
        // The belt stands still from here, because the target's position is read only once and the
        // hand would otherwise fly to where the object was. A tap on a room object sets the belt
        // going again.
        room->canCarouselMove = false;
    }
    const auto choices = candidates();
    if (choices.empty()) {
        // Without a target no tap could open play through `tutorialItem`, so it is opened here.
        room->canInteract = true;
        co_return;
    }
    const auto& first = room->roomObjects.front();
    const auto choice = std::find(choices.begin(), choices.end(), first) != choices.end()
                            ? first
                            : Random::pick(choices);
    // Lets `mayChoose` accept this one object while `canInteract` is still false; choosing it then
    // opens the room for the rest.
    choice->tutorialItem = true;
    const Vec2 at = choice->object().position();
    room->showSpotlight(at, 0);
    co_await seconds(beforeHandMoves);

    auto& hand = object();
    // Kept from the first run only, since a later one could find the hand in mid-swell and take
    // that for its own size.
    if (!restScale_) restScale_ = hand.scale;
    const Vec2 rest = *restScale_;
    hand.setPosition(startInView(hand.position()));
    hand.setActive(true);
    co_await hand.moveTo({at.x, at.y - handBelow}, handMoveSeconds).ease(Ease::Linear);
    // It beckons until a choice switches it off: it swells, and starts again from its own size,
    // in the scenery's slow steps.
    hand.scaleTo(rest * pulse, pulseSeconds).loops(Tween::forever, Loop::restart).ambient();
}

void HandTutorial::pointAt(Vec2 at) {
    constexpr float below = 1;
    constexpr float waits = 0.5f;
    auto& hand = object();
    // The beckoning loops forever, so it has to be stopped before the hand is used again, and
    // stopping it can leave the hand swollen. `restScale_` is empty if the tutorial never moved
    // the hand, and then there is no size to put back.
    hand.killTweens();
    if (restScale_) hand.scale = *restScale_;
    hand.setPosition(startInView(hand.position()));
    hand.setActive(true);
    // Stops one unit below the place: for (2, 3) the hand ends at (2, 2), where the tutorial's
    // first flight would end at (2, 2.5).
    hand.moveTo({at.x, at.y - below}, handMoveSeconds).delay(waits);
}

void FillBagWithItems::OnCreated() {
    audioSource_ = object().add<AudioSource>();
    // The bag stays active but has no size until `SlideIn`, and its items are transparent until
    // `ShowItems`.
    object().scale = Vec2(0);
    for (const auto& item : setup_.items) {
        if (auto sprite = item ? item->get<Sprite>() : nullptr) sprite->color.a = 0;
    }
    if (setup_.particle) setup_.particle->setActive(false);
}

void FillBagWithItems::playSound() {
    replaceEffect(*audioSource_, setup_.audioClip);
}

void FillBagWithItems::SlideIn() {
    object().scaleTo(setup_.finalScaleUpValue, bagOpenSeconds).ease(Ease::InOutBack);
    // Sound and sparkles come 0.2 seconds after the bag has reached full size. The sparkles do not
    // depend on `haveStartAndEndAnimation`; the sound does.
    after(bagBusyAfter, [this] {
        if (setup_.haveStartAndEndAnimation) playSound();
        if (setup_.particle) setup_.particle->setActive(true);
    });
}

void FillBagWithItems::ShowItems() {
    for (std::size_t index = 0; index < setup_.items.size(); ++index) {
        const auto sprite = setup_.items[index] ? setup_.items[index]->get<Sprite>() : nullptr;
        if (!sprite) continue;
        // Items and strip are paired by index, and the picture is read at this moment, so the
        // strip must already show its final pictures. An item without a partner keeps its own
        // picture and still fades in.
        const auto& picture = index < setup_.strip.size() ? setup_.strip[index] : nullptr;
        if (const auto shown = picture ? picture->get<Image>() : nullptr) {
            sprite->picture = shown->picture;
        }
        sprite->fadeTo(1, itemsShowSeconds);
    }
}

void FillBagWithItems::CloseBag() {
    if (setup_.flap) setup_.flap->scaleYTo(1, flapSeconds).ease(Ease::OutBack);
}

void FillBagWithItems::HideItems() {
    // Without the start and end animation the items stay in view and no sound plays.
    if (!setup_.haveStartAndEndAnimation) return;
    playSound();
    for (const auto& item : setup_.items) {
        if (item) item->setActive(false);
    }
}

void FillBagWithItems::Leave(float seconds) {
    object().scaleTo(0, seconds).ease(Ease::InBack);
    if (auto sparkles = setup_.particle ? setup_.particle->get<Particles>() : nullptr) {
        sparkles->stop();
    }
}

void FTOMagnifier::OnCreated() {
    // The authored scale is the full size, so it must be read before the next line shrinks the
    // lens to its resting size.
    cachedScaleUpVal_ = object().scale.x;
    object().scale = Vec2(setup_.scaleDownVal);
    levelManager_ = LevelManager::Instance();
}

void FTOMagnifier::OnUpdate() {
    auto& lens = object();
    const auto& finger = pointer();
    if (canFollowMouse) {
        const Vec2 target = finger.world() + setup_.mouseOffset;
        // The share of the remaining way covered in this frame: at speed 8 a frame of 0.02 seconds
        // covers 0.16 of it. A frame of 0.2 seconds would give 1.6 and overshoot, so it is held at
        // 1.
        const float share = std::clamp(setup_.followSpeed * Time::delta(), 0.f, 1.f);
        lens.setPosition(lens.position() + (target - lens.position()) * share);
    }
    if (finger.pressed && canMoveMagnifier) {
        canFollowMouse = true;
        magnifierActivated = true;
        // Ends a shrinking that may still run from the last release and would work against the
        // growth.
        lens.killTweens();
        if (lens.scale.x < cachedScaleUpVal_) lens.scaleTo(cachedScaleUpVal_, lensScaleSeconds);
        if (levelManager_) {
            // Searching with the lens counts as activity: the hint time is refilled and its timer
            // held until the finger lifts.
            levelManager_->timeLeftToHint = LevelManager::hintSeconds;
            levelManager_->startTimer = false;
        }
    }
    // Does not ask for `canMoveMagnifier`, so a lens held when that is switched off is still let
    // go properly.
    if (finger.released) {
        canFollowMouse = false;
        magnifierActivated = false;
        lens.killTweens();
        if (lens.scale.x > setup_.scaleDownVal) lens.scaleTo(setup_.scaleDownVal, lensScaleSeconds);
        if (levelManager_) levelManager_->startTimer = true;
    }
}

void FTOCameraFollow::OnStarted() {
    // The magnifier may still be switched off when this starts, so inactive objects are searched
    // too.
    fTOMagnifier_ = SceneManager::root().getInChildren<FTOMagnifier>(Search::includeInactive);
}

void FTOCameraFollow::OnLateUpdate() {
    if (!fTOMagnifier_) return;
    const auto& lens = fTOMagnifier_->object();
    object().setPosition(lens.position() + setup_.offset);
    // The world scale takes in the scale of the lens's parents as well as its own.
    object().scale = lens.worldScale();
}

}  // namespace Nimbrook::FindObject
