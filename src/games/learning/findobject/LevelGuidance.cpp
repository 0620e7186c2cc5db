// The guidance of a room: the narrated intro, the hand and the spotlight of a first visit, and
// the hint that lights up a thing after a while without progress.
#include <algorithm>

#include "core/AppManager.h"
#include "games/learning/findobject/FTOAnalyticsTracker.h"
#include "games/learning/findobject/LevelManager.h"
#include "platform/Runtime.h"

namespace Nimbrook::FindObject {

namespace {

// Clip numbers in the room's narration; the other half of the controller plays 2 for the ending
// and 3 for a later find.
constexpr int introFirst = 0;
constexpr int introSecond = 1;
constexpr float dimmerAlpha = 0.6f;
constexpr float dimmerFadeSeconds = 0.5f;
constexpr float spotlightMoveSeconds = 1;
constexpr float firstHandDelay = 0.1f;

}  // namespace

// Without an app manager the tutorial counts as seen, so the room opens for play at once and the
// first-visit steps after a find are passed over.
bool LevelManager::tutorialSeen() const {
    return !AppManager::instance || hub().getTutorialSeen();
}

void LevelManager::markTutorialSeen() {
    if (!AppManager::instance) return;
    // Read before it is set below, so `demoCompleted` is written on the call that changes the flag
    // and not on later finds.
    if (!hub().getTutorialSeen()) {
        if (auto tracker = FTOAnalyticsTracker::Instance()) tracker->demoCompleted = 1;
    }
    hub().setTutorialSeen(true);
}

// Decides whether the spotlight and the hand may go to an object. Things in a closet are refused
// even while active, since `pointAtClosetInside` points at the closet instead; on a belt the thing
// must also be in view.
bool LevelManager::canPointAt(const RoomObject& object) const {
    if (!object.isCorrect || object.solved || !object.object().isActive()) return false;
    if (setup_.closets && object.objectCategory == CustomTypes::ObjectCategory::insideCloset) {
        return false;
    }
    return !setup_.belt || object.isVisible;
}

Routine LevelManager::PlayIntroNarration() {
    if (AppManager::instance) hub().showAudioIconIndecator();
    auto narration = setup_.narration;
    if (narration) narration->PlayAudio(introFirst);
    // The length is asked for after `PlayAudio`, so the wait is for the line just begun; with no
    // narration it is zero seconds.
    co_await seconds(narration ? narration->clipLength() : 0);
    if (narration) narration->PlayAudio(introSecond);
    startRoutine(PostIntroNarration(narration ? narration->clipLength() : 0));
}

Routine LevelManager::PostIntroNarration(float delay) {
    co_await seconds(delay);
    if (AppManager::instance) hub().hideAudioIconIndecator();
    // With a hand, `canInteract` is left as it is and `PlayTutorial` takes over; without one the
    // room opens here.
    if (setup_.handTut) {
        // On the controller: the hand's own object is off until it shows.
        startRoutine(setup_.handTut->PlayTutorial(firstHandDelay));
    } else {
        canInteract = true;
    }
}

void LevelManager::showSpotlight(Vec2 at, float moveSeconds) {
    if (setup_.spotLightMask) {
        // An earlier glide would go on pulling the light away from its new place.
        setup_.spotLightMask->killTweens();
        setup_.spotLightMask->setActive(true);
        if (moveSeconds > 0) {
            setup_.spotLightMask->moveTo(at, moveSeconds);
        } else {
            setup_.spotLightMask->setPosition(at);
        }
    }
    dim();
}

void LevelManager::dim() {
    if (!setup_.fader) return;
    setup_.fader->setActive(true);
    if (auto dimmer = setup_.fader->get<Renderer>()) {
        // A lift begun by `hideGuidance` may still be running and would work against this fade.
        dimmer->killTweens();
        // The whole room darkens: in the slow steps of the scenery, for it is drawn again whole
        // at each.
        dimmer->fadeTo(dimmerAlpha, dimmerFadeSeconds).ambient();
    }
}

void LevelManager::hideGuidance() {
    if (setup_.handTut) setup_.handTut->object().setActive(false);
    const auto dimmer = setup_.fader ? setup_.fader->get<Renderer>() : nullptr;
    const auto light = setup_.spotLightMask;
    // The room is already bright, so there is no fade to wait for and the light goes at once.
    if (!dimmer || dimmer->color.a <= 0) {
        if (light) light->setActive(false);
        return;
    }
    // The light goes out once the room is bright again: without it all would be dark.
    constexpr float liftSeconds = 0.4f;
    dimmer->killTweens();
    dimmer->fadeTo(0, liftSeconds).ambient().onComplete(this, [light] {
        if (light) light->setActive(false);
    });
}

Routine LevelManager::pointAtNextObject() {
    // On the belt the next object may still be on its hidden run: let it come round.
    auto next = [this]() -> Handle<RoomObject> {
        for (const auto& entry : roomObjects) {
            if (entry && canPointAt(*entry)) return entry;
        }
        return nullptr;
    };
    // Guards the wait below: with nothing left to find, `next` would stay empty and the routine
    // would never get past it.
    const bool anyLeft = std::any_of(roomObjects.begin(), roomObjects.end(), [](const auto& entry) {
        return entry && entry->isCorrect && !entry->solved;
    });
    if (setup_.belt && anyLeft) {
        canCarouselMove = true;
        co_await until([next] { return static_cast<bool>(next()); });
    }
    if (const auto target = next()) {
        target->tutorialItem = true;
        if (setup_.closets) Log::info("roomObjects True");
        showSpotlight(target->object().position(), spotlightMoveSeconds);
        if (!setup_.closets && setup_.handTut) {
            // The hand points at a fixed spot, so the belt stops to keep the thing there.
            if (setup_.belt) canCarouselMove = false;
            setup_.handTut->pointAt(target->object().position());
        }
    }
    // `OnItemTapped` returns right after starting this routine, so the countdown is armed here,
    // with or without a target.
    timeLeftToHint = hintSeconds;
    startTimer = true;
}

// Lights up the first closet that holds something asked for, and returns false when none does. The
// tutorial counts as seen from the pointing on, not from the next find.
bool LevelManager::pointAtClosetInside() {
    for (const auto& closet : SceneManager::root().getAllInChildren<RoomAnimatedObject>()) {
        if (!closet->holdsRequestedObject()) continue;
        markTutorialSeen();
        const auto picture = closet->closeState();
        const Vec2 at = picture ? picture->position() : closet->object().position();
        showSpotlight(at, spotlightMoveSeconds);
        if (setup_.handTut) setup_.handTut->pointAt(at);
        return true;
    }
    return false;
}

void LevelManager::OnUpdate() {
    if (!startTimer || levelCompleted) return;
    timeLeftToHint -= Time::delta();
    if (timeLeftToHint >= 0) return;
    timeLeftToHint = hintSeconds;
    // One countdown gives one check: it stays off until a judged choice or `pointAtNextObject`
    // arms it again.
    startTimer = false;
    CheckHintNeed();
}

void LevelManager::CheckHintNeed() {
    const int wanted = requestedCount();
    const bool allowed = AppManager::instance && hub().getTutorialSeen() &&
                         std::clamp(counter - 1, 0, wanted) < wanted && canInteract;
    if (!allowed) {
        if (counter < wanted) Log::info("Can't use Hints");
        return;
    }
    Log::info("Can use Hint");
    const auto show = [this](RoomObject& entry) {
        Log::info("Found one");
        entry.tutorialItem = true;
        showSpotlight(entry.object().position(), 0);
    };
    // `OnStarted` leaves the things asked for at the front of the list, so this lights up the
    // first unfound one in the order of the strip.
    for (const auto& entry : roomObjects) {
        if (entry && entry->object().isActive() && !entry->solved && entry->isCorrect &&
            entry->isVisible) {
            if (setup_.belt) canCarouselMove = false;
            show(*entry);
            Log::info("hint found match True");
            return;
        }
    }
    Log::info("hint found match False");
    // Nothing asked for is in sight: it is inside a closet.
    Log::info("Couldnt found items in scene look for them inside cupboards");
    // The same search without the active and visible tests, so a thing that is switched off
    // qualifies and the light falls on its position.
    for (const auto& entry : roomObjects) {
        if (entry && !entry->solved && entry->isCorrect) {
            show(*entry);
            return;
        }
    }
}

}  // namespace Nimbrook::FindObject
