#include "games/learning/sorting/SwipeController.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>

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

constexpr float minimumSwipe = 2.5f;
constexpr float referenceHeight = 1080;
constexpr float spreadBelowHeightShare = 0.75f;
constexpr int lowestTarget = 12, targetsAbove = 20;
constexpr float popTime = 0.2f, allowAfterPop = 0.3f;
constexpr float entranceTime = 0.3f, frontOrderDelay = 0.1f;
constexpr int itemFrontOrder = 5, itemBackOrderWithMonkey = 3;
constexpr float idleSwing = 30, idleSwingTime = 3;
constexpr float firstLessonDelay = 2.5f, audioIconTime = 2;
constexpr float spinTurn = 355;
constexpr float shortestSpin = 0.4f, longestSpin = 0.9f;
constexpr float backOrderDelay = 0.5f;
constexpr float cameraBump = 1;
constexpr Shake landingShake{.seconds = 0.4f, .strength = 0.1f, .vibrato = 11, .randomness = 90};
constexpr float nextItemDelay = 0.2f, praiseDelay = 0.2f, wrongDelay = 0.2f;
constexpr float doneVoiceDelay = 1.2f, endScreenDelay = 3, endScreenDelayUnjudged = 1;
constexpr float shortestRepop = 0.05f, longestRepop = 0.2f, repopDelay = 0.05f;

// Whatever it holds, drawn or not: the parts' own children shake with them as well.
void shakeEverythingBelow(const Object& container) {
    for (const auto& part : container.children()) {
        part->shakeScale(landingShake);
        shakeEverythingBelow(*part);
    }
}

Handle<Sprite> spriteOf(const Object& object) {
    return object.get<Sprite>();
}

}  // namespace

std::optional<SwipeDirection> swipeDirection(Vec2 from, Vec2 to, float refactor) {
    if (from.y > to.y) return std::nullopt;
    const Vec2 drag = to - from;
    const float length = glm::length(drag);
    if (length * refactor < minimumSwipe) return std::nullopt;
    if (length < 1e-15f) return std::nullopt;
    const float cosine = std::clamp(drag.x / length, -1.f, 1.f);
    const float angle = std::acos(cosine) * 180 / std::numbers::pi_v<float>;
    if (angle > 110 && angle <= 170) return SwipeDirection::left;
    if (angle >= 70 && angle <= 110) return SwipeDirection::center;
    if (angle > 10 && angle < 70) return SwipeDirection::right;
    return std::nullopt;
}

bool spreadsSideContainers(Vec2 screenPixels) {
    return screenPixels.y / screenPixels.x < spreadBelowHeightShare;
}

float swipeRefactor(Vec2 screenPixels) {
    const int whole = static_cast<int>(screenPixels.y) / static_cast<int>(referenceHeight);
    return whole == 0 ? 1.f : static_cast<float>(whole);
}

void SwipeController::OnStarted() {
    hub().setPaused(true);
    refactor = swipeRefactor(Screen::size());
    shuffleBasketsCountMax = 3;
    shuffleBasketsCount = 0;
    containerLeft = setup_.containerLeft;
    containerCenter = setup_.containerCenter;
    containerRight = setup_.containerRight;
    listContainers = setup_.listContainers;
    startSequence();
}

void SwipeController::startSequence() {
    containerL = containerLeft->position();
    containerC = containerCenter->position();
    containerR = containerRight->position();
    if (spreadsSideContainers(Screen::size())) {
        containerLeft->setPosition(containerLeft->position() - Vec2(sideContainerSpread, 0));
        containerRight->setPosition(containerRight->position() + Vec2(sideContainerSpread, 0));
    }
    maxCorrectIndex = drawTarget();
    hub().showProgressBar(maxCorrectIndex, false, false);
    if (setup_.startsWhenLanded && hub().progressBar) hub().progressBar->setActive(false);
    reportStart();
    prepareTrailAndLesson();
    startGame_();
}

void SwipeController::reportStart() {
    const auto tracker = SortingGamesAnalyticsTracker::Instance();
    if (!tracker) return;
    tracker->totalItemsCount = maxCorrectIndex;
    if (setup_.gameType) tracker->setGameType(*setup_.gameType);
}

void SwipeController::prepareTrailAndLesson() {
    if (setup_.starSwipeEffectPref && setup_.trailEffectContainer) {
        setup_.trailEffectContainer->instantiate("trail", setup_.starSwipeEffectPref);
    }
    tutorialController = SceneManager::root().getInChildren<TutorialController>();
    if (hub().getTutorialSeen()) {
        if (tutorialController) tutorialController->object().destroy();
        tutorialController = nullptr;
        setup_.sfxManager->onMusicChangeState();
    }
    isTutorial = true;
}

int SwipeController::drawTarget() {
    return Random::range(lowestTarget, targetsAbove);
}

void SwipeController::startGame_() {
    listItems.clear();
    setContainers();
    if (listItems.empty()) {
        Log::defect("the sorting game has no items to show");
        return;
    }
    itemDefaultScale = Vec2(0.7f);
    item = listItems.front();
    item->killTweens();
    itemDefaultPosition = item->position();
    itemDefaultRotation = 1;
    chooseThrowStyle();
    if (!setup_.startsWhenLanded) addNewItem();
    isSwiping = false;
    hub().showAudioIconIndecator();
}

void SwipeController::chooseThrowStyle() {
    if (setup_.monkey) {
        itemThrowScale = Vec2(0.3f);
        hasMonkey = true;
        setup_.monkey->scale = {};
    } else {
        itemThrowScale = Vec2(0.2f);
        hasMonkey = false;
    }
    itemBackOrder_ = hasMonkey ? itemBackOrderWithMonkey : 2;
}

void SwipeController::startGame() {
    if (hub().progressBar) hub().progressBar->setActive(true);
    addNewItem();
}

void SwipeController::onGameEnd() {
    hub().ShowEndScreen(endScreenDelayUnjudged);
}

void SwipeController::prepareLevel() {
    setContainers();
}

void SwipeController::OnDestroyed() {
    cancelCalls("hideAudioIndecator");
    cancelCalls("playNow");
}

void SwipeController::setContainers() {
    for (std::size_t index = 0; index < listContainers.size(); ++index) {
        listContainers[index]->killTweens();
        if (const auto box = listContainers[index]->get<SortingGameContainerController>()) {
            box->index = static_cast<int>(index);
        }
    }
    listContainers = AppManager::ShuffleList(listContainers);
    setContainerSlots();
    popupContainers();
}

void SwipeController::setContainerSlots() {
    // Every place is read before anything moves: a container may itself stand in a place.
    const Handle<Object> slots[] = {containerLeft, containerCenter, containerRight};
    Vec2 places[3];
    for (int slot = 0; slot < 3; ++slot) places[slot] = slots[slot]->position();
    Handle<Object>* fields[] = {&containerLeft, &containerCenter, &containerRight};
    for (int slot = 0; slot < 3 && slot < static_cast<int>(listContainers.size()); ++slot) {
        auto& container = *listContainers[slot];
        container.setPosition(places[slot]);
        *fields[slot] = listContainers[slot];
        if (const auto box = container.get<SortingGameContainerController>()) {
            setItems(box->listOfItems);
        }
    }
    if (listContainers.size() > 3) listContainers.resize(3);
}

void SwipeController::setItems(const std::vector<Handle<Object>>& listContainerItems) {
    for (const auto& each : listContainerItems) listItems.push_back(each);
    listItems = AppManager::ShuffleList(listItems);
}

void SwipeController::popupContainers() {
    for (const auto& container : listContainers) {
        container->scale = {0, 0};
        container->setActive(true);
        container->scaleTo(1, popTime).ease(Ease::OutBack);
    }
    after(allowAfterPop, "allowUserInteraction", [this] { allowUserInteraction(); });
}

void SwipeController::addNewItem() {
    itemIndex += 1;
    if (itemIndex >= static_cast<int>(listItems.size())) itemIndex = 0;
    showItem(*listItems[itemIndex], itemFrontOrder);
}

void SwipeController::showItem(Object& next, int frontOrder) {
    item = next;
    next.setActive(true);
    after(frontOrderDelay, [this, shown = item, frontOrder] {
        if (shown) shown->ordered(frontOrder);
    });
    next.scale = {0, 0};
    next.setPosition(itemDefaultPosition);
    next.scaleTo(itemDefaultScale, entranceTime)
        .ease(Ease::OutBack)
        .onComplete(this, [this, shown = item] {
            canThrow = true;
            if (shown) {
                shown->turnTo(idleSwing, idleSwingTime)
                    .ease(Ease::InOutCubic)
                    .loops(Tween::forever, Loop::yoyo);
            }
            setTutorialStep();
        });
}

int SwipeController::tutorialNumber(const Object& shown) const {
    const auto digit = getNameIndex(shown.name);
    return digit.empty() || !std::isdigit(static_cast<unsigned char>(digit[0])) ? 0
                                                                                : digit[0] - '0';
}

void SwipeController::setTutorialStep() {
    if (hub().getTutorialSeen()) {
        if (destroysLessonWhenSeen_ && setup_.tutorialContainer) {
            setup_.tutorialContainer->destroy();
        }
        isTutorial = false;
        playNow();
        hub().setPaused(false);
        return;
    }
    Log::info("item.name = {}", item->name);
    Log::info("getNameIndex(item.name)) = {}", getNameIndex(item->name));
    if (tutorialController) {
        tutorialController->initTutorial(listContainers, tutorialNumber(*item));
        if (tutorialController) tutorialController->showHand();
    }
    after(firstLessonDelay, "playNow", [this] { playNow(); });
}

void SwipeController::playNow() {
    gameStarted = true;
    after(audioIconTime, "hideAudioIndecator", [this] { onAudioIconHidden(); });
}

void SwipeController::onAudioIconHidden() {
    hub().hideAudioIconIndecator();
}

void SwipeController::OnUpdate() {
    if (gameStarted) onPC();
}

void SwipeController::onPC() {
    // Neither the header's presses nor those of a pause are the game's.
    const auto& finger = worldPointer();
    if (finger.pressed) {
        isSwiping = true;
        a_pos = finger.world();
    } else if (finger.released) {
        isSwiping = false;
        b_pos = finger.world();
    } else if (!finger.held) {
        // A pause drops the swipe under way.
        isSwiping = false;
    }
    if (isSwiping) b_pos = finger.world();
    Calculate();
}

void SwipeController::Calculate() {
    if (!isSwiping || !canThrow) return;
    const auto direction = swipeDirection(a_pos, b_pos, refactor);
    if (!direction) return;
    isSwiping = false;
    throwItem(*direction);
}

bool SwipeController::matches(const Object& shown, const Object& container) const {
    return getNameIndex(shown.name) == getNameIndex(container.name);
}

void SwipeController::throwItem(SwipeDirection dir) {
    canThrow = false;
    const Handle<Object> target = dir == SwipeDirection::left     ? containerLeft
                                  : dir == SwipeDirection::center ? containerCenter
                                                                  : containerRight;
    activeContainer = target;
    if (!hub().getTutorialSeen() && !matches(*item, *target)) {
        // While the lesson runs only the right container takes the item.
        canThrow = true;
        return;
    }
    setup_.sfxManager->playSwipe();
    if (setup_.tutorialContainer) {
        if (const auto lesson = setup_.tutorialContainer->get<TutorialController>()) {
            lesson->hideDashedlines();
        }
    }
    if (isTutorial && tutorialController) tutorialController->hideHand();
    throwTo(*target);
}

void SwipeController::throwTo(Object& target) {
    const float spin = Random::range(-1, 1) == -1 ? -spinTurn : spinTurn;
    const float spinTime = Random::between(shortestSpin, longestSpin) * throw_.spinShare;
    auto& thrown = *item;
    thrown.killTweens();
    bumpCamera(cameraBump, throw_.bumpSeconds);
    after(backOrderDelay * throw_.seconds, [this, shown = item] {
        if (shown) shown->ordered(itemBackOrder_);
    });
    thrown.jumpTo(target.position(), throw_.jumpHeight, 1, throw_.seconds).onComplete(this, [this] {
        onThrowComplete();
    });
    thrown.scaleTo(itemThrowScale, throw_.seconds).ease(Ease::OutCubic);
    thrown.spinTo(spin, spinTime).ease(Ease::Linear).loops(2, Loop::incremental);
}

void SwipeController::shakeContainer() {
    if (hasMonkey) {
        activeContainer->shakeScale(landingShake);
        setup_.sfxManager->playHitBasket();
        return;
    }
    shakeEverythingBelow(*activeContainer);
    setup_.sfxManager->playHit();
}

void SwipeController::onLanded() {
    shakeContainer();
}

void SwipeController::onThrowComplete() {
    onLanded();
    item->killTweens();
    item->setActive(false);
    item->scaleTo(0, 0).onComplete(this, [this] { checkIfCorrect(); });
    item->rotation = itemDefaultRotation;
}

void SwipeController::trackRight() {
    hub().addStepProgressbar(true);
    ++correctIndex;
    if (const auto tracker = SortingGamesAnalyticsTracker::Instance()) ++tracker->correctAttempts;
}

void SwipeController::trackWrong() {
    if (const auto tracker = SortingGamesAnalyticsTracker::Instance()) ++tracker->wrongAttempts;
}

void SwipeController::win() {
    setup_.sfxManager->playVoDone(doneVoiceDelay);
    if (const auto tracker = SortingGamesAnalyticsTracker::Instance()) tracker->isCompleted = 1;
    gameStarted = false;
    hub().endGame(true, endScreenDelay);
}

void SwipeController::judgeRight(bool reshuffles) {
    trackRight();
    // The bar is full one right answer before the end.
    if (correctIndex > maxCorrectIndex) {
        win();
        return;
    }
    setup_.sfxManager->playVoCorrect(praiseDelay);
    if (reshuffles) shuffleBaskets();
    after(nextItemDelay, "addNewItem", [this] { addNewItem(); });
}

void SwipeController::checkIfCorrect() {
    if (matches(*item, *activeContainer)) {
        judgeRight(true);
        return;
    }
    trackWrong();
    if (hasMonkey) {
        showMonkey();
        return;
    }
    setup_.sfxManager->playVoWrong(wrongDelay);
    after(nextItemDelay, "addNewItem", [this] { addNewItem(); });
}

void SwipeController::shuffleBaskets() {
    if (++shuffleBasketsCount < shuffleBasketsCountMax) return;
    shuffleBasketsCount = 0;
    canThrow = false;
    std::vector<Vec2> places{containerL, containerC, containerR};
    places = AppManager::ShuffleList(places);
    // Once, so that no container's own pop-up is cut short.
    activeContainer->killTweens();
    for (std::size_t index = 0; index < listContainers.size() && index < places.size(); ++index) {
        auto& container = *listContainers[index];
        container.scale = {0, 0};
        container.setPosition(places[index]);
        container.setActive(true);
        container.scaleTo(1, popTime)
            .delay(Random::between(shortestRepop, longestRepop) + repopDelay)
            .ease(Ease::OutBack);
    }
    renameContainers();
    after(allowAfterPop, "allowUserInteraction", [this] { allowUserInteraction(); });
}

void SwipeController::renameContainers() {
    for (const auto& container : listContainers) {
        const float x = container->position().x;
        if (x < 0) {
            containerLeft = container;
        } else if (x > 0) {
            containerRight = container;
        } else {
            containerCenter = container;
        }
    }
}

void SwipeController::showMonkey() {
    Log::info("showMonkey!!!");
    const auto monkey = setup_.monkey ? setup_.monkey->get<MonkeyController>() : nullptr;
    if (!monkey) {
        addNewItem();
        return;
    }
    const auto sprite = spriteOf(*item);
    monkey->showMonkey(*activeContainer, {this, [this] { addNewItem(); }},
                       sprite ? sprite->picture : Picture{}, tutorialNumber(*item));
}

}  // namespace Nimbrook
