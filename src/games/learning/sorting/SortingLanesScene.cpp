// A spring fair in a Japanese park. Three stalls, red, blue and green, each have a queue in front
// of them; each newcomer arrives with a balloon and a pennant of one colour, and the child sends
// them to the end of the queue of that colour. The fair is reached by the travel globe.
#include "core/Look.h"
#include "core/motion/Liveliness.h"
#include "core/motion/Resident.h"
#include "games/engines/GlobeController.h"
#include "games/learning/LearningScenes.h"
#include "games/learning/sorting/SfxManager.h"
#include "games/learning/sorting/SortingGameContainerController.h"
#include "games/learning/sorting/SortingGamesAnalyticsTracker.h"
#include "games/learning/sorting/SortingLesson.h"
#include "games/learning/sorting/SwipeController.h"
#include "games/learning/sorting/SwipeGameJapanController.h"
#include "games/learning/sorting/SwipeTrail.h"
#include "platform/Runtime.h"
#include "platform/particles/Particles.h"
#include "platform/scene/ShapeLayout.h"

namespace Nimbrook {

namespace {

// Half the height of the view in scene units: addGirl takes the left edge to be at minus this
// times the aspect.
constexpr float cameraSize = 5;

// From back to front: backdrop -10, carpets -6, stalls -5, the arrival stone -4. The lesson's
// shade, at -9, falls between the backdrop and the rest, and its glow, at -3, lies over the stone.
constexpr int backdropOrder = -10;
constexpr int carpetOrder = -6;
constexpr int stoneOrder = -4;
constexpr int stallOrder = -5;
// The people who queue from the start; arrivals are drawn over them.
constexpr int firstPlaceOrder = 20;
constexpr int effectOrder = 650;

constexpr float laneX = 5.4f;
constexpr float laneY = 0.55f;
constexpr float stallScale = 0.9f;
constexpr Vec2 stallAt{0, 0.1f};
constexpr Vec2 carpetAt{0, 0.2f};
// From the stall toward the fair's visitors, every place a little nearer and larger.
constexpr int placesPerLane = 17;
// The last of the 17 places is 16 * 0.34 = 5.44 below its lane's origin, at y 0.55 - 5.44 = -4.89,
// just inside a view that ends at -5. More places or a longer step would run off the screen.
constexpr float placeStep = 0.34f;
constexpr float sideLaneFan = 0.12f;
// Every other place stands a little aside, so that the heads behind show.
constexpr float zigzag = 0.16f;
constexpr float firstPlaceScale = 0.7f, placeScaleStep = 0.025f;
// A person who queues from the start, against one who arrives at the same place.
constexpr float queuerScale = 0.8f;
constexpr float queuerBreath = 2.8f;
constexpr Vec2 itemSpot{0, -4.35f};
constexpr Vec2 balloonAt{0.9f, 1.45f}, pennantAt{-0.8f, 1.45f};
constexpr Vec2 handAt{0.75f, -3.7f};
// Onto each lane, halfway down the queue.
constexpr float arrowEndY = -0.2f, arrowEndShare = 0.8f;
constexpr Vec2 japanOnTheMap{414, -108};

// A girl with a pinwheel at the fair's left edge, who cheers each newcomer sent to the right
// stall.
constexpr int girlOrder = 10;
constexpr float girlScale = 0.55f;
constexpr float girlFromEdge = 0.95f, girlFeetY = -4.85f;
// Butterflies that wander over the blossom and the paving.
constexpr int butterflyOrder = 15;
struct Butterfly {
    Vec2 at;
    float scale, drift, seconds;
};
const std::vector<Butterfly> butterflies = {{{-6.1f, 2.3f}, 0.7f, 1.3f, 6},
                                            {{6.2f, 2.9f}, 0.6f, -1.1f, 7.5f},
                                            {{-2.7f, -2.1f}, 0.8f, 0.7f, 5.5f},
                                            {{2.8f, -3.3f}, 0.75f, -0.8f, 6.5f}};
constexpr float flapSeconds = 0.32f;

// The colour ends the picture names of people, stalls, carpets, balloons and pennants, so it must
// be one that they all have. The fan is the sideways shift from one place to the next.
struct Lane {
    std::string colour;
    float fan;
};
// Left to right, in step with xs and slotNames in the scene's builder. The index becomes the last
// character in the names of people and containers, and getNameIndex reads one character, so the
// scheme holds for up to ten lanes.
const std::vector<Lane> lanes = {{"red", -sideLaneFan}, {"blue", 0}, {"green", sideLaneFan}};
const std::vector<std::string> people = {"boy", "girl", "grandpa", "woman", "kid"};

// Grandpa of lane 2 is named grandpa2 and takes the green pictures; getNameIndex reads the 2 and
// finds it again in container2. Each person starts inactive on the arrival stone until showItem in
// SwipeController turns it on.
Object& addPerson(Object& scene, const std::string& who, std::size_t lane) {
    const auto& colour = lanes[lane].colour;
    auto& person = scene.child(fmt::format("{}{}", who, lane))
                       .at(itemSpot)
                       .sprite(fmt::format("festival/person-{}-{}", who, colour))
                       .inactive();
    person.child("balloon").at(balloonAt).sprite("festival/balloon-" + colour);
    person.child("pennant").at(pennantAt).sprite("festival/pennant-" + colour);
    return person;
}

std::vector<Handle<Object>> addPlaces(Object& lane, std::size_t index) {
    std::vector<Handle<Object>> places;
    for (int place = 0; place < placesPerLane; ++place) {
        // Place 3 of the green lane is at x 3 * 0.12 + 0.16 = 0.52 and y -1.02, with scale 0.775
        // and order 23. Order grows with nearness, so that people in front cover those behind.
        auto& spot = lane.child(fmt::format("place{}", place))
                         .at(lanes[index].fan * place + (place % 2 == 0 ? -zigzag : zigzag),
                             -placeStep * place)
                         .scaled(firstPlaceScale + placeScaleStep * place)
                         .ordered(firstPlaceOrder + place);
        // The queuer is a child, so that its own scale and breathing leave the place as it was: at
        // place 0 it comes to 0.7 * 0.8 = 0.56.
        auto& queuer = spot.child("queuer")
                           .scaled(queuerScale)
                           .sprite(fmt::format("festival/person-{}-{}", Random::pick(people),
                                               lanes[index].colour));
        // Neighbours take 2.8, 3, 3.2 and 3.4 in turn, so that the queue does not breathe as one.
        Liveliness::breathe(queuer, queuerBreath + 0.2f * static_cast<float>(place % 4));
        places.emplace_back(spot);
    }
    return places;
}

void smoke(Object& puff) {
    puff.ordered(effectOrder);
    puff.add<Particles>(Particles::Setup{.pictures = {"playroom/puff"},
                                         .colors = {Palette::white, Palette::cream},
                                         .burst = 14,
                                         .lifetime = {0.5f, 1},
                                         .speed = {80, 220},
                                         .width = {50, 110},
                                         .area = {80, 160},
                                         .gravity = {0, 50},
                                         .drag = 1.2f,
                                         .endScale = 1.6f});
}

void addButterflies(Object& scene) {
    for (std::size_t index = 0; index < butterflies.size(); ++index) {
        const auto& flight = butterflies[index];
        // The path object drifts and bobs while its wings child tilts and flaps, so the two sorts
        // of motion work on separate objects. The bob has its own time, 6 / 2.5 = 2.4 for the
        // first butterfly.
        auto& path = scene.child(fmt::format("butterfly{}", index)).at(flight.at);
        Liveliness::drift(path, flight.drift, flight.seconds);
        Liveliness::bob(path, 0.35f, flight.seconds / 2.5f);
        auto& wings = path.child("wings")
                          .scaled(flight.scale)
                          .turned(flight.drift > 0 ? -15.f : 15.f)
                          .sprite("festival/butterfly", butterflyOrder);
        Liveliness::flap(wings, 0.35f, flapSeconds);
    }
}

Resident& addGirl(Object& scene) {
    auto& girl = scene.child("fair-girl")
                     .at(0, girlFeetY)
                     .scaled(girlScale)
                     .sprite("townsfolk/fair-girl", girlOrder);
    // By the screen's left edge, whatever its shape.
    layOutByShape(
        girl, [&girl] { girl.localPosition.x = -cameraSize * Screen::aspect() + girlFromEdge; });
    touchedOnItsInk(girl);
    return girl.add<Resident>(Resident::Setup{.picture = "townsfolk/fair-girl"});
}

}  // namespace

// Props come first, then the lanes, then the lesson, and the game last, because SwipeController
// takes the lesson's hand, the slots, the lanes and the queue controller's variant in its setup.
void buildColorMatchingButterFlyScene(Object& scene) {
    camera().size = cameraSize;
    scene.child("fair").ordered(backdropOrder).add<Backdrop>("festival/backdrop");
    scene.child("stone").at(itemSpot).sprite("festival/arrival-stone", stoneOrder);
    addButterflies(scene);
    auto& girl = addGirl(scene);

    auto& sounds = scene.child("sounds").add<SfxManager>(
        SfxManager::Setup{.bgMusic = "festival/music",
                          .swipeSfx = "fx/swipe",
                          .sfxSmoke = "fx/whoosh",
                          .voWrong = "festival/wrong",
                          .listExcellentVo = {"praise/4", "praise/5", "praise/6", "praise/2"},
                          .voDone = "festival/done",
                          .tutorialVo = "festival/tutorial",
                          .introVoJapan = "festival/intro"});
    // SwipeController asks for the tracker by Instance() as it starts and with each judged throw;
    // without one the game runs on uncounted.
    addTracker<SortingGamesAnalyticsTracker>(scene.child("analytics"));

    std::vector<Handle<Object>> containers, slots;
    std::vector<std::vector<Handle<Object>>> places;
    const float xs[] = {-laneX, 0, laneX};
    const char* slotNames[] = {"slotLeft", "slotCenter", "slotRight"};
    for (std::size_t index = 0; index < lanes.size(); ++index) {
        std::vector<Handle<Object>> queue;
        for (const auto& who : people) queue.emplace_back(addPerson(scene, who, index));
        auto& lane = scene.child(fmt::format("container{}", index)).at(xs[index], laneY);
        lane.child("carpet").at(carpetAt).sprite("festival/carpet-" + lanes[index].colour,
                                                 carpetOrder);
        lane.child("stall")
            .at(stallAt)
            .scaled(stallScale)
            .sprite("festival/stall-" + lanes[index].colour, stallOrder);
        places.push_back(addPlaces(lane, index));
        // The list from which SwipeContainers gathers the items in play, unless the variant brings
        // its own.
        lane.add<SortingGameContainerController>({.listOfItems = std::move(queue)});
        containers.emplace_back(lane);
        // An empty object at the lane's own spot. SwipeContainers reads where the slots are, moves
        // the containers there and then holds the containers in their stead.
        slots.emplace_back(scene.child(slotNames[index]).at(xs[index], laneY));
    }

    // On a 4:3 screen the side lanes come in, and so do the arrows.
    const float sideX = spreadsSideContainers(Screen::size()) ? laneX : laneX - sideContainerSpread;
    // The side arrows stop at 0.8 of the way out to their lanes, which is x 4.32 either way on a
    // wide screen.
    auto& hand = addSortingLesson(
        scene, sounds,
        {.itemSpot = itemSpot + Vec2(0, 1.3f),
         .ends = {Vec2(-sideX * arrowEndShare, arrowEndY), Vec2(0, arrowEndY + 0.6f),
                  Vec2(sideX * arrowEndShare, arrowEndY)},
         .handAt = handAt,
         // The lanes need not stand at 0, so the middle one is told by a band.
         .centreBand = 1});
    auto& trails = scene.child("trails");
    auto& game = scene.child("game");
    // The places go in by lane, left to right, as the containers do. This controller is made
    // before SwipeController, which takes its variant.
    auto& queues = game.add<SwipeGameJapanController>(
        SwipeGameJapanController::Setup{.listLeftDefPositions = places[0],
                                        .listCenterDefPositions = places[1],
                                        .listRightDefPositions = places[2],
                                        .smokeParticlePref = smoke});
    // With startsWhenLanded the progress bar stays hidden and the first newcomer waits until
    // startGame.
    auto& swipes = game.add<SwipeController>({.containerLeft = slots[0],
                                              .containerCenter = slots[1],
                                              .containerRight = slots[2],
                                              .listContainers = containers,
                                              .sfxManager = sounds,
                                              .tutorialContainer = hand,
                                              .starSwipeEffectPref = describeSwipeTrail,
                                              .trailEffectContainer = trails,
                                              .startsWhenLanded = true,
                                              .gameType = ScreenNames::SortJapan,
                                              .variant = queues.variant()});
    swipes.rightAnswer.add(&girl, [self = Handle<Resident>(girl)](Object&) {
        if (self) self->cheer();
    });
    swipes.wrongAnswer.add(&girl, [self = Handle<Resident>(girl)] {
        if (self) self->console();
    });
    // The flight comes first and play begins on arrival. The callback runs long after this builder
    // has returned, so it holds a handle and does nothing if the controller is gone by then.
    addTravelGlobe(scene, {.destination = japanOnTheMap,
                           .landmark = "prop/mount-fuji",
                           .narration = GenderedClip::neutral("festival/journey"),
                           .onArrived = [handle = Handle<SwipeGameJapanController>(queues)] {
                               if (handle) handle->startGameFromPlane();
                           }});
}

}  // namespace Nimbrook
