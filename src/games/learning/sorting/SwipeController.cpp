/*
 * Runs a round of a swipe-sorting game: show an item, read a swipe, throw the item, judge it, and
 * bring the next. OnStarted prepares places, target and lesson; showItem leads to itemReady, which
 * opens throwing, and OnUpdate passes a swipe to throwItem. The throw ends in checkIfCorrect, from
 * which the way leads back to addNewItem or, at the target, to win. canThrow_ keeps it to one
 * throw at a time, and gameStarted_ keeps swipes unread until playNow. The variant can replace
 * single steps of this chain.
 */
#include "games/learning/sorting/SwipeController.h"

#include <cctype>

#include "core/AppManager.h"
#include "games/learning/sorting/MonkeyController.h"
#include "games/learning/sorting/SfxManager.h"
#include "games/learning/sorting/SortingGameContainerController.h"
#include "games/learning/sorting/SortingGamesAnalyticsTracker.h"
#include "games/learning/sorting/TutorialController.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/input/Pointer.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneManager.h"

namespace Nimbrook {

namespace {

constexpr float allowAfterPop = 0.3f;
constexpr float entranceTime = 0.3f, frontOrderDelay = 0.1f;
constexpr int itemBackOrderWithMonkey = 3, itemBackOrderAlone = 2;
constexpr Vec2 throwScaleWithMonkey{0.3f}, throwScaleAlone{0.2f};
constexpr float idleSwing = 30, idleSwingTime = 3;
constexpr float firstLessonDelay = 2.5f, audioIconTime = 2, introGap = 0.7f;
constexpr float spinTurn = 355;
constexpr float shortestSpin = 0.4f, longestSpin = 0.9f;
constexpr float backOrderDelay = 0.5f;
constexpr float cameraBump = 1;
constexpr Shake landingShake{.seconds = 0.4f, .strength = 0.1f, .vibrato = 11, .randomness = 90};
constexpr float praiseDelay = 0.2f, wrongDelay = 0.2f, nextItemDelay = 0.2f;
constexpr float nextSetItemDelay = 1.7f, nextSetThrowDelay = 2;
constexpr float doneVoiceDelay = 1.2f, endScreenDelay = 3, endScreenDelayUnjudged = 1;

// Whatever it holds, drawn or not: the parts' own children shake with them as well.
void shakeEverythingBelow(const Object& container) {
    for (const auto& part : container.children()) {
        part->shakeScale(landingShake);
        shakeEverythingBelow(*part);
    }
}

}  // namespace

void SwipeController::OnStarted() {
    // Paused while the round is prepared; with the lesson already seen, setTutorialStep lifts the
    // pause once an item is ready.
    hub().setPaused(true);
    refactor_ = swipeRefactor(Screen::size());
    containers_.start({setup_.containerLeft, setup_.containerCenter, setup_.containerRight},
                      setup_.listContainers);
    startSequence();
}

// The places are spread before setUpPlay reads them to set out the containers. With
// setsUpWhenLanded the sequence stops before that set-up, and with startsWhenLanded after it;
// startGame takes up the rest.
void SwipeController::startSequence() {
    containers_.recordAndSpread(variant().spread);
    maxCorrectIndex_ = Random::range(variant().lowestTarget, variant().targetsAbove);
    hub().showProgressBar(maxCorrectIndex_, false, false);
    if (setup_.startsWhenLanded && hub().progressBar) hub().progressBar->setActive(false);
    reportStart();
    prepareTrailAndLesson();
    if (variant().setsUpWhenLanded) return;
    if (!setUpPlay()) return;
    if (!setup_.startsWhenLanded) firstItem();
}

void SwipeController::reportStart() {
    const auto tracker = SortingGamesAnalyticsTracker::Instance();
    if (!tracker) return;
    tracker->totalItemsCount = maxCorrectIndex_;
    if (setup_.gameType) tracker->setGameType(*setup_.gameType);
}

void SwipeController::prepareTrailAndLesson() {
    if (setup_.starSwipeEffectPref && setup_.trailEffectContainer) {
        setup_.trailEffectContainer->instantiate("trail", setup_.starSwipeEffectPref);
    }
    tutorialController_ = SceneManager::root().getInChildren<TutorialController>();
    if (hub().getTutorialSeen()) {
        if (tutorialController_) tutorialController_->object().destroy();
        tutorialController_ = nullptr;
        setup_.sfxManager->onMusicChangeState();
    }
    isTutorial_ = true;
}

// Gives false when there is nothing to show, and the caller must then not go on to firstItem. The
// first item's position becomes the home of all, so showItem puts each later one there too.
bool SwipeController::setUpPlay() {
    items_.clear();
    setContainers();
    if (items_.empty()) {
        Log::defect("the sorting game has no items to show");
        return false;
    }
    item_ = items_.front();
    item_->killTweens();
    itemHome_ = item_->position();
    chooseThrowStyle();
    reader_.drop();
    hub().showAudioIconIndecator();
    return true;
}

void SwipeController::chooseThrowStyle() {
    hasMonkey_ = static_cast<bool>(setup_.monkey);
    if (hasMonkey_) setup_.monkey->scale = {};
    itemThrowScale_ =
        variant().throwScale.value_or(hasMonkey_ ? throwScaleWithMonkey : throwScaleAlone);
    itemBackOrder_ =
        variant().itemBackOrder.value_or(hasMonkey_ ? itemBackOrderWithMonkey : itemBackOrderAlone);
}

void SwipeController::firstItem() {
    if (!variant().introFirst) {
        addNewItem();
        return;
    }
    hub().showAudioIconIndecator();
    const float intro = setup_.sfxManager->playIntroVoJapan();
    after(intro + introGap, "addNewItem", [this] { addNewItem(); });
}

// For a game that starts on landing: the bar shows again, and play is set up here if startSequence
// left that undone.
void SwipeController::startGame() {
    if (hub().progressBar) hub().progressBar->setActive(true);
    if (variant().setsUpWhenLanded && !setUpPlay()) return;
    firstItem();
}

void SwipeController::onGameEnd() {
    hub().ShowEndScreen(endScreenDelayUnjudged);
}

void SwipeController::prepareLevel() {
    setContainers();
}

// Calls are cancelled by name, so these strings must match those that playNow and setTutorialStep
// give to after.
void SwipeController::OnDestroyed() {
    cancelCalls("hideAudioIndecator");
    cancelCalls("playNow");
}

void SwipeController::setContainers() {
    bool allowsThrows = false;
    items_ = containers_.setOut(variant(), allowsThrows);
    if (allowsThrows) {
        after(allowAfterPop, "allowUserInteraction", [this] { allowUserInteraction(); });
    }
}

// Two calls in three change nothing. On the third, throws are shut, to be let in again 0.3 seconds
// into the pop-up.
void SwipeController::shuffleBaskets() {
    if (!containers_.shuffleEveryThird(*activeContainer_)) return;
    canThrow_ = false;
    after(allowAfterPop, "allowUserInteraction", [this] { allowUserInteraction(); });
}

// The item is called after 1.7 seconds and by default takes 0.3 to grow, which makes the 2 seconds
// after which throws are let in.
void SwipeController::newSet() {
    canThrow_ = false;
    setContainers();
    containers_.renameBySide();
    after(nextSetItemDelay, "addNewItem", [this] { addNewItem(); });
    after(nextSetThrowDelay, "allowUserInteraction", [this] { allowUserInteraction(); });
}

void SwipeController::nextItemAfter(float seconds) {
    after(seconds, "addNewItem", [this] { addNewItem(); });
}

void SwipeController::addNewItem() {
    if (variant().reshuffle == SwipeVariant::Reshuffle::newSetAfterEachPass) {
        // Each item of a set once, from the first, then a new set.
        if (itemIndex_ >= static_cast<int>(items_.size())) {
            // With 5 items, five calls show 0 to 4 and the sixth starts a new set, whose own
            // delayed call shows item 0.
            itemIndex_ = 0;
            newSet();
            return;
        }
        showItem(*items_[itemIndex_]);
        itemIndex_ += 1;
        return;
    }
    // The index moves on first and then wraps, so after 4, the last of 5 items, comes 0. An empty
    // handle ends the chain, since nothing here then asks for a next item.
    itemIndex_ += 1;
    if (itemIndex_ >= static_cast<int>(items_.size())) itemIndex_ = 0;
    if (!items_[itemIndex_]) {
        Log::defect("the sorting game has run out of items");
        return;
    }
    showItem(*items_[itemIndex_]);
}

void SwipeController::showItem(Object& next) {
    item_ = next;
    next.setActive(true);
    // Takes its own copy of the handle, since item_ may hold another item by the time the delay is
    // over.
    after(frontOrderDelay, [shown = item_, order = variant().itemFrontOrder] {
        if (shown) shown->ordered(order);
    });
    next.scale = {0, 0};
    next.setPosition(itemHome_);
    // An entrance of the variant's own must call the function it is given at its end: itemReady
    // opens throwing and takes the lesson and the start of play further.
    if (variant().enter) {
        variant().enter(next, [self = Handle<SwipeController>(this)] {
            if (self) self->itemReady();
        });
        return;
    }
    next.scaleTo(variant().itemScale, entranceTime)
        .ease(Ease::OutBack)
        .onComplete(this, [this, shown = item_] {
            if (shown) {
                // Slow enough to sway in the scenery's steps.
                shown->turnTo(idleSwing, idleSwingTime)
                    .ease(Ease::InOutCubic)
                    .loops(Tween::forever, Loop::yoyo)
                    .ambient();
            }
            itemReady();
        });
}

void SwipeController::itemReady() {
    canThrow_ = true;
    setTutorialStep();
}

// By name, apple2 gives 2 and a name that ends in no digit gives 0. With the variant's own rule it
// is the index of the first container that matches, or 0 for none.
int SwipeController::tutorialNumber(const Object& shown) const {
    if (variant().matches) {
        const auto& inPlay = containers_.inPlay();
        for (std::size_t index = 0; index < inPlay.size(); ++index) {
            if (variant().matches(shown, *inPlay[index])) return static_cast<int>(index);
        }
        return 0;
    }
    const auto digit = getNameIndex(shown.name);
    return digit.empty() || !std::isdigit(static_cast<unsigned char>(digit[0])) ? 0
                                                                                : digit[0] - '0';
}

void SwipeController::setTutorialStep() {
    if (hub().getTutorialSeen()) {
        if (variant().destroysLessonWhenSeen && setup_.tutorialContainer) {
            setup_.tutorialContainer->destroy();
        }
        isTutorial_ = false;
        playNow();
        hub().setPaused(false);
        return;
    }
    Log::info("item.name = {}", item_->name);
    Log::info("getNameIndex(item.name)) = {}", getNameIndex(item_->name));
    if (tutorialController_) {
        tutorialController_->initTutorial(containers_.inPlay(), tutorialNumber(*item_));
        if (tutorialController_) tutorialController_->showHand();
    }
    after(firstLessonDelay, "playNow", [this] { playNow(); });
}

void SwipeController::playNow() {
    gameStarted_ = true;
    after(audioIconTime, "hideAudioIndecator", [this] { onAudioIconHidden(); });
}

void SwipeController::onAudioIconHidden() {
    hub().hideAudioIconIndecator();
    if (variant().musicWithAudioIcon) setup_.sfxManager->onMusicChangeState();
}

void SwipeController::OnUpdate() {
    if (!gameStarted_) return;
    // Neither the header's presses nor those of a pause are the game's.
    if (const auto direction = reader_.follow(worldPointer(), canThrow_, refactor_)) {
        throwItem(*direction);
    }
}

void SwipeController::throwItem(SwipeDirection dir) {
    // Closed at once, so that a second swipe cannot throw the same item while it is in the air.
    canThrow_ = false;
    const Handle<Object> target = containers_.at(dir);
    activeContainer_ = target;
    if (!hub().getTutorialSeen() && !matches(*item_, *target)) {
        // While the lesson runs only the right container takes the item.
        canThrow_ = true;
        return;
    }
    setup_.sfxManager->playSwipe();
    if (setup_.tutorialContainer) {
        if (const auto lesson = setup_.tutorialContainer->get<TutorialController>()) {
            lesson->hideDashedlines();
        }
    }
    if (isTutorial_ && tutorialController_) tutorialController_->hideHand();
    if (variant().walk) {
        // A walk is judged as soon as it has been set going, without the landing steps of
        // onThrowComplete.
        variant().walk(*item_, dir);
        checkIfCorrect();
        return;
    }
    jumpTo(*target);
}

void SwipeController::jumpTo(Object& target) {
    const auto& jump = variant().jump;
    const float spin = Random::range(-1, 1) == -1 ? -spinTurn : spinTurn;
    const float spinTime = Random::between(shortestSpin, longestSpin) * jump.spinShare;
    auto& thrown = *item_;
    // Stops the idle sway, which loops forever and would fight the spin over the same rotation.
    thrown.killTweens();
    bumpCamera(cameraBump, jump.bumpSeconds);
    // The item changes its order halfway through the flight, after 0.4 seconds for a jump of 0.8,
    // so that it rises in front and comes down at its back order.
    after(backOrderDelay * jump.seconds, [shown = item_, order = itemBackOrder_] {
        if (shown) shown->ordered(order);
    });
    thrown.jumpTo(target.position(), jump.jumpHeight, 1, jump.seconds).onComplete(this, [this] {
        onThrowComplete();
    });
    thrown.scaleTo(itemThrowScale_, jump.seconds).ease(Ease::OutCubic);
    thrown.spinTo(spin, spinTime).ease(Ease::Linear).loops(2, Loop::incremental);
}

void SwipeController::shakeContainer() {
    if (hasMonkey_ || variant().landingShakesContainer) {
        activeContainer_->shakeScale(landingShake);
        setup_.sfxManager->playHitBasket();
        return;
    }
    shakeEverythingBelow(*activeContainer_);
    setup_.sfxManager->playHit();
}

void SwipeController::onThrowComplete() {
    shakeContainer();
    // The spin can outlast the jump, so it is ended here. The judging then hangs on the end of a
    // zero-length tween, which has to start after this call or it would be killed too.
    item_->killTweens();
    item_->setActive(false);
    item_->scaleTo(0, 0).onComplete(this, [this] { checkIfCorrect(); });
    // The spin leaves the item askew, and the same item may be shown again, so it goes back to the
    // variant's angle.
    item_->rotation = variant().itemRotation;
}

bool SwipeController::matches(const Object& shown, const Object& container) const {
    if (variant().matches) return variant().matches(shown, container);
    return getNameIndex(shown.name) == getNameIndex(container.name);
}

// A wrong throw goes on in one of three ways: the monkey, onWrong, or the voice and the next item.
// No next item is asked for here after onWrong, so that function has to see to it, for example by
// nextItemAfter.
void SwipeController::checkIfCorrect() {
    if (matches(*item_, *activeContainer_)) {
        judgeRight();
        return;
    }
    if (const auto tracker = SortingGamesAnalyticsTracker::Instance()) ++tracker->wrongAttempts;
    wrongAnswer();
    if (hasMonkey_) {
        showMonkey();
        return;
    }
    if (variant().onWrong) {
        variant().onWrong(*this, *item_);
        return;
    }
    setup_.sfxManager->playVoWrong(wrongDelay);
    nextItemAfter(nextItemDelay);
}

// With a target of 5 the sixth right answer wins, or the fifth where winsAsTheBarFills is set. The
// sixth gets no praise of its own, just the closing voice.
void SwipeController::judgeRight() {
    hub().addStepProgressbar(true);
    ++correctIndex_;
    if (const auto tracker = SortingGamesAnalyticsTracker::Instance()) ++tracker->correctAttempts;
    if (activeContainer_) rightAnswer(*activeContainer_);
    if (correctIndex_ <= maxCorrectIndex_) {
        if (variant().onRight) {
            variant().onRight(*this, *item_, *activeContainer_);
        } else {
            setup_.sfxManager->playVoCorrect(praiseDelay);
        }
    }
    // Otherwise the bar is full one right answer before the end.
    if (correctIndex_ > maxCorrectIndex_ ||
        (variant().winsAsTheBarFills && correctIndex_ == maxCorrectIndex_)) {
        win();
        return;
    }
    if (variant().reshuffle == SwipeVariant::Reshuffle::slotsEveryThirdRight) shuffleBaskets();
    nextItemAfter(variant().nextAfterRight);
}

void SwipeController::win() {
    setup_.sfxManager->playVoDone(doneVoiceDelay);
    if (const auto tracker = SortingGamesAnalyticsTracker::Instance()) tracker->isCompleted = 1;
    gameStarted_ = false;
    hub().endGame(true, endScreenDelay);
}

// The monkey is handed the call that brings the next item; where there is no MonkeyController the
// item comes at once, so that the round does not stall.
void SwipeController::showMonkey() {
    Log::info("showMonkey!!!");
    const auto monkey = setup_.monkey ? setup_.monkey->get<MonkeyController>() : nullptr;
    if (!monkey) {
        addNewItem();
        return;
    }
    const auto sprite = item_->get<Sprite>();
    monkey->showMonkey(*activeContainer_, {this, [this] { addNewItem(); }},
                       sprite ? sprite->picture : Picture{}, tutorialNumber(*item_));
}

}  // namespace Nimbrook
