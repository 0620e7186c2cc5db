/*
 * Builds the description by which SwipeController plays the feelings variant, with callbacks that
 * lead back into this component. The word that emotionWord takes from a picture id or an object
 * name links the steps: it picks the balls, judges a throw and selects the expression, pictures
 * and voice line of the reaction. The current set is read back from the faces on the containers,
 * so setFaces has to run before ballsFor or sameFeeling can go by the new faces.
 */
#include "games/learning/sorting/SwipeGameEmotionsController.h"

#include "core/AppManager.h"
#include "games/learning/sorting/SfxManager.h"
#include "games/learning/sorting/SortingEmotions.h"
#include "games/learning/sorting/SwipeController.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"

namespace Nimbrook {

namespace {

constexpr int ballFrontOrder = 6, ballBackOrder = 2;
constexpr Vec2 ballThrowScale{0.3f};
constexpr float sparkBelow = 0.5f, sparkLife = 1.25f, smokeLife = 3;
constexpr float reactionWait = 2.3f;
constexpr std::size_t drawnCharacters = 3;

// The search takes in inactive children, so a face that is switched off is still found.
Handle<SortingFaceEmotionController> faceOf(const Object& container) {
    return container.getInChildren<SortingFaceEmotionController>(Search::includeInactive);
}

// Reads the picture the face holds now, so the result follows each change of faces. A container
// without a face gives an empty word.
std::string faceEmotion(const Object& container) {
    const auto face = faceOf(container);
    return face ? emotionWord(face->face().id()) : "";
}

// A ball whose name yields no word fits nowhere. Without the emptiness check it would match a
// container that has no face, as two empty words are equal.
bool sameFeeling(const Object& ball, const Object& container) {
    const auto ballEmotion = emotionWord(ball.name);
    const auto face = faceEmotion(container);
    Log::info("getEmotionName(item.name) = {}", ballEmotion);
    Log::info("face emotion = {}", face);
    return !ballEmotion.empty() && ballEmotion == face;
}

// The keys have to agree with the words from emotionWord and with the keys of setup_.characters,
// as react looks up the same word in both.
const std::map<std::string, SortingCharacterController::Expretions>& expressions() {
    using enum SortingCharacterController::Expretions;
    // Built once and shared by later calls, which lets react compare an iterator from one call
    // with the end from another.
    static const std::map<std::string, SortingCharacterController::Expretions> table = {
        {"angry", angry},
        {"laugh", laugh},
        {"cry", cry},
        {"worried", worried},
        {"excited", excited}};
    return table;
}

}  // namespace

SwipeVariant SwipeGameEmotionsController::variant() {
    using V = SwipeVariant;
    // The callbacks can outlive this component inside the returned description, so they hold a
    // handle and test it before each use.
    const Handle<SwipeGameEmotionsController> self(this);
    return {
        .winsAsTheBarFills = true,
        .spread = V::Spread::none,
        .shufflesContainers = false,
        .entrance = V::Entrance::growFromTheirSize,
        .popUpSize = setup_.containerDefault,
        .reshuffle = V::Reshuffle::newSetAfterEachPass,
        .itemFrontOrder = ballFrontOrder,
        .itemBackOrder = ballBackOrder,
        .jump = {.jumpHeight = 3.6f, .seconds = 0.8f, .spinShare = 0.8f, .bumpSeconds = 0.4f},
        .throwScale = ballThrowScale,
        .landingShakesContainer = true,
        .nextAfterRight = reactionWait,
        .destroysLessonWhenSeen = true,
        .dressContainers =
            [self](const std::vector<Handle<Object>>& containers) {
                if (self) self->setFaces(containers);
            },
        .itemsInPlay =
            [self](const std::vector<Handle<Object>>& containers) -> std::vector<Handle<Object>> {
            return self ? self->ballsFor(containers) : std::vector<Handle<Object>>{};
        },
        .matches = sameFeeling,
        .onRight =
            [self](SwipeController& game, Object& ball, Object& container) {
                if (!self) return;
                self->addSmokeParticle(game, container);
                self->react(container, emotionWord(ball.name));
            }};
}

// Faces are dealt by index from the shuffled list, so no entry goes to two containers in one set.
// With five faces and three containers, the first three after the shuffle are shown and two sit
// out.
void SwipeGameEmotionsController::setFaces(const std::vector<Handle<Object>>& containers) {
    setup_.listFaces = AppManager::ShuffleList(setup_.listFaces);
    for (std::size_t index = 0; index < containers.size(); ++index) {
        auto& container = *containers[index];
        if (setup_.sparkParticlePref) {
            auto& spark = container.instantiate("spark", setup_.sparkParticlePref);
            spark.setPosition(container.position() - Vec2(0, sparkBelow));
            spark.destroyAfter(sparkLife);
        }
        // Containers past the end of the face list keep the face they had.
        if (const auto face = faceOf(container); face && index < setup_.listFaces.size()) {
            face->setFaceEmotion(setup_.listFaces[index]);
        }
    }
}

// Tests each ball against each container. With angry, cry and laugh showing and one ball for each
// of five feelings, three balls come back in random order.
std::vector<Handle<Object>> SwipeGameEmotionsController::ballsFor(
    const std::vector<Handle<Object>>& containers) {
    std::vector<Handle<Object>> balls;
    setup_.listBalls = AppManager::ShuffleList(setup_.listBalls);
    for (const auto& ball : setup_.listBalls) {
        for (const auto& container : containers) {
            if (emotionWord(ball->name) == faceEmotion(*container)) balls.push_back(ball);
        }
    }
    setup_.listBalls = AppManager::ShuffleList(setup_.listBalls);
    return AppManager::ShuffleList(balls);
}

// The smoke takes its x from the container but its height from smokeY, whatever the container's
// own y. Without a smoke template the sound is left out too.
void SwipeGameEmotionsController::addSmokeParticle(SwipeController& game, Object& container) {
    if (!setup_.smokeParticlePref) return;
    auto& smoke = container.instantiate("smoke", setup_.smokeParticlePref);
    smoke.setPosition({container.position().x, setup_.smokeY});
    game.sounds().playSfxSmoke();
    smoke.destroyAfter(smokeLife);
}

// The feeling must have both an expression and at least one picture, or nothing happens. This is
// checked first because the draw below needs a list that is not empty.
void SwipeGameEmotionsController::react(Object& container, const std::string& emotion) {
    const auto expression = expressions().find(emotion);
    const auto pictures = setup_.characters.find(emotion);
    if (expression == expressions().end() || pictures == setup_.characters.end() ||
        pictures->second.empty()) {
        return;
    }
    const auto& all = pictures->second;
    // Keeps the draw inside short lists: two pictures give a bound of 2, five give 3.
    const auto drawn = static_cast<int>(std::min(all.size(), drawnCharacters));
    const Picture& picture = all[Random::range(0, drawn)];
    auto who = characterWord(picture.id());
    // Any other word counts as tarlo, so the popup and the key for the voice lines below agree on
    // the same child.
    if (who != "vesko" && who != "mirel") who = "tarlo";
    const Picture& popup = who == "vesko"   ? setup_.veskoPopup
                           : who == "mirel" ? setup_.mirelPopup
                                            : setup_.tarloPopup;
    const auto lines = setup_.lines.find(who + "_" + emotion);
    // A missing or empty list gives a default clip, so the expression and pictures are still
    // passed on when there is no line to say.
    const AudioClip line = lines == setup_.lines.end() || lines->second.empty()
                               ? AudioClip{}
                               : Random::pick(lines->second);
    if (const auto character =
            container.getInChildren<SortingCharacterController>(Search::includeInactive)) {
        character->setAnimation(expression->second, popup, picture, line);
    }
}

}  // namespace Nimbrook
