/*
 * Turns one row of clothes by arrow taps and swipes, and checks the piece that comes to rest
 * against the wished job. A press takes the isAnimating_ lock, the release becomes a tap or a
 * swipe, and both lead to animatecustoms, which slides the whole strip one step. When the slide
 * ends, OutfitJobsController is told whether the piece fits; the lock is then released, or held
 * through the praise if it returns true. During the tutorial only the awaited arrow answers a tap,
 * and pieces are not checked.
 */
#include "games/creative/joboutfit/OutfitAssetsController.h"

#include "core/AppManager.h"
#include "core/sound/SfxAppManager.h"
#include "core/sound/Speech.h"
#include "games/creative/joboutfit/JobOutfitAnalyticsTracker.h"

namespace Nimbrook {
namespace {

// A release closer than this to its press, in halves of the screen's width, is a tap.
constexpr float tapTravel = 0.01f;
// How far an arrow jumps outwards when tapped, before it returns to its resting place.
constexpr float pressTravel = 0.3f;
constexpr float pressSeconds = 0.17f;
constexpr float backSeconds = 0.1f;
constexpr float pressGrowth = 1.1f;
constexpr float tutorialLockSeconds = 1.2f;
constexpr float praiseDelay = 1;
constexpr float afterPraise = 0.5f;
constexpr float lightRestSeconds = 0.23f;

// From -1 at the left edge of the screen to 1 at the right.
float acrossScreen(float pixelsX, float screenWidth) {
    // On a screen 1920 wide, 960 gives 0 and 1440 gives 0.5, so tapTravel comes to 9.6 pixels.
    return 2 * pixelsX / screenWidth - 1;
}

}  // namespace

void OutfitAssetsController::setActiveButtonTutorial(int button, TutorialCallback callback) {
    activeButtonTutorial_ = button;
    tutorialCallback_ = std::move(callback);
}

// Keeps the carousel deaf for a moment after the tutorial, then clears the lock that its last tap
// left set.
void OutfitAssetsController::setTutorialFinished() {
    isTutorialShowing_ = true;
    after(tutorialLockSeconds, "setTutorialFinishedAfterDelay", [this] {
        isTutorialShowing_ = false;
        userAction_ = false;
        isAnimating_ = false;
    });
}

void OutfitAssetsController::OnStarted() {
    if (!setup_.jobs) setup_.jobs = SceneManager::root().getInChildren<OutfitJobsController>();
    screenWidth_ = Screen::size().x;
    // The arrows return to these stored places and sizes, not to where a tap finds them, so
    // repeated taps cannot make them drift.
    nextAt_ = setup_.btnNext->localPosition;
    prevAt_ = setup_.btnPrev->localPosition;
    nextScale_ = setup_.btnNext->scale;
    prevScale_ = setup_.btnPrev->scale;
    const int count = static_cast<int>(setup_.items.size());
    activeCustomIndex_ = 0;
    // The last index, not the count: 6 for seven items.
    maxCustoms_ = count - 1;
    firstIndex_ = 0;
    lastIndex_ = maxCustoms_;
    for (int index = 0; index < count; ++index) {
        auto& item = *setup_.items[index];
        item.localPosition = {setup_.step * static_cast<float>(index), item.localPosition.y};
    }
    // Item 0 belongs to no job, so there is nothing to check yet.
    animatecustoms(DraggedDirection::None, moveSeconds);
    // Without a direction nothing slides, so onAnimationCompleted does not run and the lock has to
    // be cleared here.
    release();
}

void OutfitAssetsController::OnUpdate() {
    if (isTutorialShowing_) return;
    // A pause forgets a press under way, so a release after it does nothing.
    if (hub().paused) {
        userAction_ = false;
        isAnimating_ = false;
        return;
    }
    const auto& finger = worldPointer();
    if (finger.pressed) onPress();
    if (finger.released && userAction_) onRelease();
}

void OutfitAssetsController::onPress() {
    if (!isSwipeValid()) {
        userAction_ = false;
        return;
    }
    if (isAnimating_ || setup_.jobs->isCelebrating()) return;
    // Locked from the press on, not just from the slide, so each path of the release has to end in
    // a slide or free the lock itself.
    isAnimating_ = true;
    pressViewport_ = worldPointer().viewport();
    pressX_ = acrossScreen(worldPointer().position.x, screenWidth_);
    userAction_ = true;
}

void OutfitAssetsController::onRelease() {
    userAction_ = false;
    const auto& finger = worldPointer();
    const float across = acrossScreen(finger.position.x, screenWidth_);
    if (std::abs(across - pressX_) < tapTravel) {
        // The side of the screen decides, not the arrow's own outline: a tap anywhere in the right
        // half of the area means next.
        tapButton(across >= 0);
        return;
    }
    const Vec2 travel = finger.viewport() - pressViewport_;
    animatecustoms(travel.x > 0 ? DraggedDirection::Right : DraggedDirection::Left, moveSeconds);
}

void OutfitAssetsController::tapButton(bool next) {
    const bool inTutorial = !setup_.jobs->tutorialSeen();
    bool& applied = next ? isTutorialNextApplied_ : isTutorialPrevApplied_;
    if (inTutorial) {
        // Button 0 is next and 1 is previous. The wrong one frees the lock, so that the child can
        // try again.
        if (activeButtonTutorial_ != (next ? 0 : 1)) {
            isAnimating_ = false;
            return;
        }
        // The tap that the tutorial waits for has been taken; the carousel waits for its end.
        if (applied) return;
    }
    appSounds().playButtonCategorySfx();
    auto& button = next ? *setup_.btnNext : *setup_.btnPrev;
    const Vec2 restAt = next ? nextAt_ : prevAt_;
    const Vec2 restScale = next ? nextScale_ : prevScale_;
    const float pushed = restAt.x + (next ? pressTravel : -pressTravel);
    button.moveLocalXTo(pushed, pressSeconds)
        .ease(Ease::OutBack)
        .onComplete(this, [this, &button, restAt, next, inTutorial] {
            button.moveLocalXTo(restAt.x, backSeconds);
            bool& taken = next ? isTutorialNextApplied_ : isTutorialPrevApplied_;
            // Without a step to call, the tap is not counted, so that the hand's tap still is.
            if (inTutorial && !taken && tutorialCallback_) {
                taken = true;
                // Called through a copy, because the step may set a new callback and so replace
                // the one that is running.
                const auto step = tutorialCallback_;
                step();
            }
        });
    button.scaleTo(restScale * pressGrowth, pressSeconds)
        .ease(Ease::OutBack)
        .onComplete(this, [&button, restScale] { button.scaleTo(restScale, backSeconds); });
    // The next item lies to the right, so the strip moves left to show it.
    animatecustoms(next ? DraggedDirection::Left : DraggedDirection::Right, moveSeconds);
}

bool OutfitAssetsController::isSwipeValid() const {
    const auto target = worldPointer().target;
    return target && target->name == setup_.swipeArea->name;
}

std::string OutfitAssetsController::tweenId(std::size_t item) const {
    // The items use their own indexes; the number after the last one names the slide of the strip
    // itself.
    return fmt::format("{}-item{}", object().name, item);
}

void OutfitAssetsController::animatecustoms(DraggedDirection direction, float seconds) {
    swipeDirection_ = direction;
    if (direction == DraggedDirection::Left) {
        // The choice goes round: with seven items, left from 6 gives 0 and right from 0 gives 6.
        activeCustomIndex_ = activeCustomIndex_ >= maxCustoms_ ? 0 : activeCustomIndex_ + 1;
    } else if (direction == DraggedDirection::Right) {
        activeCustomIndex_ = activeCustomIndex_ <= 0 ? maxCustoms_ : activeCustomIndex_ - 1;
    }
    for (std::size_t index = 0; index < setup_.items.size(); ++index) {
        Tweens::kill(tweenId(index));
        Tweens::kill(tweenId(index) + "_fade");
    }
    if (Random::range(0, 10) % 2 == 0) flicker();
    appSounds().playSwipeCategorySfx();
    for (std::size_t index = 0; index < setup_.items.size(); ++index) {
        auto& item = *setup_.items[index];
        if (static_cast<int>(index) == activeCustomIndex_) {
            // The old item is gone at 0.4 of the time and the new one starts to appear at 0.6, so
            // the two are not seen together.
            item.fadeTo(1, 0.4f * seconds)
                .delay(0.6f * seconds)
                .ease(Ease::OutCubic)
                .id(tweenId(index) + "_fade");
        } else {
            item.fadeTo(0, 0.4f * seconds).ease(Ease::InCubic).id(tweenId(index) + "_fade");
        }
    }
    if (direction != DraggedDirection::Left && direction != DraggedDirection::Right) return;
    const float by = direction == DraggedDirection::Right ? setup_.step : -setup_.step;
    cancelCalls("setItemPositions");
    // At 0.3 of the time the item being placed has not begun to fade in, so its jump along the
    // strip goes unseen.
    after(0.3f * seconds, "setItemPositions", [this] { setItemPositions(); });
    object()
        .moveLocalXTo(object().localPosition.x + by, seconds)
        .ease(Ease::InOutCubic)
        .id(tweenId(setup_.items.size()))
        .onComplete(this, [this] { onAnimationCompleted(); });
}

// Makes the strip endless by moving one item per slide. lastIndex_ is the item just before
// firstIndex_ in the ring, and the two are set side by side. The seventh slide to the left puts
// item 0 one step beyond item 6.
void OutfitAssetsController::setItemPositions() {
    const auto wrapUp = [this](int index) { return index >= maxCustoms_ ? 0 : index + 1; };
    const auto wrapDown = [this](int index) { return index <= 0 ? maxCustoms_ : index - 1; };
    const auto place = [this](int item, int beside, float by) {
        auto& moved = *setup_.items[item];
        moved.localPosition = {setup_.items[beside]->localPosition.x + by, moved.localPosition.y};
    };
    if (swipeDirection_ == DraggedDirection::Left) {
        firstScroll_ = false;
        firstIndex_ = wrapUp(firstIndex_);
        lastIndex_ = wrapUp(lastIndex_);
        place(firstIndex_, lastIndex_, setup_.step);
    } else if (swipeDirection_ == DraggedDirection::Right) {
        // A first move to the right shows item 6, which still lies six steps to the right. Keeping
        // the indexes at 0 and 6 places it one step left of item 0, where the strip is heading.
        if (std::exchange(firstScroll_, false)) {
            firstIndex_ = 0;
            lastIndex_ = maxCustoms_;
        } else {
            firstIndex_ = wrapDown(firstIndex_);
            lastIndex_ = wrapDown(lastIndex_);
        }
        place(lastIndex_, firstIndex_, -setup_.step);
    }
}

void OutfitAssetsController::flicker() {
    if (!setup_.light) return;
    auto& light = *setup_.light;
    // The light goes back to this opacity after the last run and then rises to full.
    const float from = light.opacity;
    const float dim = Random::between(0, 0.4f);
    const float seconds = Random::between(0.05f, 0.17f);
    const int runs = Random::range(2, 4);
    light.fadeTo(dim, seconds)
        .loops(runs)
        .id(object().name + "-light")
        .onComplete(this, [&light, from] {
            light.opacity = from;
            light.fadeTo(1, lightRestSeconds).ease(Ease::OutBack);
        });
}

void OutfitAssetsController::onAnimationCompleted() {
    auto& jobs = *setup_.jobs;
    if (!jobs.tutorialSeen()) {
        release();
        return;
    }
    const bool fits = belongsToJob(setup_.type, shownItem().name, jobs.getActiveCharacter(),
                                   jobs.jobsWithBlankHat());
    if (jobs.pieceShown(setup_.type, fits)) {
        // The lock is not released here: playGreatVo holds it until the next outfit is asked for.
        isPlaying_ = true;
        startRoutine(playGreatVo());
        return;
    }
    release();
}

void OutfitAssetsController::release() {
    userAction_ = false;
    isAnimating_ = false;
}

// A praise of 1.2 s holds the carousel for 2.7 s: 1 before it, its own length and 0.5 after.
Routine OutfitAssetsController::playGreatVo() {
    co_await seconds(praiseDelay);
    const AudioClip praise = Random::pick(setup_.praise);
    speech().say(praise, Turn::interrupt, object(), {.isFeedback = true});
    co_await seconds(praise.length() + afterPraise);
    setup_.jobs->nextOutfit();
    // Asked only after nextOutfit. Once the game is won, the routine ends without releasing the
    // lock.
    if (setup_.jobs->isWon()) co_return;
    isPlaying_ = false;
    release();
}

}  // namespace Nimbrook
