// The two runs: down the cobbled street of an island town to the sea, and along a red earth track
// through the savannah, where a giraffe or an elephant may stand in the way. The camera looks down
// the road from in front of the avatar, who runs towards the child.
#include "analytics/Tracker.h"
#include "core/sound/SceneMusic.h"
#include "core/tutorial/TutorialProps.h"
#include "games/arcade/runner/RunningGames.h"
#include "games/arcade/runner/RunningParts.h"
#include "games/engines/GlobeController.h"
#include "platform/render/Backdrop.h"

namespace Nimbrook {

namespace {

// The angle and the two camera lines place the view at height 6.2 and depth -20, one unit before
// roadNear at -19, so the nearest edge of the road starts just ahead of the eye.
constexpr float fieldOfView = 45;
constexpr Vec2 cameraAt{0, 6.2f};
constexpr float cameraDepth = -20;

// These depths are in the order of travel: a lesson's obstacle is placed at -10, has 13.5 units to
// go to the avatar at 3.5, and 8.5 more to the destroyer at 12. Keep that order, or an obstacle
// would meet the destroyer before the avatar. Moving the anchors nearer to the avatar also
// shortens the time to react.
constexpr float playerDepth = 3.5f;
constexpr float anchorDepth = -10;
constexpr float destroyerDepth = 12;
// The road's tiles and the roadside go round between these depths.
constexpr float roadNear = -19;
constexpr float roadFar = 78;
constexpr float tileDepth = 10;
// Shared by the road, the roadside and each obstacle's movementSpeed. With different values the
// obstacles would seem to slide over the road instead of standing on it.
constexpr float runSpeed = 6;

// The order values leave room between the layers. Within the run the shadow takes avatarOrder - 1
// = 0, the avatar 1, the obstacles and the landing dust 2, and the arrows and bursts 3.
constexpr int skyOrder = -100;
constexpr int roadOrder = -60;
constexpr int roadsideOrder = -40;
constexpr int avatarOrder = 1;
constexpr int obstacleOrder = 2;
constexpr int arrowOrder = 3;

// The warning that describeObstacle puts over an obstacle by itself: up becomes an arrow turned by
// 90 degrees, aside one left unturned, and none leaves the obstacle without a warning.
enum class Arrow { none, up, aside };

// A kind of what comes down the road: its picture, its box and its rules.
struct Kind {
    Picture art;
    float scale = 1;
    // Width, height and depth of the trigger box, in the units of the lanes. The scale above
    // applies to the picture alone, so a giraffe drawn at 1.3 still has a box exactly 5 high;
    // change both when the art changes size.
    Vec3 box;
    // Coins float above the road.
    float lift = 0;
    Arrow arrow = Arrow::none;
    // Only the flags that tell kinds apart belong here. describeObstacle overwrites movementSpeed,
    // arrow and particle for each obstacle it builds.
    RunningObstacle::Setup rules{};
    // How often it is listed among the kinds: a coin comes more often than a log.
    int copies = 1;
};

// A row of things that stand beside the road and scroll with it.
struct Roadside {
    // Must not be empty, since addRoadside takes the stand's index modulo the number of pictures.
    std::vector<Picture> pictures;
    float x;
    float scale = 1;
    // Degrees about the upright axis: a house front turned to face the road.
    float turn = 0;
    // The depth that one stand takes up. It must be above zero, or the loop in addRoadside would
    // never reach roadFar.
    float every = tileDepth;
    float from = roadNear;
};

struct RunnerPlace {
    std::string name;
    Picture sky;
    Picture road;
    // The distance from the middle lane to the lane on either side. It has to be more than half
    // the widest box plus half the avatar's width, or an obstacle would touch an avatar in the
    // next lane: on the savannah 4.6 / 2 + 1.2 / 2 = 2.9, well under 6.4.
    float laneOffset = 5;
    float roadsideLane = 11;
    // Random lanes come from the first this many anchors.
    int drawnLanes = 5;
    // Becomes the world controller's Assets through templatesOf. The tutorial's obstacles are kept
    // apart from this list and are built once each.
    std::vector<Kind> kinds;
    // The tutorial's obstacles: to go right, to go left, to jump.
    Kind sidestep, jump;
    std::vector<Roadside> roadside;
    Vec2 onTheMap;
    Picture landmark;
    GenderedClip journey;
    AudioClip music;
    std::vector<GenderedClip> lines;
};

const Kind coin{.art = "street/run-coin",
                .scale = 0.9f,
                .box = {1.2f, 1.2f, 0.6f},
                .lift = 1.4f,
                .rules = {.isCoin = true},
                .copies = 3};

// The lines that the runner says, by number: first the lessons' three, said while each waits for
// its swipe, then two that are not said.
std::vector<GenderedClip> runnerLines(bool animals) {
    std::vector<GenderedClip> lines = {
        "runner/lesson-right", "runner/lesson-left", "runner/lesson-jump", {}, {}};
    // Lines are found by their place in the list, so this one is number 5. The two empty clips
    // before it hold places 3 and 4; removing them would shift every later line.
    lines.emplace_back("runner/run-ready");
    // Without animals the giraffe and the elephant still take up numbers 6 and 7 as empty clips,
    // which keeps the winning line at number 8 in both runs.
    lines.push_back(animals ? GenderedClip("runner/run-giraffe") : GenderedClip());
    lines.push_back(animals ? GenderedClip("runner/run-elephant") : GenderedClip());
    lines.emplace_back("runner/run-won");
    return lines;
}

// Leaves laneOffset, roadsideLane and drawnLanes at their defaults, so lanes are drawn from all
// five anchors: 0, -5, 5, -11 and 11. The low barrier is named first because it serves twice,
// among the kinds and as the jump lesson. The sidestep lesson repeats the art and box of the high
// barrier but not its isHighBarrier flag.
RunnerPlace islandStreet() {
    const Kind low{.art = "street/street-low",
                   .scale = 0.95f,
                   .box = {3.6f, 1.2f, 0.6f},
                   .arrow = Arrow::up,
                   .rules = {.jumpObstacle = true}};
    return {.name = "street",
            .sky = "street/street-sky",
            .road = "street/street-road",
            .kinds = {coin,
                      low,
                      {.art = "street/street-high",
                       .box = {3.4f, 4, 0.6f},
                       .arrow = Arrow::aside,
                       .rules = {.isHighBarrier = true}},
                      {.art = "street/street-log",
                       .scale = 0.9f,
                       .box = {3.6f, 1, 0.6f},
                       .arrow = Arrow::up,
                       .rules = {.jumpObstacle = true, .isLogBarrier = true}},
                      {.art = "street/street-cat",
                       .scale = 1.2f,
                       .box = {2.4f, 2, 0.6f},
                       .rules = {.isLeftEnvSideObstacle = true}},
                      {.art = "street/street-urn",
                       .box = {2, 2.4f, 0.6f},
                       .rules = {.isRightEnvSideObstacle = true}}},
            .sidestep = {.art = "street/street-high", .box = {3.4f, 4, 0.6f}},
            .jump = low,
            .roadside = {{.pictures = {"street/house-door", "street/house-flowers",
                                       "street/house-dome"},
                          .x = -15,
                          .turn = 90},
                         {.pictures = {"street/house-flowers", "street/house-dome",
                                       "street/house-door", "street/house-door"},
                          .x = 15,
                          .turn = -90}},
            .onTheMap = {72, -114},
            .landmark = "prop/classical-building",
            .journey = "runner/street-journey",
            .music = "runner/street-music",
            .lines = runnerLines(false)};
}

// The boxes here are wider, hence the wider lanes. With drawnLanes at 3, random lanes come from 0,
// -6.4 and 6.4 alone, and the anchors at -13 and 13 are left out of the draw. The third roadside
// row starts 5 units later than the others, which staggers its grass and bushes against them.
RunnerPlace savannah() {
    const Kind low{.art = "savannah/savannah-low",
                   .box = {4, 1.3f, 0.6f},
                   .arrow = Arrow::up,
                   .rules = {.jumpObstacle = true}};
    return {.name = "savannah",
            .sky = "savannah/savannah-sky",
            .road = "savannah/savannah-road",
            .laneOffset = 6.4f,
            .roadsideLane = 13,
            .drawnLanes = 3,
            .kinds = {coin,
                      low,
                      {.art = "savannah/savannah-high",
                       .box = {3.6f, 4.2f, 0.6f},
                       .arrow = Arrow::aside,
                       .rules = {.isHighBarrier = true}},
                      {.art = "street/street-log",
                       .box = {4, 1.1f, 0.6f},
                       .arrow = Arrow::up,
                       .rules = {.jumpObstacle = true, .isLogBarrier = true}},
                      {.art = "savannah/savannah-giraffe",
                       .scale = 1.3f,
                       .box = {3.4f, 5, 0.6f},
                       .arrow = Arrow::aside,
                       .rules = {.isGeraffe = true}},
                      {.art = "savannah/savannah-elephant",
                       .scale = 1.2f,
                       .box = {4.6f, 3.6f, 0.6f},
                       .arrow = Arrow::aside,
                       .rules = {.isElephant = true}},
                      {.art = "savannah/savannah-rock",
                       .scale = 1.3f,
                       .box = {3.4f, 2, 0.6f},
                       .rules = {.isLeftEnvSideObstacle = true}},
                      {.art = "savannah/savannah-bush",
                       .box = {3.6f, 1.8f, 0.6f},
                       .rules = {.isRightEnvSideObstacle = true}}},
            .sidestep = {.art = "savannah/savannah-high", .box = {3.6f, 4.2f, 0.6f}},
            .jump = low,
            .roadside = {{.pictures = {"savannah/acacia", "savannah/savannah-bush",
                                       "savannah/savannah-grass"},
                          .x = -17,
                          .scale = 1.6f,
                          .every = 7.5f},
                         {.pictures = {"savannah/savannah-grass", "savannah/acacia",
                                       "savannah/savannah-bush", "savannah/acacia"},
                          .x = 18,
                          .scale = 1.5f,
                          .every = 9},
                         {.pictures = {"savannah/savannah-grass", "savannah/savannah-bush"},
                          .x = -11,
                          .scale = 0.9f,
                          .every = 15,
                          .from = roadNear + 5}},
            .onTheMap = {105, 18},
            .landmark = "prop/giraffe",
            .journey = "runner/savannah-journey",
            .music = "runner/savannah-music",
            .lines = runnerLines(true)};
}

Particles::Setup sparkles() {
    return {.pictures = {"ui/sparkle", "ui/star"},
            .colors = {Color::rgb(0xFFE066), Color::rgb(0xFFFFFF)},
            .burst = 14,
            .lifetime = {0.35f, 0.6f},
            .speed = {250, 500},
            .width = {30, 60},
            .endScale = 0.3f};
}

// Serves both as the burst of an obstacle that is not a coin and as the avatar's landing dust.
// Angles from 0 to 180 keep the puffs in one half of the circle, and they grow to 1.6 times their
// size where the sparkles shrink to 0.3.
Particles::Setup puffs() {
    return {.pictures = {"ui/puff"},
            .colors = {Color::rgb(0xFFFFFF, 0.9f)},
            .burst = 10,
            .lifetime = {0.3f, 0.5f},
            .speed = {150, 300},
            .angle = {0, 180},
            .width = {50, 90},
            .endScale = 1.6f};
}

// The arrow that warns of an obstacle ahead; it points right until it is turned.
Object& addArrow(Object& parent, float height, bool aside, float turn = 0) {
    auto& arrow = parent.child("arrow").at(0, height).turned(turn).scaled(0.9f);
    arrow.sprite("street/run-arrow", arrowOrder);
    arrow.add<RunningIndicator>(aside);
    return arrow;
}

// Turns an empty object into a working obstacle, for the templates and the lessons alike. A caller
// that passes its own arrow keeps it; otherwise the kind decides. Parts are set by height: a coin
// with lift 1.4 and a box 1.2 high has its centre at 1.4 + 0.6 = 2, so the box reaches from 1.4 to
// 2.6 and a running avatar, 2.6 tall, touches it without a jump.
void describeObstacle(Object& obstacle, const Kind& kind, Handle<Object> arrow = {}) {
    obstacle.child("art").at(0, kind.lift).scaled(kind.scale).sprite(kind.art, obstacleOrder);
    if (!arrow && kind.arrow != Arrow::none) {
        const bool aside = kind.arrow == Arrow::aside;
        arrow = &addArrow(obstacle, kind.box.y + 1.2f, aside, aside ? 0 : 90);
    }
    // Starts inactive and is handed to the obstacle's rules as their particle, so the burst does
    // not show as soon as the obstacle is built.
    auto& burst = obstacle.child("burst").at(0, kind.lift + kind.box.y / 2).inactive();
    burst.add<Particles>(kind.rules.isCoin ? sparkles() : puffs());
    burst.ordered(arrowOrder);
    obstacle.add<Volume>(
        {.size = kind.box, .offset = {0, kind.lift + kind.box.y / 2, 0}, .isTrigger = true});
    // A copy, because the kind is const and shared, while the arrow and the burst belong to this
    // one obstacle. The component is added last, when both of them exist.
    auto rules = kind.rules;
    rules.movementSpeed = runSpeed;
    rules.arrow = arrow;
    rules.particle = &burst;
    obstacle.add<RunningObstacle>(rules);
}

// Repeats a kind's template once per copy, which weights an even draw from the list. The street's
// six kinds give 3 + 5 = 8 templates, so a coin would come 3 times in 8; the savannah's eight
// kinds give 10.
std::vector<Template> templatesOf(const RunnerPlace& place) {
    std::vector<Template> templates;
    for (const auto& kind : place.kinds) {
        for (int copy = 0; copy < kind.copies; ++copy) {
            // The kind is captured by value since the templates outlive the loop and also the
            // place, which is a temporary of the scene's builder. A reference would dangle by the
            // time an obstacle is made.
            templates.emplace_back([kind](Object& obstacle) { describeObstacle(obstacle, kind); });
        }
    }
    return templates;
}

Handle<Scroller> addRoad(Object& scene, const RunnerPlace& place) {
    auto& road = scene.child("road");
    // Each tile's depth is its centre: the first covers -19 to -9 and sits at -14, and the tenth
    // and last starts at 71 and sits at 76. The tilt of 90 degrees lays the upright picture flat.
    for (float z = roadNear; z < roadFar; z += tileDepth) {
        auto& tile = road.child("tile").sprite(place.road, roadOrder);
        tile.tilt = {90, 0};
        tile.z = z + tileDepth / 2;
    }
    return &road.add<Scroller>(
        {.speed = runSpeed, .end = roadFar + tileDepth / 2, .span = roadFar - roadNear});
}

// Sets stands at even steps, going through the pictures in turn, and scrolls them as one group. A
// separate group per row lets each row have its own spacing and its own span.
Handle<Scroller> addRoadside(Object& scene, const Roadside& row) {
    auto& side = scene.child("roadside");
    int index = 0;
    for (float z = row.from; z < roadFar; z += row.every, ++index) {
        auto& stand = side.child("stand").at(row.x, 0).scaled(row.scale);
        stand.sprite(row.pictures[index % row.pictures.size()], roadsideOrder);
        stand.tilt = {0, row.turn};
        stand.z = z + row.every / 2;
    }
    // The span is counted from the stands placed, not taken from the road's length, so the spacing
    // also holds where the row closes on itself. With a step of 7.5 from -19 there are 13 stands,
    // a span of 97.5 and an end at 78.5.
    const float span = static_cast<float>(index) * row.every;
    return &side.add<Scroller>({.speed = runSpeed, .end = row.from + span, .span = span});
}

// Makes ten hearts, the same number as the lifeLeft that RunningAnalyticsTracker starts from, so
// change the two together. They are 56 wide at steps of 62, which leaves gaps of 6 and puts the
// last at 558.
std::vector<Handle<Object>> addLives(Object& canvas) {
    auto& lives = canvas.child("lives").anchored(Anchor::bottomLeft).at(60, 70);
    std::vector<Handle<Object>> hearts;
    for (int life = 0; life < 10; ++life) {
        hearts.emplace_back(&lives.child(fmt::format("life-{}", life))
                                 .at(static_cast<float>(life) * 62, 0)
                                 .sized(56, 56)
                                 .image("prop/red-heart"));
    }
    return hearts;
}

// Builds the parts in order of need: scenery, lanes, hearts and avatar first, then the player's
// controller that holds them, then the lessons, the world controller and last the globe that
// starts the run. The place is only borrowed and may be gone once this returns, so nothing that
// lives on may keep a reference to it.
void buildRunnerScene(Object& scene, const RunnerPlace& place) {
    Camera& eye = camera();
    eye.fieldOfView = fieldOfView;
    eye.object().at(cameraAt);
    eye.object().z = cameraDepth;

    // Input first, so that the player reads this frame's swipe.
    scene.child("input").add<MobileInputs>();
    scene.child("sky").at(cameraAt).add<Backdrop>(place.sky).object().ordered(skyOrder);
    scene.child("music").add<SceneMusic>({.clip = place.music});
    addTracker<RunningAnalyticsTracker>(scene.child("analytics"));
    auto& narration =
        scene.child("narration").add<RunningNarrationController>(place.lines, Turn::interrupt);

    // Holds the road and all the roadside rows for the player's controller, which receives them as
    // scrollingEnv. Scenery that is scrolled but not listed here would be out of that controller's
    // reach.
    std::vector<Handle<Scroller>> scenery{addRoad(scene, place)};
    for (const auto& row : place.roadside) scenery.push_back(addRoadside(scene, row));

    // One unit thick and centred at -0.5, so its top lies at height 0, where the avatar's feet and
    // the obstacles' boxes begin.
    auto& ground = scene.child("ground").at(0, -0.5f);
    ground.add<Volume>({.size = {80, 1, 200}, .isGround = true});

    auto& lanes = scene.child("lanes");
    // The order matters, as lanes are known by index: 0 is the middle, 1 and 2 the lanes at minus
    // and plus laneOffset, 3 and 4 the roadside. drawnLanes cuts this list from the front, and the
    // lessons' lane numbers refer to it.
    std::vector<Handle<Object>> anchors;
    for (const float x :
         {0.f, -place.laneOffset, place.laneOffset, -place.roadsideLane, place.roadsideLane}) {
        auto& anchor = lanes.child("lane").at(x, 0);
        anchor.z = anchorDepth;
        anchors.emplace_back(&anchor);
    }
    auto& laneController = lanes.add<RunningLaneController>(anchors);

    auto& destroyer = scene.child("destroyer");
    destroyer.z = destroyerDepth;
    // Wide and high enough to span all five lanes, the outermost being at 13, and the tallest box,
    // 5 high.
    destroyer.add<Volume>({.size = {80, 30, 1}, .isTrigger = true});
    destroyer.add<Destroyer>();

    auto& ui = scene.canvas("ui");
    // Starts inactive and hides the hearts with it, as they are its children. The world controller
    // receives it as GameCanvas.
    auto& gameCanvas = ui.child("game-ui").stretched().inactive();
    auto hearts = addLives(gameCanvas);

    auto& player = scene.child("player");
    player.z = playerDepth;
    // The solid body and the trigger below it share one size and offset, so what the avatar stands
    // on and what it touches agree. Change both together; the offset of 1.3 is half the height and
    // keeps the feet at 0.
    player.add<CharacterBody>({.size = {1.2f, 2.6f, 0.2f}, .offset = {0, 1.3f, 0}});
    player.add<Volume>({.size = {1.2f, 2.6f, 0.2f}, .offset = {0, 1.3f, 0}, .isTrigger = true});
    player.add<AudioSource>();
    player.child("effects").add<AudioSource>();
    auto& shadow = player.child("shadow").sprite("ui/shadow", avatarOrder - 1);
    auto& avatar = addAvatar(player);
    avatar.object().scaled(0.75f).ordered(avatarOrder);
    auto& dust = player.child("dust").at(0, 0.1f).inactive();
    dust.add<Particles>(puffs());
    dust.ordered(avatarOrder + 1);
    // LANE_OFFSET has to be the same number that placed the anchors, or a sidestep would end
    // beside a lane rather than in it.
    auto& runner =
        player.add<RunningPlayerController>({.LANE_OFFSET = place.laneOffset,
                                             .scrollingEnv = scenery,
                                             .clips = {.hit = "runner/run-bump",
                                                       .running = "runner/run-steps",
                                                       .landing = "runner/run-land",
                                                       .jumpBoy = "runner/run-jump-boy",
                                                       .jumpGirl = "runner/run-jump-girl",
                                                       .left = "runner/run-left",
                                                       .right = "runner/run-right"},
                                             .health = hearts,
                                             .hitGroundParticle = dust,
                                             .shadow = shadow,
                                             .avatar = avatar,
                                             .narration = narration});

    auto& hand = addHand(scene).inactive();
    hand.z = playerDepth - 0.5f;

    auto& world = scene.child("world");
    // What teaches the run: a barrier to pass on the right, one to pass on the left, a low one to
    // jump, and a coin.
    std::vector<Handle<RunningObstacle>> tutorial;
    // Position and lane number are given separately and must agree: x = laneOffset goes with lane
    // 2, the third anchor. The turn sets the arrow's direction, so the second barrier, standing on
    // the right, has its arrow turned by 180 degrees to point left, and the jump's by 90 to point
    // up.
    const struct {
        Kind kind;
        float x;
        int lane;
        float turn;
    } lessons[] = {{place.sidestep, 0, 0, 0},
                   {place.sidestep, place.laneOffset, 2, 180},
                   {place.jump, 0, 0, 90},
                   {coin, 0, 0, 0}};
    for (const auto& lesson : lessons) {
        auto& obstacle = world.child(fmt::format("lesson-{}", tutorial.size())).at(lesson.x, 0);
        obstacle.z = anchorDepth;
        Handle<Object> arrow;
        // Made here rather than in describeObstacle, because the kind alone cannot say left or
        // right. The coin passes an empty handle and, with Arrow::none, stays without an arrow.
        if (!lesson.kind.rules.isCoin)
            arrow = &addArrow(obstacle, lesson.kind.box.y + 1.2f, false, lesson.turn);
        auto kind = lesson.kind;
        // Set for the three barriers, the jump included, and not for the coin, which gets the
        // coin's tutorial flag instead. The flags go on a copy, so that the kinds in the random
        // list stay free of them.
        kind.rules.isLeftRightObstacle = !kind.rules.isCoin;
        kind.rules.isCoinTutorialObject = kind.rules.isCoin;
        describeObstacle(obstacle, kind, arrow);
        auto rules = obstacle.get<RunningObstacle>();
        // The lane is set on the finished component, after describeObstacle has added it. The
        // obstacle is then made inactive, and the list keeps the order of the lessons.
        rules->laneId = lesson.lane;
        obstacle.inactive();
        tutorial.push_back(rules);
    }
    auto& controller = world.add<RunningWorldController>({.Assets = templatesOf(place),
                                                          .drawnLanes = place.drawnLanes,
                                                          .lanes = laneController,
                                                          .player = runner,
                                                          .narrationController = narration,
                                                          .handTut = hand,
                                                          .tutorialObstacles = tutorial,
                                                          .completedStep = "runner/run-step-done",
                                                          .GameCanvas = gameCanvas});

    // The journey comes before the run: StartGame is called from here when the globe arrives. The
    // callback runs later, so it holds a handle to the controller and tests it first, doing
    // nothing if the controller is gone.
    addTravelGlobe(scene, {.destination = place.onTheMap,
                           .landmark = place.landmark,
                           .narration = place.journey,
                           .onArrived = [world = Handle<RunningWorldController>(controller)] {
                               if (world) world->StartGame();
                           }});
}

}  // namespace

// The place made here lives until buildRunnerScene returns, which is long enough for the build
// itself. The session's table is not chosen by this place but by the active scene, in
// RunningAnalyticsTracker.
void buildRunningScene(Object& scene) {
    buildRunnerScene(scene, islandStreet());
}

void buildRunningTanzaniaScene(Object& scene) {
    buildRunnerScene(scene, savannah());
}

}  // namespace Nimbrook
