/*
 * Runs the levels of a find-the-differences game on two pictures. Starting puts the pictures out
 * of sight and launches a routine that draws the level's pairs, arms both members of each pair and
 * slides the pictures in. A tap marks its pair solved; the last one raises the stored level, which
 * the routine reads back when it prepares the next level, so that order must hold. Hints run
 * alongside as a delayed call known by its name, which a find cancels and restarts.
 */
#include "games/learning/difference/StdGameController.h"

#include <fmt/format.h>

#include "core/AppManager.h"
#include "core/sound/SfxAppManager.h"
#include "games/learning/difference/GameProgressController.h"
#include "games/learning/difference/StdIceCreamAnalyticsTracker.h"
#include "games/learning/difference/StdSfxManager.h"
#include "games/learning/difference/StdSpots.h"
#include "platform/Runtime.h"
#include "platform/device/Preferences.h"

namespace Nimbrook {

namespace {

constexpr int shortestHint = 7;
constexpr int longestHint = 10;
// A draw from 0 to 19 decides which copy a `hide` pair shows on, and whether a hint is a word.
constexpr int coinSides = 20;
constexpr int shakeChoices = 9;
constexpr float keepLookingShare = 0.8f;
constexpr Shake hintShake{.seconds = 0.9f, .strength = 1, .vibrato = 10, .randomness = 90};
constexpr float setUpPause = 0.05f;
constexpr float slideInAfter = 1.5f;
// Counted from the start of the slide out: the left picture is the last to go, at 0.75 + 0.75 =
// 1.5 seconds, and the spots change at 1.65 + 0.05 = 1.7, when both pictures are out of sight.
constexpr float nextLevelAfter = 1.65f;
constexpr float endScreenDelay = 1;

// The first number sets how many pairs a level asks for; the second goes to the tracker and has no
// effect on play. Level 1 asks for 3 and reports 12.
struct LevelRules {
    int differences;
    int totalItemsCount;
};
// By the level played: 1, 2, 3.
constexpr std::array<LevelRules, StdGameController::gameLevelMax> levels = {
    {{3, 12}, {4, 14}, {5, 15}}};

// Slides, in seconds.
constexpr float slideSeconds = 0.75f;
constexpr float slideStagger = 0.1875f;
constexpr float rightOutDelay = 0.5f;
constexpr float leftOutDelay = 0.75f;
constexpr float lampOutDelay = 1.5f;
constexpr float pictureInDelay = 0.5f;
constexpr float lampInDelay = 0.9375f;
// Below the screen, whatever its size; the lamp row by a little more than its height.
constexpr float picturesAway = -1.5f;
constexpr float lampsAway = -1.2f;

int odd(int value) {
    return value % 2 != 0;
}

Image* imageOf(const Object& item) {
    return item.get<Image>().get();
}

// An item without an image counts as opaque, so showHint treats it as something the player can
// see.
float alphaOf(const Object& item) {
    const auto* image = imageOf(item);
    return image ? image->color.a : 1;
}

// The invisible member of a pair is made active too: addButton arms it, and a tap on the empty
// place counts as finding the difference.
void setAlpha(Object& item, bool show) {
    item.setActive(true);
    if (auto* image = imageOf(item)) image->color.a = show ? 1.f : 0.f;
}

}  // namespace

// Scene name and active profile together form the key, so the level is kept apart for each pairing
// of the two; a missing value reads as 1.
int StdGameController::getLevelReached() const {
    return prefs().getInt(
        fmt::format("{}{}", SceneManager::activeScene(), hub().getActiveProfile()), 1);
}

void StdGameController::setLevelReached(int level) const {
    prefs().setInt(fmt::format("{}{}", SceneManager::activeScene(), hub().getActiveProfile()),
                   level);
}

void StdGameController::OnStarted() {
    // The upper end of the draw is exclusive, hence the added one: the wait is 7, 8, 9 or 10
    // seconds, drawn once here and used for all levels.
    hintTimer_ = static_cast<float>(Random::range(shortestHint, longestHint + 1));
    // Play begins at level 1 whatever was stored before; the stored value then serves to hand the
    // level from onClick to prepareLevel.
    setLevelReached(1);
    level_ = std::min(getLevelReached(), gameLevelMax);
    gameLevel_ = 0;
    hub().showProgressBar(gameLevelMax, false, false);
    if (const auto tracker = StdIceCreamAnalyticsTracker::Instance()) {
        tracker->setGameType(ScreenNames::StdFrozenYogurt);
        tracker->setTotalLevels(gameLevelMax);
    }
    lamps_ = setup_.lampContainer->get<GameProgressController>();
    // Puts the pictures away without motion or sound, so the level is built out of sight before
    // prepareLevel slides it in.
    animateUI(true, false);
    startRoutine(prepareLevel(0));
}

Routine StdGameController::prepareLevel(float delay) {
    isFoundBefore_ = false;
    if (delay > 0) co_await seconds(delay);
    co_await seconds(setUpPause);

    level_ = std::min(getLevelReached(), gameLevelMax);
    const auto& rules = levels.at(level_ - 1);
    maxItems_ = rules.differences;
    if (const auto tracker = StdIceCreamAnalyticsTracker::Instance()) {
        tracker->setTotalItemsCount(rules.totalItemsCount);
    }
    for (const auto& circle : listSelectionCircle_) {
        if (circle) circle->destroy();
    }
    listSelectionCircle_.clear();

    // This also activates the level's spots, which the hideItems calls below switch off again;
    // setItem then brings back the drawn pairs. Run after those calls, it would show the
    // candidates that were not drawn.
    showLevelAssets(level_);
    for (int list = 0; list < gameLevelMax; ++list) {
        hideItems(setup_.listItemsImageLeft[list], false);
        hideItems(setup_.listItemsImageRight[list], false);
    }
    // Switched alike in both copies, so that it never becomes a difference itself.
    if (setup_.asset1L) setup_.asset1L->setActive(level_ != 1);
    if (setup_.asset1R) setup_.asset1R->setActive(level_ != 1);
    const auto& left = setup_.listItemsImageLeft.at(level_ - 1);
    const auto& right = setup_.listItemsImageRight.at(level_ - 1);
    hideItems(left, false);
    hideItems(right, false);

    // The indexes come from the right list but are used on both, so the two lists must be equally
    // long and hold the same place at the same index.
    std::vector<int> indexes;
    for (int index = 0; index < static_cast<int>(right.size()); ++index) indexes.push_back(index);
    listIndexes_ = AppManager::ShuffleList(indexes);
    // A level with fewer candidates than differences asks for as many as it has.
    maxItems_ = std::min(maxItems_, static_cast<int>(listIndexes_.size()));

    // Each level starts its own list of differences.
    listItemsImageLeft_.clear();
    listItemsImageRight_.clear();
    // If the shuffle gives 4, 0, 5, 2, 1, 3 and the level asks for 3, candidates 4, 0 and 5 become
    // pairs 0, 1 and 2. From here on, pair numbers refer to these shorter lists.
    for (int pair = 0; pair < maxItems_; ++pair) {
        listItemsImageLeft_.push_back(left.at(listIndexes_[pair]));
        listItemsImageRight_.push_back(right.at(listIndexes_[pair]));
    }
    listSolved_.assign(maxItems_, 0);
    solved_ = 0;
    for (int pair = 0; pair < maxItems_; ++pair) setItem(pair);
    if (lamps_) lamps_->Init(maxItems_);

    co_await endOfFrame();
    co_await seconds(slideInAfter);
    animateUI(false, true);
    scheduleHint(hintTimer_);
}

void StdGameController::showLevelAssets(int level) {
    for (int list = 0; list < gameLevelMax; ++list) {
        const bool shown = list == level - 1;
        for (const auto& asset : setup_.listAssetsLevel[list]) {
            if (asset) asset->setActive(shown);
        }
        for (const auto* spots :
             {&setup_.listItemsImageLeft[list], &setup_.listItemsImageRight[list]}) {
            for (const auto& spot : *spots) {
                if (spot) spot->setActive(shown);
            }
        }
    }
}

void StdGameController::hideItems(const Spots& items, bool state) {
    for (const auto& item : items) {
        if (!item) continue;
        item->setActive(false);
        if (const auto button = item->get<Button>()) button->onClick.clear();
        if (const auto spot = item->get<FtdItemController>()) spot->isCorrect_ = state;
        stopCatching(*item);
    }
}

void StdGameController::stopCatching(Object& item) {
    if (const auto area = item.get<TouchArea>()) area->takesTouches = false;
    if (const auto button = item.get<Button>()) button->setInteractable(false);
}

// A hide pair gets opposite opacities from one draw: 7 shows the left picture and leaves the right
// empty, 12 does the reverse. Any other pair shows both members. The type is read from the left
// one, so the twins must share it.
void StdGameController::setItem(int index) {
    auto& left = *listItemsImageLeft_.at(index);
    auto& right = *listItemsImageRight_.at(index);
    const int draw = Random::range(0, coinSides);
    const auto spot = left.get<FtdItemController>();
    if (spot && spot->type == FtdItemController::Type::hide) {
        setAlpha(left, odd(draw));
        setAlpha(right, !odd(draw));
    } else {
        setAlpha(left, true);
        setAlpha(right, true);
    }
    addButton(left, index);
    addButton(right, index);
}

void StdGameController::addButton(Object& item, int index) {
    if (!item.get<Button>()) item.button();
    auto& button = *item.get<Button>();
    if (const auto spot = item.get<FtdItemController>()) spot->isCorrect_ = true;
    // A spot takes no tap while the app is paused; the page around it still counts a miss.
    if (const auto area = item.get<TouchArea>()) {
        area->takesTouches = true;
        area->partOfPlay = true;
    }
    button.setInteractable(true);
    button.givesWay = false;
    // Clearing first keeps a spot that is armed again from answering one tap twice.
    button.onClick.clear();
    button.onClick.add(this, [this, item = Handle<Object>(item), index] { onClick(item, index); });
}

void StdGameController::onClick(Handle<Object> item, int index) {
    if (!item) return;
    const auto spot = item->get<FtdItemController>();
    // Twins share one pair number, so once either is found a tap on the other is ignored.
    if (!spot || !spot->isCorrect_ || listSolved_.at(index) != 0) return;
    if (const auto tracker = StdIceCreamAnalyticsTracker::Instance()) {
        tracker->setCollectedItemsCount();
    }
    listSolved_[index] = 1;

    Vec2 position = item->localPosition;
    // A spot placed by its corner needs its first child's offset to reach its middle: a 100-wide
    // spot with its corner at (-285, 185) and a child at (50, -50) gives (-235, 135). That child
    // must stay first.
    if (setup_.circleOnSpotChild) {
        const auto children = item->children();
        if (!children.empty()) position += children.front()->localPosition;
    }
    setSelectionCircle(*setup_.containerLeft, position);
    setSelectionCircle(*setup_.containerRight, position);
    found();
    if (lamps_) lamps_->setProgress();
    for (auto* copy : {&listItemsImageLeft_, &listItemsImageRight_}) {
        auto& twin = *copy->at(index);
        if (const auto other = twin.get<FtdItemController>()) other->isCorrect_ = false;
        stopCatching(twin);
    }

    ++solved_;
    if (solved_ < maxItems_) {
        if (setup_.stdSfxManager) setup_.stdSfxManager->playExcellentVo();
        scheduleHint(hintTimer_);
        return;
    }
    // Must happen before loadNext, since prepareLevel takes the level from the stored value.
    setLevelReached(getLevelReached() + 1);
    hub().addStepProgressbar(true);
    cancelCalls("setHintWithDelay");
    if (const auto tracker = StdIceCreamAnalyticsTracker::Instance()) tracker->setUserScore();
    // The value returned by the voice line is the wait before the next level; without a sound
    // manager there is no wait.
    const float voice = setup_.stdSfxManager ? setup_.stdSfxManager->playImageFinishedVo() : 0;
    after(voice, "loadNext", [this] { loadNext(); });
}

void StdGameController::setSelectionCircle(Object& container, Vec2 position) {
    auto& circle = container.instantiate("circle", setup_.selectionCirclePref);
    circle.localPosition = position;
    listSelectionCircle_.emplace_back(circle);
    isFoundBefore_ = true;
}

// Dropping the pending call first keeps hints from piling up when finds come quickly.
void StdGameController::scheduleHint(float seconds) {
    cancelCalls("setHintWithDelay");
    after(seconds, "setHintWithDelay", [this] { setHintWithDelay(); });
}

void StdGameController::setHintWithDelay() {
    const auto unfound = std::ranges::find(listSolved_, 0);
    if (unfound == listSolved_.end()) return;
    const int pair = static_cast<int>(unfound - listSolved_.begin());
    // After a first find, an odd draw, one in two, replaces the hint with encouragement and tries
    // again sooner: a 10 second wait becomes 8. Before any find, the hint is given whatever the
    // draw.
    if (odd(Random::range(0, coinSides)) && isFoundBefore_) {
        if (setup_.stdSfxManager) setup_.stdSfxManager->playKeepFetchingVo();
        after(keepLookingShare * hintTimer_, "setHintWithDelay", [this] { setHintWithDelay(); });
        return;
    }
    showHint(pair);
}

void StdGameController::showHint(int index) {
    const int draw = Random::range(0, shakeChoices);
    if (setup_.stdSfxManager) setup_.stdSfxManager->playHintVo();
    auto& left = *listItemsImageLeft_.at(index);
    auto& right = *listItemsImageRight_.at(index);
    // In a hide pair the visible member shakes whichever way the draw falls, as shaking the empty
    // one would show nothing. When both are visible, the draw from 0 to 8 picks the right one in 4
    // cases and the left in 5.
    Object& shaken =
        odd(draw) ? (alphaOf(right) == 0 ? left : right) : (alphaOf(left) != 0 ? left : right);
    shaken.shakeScale(hintShake);
    after(hintTimer_, "setHintWithDelay", [this] { setHintWithDelay(); });
}

void StdGameController::loadNext() {
    ++level_;
    ++gameLevel_;
    if (const auto tracker = StdIceCreamAnalyticsTracker::Instance()) tracker->setLevelReached();
    // gameLevel_ counts finished levels from zero, so with three levels the third call ends the
    // game instead of preparing another.
    if (gameLevel_ < gameLevelMax) {
        animateUI(true, true);
        startRoutine(prepareLevel(nextLevelAfter));
        return;
    }
    if (const auto tracker = StdIceCreamAnalyticsTracker::Instance()) tracker->setIsCompleted(1);
    hub().addStepProgressbar(true);
    hub().endGame(true, endScreenDelay);
}

void StdGameController::animateUI(bool outScreen, bool animate) {
    const float seconds = animate ? slideSeconds : 0;
    const float stagger = animate ? slideStagger : 0;
    auto& left = *setup_.containerLeft;
    auto& right = *setup_.containerRight;
    auto& lamps = *setup_.lampContainer;
    const auto swipe = [animate] {
        if (animate) appSounds().playSwipeCategorySfx();
    };
    const auto click = [animate] {
        if (animate) appSounds().playButtonSmallPopupSfx();
    };
    if (outScreen) {
        // The larger of the two heights is used, so a screen taller than the canvas still loses
        // sight of the pictures: a height of 1200 moves them to -1800.
        const float away = picturesAway * std::max(Screen::size().y, canvasHeight);
        right.moveLocalYTo(away, seconds)
            .ease(Ease::InBack)
            .delay(animate ? rightOutDelay : 0)
            .onStart(this, swipe);
        left.moveLocalYTo(away, seconds)
            .ease(Ease::InBack)
            .delay(animate ? leftOutDelay : 0)
            .onStart(this, swipe);
        lamps.moveLocalYTo(lampsAway * lamps.size.y, seconds)
            .ease(Ease::OutBack)
            .delay(animate ? lampOutDelay : 0)
            .onStart(this, click);
        return;
    }
    // Height 0 is where the containers and the lamp row rest, so a layout that needs them higher
    // or lower has to move their parent, or these slides will undo it.
    right.moveLocalYTo(0, seconds).ease(Ease::OutBack).delay(pictureInDelay).onStart(this, swipe);
    left.moveLocalYTo(0, seconds)
        .ease(Ease::OutBack)
        .delay(pictureInDelay + stagger)
        .onStart(this, swipe);
    lamps.moveLocalYTo(0, seconds)
        .ease(Ease::OutBack)
        .delay(animate ? lampInDelay : 0)
        .onStart(this, click);
}

}  // namespace Nimbrook
