#include "games/learning/sorting/SwipeGameEmotionsController.h"

#include "core/AppManager.h"
#include "games/learning/sorting/SfxManager.h"
#include "games/learning/sorting/SortingEmotions.h"
#include "games/learning/sorting/SortingGameContainerController.h"
#include "games/learning/sorting/SortingGamesAnalyticsTracker.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/render/Camera.h"

namespace Nimbrook {

namespace {

constexpr int ballFrontOrder = 6;
constexpr float sparkBelow = 0.5f, sparkLife = 1.25f, smokeLife = 3;
constexpr float popTime = 0.2f;
constexpr float reactionWait = 2.3f, nextItemDelay = 0.2f, wrongDelay = 0.2f;
constexpr float nextSetItemDelay = 1.7f, nextSetThrowDelay = 2;
constexpr Shake landingShake{.seconds = 0.4f, .strength = 0.1f, .vibrato = 11, .randomness = 90};
constexpr std::size_t drawnCharacters = 3;

Handle<SortingFaceEmotionController> faceOf(const Object& container) {
    return container.getInChildren<SortingFaceEmotionController>(Search::includeInactive);
}

std::string faceEmotion(const Object& container) {
    const auto face = faceOf(container);
    return face ? emotionWord(face->face().id()) : "";
}

const std::map<std::string, SortingCharacterController::Expretions>& expressions() {
    using enum SortingCharacterController::Expretions;
    static const std::map<std::string, SortingCharacterController::Expretions> table = {
        {"angry", angry},
        {"laugh", laugh},
        {"cry", cry},
        {"worried", worried},
        {"excited", excited}};
    return table;
}

}  // namespace

SwipeGameEmotionsController::SwipeGameEmotionsController(Setup setup)
    : SwipeController(setup.game), emotions_(std::move(setup)) {
    throw_ = {.jumpHeight = 3.6f, .seconds = 0.8f, .spinShare = 0.8f, .bumpSeconds = 0.4f};
    itemBackOrder_ = 2;
    destroysLessonWhenSeen_ = true;
}

void SwipeGameEmotionsController::startSequence() {
    listBalls = emotions_.listBalls;
    maxCorrectIndex = drawTarget();
    hub().showProgressBar(maxCorrectIndex, false, false);
    reportStart();
    prepareTrailAndLesson();

    listItems.clear();
    setContainers();
    if (listItems.empty()) {
        Log::defect("the feelings game has no balls for its faces");
        return;
    }
    itemDefaultScale = Vec2(0.7f);
    item = listItems.front();
    itemDefaultPosition = item->position();
    itemDefaultRotation = 1;
    itemThrowScale = Vec2(0.3f, 0.3f);
    hub().showAudioIconIndecator();
    addNewItem();
    isSwiping = false;
}

void SwipeGameEmotionsController::setContainers() {
    for (std::size_t index = 0; index < listContainers.size(); ++index) {
        listContainers[index]->killTweens();
        if (const auto box = listContainers[index]->get<SortingGameContainerController>()) {
            box->index = static_cast<int>(index);
        }
    }
    emotions_.listFaces = AppManager::ShuffleList(emotions_.listFaces);
    Handle<Object>* slots[] = {&containerLeft, &containerCenter, &containerRight};
    for (std::size_t index = 0; index < 3 && index < listContainers.size(); ++index) {
        auto& container = *listContainers[index];
        if (emotions_.sparkParticlePref) {
            auto& spark = container.instantiate("spark", emotions_.sparkParticlePref);
            spark.setPosition(container.position() - Vec2(0, sparkBelow));
            spark.destroyAfter(sparkLife);
        }
        if (const auto face = faceOf(container); face && index < emotions_.listFaces.size()) {
            face->setFaceEmotion(emotions_.listFaces[index]);
        }
        *slots[index] = listContainers[index];
    }
    if (listContainers.size() > 3) listContainers.resize(3);
    setItems();
    Log::info("popupContainers!!!!!");
    for (const auto& container : listContainers) {
        container->setActive(true);
        container->scaleTo(emotions_.containerDefault, popTime).ease(Ease::OutBack);
    }
}

void SwipeGameEmotionsController::setItems() {
    listItems.clear();
    listBalls = AppManager::ShuffleList(listBalls);
    // A feeling shown on two chests brings its ball twice.
    for (const auto& ball : listBalls) {
        for (const auto& container : listContainers) {
            if (emotionWord(ball->name) == faceEmotion(*container)) listItems.push_back(ball);
        }
    }
    listBalls = AppManager::ShuffleList(listBalls);
    listItems = AppManager::ShuffleList(listItems);
}

void SwipeGameEmotionsController::addNewItem() {
    if (itemIndex >= static_cast<int>(listItems.size())) {
        itemIndex = 0;
        shuffleFaces();
        return;
    }
    showItem(*listItems[itemIndex], ballFrontOrder);
    itemIndex += 1;
}

void SwipeGameEmotionsController::shuffleFaces() {
    canThrow = false;
    setContainers();
    renameContainers();
    after(nextSetItemDelay, "addNewItem", [this] { addNewItem(); });
    after(nextSetThrowDelay, "allowUserInteraction", [this] { allowUserInteraction(); });
}

bool SwipeGameEmotionsController::matches(const Object& ball, const Object& container) const {
    const auto ballEmotion = emotionWord(ball.name);
    const auto face = faceEmotion(container);
    Log::info("getEmotionName(item.name) = {}", ballEmotion);
    Log::info("face emotion = {}", face);
    return !ballEmotion.empty() && ballEmotion == face;
}

int SwipeGameEmotionsController::tutorialNumber(const Object& ball) const {
    for (std::size_t index = 0; index < listContainers.size(); ++index) {
        if (faceEmotion(*listContainers[index]) == emotionWord(ball.name)) {
            return static_cast<int>(index);
        }
    }
    return 0;
}

void SwipeGameEmotionsController::onLanded() {
    activeContainer->shakeScale(landingShake);
    setup_.sfxManager->playHitBasket();
}

void SwipeGameEmotionsController::addSmokeParticle(Object& container) {
    if (!emotions_.smokeParticlePref) return;
    auto& smoke = container.instantiate("smoke", emotions_.smokeParticlePref);
    smoke.setPosition({container.position().x, emotions_.smokeY});
    setup_.sfxManager->playSfxSmoke();
    smoke.destroyAfter(smokeLife);
}

void SwipeGameEmotionsController::react(Object& container, const std::string& emotion) {
    const auto expression = expressions().find(emotion);
    const auto pictures = emotions_.characters.find(emotion);
    if (expression == expressions().end() || pictures == emotions_.characters.end() ||
        pictures->second.empty()) {
        return;
    }
    const auto& all = pictures->second;
    const auto drawn = static_cast<int>(std::min(all.size(), drawnCharacters));
    const Picture& picture = all[Random::range(0, drawn)];
    auto who = characterWord(picture.id());
    if (who != "vesko" && who != "mirel") who = "tarlo";
    const Picture& popup = who == "vesko"   ? emotions_.veskoPopup
                           : who == "mirel" ? emotions_.mirelPopup
                                            : emotions_.tarloPopup;
    const auto lines = emotions_.lines.find(who + "_" + emotion);
    const AudioClip line = lines == emotions_.lines.end() || lines->second.empty()
                               ? AudioClip{}
                               : Random::pick(lines->second);
    if (const auto character =
            container.getInChildren<SortingCharacterController>(Search::includeInactive)) {
        character->setAnimation(expression->second, popup, picture, line);
    }
}

void SwipeGameEmotionsController::checkIfCorrect() {
    if (!matches(*item, *activeContainer)) {
        trackWrong();
        setup_.sfxManager->playVoWrong(wrongDelay);
        after(nextItemDelay, "addNewItem", [this] { addNewItem(); });
        return;
    }
    trackRight();
    if (correctIndex <= maxCorrectIndex) {
        addSmokeParticle(*activeContainer);
        react(*activeContainer, emotionWord(item->name));
        if (correctIndex != maxCorrectIndex) {
            after(reactionWait, "addNewItem", [this] { addNewItem(); });
            return;
        }
    }
    // The bar is full with this answer.
    win();
}

}  // namespace Nimbrook
