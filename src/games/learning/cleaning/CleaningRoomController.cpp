/*
 * Runs the cleaning room from the intro to the end screen. At the start it gathers the things and
 * the furniture, then speaks the intro and may show a hand that demonstrates a drag. Furniture
 * claims a thing through `IsValid` and reports it through `IncrementCorrect` and `onTidied`, while
 * a released thing calls `CheckGameCompleted`. Both paths lead to `checkRoom`, which waits, adds
 * up the furniture's counts and ends the game once they equal the number of things.
 */
#include "games/learning/cleaning/CleaningRoomController.h"

#include "core/AppManager.h"
#include "core/sound/Speech.h"
#include "games/learning/cleaning/CleaningDroppable.h"
#include "games/learning/cleaning/CleaningItem.h"
#include "games/learning/cleaning/CleaningRoomAnalyticsTracker.h"
#include "platform/Runtime.h"

namespace Nimbrook {

namespace {

constexpr float handToStart = 0.6f;
constexpr float handToGoal = 1;
// Praise at the first tidied thing, and then at every fifth.
constexpr int praiseEvery = 4;
constexpr float afterPraise = 0.5f;
// Lets a released thing fall and land before the room is counted.
constexpr float settleSeconds = 2;
constexpr float endScreenDelay = 1;

float innerFace(const Handle<Object>& wall, bool left) {
    const auto collider = wall ? wall->get<Collider>() : nullptr;
    // A missing wall counts as very far away, so it sets no limit on its side.
    if (!collider) return left ? -1e6f : 1e6f;
    const Rect bounds = collider->worldBounds();
    return left ? bounds.max.x : bounds.min.x;
}

}  // namespace

void CleaningRoomController::OnCreated() {
    wallsToTheEdges();
}

void CleaningRoomController::OnScreenShapeChanged() {
    wallsToTheEdges();
}

void CleaningRoomController::wallsToTheEdges() {
    const auto toEdge = [](const Handle<Object>& wall, float viewportX) {
        if (!wall) return;
        // Goes through screen coordinates to change only the horizontal place: on a screen 1920
        // wide, the right wall goes to x 1920 and the left one to 0, each at its old height.
        const Vec2 screen = camera().worldToScreen(wall->position());
        const Vec2 edge{viewportX * Screen::size().x, screen.y};
        wall->setPosition(camera().screenToWorld(edge));
    };
    toEdge(setup_.rightWall, 1);
    toEdge(setup_.leftWall, 0);
}

void CleaningRoomController::OnStarted() {
    draggableItems_ = SceneManager::root().getAllInChildren<CleaningItem>(Search::includeInactive);
    maxCorrect = static_cast<int>(draggableItems_.size());
    // One slot for each thing, indexed by `itemId`. The ids therefore have to run from 0 to one
    // less than the number of things, or `IsValid` turns them down.
    reservedDraggables_.assign(draggableItems_.size(), 0);
    if (AppManager::instance) hub().showProgressBar(maxCorrect, false, false);
    droppables_ = SceneManager::root().getAllInChildren<CleaningDroppable>(Search::includeInactive);
    // Known from the start, so that a refusal during the intro speaks to the right child.
    gender_ = !AppManager::instance || hub().isGirl() ? 1 : 0;
    startRoutine(playIntro());
}

Routine CleaningRoomController::playIntro() {
    speech().say(setup_.introNarration, Turn::interrupt, object());
    co_await seconds(setup_.introNarration.length());
    const auto& line = gender_ == 1 ? setup_.narrations.girl : setup_.narrations.boy;
    speech().say(line, Turn::interrupt, object());
    co_await seconds(line.length());
    // Tested only after both lines, since the child may have picked something up meanwhile and so
    // dismissed the hand for good.
    if (!AppManager::instance || hub().getTutorialSeen() || handDismissed_) co_return;
    const auto hand = setup_.handTutorial;
    if (!hand || !setup_.handFrom || !setup_.handTo) co_return;
    hand->setActive(true);
    const Vec2 goal = setup_.handTo->position();
    // The loop begins once the hand has reached `handFrom`, so that the repeated stroke starts
    // there and not where the hand first appeared.
    hand->moveTo(setup_.handFrom->position(), handToStart).onComplete(this, [hand, goal] {
        if (hand) hand->moveTo(goal, handToGoal).loops(Tween::forever);
    });
}

void CleaningRoomController::dismissHand() {
    handDismissed_ = true;
    if (setup_.handTutorial) setup_.handTutorial->setActive(false);
}

// Limits the centre of a thing: with inner faces at -5 and 5 and a half width of 1, x stays
// between -4 and 4. Height is limited only from below, by the floor.
Vec2 CleaningRoomController::keepInRoom(Vec2 position, Vec2 halfSize) const {
    const float left = innerFace(setup_.leftWall, true) + halfSize.x;
    const float right = innerFace(setup_.rightWall, false) - halfSize.x;
    // A thing wider than the room would make `left` exceed `right`, for which `std::clamp` is
    // undefined; x is then left alone.
    if (left <= right) position.x = std::clamp(position.x, left, right);
    if (const auto floor = setup_.floor ? setup_.floor->get<Collider>() : nullptr) {
        position.y = std::max(position.y, floor->worldBounds().max.y + halfSize.y);
    }
    return position;
}

// Not a plain test: a true result also reserves the id, so a second contact of the same thing gets
// false and cannot count twice.
bool CleaningRoomController::IsValid(const CleaningItem& cleaningItem) {
    const auto id = static_cast<std::size_t>(cleaningItem.itemId);
    if (cleaningItem.itemId < 0 || id >= reservedDraggables_.size()) return false;
    if (reservedDraggables_[id] != 0) return false;
    reservedDraggables_[id] = 1;
    return true;
}

Routine CleaningRoomController::IncrementCorrect() {
    const auto tracker = CleaningRoomAnalyticsTracker::Instance();
    if (tracker) ++tracker->correctAttempts;
    if (feedbackCounter_ == 0) {
        // Things 1, 6 and 11 are praised; the four between them only count this down to 0.
        feedbackCounter_ = praiseEvery;
        PlayFeedbackSfx();
        if (AppManager::instance && !hub().getTutorialSeen()) {
            hub().setTutorialSeen(true);
            if (tracker) tracker->demoCompleted = 1;
        }
        co_await seconds(afterPraise);
    } else {
        --feedbackCounter_;
    }
    // After praise the bar moves half a second later, otherwise at once.
    if (AppManager::instance) hub().addStepProgressbar(true);
}

void CleaningRoomController::PlayFeedbackSfx() {
    const int count = static_cast<int>(setup_.positiveFeedback.size());
    if (count == 0) return;
    int index = 0;
    // With a single line the loop would never end once that line had been played, so index 0 is
    // used directly.
    if (count > 1) {
        do {
            index = Random::range(0, count);
        } while (index == lastPlayedfeedbackSfx_);
    }
    lastPlayedfeedbackSfx_ = index;
    speech().say(setup_.positiveFeedback[static_cast<std::size_t>(index)], Turn::interrupt,
                 object(), {.isFeedback = true});
}

Routine CleaningRoomController::PlayNegativeFeedbackSfx() {
    const auto& line = gender_ == 1 ? setup_.negativeFeedback.girl : setup_.negativeFeedback.boy;
    // When the line is not spoken the flag stays down, and the next refusal may try again.
    if (!speech().say(line, Turn::interrupt, object(), {.isFeedback = true})) co_return;
    negativeIsPlaying = true;
    Log::info("PlayNegativeFeedbackSfx ");
    co_await seconds(line.length());
    negativeIsPlaying = false;
}

void CleaningRoomController::DecrementCorrect() {
    if (AppManager::instance) hub().removeStepProgressbar(true, true);
}

void CleaningRoomController::StopNarrationAudio() {
    speech().hush(object());
}

void CleaningRoomController::CheckGameCompleted() {
    if (holdingItem || gameCompleted || inProgress) return;
    inProgress = true;
    check_ = startRoutine(checkRoom());
}

void CleaningRoomController::onTidied() {
    tidied();
    // While another thing is held, its release will start the check. After completion the running
    // check must not be stopped, as it is the one that plays the ending.
    if (holdingItem || gameCompleted) return;
    // Restarts the wait, so the full two seconds run from the latest tidied thing. The stopped
    // routine never reaches its last line, so `inProgress` has to be cleared here, or the new
    // check would be turned away.
    check_.stop();
    inProgress = false;
    CheckGameCompleted();
}

Routine CleaningRoomController::checkRoom() {
    co_await seconds(settleSeconds);
    int tidied = 0;
    // Added up after the wait, so things that land during it are included.
    for (const auto& droppable : droppables_) {
        if (droppable) tidied += droppable->completedItems;
    }
    if (tidied == maxCorrect) {
        if (const auto tracker = CleaningRoomAnalyticsTracker::Instance()) {
            tracker->isCompleted = 1;
        }
        // Set before the ending is spoken, so that no release or tidied thing starts or stops a
        // check meanwhile.
        gameCompleted = true;
        const auto& ending = setup_.endingNarration.clip();
        speech().say(ending, Turn::interrupt, object());
        co_await seconds(ending.length());
        if (AppManager::instance) {
            hub().endGame(true, endScreenDelay);
        }
    }
    // With things still lying about, this lets the next release start a new check.
    inProgress = false;
}

}  // namespace Nimbrook
