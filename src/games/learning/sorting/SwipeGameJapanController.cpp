#include "games/learning/sorting/SwipeGameJapanController.h"

#include "core/AppManager.h"
#include "core/sound/SfxAppManager.h"
#include "games/learning/sorting/SfxManager.h"
#include "games/learning/sorting/SortingGameContainerController.h"
#include "games/learning/sorting/SortingGamesAnalyticsTracker.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneManager.h"

namespace Nimbrook {

namespace {

constexpr int lowestTarget = 8, targetsAbove = 12;
constexpr int mostPeopleAtStart = 4;
constexpr float introGap = 0.7f;
constexpr int itemFrontOrder = 500;
constexpr float frontOrderDelay = 0.1f;
constexpr Vec2 partsHidden{0.75f, 0.75f};
constexpr float dropFrom = 3, dropDelay = 0.2f, dropTime = 0.75f;
constexpr float partDelay = 0.25f, secondPartDelay = 0.11f, partTime = 0.1f;
constexpr float placeShare = 0.65f, placeShareStep = 0.05f;
constexpr float walkTime = 0.25f, standBelowPlace = 0.02f;
constexpr float fadeTime = 0.15f, vanishAfter = 2;
constexpr float nextItemDelay = 0.2f, wrongDelay = 0.2f;
constexpr float loseDelay = 2.5f, loseEndScreenDelay = 1;

}  // namespace

SwipeGameJapanController::SwipeGameJapanController(Setup setup)
    : SwipeController(setup.game), japan_(std::move(setup)) {
    maxCorrectIndex = 13;
}

void SwipeGameJapanController::startSequence() {
    if (!japan_.isJapanGame) {
        SwipeController::startSequence();
        return;
    }
    containerL = containerLeft->position();
    containerC = containerCenter->position();
    containerR = containerRight->position();
    setDefaultPeople();
    const Vec2 screen = Screen::size();
    if (!spreadsSideContainers(screen)) {
        // On a 4:3 screen the side lanes come in.
        containerLeft->setPosition(containerLeft->position() + Vec2(sideContainerSpread, 0));
        containerRight->setPosition(containerRight->position() - Vec2(sideContainerSpread, 0));
    }
    maxCorrectIndex = Random::range(lowestTarget, targetsAbove);
    hub().showProgressBar(maxCorrectIndex, false, false);
    if (setup_.startsWhenLanded && hub().progressBar) hub().progressBar->setActive(false);
    reportStart();
    prepareTrailAndLesson();
}

void SwipeGameJapanController::setDefaultPeople() {
    for (int* next : {&leftActiveIndex, &centerActiveIndex, &rightActiveIndex}) {
        *next = Random::range(0, mostPeopleAtStart);
    }
    const std::pair<std::vector<Handle<Object>>*, int> lanes[] = {
        {&japan_.listLeftDefPositions, leftActiveIndex},
        {&japan_.listCenterDefPositions, centerActiveIndex},
        {&japan_.listRightDefPositions, rightActiveIndex}};
    for (const auto& [places, people] : lanes) {
        for (std::size_t place = 0; place < places->size(); ++place) {
            (*places)[place]->setActive(static_cast<int>(place) < people);
        }
    }
}

void SwipeGameJapanController::startGameFromPlane() {
    listItems.clear();
    if (japan_.isJapanGame) {
        // The lanes stay where they are, in their order.
        Handle<Object>* slots[] = {&containerLeft, &containerCenter, &containerRight};
        for (std::size_t index = 0; index < 3 && index < listContainers.size(); ++index) {
            auto& lane = *listContainers[index];
            lane.setPosition((*slots[index])->position());
            *slots[index] = listContainers[index];
            if (const auto box = lane.get<SortingGameContainerController>()) {
                for (const auto& each : box->listOfItems) listItems.push_back(each);
                listItems = AppManager::ShuffleList(listItems);
            }
        }
        if (listContainers.size() > 3) listContainers.resize(3);
        itemDefaultScale = japan_.itemDefaultScale;
        itemDefaultRotation = japan_.itemDefaultRotation;
    } else {
        setContainers();
        itemDefaultScale = Vec2(0.7f);
        itemDefaultRotation = 1;
    }
    if (hub().progressBar) hub().progressBar->setActive(true);
    if (listItems.empty()) {
        Log::defect("the queueing game has no people to show");
        return;
    }
    item = listItems.front();
    item->killTweens();
    itemDefaultPosition = item->position();
    chooseThrowStyle();
    if (japan_.introFirst) {
        hub().showAudioIconIndecator();
        const float intro = setup_.sfxManager->playIntroVoJapan();
        after(intro + introGap, "addNewItem", [this] { addNewItem(); });
    } else {
        addNewItem();
    }
    isSwiping = false;
    hub().showAudioIconIndecator();
}

void SwipeGameJapanController::onAudioIconHidden() {
    SwipeController::onAudioIconHidden();
    setup_.sfxManager->onMusicChangeState();
}

void SwipeGameJapanController::addNewItem() {
    if (!japan_.isJapanGame) {
        SwipeController::addNewItem();
        return;
    }
    itemIndex += 1;
    if (itemIndex >= static_cast<int>(listItems.size())) itemIndex = 0;
    if (!listItems[itemIndex]) {
        Log::defect("the queueing game has run out of people");
        return;
    }
    item = listItems[itemIndex];
    auto& person = *item;
    person.setActive(true);
    after(frontOrderDelay, [this, shown = item] {
        if (shown) shown->ordered(itemFrontOrder);
    });
    person.scale = {0, 0};
    person.setPosition(itemDefaultPosition);
    person.setActive(false);
    person.scale = partsHidden;

    const auto renderers = person.getAllInChildren<Sprite>(Search::includeInactive);
    Handle<Object> first = renderers.size() > 1 ? &renderers[1]->object() : nullptr;
    Handle<Object> second = renderers.size() > 2 ? &renderers[2]->object() : nullptr;
    const Vec2 partSize = first ? first->scale : Vec2(1);
    for (const auto& part : {first, second}) {
        if (part) part->scale = {};
    }

    person.localPosition = {itemDefaultPosition.x, dropFrom * itemDefaultPosition.y};
    person.moveLocalYTo(itemDefaultPosition.y, dropTime)
        .delay(dropDelay)
        .ease(Ease::OutBack)
        .onStart(this,
                 [shown = item] {
                     if (shown) shown->setActive(true);
                 })
        .onComplete(this, [this, first, second, partSize] {
            popInPart(first, partSize, partDelay, second);
        });
}

void SwipeGameJapanController::popInPart(Handle<Object> part, Vec2 size, float delay,
                                         Handle<Object> next) {
    const auto ready = [this] {
        canThrow = true;
        setTutorialStep();
    };
    if (!part) {
        ready();
        return;
    }
    part->scaleTo(size, partTime)
        .delay(delay)
        .ease(Ease::OutBack)
        .onStart(this, [] { appSounds().playButtonSmallPopupSfx(); })
        .onComplete(this, [this, next, size, ready] {
            if (next) {
                popInPart(next, size, secondPartDelay, nullptr);
            } else {
                ready();
            }
        });
}

std::vector<Handle<Object>>& SwipeGameJapanController::laneOf(const Object& container) {
    if (&container == &*containerLeft) return japan_.listLeftDefPositions;
    if (&container == &*containerRight) return japan_.listRightDefPositions;
    return japan_.listCenterDefPositions;
}

int& SwipeGameJapanController::nextFreePlaceOf(const Object& container) {
    if (&container == &*containerLeft) return leftActiveIndex;
    if (&container == &*containerRight) return rightActiveIndex;
    return centerActiveIndex;
}

void SwipeGameJapanController::throwTo(Object& target) {
    if (!japan_.isJapanGame) {
        SwipeController::throwTo(target);
        return;
    }
    auto& person = *item;
    person.killTweens();
    auto& lane = laneOf(target);
    int& next = nextFreePlaceOf(target);
    if (lane.empty()) {
        Log::defect("a lane has no places");
        return;
    }
    // A lane that is full lets newcomers crowd its last place.
    const auto placeIndex = std::min<std::size_t>(next, lane.size() - 1);
    auto& place = *lane[placeIndex];
    Vec2 throwScale = place.scale;
    next += 1;
    for (const auto& renderer : person.getAllInChildren<Sprite>(Search::includeInactive)) {
        renderer->object().setActive(false);
    }
    person.setActive(true);
    throwScale *= static_cast<float>(next) * placeShareStep + placeShare;
    sortingLayerLastIndex += 1;
    person.ordered(sortingLayerLastIndex);

    checkIfCorrect();
    person.rotation = itemDefaultRotation;
    const Vec2 stand = place.position() - Vec2(0, standBelowPlace);
    person.moveTo(stand, walkTime).ease(Ease::OutCubic);
    person.scaleTo(throwScale, walkTime).ease(Ease::OutCubic);
}

void SwipeGameJapanController::checkIfCorrect() {
    if (!japan_.isJapanGame && hasMonkey) {
        SwipeController::checkIfCorrect();
        return;
    }
    if (matches(*item, *activeContainer)) {
        judgeRight(!japan_.isJapanGame);
        return;
    }
    trackWrong();
    if (correctIndex < maxCorrectIndex - 1) setup_.sfxManager->playVoWrong(wrongDelay);
    auto& person = *item;
    if (japan_.smokeParticlePref) {
        auto& smoke = person.instantiate("smoke", japan_.smokeParticlePref);
        smoke.setPosition(person.position());
    }
    setup_.sfxManager->playSfxSmoke();
    if (const auto sprite = person.get<Sprite>()) sprite->fadeTo(0, fadeTime);
    person.destroyAfter(vanishAfter);
    attempts -= 1;
    if (attempts <= 0) {
        after(loseDelay, "showEndScreenOnLoseWithDelay",
              [this] { showEndScreenOnLoseWithDelay(); });
        return;
    }
    after(nextItemDelay, "addNewItem", [this] { addNewItem(); });
}

void SwipeGameJapanController::showEndScreenOnLoseWithDelay() {
    if (const auto tracker = SortingGamesAnalyticsTracker::Instance()) tracker->isCompleted = 1;
    hub().endGame(false, loseEndScreenDelay);
}

}  // namespace Nimbrook
