// A playroom. Three toy chests stand on the rug, each under a sign with a face; the child flicks
// each ball to the chest whose face feels the same, and Vesko, Mirel or Tarlo pops out to show it.
#include "core/Look.h"
#include "games/learning/LearningScenes.h"
#include "games/learning/sorting/SfxManager.h"
#include "games/learning/sorting/SortingEmotions.h"
#include "games/learning/sorting/SortingGameContainerController.h"
#include "games/learning/sorting/SortingGamesAnalyticsTracker.h"
#include "games/learning/sorting/SortingLesson.h"
#include "games/learning/sorting/SwipeController.h"
#include "games/learning/sorting/SwipeGameEmotionsController.h"
#include "games/learning/sorting/SwipeTrail.h"
#include "platform/Runtime.h"
#include "platform/particles/Particles.h"

namespace Nimbrook {

namespace {

constexpr float cameraSize = 5;

// The sign and its face lie behind the chest. The child, at 5, is in front even of the chest's
// front at 4, unlike the monkey of the colours game, who stays behind the basket's front.
constexpr int backdropOrder = -10;
constexpr int signOrder = -2;
constexpr int faceOrder = -1;
constexpr int chestBackOrder = 1;
constexpr int characterOrder = 5;
constexpr int chestFrontOrder = 4;
constexpr int effectOrder = 650;

constexpr float chestX = 4.2f;
constexpr float chestY = 0.4f;
constexpr Vec2 ballSpot{0, -3.3f};
constexpr Vec2 signAt{0, 2};
constexpr float signScale = 0.9f;
constexpr float faceScale = 0.85f;
// In front of the chest, which it seems to jump out of.
constexpr Vec2 characterAt{0, -1.9f};
constexpr float characterScale = 0.55f;
constexpr Vec2 handAt{0.65f, -3.95f};
// Onto the chests' fronts.
constexpr float arrowEndY = chestY - 0.7f;

// These words are the keys of the whole game: they name the balls, the faces, the characters'
// pictures and the spoken lines. A new feeling needs a picture or a clip under each of those
// names.
const std::vector<std::string> feelings = {"angry", "cry", "excited", "laugh", "worried"};
const std::vector<std::string> cast = {"vesko", "mirel", "tarlo"};

// Turns a bare object into a puff of smoke. The function itself is handed to the emotions
// controller in place of a ready-made effect, as spark is too. Puffs end larger than they begin,
// at 1.6, while sparks shrink to 0.3.
void smoke(Object& puff) {
    puff.ordered(effectOrder);
    puff.add<Particles>(Particles::Setup{.pictures = {"playroom/puff"},
                                         .colors = {Palette::white, Palette::cream},
                                         .burst = 12,
                                         .lifetime = {0.6f, 1.1f},
                                         .speed = {60, 200},
                                         .width = {50, 110},
                                         .area = {120, 40},
                                         .gravity = {0, 60},
                                         .drag = 1.2f,
                                         .endScale = 1.6f});
}

void spark(Object& burst) {
    burst.ordered(effectOrder);
    burst.add<Particles>(Particles::Setup{.pictures = {"ui/sparkle"},
                                          .colors = {Palette::yellow, Palette::white},
                                          .burst = 14,
                                          .lifetime = {0.4f, 0.8f},
                                          .speed = {150, 380},
                                          .width = {24, 48},
                                          .drag = 1.5f,
                                          .endScale = 0.3f});
}

// Builds one chest with its sign, face and hidden child. Number is 1, 2 or 3 and closes the
// container's name; the lesson is told of this count from 1 by its containerNumberShift.
Object& addChest(Object& scene, int number, float x) {
    auto& chest = scene.child(fmt::format("container{}", number)).at(x, chestY);
    chest.child("sign").at(signAt).scaled(signScale).sprite("playroom/sign", signOrder);
    // The angry face and the angry Vesko below only fill the sprites. setFaceEmotion and
    // setAnimation put in the pictures of the feeling being played.
    chest.child("face")
        .at(signAt)
        .scaled(faceScale)
        .sprite("playroom/face_angry", faceOrder)
        .add<SortingFaceEmotionController>();
    chest.child("back").sprite("playroom/chest-back", chestBackOrder);
    auto& character = chest.child("character")
                          .at(characterAt)
                          .scaled(characterScale)
                          .sprite("playroom/vesko_angry", characterOrder);
    // Added once the object has its scale, because OnCreated takes that scale, 0.55, as the full
    // height and then flattens the child out of sight.
    character.add<SortingCharacterController>();
    chest.child("front").sprite("playroom/chest-front", chestFrontOrder);
    // Left without items, unlike the baskets of the colours game, whose fruits are fixed. The
    // balls go to the emotions controller as one list.
    chest.add<SortingGameContainerController>(SortingGameContainerController::Setup{});
    return chest;
}

}  // namespace

void buildSortingEmotionsScene(Object& scene) {
    camera().size = cameraSize;
    scene.child("playroom").ordered(backdropOrder).add<Backdrop>("playroom/backdrop");

    // No praises are given, so playVoCorrect draws 0 or 1, neither of which is below a size of 0,
    // and says nothing. There are no knocks and no sound for a right answer either.
    auto& sounds =
        scene.child("sounds").add<SfxManager>(SfxManager::Setup{.bgMusic = "playroom/music",
                                                                .swipeSfx = "fx/swipe",
                                                                .sfxHitBasket = "orchard/basket",
                                                                .sfxSmoke = "fx/whoosh",
                                                                .voWrong = "playroom/wrong",
                                                                .voDone = "playroom/done",
                                                                .tutorialVo = "playroom/tutorial"});
    addTracker<SortingGamesAnalyticsTracker>(scene.child("analytics"));

    std::vector<Handle<Object>> chests = {addChest(scene, 1, -chestX), addChest(scene, 2, 0),
                                          addChest(scene, 3, chestX)};
    // Balls and faces are separate lists filled in the same pass, so one index means one feeling
    // in both: 0 is angry and 4 is worried. Keep them in step when adding to either.
    std::vector<Handle<Object>> balls;
    std::vector<Picture> faces;
    std::map<std::string, std::vector<Picture>> characters;
    std::map<std::string, std::vector<AudioClip>> lines;
    for (const auto& feeling : feelings) {
        // Order 6 draws the balls in front of the chests and of the child who pops out. All five
        // share one spot, so they start inactive.
        balls.emplace_back(scene.child("ball_" + feeling)
                               .at(ballSpot)
                               .sprite("playroom/ball_" + feeling, 6)
                               .inactive());
        faces.emplace_back("playroom/face_" + feeling);
        for (const auto& who : cast) {
            // Pictures are grouped by feeling, in the order of the cast: "angry" holds Vesko's,
            // Mirel's and Tarlo's.
            characters[feeling].emplace_back(fmt::format("playroom/{}_{}", who, feeling));
            // Lines are found by character and feeling together, as in "mirel_angry", which makes
            // 3 * 5 = 15 entries of one clip each. The key has "_", the form that characterWord
            // and emotionWord split, but the clip's own name has "-".
            lines[who + "_" + feeling] = {AudioClip(fmt::format("playroom/{}-{}", who, feeling))};
        }
    }

    // The arrows end at y = 0.4 - 0.7 = -0.3, at the same x as the chests: -4.2, 0 and 4.2. No
    // spread is added here.
    auto& hand = addSortingLesson(
        scene, sounds,
        {.itemSpot = ballSpot,
         .ends = {Vec2(-chestX, arrowEndY), Vec2(0, arrowEndY), Vec2(chestX, arrowEndY)},
         .handAt = handAt,
         // The chests are counted from 1, and the child's turn comes at once.
         .containerNumberShift = 1,
         .yourTurnDelay = 0});
    auto& trails = scene.child("trails");
    auto& game = scene.child("game");
    // From here on this name hides the list of words above, so the loop over that list has to stay
    // before it.
    auto& feelings = game.add<SwipeGameEmotionsController>(
        SwipeGameEmotionsController::Setup{.listFaces = std::move(faces),
                                           .listBalls = std::move(balls),
                                           .characters = std::move(characters),
                                           .lines = std::move(lines),
                                           .smokeParticlePref = smoke,
                                           .sparkParticlePref = spark});
    // Added second because it takes its variant from the emotions controller, which must already
    // exist. The chests serve both as the three places and as the list of containers: here each
    // place has one fixed container, where the colours game has four baskets for three slots. No
    // monkey is given.
    game.add<SwipeController>({.containerLeft = chests[0],
                               .containerCenter = chests[1],
                               .containerRight = chests[2],
                               .listContainers = chests,
                               .sfxManager = sounds,
                               .tutorialContainer = hand,
                               .starSwipeEffectPref = describeSwipeTrail,
                               .trailEffectContainer = trails,
                               .gameType = ScreenNames::SortEmotion,
                               .variant = feelings.variant()});
}

}  // namespace Nimbrook
