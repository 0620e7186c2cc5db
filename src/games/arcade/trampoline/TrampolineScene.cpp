// A trampoline in a place that goes up and up: a garden with rubbish in the air, or a bathroom full
// of floating germs. The avatar bounces, the camera follows it into the sky or up the tiled walls,
// and the child keeps the trampoline under it.
#include "analytics/Tracker.h"
#include "avatar/AvatarHeadController.h"
#include "core/Look.h"
#include "core/tutorial/TutorialProps.h"
#include "games/arcade/trampoline/TrampolineAnalyticsTracker.h"
#include "games/arcade/trampoline/TrampolineController.h"
#include "games/arcade/trampoline/TrampolineGames.h"
#include "games/arcade/trampoline/TrampolineItems.h"
#include "games/arcade/trampoline/TrampolineTutorial.h"
#include "platform/Runtime.h"
#include "platform/particles/Particles.h"

namespace Nimbrook {

namespace {

// Drawing order from back to front; the guide and the tutorial's hand come above everything else
// here.
constexpr int backdropOrder = -30;
constexpr int decorOrder = -20;
constexpr int itemOrder = 2;
constexpr int trampolineOrder = 4;
constexpr int avatarOrder = 6;
constexpr int effectOrder = 8;
constexpr int guideOrder = 9;

// The camera never comes down below this height.
constexpr float cameraHome = 3;
// The place, measured from the camera's lowest view, is five screens tall, from the ground up to
// the ceiling.
constexpr int panels = 5;
// The view is 10 units high at camera size 5, so one panel fills it. Panel 0 spans -5 to 5 and
// panel 4 spans 35 to 45, which puts the ceiling at 44 just inside the last one.
constexpr float panelHeight = 10;
constexpr float groundTop = -4.5f;
constexpr float ceilingY = 44;
constexpr Vec2 trampolineAt{0, -3.75f};
// Low enough that the avatar floats clear of the header while the lines are said.
constexpr Vec2 avatarStart{0, -0.4f};
constexpr float avatarScale = 0.5f;
// The body's box in the place's own units. It sits on the character, not on the scaled avatar
// inside it, so `avatarScale` does not change it.
constexpr Vec2 avatarSize{0.9f, 2.1f};

// Where items may float, each a little either way: twelve places, left and right in turn. The
// lowest two stay clear of the header in the first view; the others start above it.
const std::vector<Vec2> itemPlaces = {{-3.5f, 1.8f}, {3, 7},     {-1, 8.5f},  {3.5f, 10},
                                      {-4, 11},      {1, 12},    {-2.5f, 13}, {3.5f, 1.8f},
                                      {-4, 14.5f},   {0.5f, 15}, {-1.5f, 16}, {4, 15.5f}};
constexpr float itemSize = 1.1f;
// The walls stand this far inside the screen's edges, so that the avatar's arms stay in view
// when it leans on one, and throw it back into the middle.
constexpr float wallInset = 0.8f;
constexpr float wallBounciness = 0.9f;
// What the camera keeps clear above the avatar's head: the header, and a little air.
constexpr float headerAir = 0.3f;
constexpr float footroom = 0.5f;

// One kind of thing in the air: the name its object gets, unless the place sets a common one, and
// its picture.
struct Item {
    std::string name;
    Picture picture;
};

// What makes one trampoline place what it is.
struct TrampolinePlace {
    // The folder of the backdrops, which are looked up as level-1 to level-5 inside it.
    std::string sheet;
    // Points at one of the tracker's static tables. The tracker keeps a reference to it, so it
    // must not be a temporary.
    const TrampolineAnalyticsTracker::Table* report;
    std::string gameType;
    // Every item takes this name, where it is set.
    std::string itemName;
    // The last is a spare, never drawn.
    std::vector<Item> items;
    bool isSoapLevel = false;
    // Only the garden sets one; the bathroom leaves it empty.
    GenderedClip welcome;
    AudioClip intro;
    // Used twice: by the tutorial, and as the reminder while the avatar hops and waits for the
    // child.
    GenderedClip tutorial;
    AudioClip music;
    // A decoration that sways, hanging from a point.
    Vec2 swingAt;
    Picture swinging;
    Vec2 swingOffset;
};

// The names in the list are only labels here, since each spawned item is called "garbage", the one
// name of these that isCollectable() knows.
TrampolinePlace garden() {
    return {.sheet = "trampoline-garden",
            .report = &TrampolineAnalyticsTracker::garden,
            .gameType = "TrampGarbage",
            .itemName = "garbage",
            .items = {{"can", "prop/canned-food"},
                      {"paper", "prop/rolled-up-newspaper"},
                      {"cup", "prop/cup-with-straw"},
                      {"box", "prop/package"},
                      {"news", "prop/newspaper"},
                      {"spare", "prop/newspaper"}},
            .welcome = "trampoline/welcome",
            .intro = "trampoline/litter-intro",
            .tutorial = "trampoline/drag",
            .music = "trampoline/garden-tune",
            .swingAt = {4.4f, 6.2f},
            .swinging = "trampoline-garden/kite",
            .swingOffset = {0, 0}};
}

// No common item name is set, so the germs keep their own, and those must be among the names
// isCollectable() accepts.
TrampolinePlace bathroom() {
    TrampolinePlace place{.sheet = "trampoline-bath",
                          .report = &TrampolineAnalyticsTracker::bathroom,
                          .gameType = "TrampBath",
                          .isSoapLevel = true,
                          .intro = "trampoline/germs-intro",
                          .tutorial = "trampoline/drag",
                          .music = "trampoline/bath-tune",
                          .swingAt = {-4.2f, 9.6f},
                          .swinging = "trampoline-bath/plant",
                          .swingOffset = {0, 0}};
    // Gives germ1 to germ7, each name serving also as the name of its picture.
    for (int germ = 1; germ <= 7; ++germ) {
        const auto name = fmt::format("germ{}", germ);
        place.items.push_back({name, "trampoline-bath/" + name});
    }
    // Has to be added last: with eight entries the draw runs from 0 to 6, so the soap takes the
    // place that is left out and all seven germs can appear.
    place.items.push_back({"soap", "prop/soap"});
    return place;
}

// The picture is captured by copy, because templates are still used for replacements long after
// the TrampolinePlace they came from is gone.
Template itemTemplate(const Item& item) {
    return [picture = item.picture](Object& thing) {
        thing.scaled(itemSize).ordered(itemOrder);
        thing.child("picture").sprite(picture);
        // A trigger, so the avatar flies through the item and collects it instead of bouncing off.
        // The float below moves only the picture; the item itself, whose position LevelManager
        // sets, stays put with its collider.
        thing.add<Collider>({.size = {0.8f, 0.8f}, .isTrigger = true, .takesTouches = false});
        // A gentle float in the air.
        thing.child("picture")
            .moveLocalYTo(0.12f, 1.2f)
            .ease(Ease::InOutSine)
            .loops(Tween::forever, Loop::yoyo);
    };
}

// The longest star lasts 0.8 seconds. CollectItemsController removes the burst 0.9 seconds after
// the item's 0.29 seconds of shrinking, so none is cut off.
Template starBurst() {
    return [](Object& burst) {
        burst.ordered(effectOrder);
        burst.add<Particles>({.pictures = {"ui/star", "ui/sparkle"},
                              .colors = {Palette::yellow, Palette::white, Palette::orange},
                              .burst = 14,
                              .lifetime = {0.4f, 0.8f},
                              .speed = {150, 320},
                              .width = {26, 46},
                              .drag = 2,
                              .endScale = 0.4f});
    };
}

// Drops are thrown upwards in a fan and pulled back by gravity. They last 0.9 seconds at most,
// well within the 2 seconds after which TrampolineController destroys the splash.
Template splash() {
    return [](Object& drops) {
        drops.ordered(effectOrder);
        drops.add<Particles>({.pictures = {"ui/bubble", "trampoline/drop"},
                              .colors = {Color::rgb(0xBDEBFF), Palette::white},
                              .burst = 26,
                              .lifetime = {0.5f, 0.9f},
                              .speed = {220, 440},
                              .angle = {30, 150},
                              .width = {30, 60},
                              .gravity = {0, -500}});
    };
}

// `outward` is -1 for the left wall and 1 for the right. The wall stands at x = 0 until
// resizeContentsController moves it to the screen's edge.
Object& addWall(Object& scene, const std::string& name, float outward) {
    auto& wall = scene.child(name).at(0, ceilingY / 2);
    // The box is 1 wide, so its inner face lies `wallInset` inside the edge: on the right the
    // offset is 0.5 - 0.8 = -0.3, and the box spans -0.8 to 0.2 about the edge. The added 12 lets
    // it reach 6 past both the ground line at 0 and the ceiling, from -6 to 50, leaving no gap at
    // the corners.
    wall.add<Collider>({.size = {1, ceilingY + 12},
                        .offset = {outward * (0.5f - wallInset), 0},
                        .takesTouches = false,
                        .friction = 0,
                        .bounciness = wallBounciness});
    return wall;
}

// Builds the frame, the springing mat and the three parts that feel a landing, and appends the
// detectors of those parts to `parts`.
Object& addTrampoline(Object& scene,
                      std::vector<Handle<TrampolinePartCollisionController>>& parts) {
    auto& trampoline = scene.child("trampoline").at(trampolineAt).ordered(trampolineOrder);
    auto& frame = trampoline.child("frame").sprite("trampoline/frame");
    auto& mat = frame.child("mat").at(0, 0.28f).sprite("trampoline/mat");
    Clip still, springing;
    still.track(mat, Clip::scaleY, {{0, 1}});
    // One round takes 0.45 seconds, the same as `matSpringSeconds` in TrampolineController.cpp,
    // after which "Bounce" goes back to 0. The clip loops, so if only one of the two lengths
    // changes, the mat stops mid-spring or starts another.
    springing.track(mat, Clip::scaleY, {{0, 1}, {0.12f, 0.55f}, {0.3f, 1.15f}, {0.45f, 1}})
        .looping();
    trampoline.add<Animator>()
        .state("still", still)
        .state("springing", springing)
        .when("Bounce", "springing", 1)
        .when("Bounce", "still", 0);
    // The names choose the slant of the throw in TrampolineController, so they must match the ones
    // it compares with. Being 0.95 wide and 0.95 apart, the parts meet without a gap: -1.425 to
    // -0.475, on to 0.475, on to 1.425.
    const std::pair<const char*, float> pieces[] = {
        {"collideLeft", -0.95f}, {"collideCenter", 0}, {"collideRight", 0.95f}};
    for (const auto& [name, x] : pieces) {
        auto& part = trampoline.child(name).at(x, 0.3f);
        part.add<Collider>({.size = {0.95f, 0.2f}, .takesTouches = false, .friction = 0});
        parts.emplace_back(&part.add<TrampolinePartCollisionController>());
    }
    return trampoline;
}

// Builds either place and ties its parts together. The order matters where one part takes another:
// detectors are gathered before the controller gets them, and the level exists before the
// collector's callback is set. `place` lives only as long as this call, so what is needed later
// has to be copied out of it.
void buildTrampolineScene(Object& root, const TrampolinePlace& place) {
    // The camera rests where it stops coming down, the ground in view below it.
    camera().size = 5;
    camera().object().setPosition({0, cameraHome});
    // Raising the place to the camera's lowest height makes its coordinates count from the middle
    // of the first view: the ground's top at -4.5 is -1.5 in the world.
    auto& scene = root.child("place").at(0, cameraHome);
    for (int panel = 0; panel < panels; ++panel) {
        scene.child(fmt::format("backdrop{}", panel))
            .at(0, panel * panelHeight)
            .sprite(fmt::format("{}/level-{}", place.sheet, panel + 1), backdropOrder);
    }
    // The rotator turns the parent, so the picture swings about the hanging point; an offset would
    // move the picture away from that point.
    auto& swing = scene.child("decoration").at(place.swingAt).ordered(decorOrder);
    swing.child("picture").at(place.swingOffset).sprite(place.swinging);
    swing.add<RotatorController>();

    auto& analytics = scene.child("analytics");
    // The items and the controller reach the tracker through Instance(), so no handle to it is
    // passed on.
    addTracker<TrampolineAnalyticsTracker>(analytics, *place.report);
    auto& sounds = scene.child("sounds").add<SfxManagerTrampoline>(
        {.music = place.music,
         .listCollectSfx = {"fx/star", "fx/sparkle"},
         .bounceSfx = "trampoline/bounce",
         .splashWaterSfx = "trampoline/splash",
         .hitWallSfx = "trampoline/knock",
         .isBathLevel = place.isSoapLevel});

    // Gathers seven detectors: the ground, two walls, the ceiling and the three parts of the
    // trampoline. TrampolineController tells them apart by their objects' names, so renaming one
    // of these children changes what a touch does.
    std::vector<Handle<TrampolinePartCollisionController>> parts;
    // The box is 1 high and set half a unit lower, so its upper face lies exactly at `groundTop`.
    auto& ground = scene.child("ground").at(0, groundTop - 0.5f);
    ground.add<Collider>({.size = {60, 1}, .takesTouches = false});
    parts.emplace_back(&ground.add<TrampolinePartCollisionController>());
    auto& leftWall = addWall(scene, "wallL", -1);
    auto& rightWall = addWall(scene, "wallR", 1);
    parts.emplace_back(&leftWall.add<TrampolinePartCollisionController>());
    parts.emplace_back(&rightWall.add<TrampolinePartCollisionController>());
    // Raised by half its height, so the lower face, which the avatar hits, lies at `ceilingY`.
    auto& ceiling = scene.child("ceiling").at(0, ceilingY + 0.5f);
    ceiling.add<Collider>({.size = {60, 1}, .takesTouches = false});
    parts.emplace_back(&ceiling.add<TrampolinePartCollisionController>());
    scene.child("walls").add<resizeContentsController>(
        resizeContentsController::Setup{.leftWall = leftWall, .rightWall = rightWall});

    auto& trampoline = addTrampoline(scene, parts);
    // Starts invisible; TrampolineController fades it in while the trampoline is below the view.
    auto& guide = scene.child("outline").sprite("trampoline/outline", guideOrder).faded(0);

    // The character carries the body and the collider, and the avatar is a child that only
    // follows. Its origin is at the feet, which is the height the camera and the controller go by.
    auto& character = scene.child("character").at(avatarStart).ordered(avatarOrder);
    auto& avatar = addAvatar(character, "avatar");
    avatar.object().scaled(avatarScale);
    // Without fixed rotation a slanted push or a knock against a wall could tip the avatar over.
    auto& body = character.add<Body>({.mass = 1, .fixedRotation = true});
    // Lifted by half its height, so that the box stands on the character's origin instead of
    // reaching below the feet.
    character.add<Collider>({.size = avatarSize,
                             .offset = {0, avatarSize.y / 2},
                             .takesTouches = false,
                             .friction = 0});
    auto& collector = character.add<CollectItemsController>(
        {.sfxManager = sounds,
         .StarBurst2DPref = starBurst(),
         .listVoGreat = {"trampoline/great", "trampoline/super"}});

    // Turns the header's depth from canvas units into world units: its share of the canvas height
    // times the view's height, which is twice the camera size. A header over a tenth of the canvas
    // would give 0.1 * 10 + 0.3 = 1.3. The camera's size has to be set before this.
    const float headroom = HeaderArea::buttonsDepth / canvasHeight * 2 * camera().size + headerAir;
    // It leaves the camera alone until startFollow() is called; the tutorial gets a handle to it
    // below.
    auto& follow = scene.child("camera-follow")
                       .add<CameraFollow>({.objectToFollow = character,
                                           .lowest = cameraHome,
                                           .headroom = headroom,
                                           .footroom = footroom});
    // Sits on the trampoline itself, because it drags its own object. The splash is handed over in
    // both places, but is used only where `isSoapLevel` is set.
    trampoline.add<TrampolineController>({.sfxManager = sounds,
                                          .listCollisionsDetector = parts,
                                          .character = character,
                                          .rigid = body,
                                          .avatar = avatar,
                                          .trampolineOutline = guide,
                                          .anm = trampoline.get<Animator>(),
                                          .isSoapLevel = place.isSoapLevel,
                                          .splashPref = splash(),
                                          .reminder = place.tutorial});

    // Left at the place's origin, so the item places count from the same point as the ground and
    // the ceiling.
    auto& items = scene.child("items");
    std::vector<Trampoline::ItemTemplate> templates;
    // Keeps the order of the place's list, whose last entry is the spare.
    for (const auto& item : place.items) templates.push_back({item.name, itemTemplate(item)});
    auto& level =
        scene.child("level").add<Trampoline::LevelManager>({.listDefaultPositions = itemPlaces,
                                                            .itemsContainer = items,
                                                            .listFruitsPref = templates,
                                                            .itemName = place.itemName,
                                                            .gameType = place.gameType});
    // Set only now because the collector was made before the level. It is called some seconds
    // after each item is collected.
    collector.addItem = {&level, [&level] { level.addItem(); }};

    auto& tutorial = scene.child("tutorial");
    // A little right of and below the trampoline's middle, at (0.3, -4.15).
    auto& pointer = addHand(tutorial, "hand").at(trampolineAt + Vec2(0.3f, -0.4f));
    pointer.ordered(guideOrder);
    // Gets the same body, trampoline and camera follower that the game itself uses, not copies of
    // its own.
    tutorial.add<TutorialTrampolineController>({.pointer = pointer,
                                                .trampoline = trampoline,
                                                .rigid = body,
                                                .sfxManager = sounds,
                                                .camera = follow,
                                                .welcome = place.welcome,
                                                .intro = place.intro,
                                                .tutorial = place.tutorial});
}

}  // namespace

// The temporary place lasts until the builder returns, which is as long as the builder refers to
// it.
void buildTrampolineGarbageScene(Object& scene) {
    buildTrampolineScene(scene, garden());
}

void buildTrampolineBathScene(Object& scene) {
    buildTrampolineScene(scene, bathroom());
}

}  // namespace Nimbrook
