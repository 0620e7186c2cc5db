// A play corner: a rug on the wooden floor, shelves of toys and a window, Mirel watching from the
// side, a toy box, and a column of wooden shapes to build with. A friendly flag on a glowing band
// shows how high the tower must stand.
#include "analytics/Tracker.h"
#include "core/Look.h"
#include "core/motion/CastMember.h"
#include "core/motion/Liveliness.h"
#include "core/motion/MustBeSeen.h"
#include "core/sound/SceneMusic.h"
#include "core/tutorial/TutorialProps.h"
#include "games/arcade/blocks/BlocksGame.h"
#include "games/arcade/blocks/ShapeBlocks.h"
#include "games/arcade/blocks/ShapeTutorial.h"
#include "games/arcade/blocks/ShapesAnalyticsTracker.h"
#include "platform/Runtime.h"

namespace Nimbrook {

namespace {

using namespace Blocks;

// Higher orders are drawn in front. Blocks at 2 lie between the toy box's back at -6 and its front
// at 6, so a block dropped into the box looks as if it were inside. Bursts at 8 cover them all.
constexpr int backdropOrder = -30;
constexpr int propOrder = -20;
constexpr int zoneOrder = -10;
constexpr int boxBackOrder = -6;
constexpr int watcherOrder = -4;
constexpr int blockOrder = 2;
constexpr int boxFrontOrder = 6;
constexpr int burstOrder = 8;

// What every screen shows whole: the watcher, the toy box, the building room and, at the right,
// the room under the column of buttons.
const Rect stage{{-8, -4.8f}, {8, 5.2f}};
constexpr float floorTop = -2.4f;
// The room's wall meets its floor this far behind where the blocks stand, on the rug.
constexpr float wallLine = floorTop + 0.95f;
constexpr float roomHeight = 9.55f;
// These are the inner faces of the side walls, not the middles of their colliders.
constexpr float leftWallX = -5.2f;
constexpr float rightWallX = 4.1f;
constexpr Vec2 watcherAt{-6.4f, floorTop - 0.35f};
constexpr float watcherScale = 0.68f;
constexpr Vec2 toyBoxAt{-3.7f, floorTop};
// Wider than the building room, so that the band reads as a line across it.
constexpr float zoneLeft = -2.9f;
// The band ends at the right wall: 4.1 - (-2.9) makes it 7 units wide.
constexpr float zoneWidth = rightWallX - zoneLeft;
constexpr float zoneDepth = 0.9f;
// The bursts are made once with the scene, and the creator is handed the whole set.
constexpr int burstCount = 12;
// The camera draws back to show a higher flag, as far as this; above it, it climbs with the tower.
constexpr float widestView = 7.5f;
// A little wall between the flag and the header.
constexpr float headerAir = 0.03f;

// The button column, on the canvas from its right edge.
constexpr float columnX = -230;
constexpr float columnY = -50;
constexpr float rowGap = 150;
constexpr float columnGap = 150;
constexpr int rows = 5;

// `name` leads to both pictures of the shape, and `collider` must match the outline drawn there.
// Each entry describes its outline by a size, by corners or by a radius.
struct Shape {
    ShapeType type;
    const char* name;
    float probability;
    Collider::Setup collider;
};

// Corners run anticlockwise around the origin, the first at `turn` degrees from the right. The
// hexagon, with radius 0.8 and no turn, starts at (0.8, 0) and goes on to (0.4, 0.69), so it has a
// flat top and a flat base to stack on.
std::vector<Vec2> regular(int corners, float radius, float turn = 0) {
    std::vector<Vec2> points;
    for (int corner = 0; corner < corners; ++corner) {
        const float angle = glm::radians(turn + 360.f * static_cast<float>(corner) / corners);
        points.emplace_back(radius * std::cos(angle), radius * std::sin(angle));
    }
    return points;
}

// A half circle shifted down by half its radius, so that its height is centred on the origin:
// radius 0.8 gives a base at y = -0.4 and a top at 0.4.
std::vector<Vec2> dome(float radius) {
    std::vector<Vec2> points{{-radius, -radius / 2}, {radius, -radius / 2}};
    // Only the five points from 30 to 150 degrees are added. Those at 0 and 180 are the two base
    // corners, which are already in the list.
    for (int step = 1; step < 6; ++step) {
        const float angle = glm::radians(180.f * static_cast<float>(step) / 6);
        points.emplace_back(radius * std::cos(angle), radius * std::sin(angle) - radius / 2);
    }
    return points;
}

// The nine wooden shapes; the picture of each is "blocks/<name>", its button "blocks/icon-<name>".
std::vector<Shape> shapes() {
    // The place in this list matters: listOf() picks by it, and the buttons are numbered and laid
    // out by it. A shape put in the middle shifts every later pick, where 0 is now the cube and 8
    // the ball.
    return {
        {ShapeType::Shape1, "cube", 100, {.size = {1.4f, 1.4f}}},
        {ShapeType::Shape2, "plank", 80, {.size = {2.8f, 0.7f}}},
        {ShapeType::Shape3, "roof", 60, {.corners = {{-0.8f, -0.6f}, {0.8f, -0.6f}, {0, 0.8f}}}},
        {ShapeType::Shape4, "dome", 60, {.corners = dome(0.8f)}},
        {ShapeType::Shape5, "pillar", 80, {.size = {0.7f, 2.1f}}},
        {ShapeType::Shape6, "hexagon", 60, {.corners = regular(6, 0.8f)}},
        {ShapeType::Shape7,
         "bridge",
         60,
         {.corners = {{-1, -0.5f}, {1, -0.5f}, {0.6f, 0.5f}, {-0.6f, 0.5f}}}},
        {ShapeType::Shape8,
         "house",
         60,
         {.corners = {{-0.7f, -0.8f}, {0.7f, -0.8f}, {0.7f, 0.2f}, {0, 0.8f}, {-0.7f, 0.2f}}}},
        {ShapeType::Shape9, "ball", 40, {.radius = 0.7f}}};
}

Template blockTemplate(const Shape& shape) {
    // The shape is captured by copy, because the template is kept by the creator while the list it
    // came from ends with buildBlocksScene().
    return [shape](Object& block) {
        block.ordered(blockOrder);
        block.child("picture").sprite(fmt::format("blocks/{}", shape.name));
        // What a lambda captures by copy is const here, so the shared friction is set on a second
        // copy.
        Collider::Setup collider = shape.collider;
        collider.friction = 0.8f;
        block.add<Collider>(collider);
        block.add<Body>({.mass = 1, .angularDrag = 0.5f});
        block.add<AudioSource>();
        block.add<ShapeItem>({.pick = "blocks/pick",
                              .rotate = "blocks/turn",
                              .hitOther = "blocks/knock",
                              .hitGround = "blocks/thud"});
    };
}

// Nothing flies until play() is called, as playOnEnable is off. The same setup serves the pool of
// bursts and the toy box.
Particles::Setup burstSetup() {
    return {.pictures = {"ui/star", "ui/sparkle", "blocks/chip"},
            .colors = {Palette::yellow, Palette::white, Palette::orange, Palette::pink},
            .burst = 26,
            .lifetime = {0.6f, 1.1f},
            .speed = {260, 520},
            .width = {40, 76},
            .drag = 2,
            .endScale = 0.4f,
            .playOnEnable = false};
}

Object& addWall(Object& scene, const char* name, float x) {
    // At 100 high and centred on 40, a wall reaches from -10 to 90, from far below the floor to
    // far above the first camera view, so that a tall tower stays between the walls.
    auto& wall = scene.child(name).at(x, 40);
    wall.add<Collider>({.size = {1, 100}, .takesTouches = false, .friction = 0.2f});
    return wall;
}

Object& addToyBox(Object& scene, Handle<Particles> burst) {
    auto& box = scene.child("toyBox").at(toyBoxAt);
    box.child("back").sprite("blocks/toy-box-back", boxBackOrder);
    auto& front = box.child("front").sprite("blocks/toy-box-front", boxFrontOrder);
    auto& lid = box.child("lid").at(-1, 1.5f).sprite("blocks/toy-box-lid", boxBackOrder);
    // A trigger notices blocks without pushing them away. Raised by half its height, it stands on
    // the box's foot and covers 0 to 2.2 above the floor.
    box.add<Collider>(
        {.size = {1.9f, 2.2f}, .offset = {0, 1.1f}, .isTrigger = true, .takesTouches = false});
    box.add<DeleteZone>(
        DeleteZone::Setup{.burst = burst, .deleteSound = "blocks/delete", .lid = lid});
    // One order behind the back of the box, so the shadow lies under the whole box although it
    // hangs on the front.
    front.child("shadow").at(0, 0.02f).scaled(2.2f, 0.6f).sprite("ui/shadow", boxBackOrder - 1);
    return box;
}

Object& addEndZone(Object& scene) {
    auto& zone = scene.child("endZone").ordered(zoneOrder);
    // The zone stands at x = 0, so these offsets are also world positions: the band's middle is at
    // -2.9 + 3.5 = 0.6. Whatever raises the zone takes band, flag and collider with it.
    auto& band = zone.child("band")
                     .at(zoneLeft + zoneWidth / 2, 0)
                     .sized(zoneWidth, zoneDepth)
                     .image("blocks/band");
    auto& meter = band.child("meter").stretched().image("blocks/band-full");
    // The meter covers the whole band and starts empty.
    meter.get<Image>()->fillAmount = 0;
    auto& flag = zone.child("flag").at(zoneLeft - 0.1f, -zoneDepth / 2).sprite("blocks/flag-pole");
    flag.add<MustBeSeen>();
    Liveliness::sway(flag.child("cloth").at(0.05f, 1.45f).sprite("blocks/flag-cloth"), 7, 2.2f);
    // Same middle, width and depth as the band, so what the child sees is exactly what senses the
    // blocks. Change them together.
    zone.add<Collider>({.size = {zoneWidth, zoneDepth},
                        .offset = {zoneLeft + zoneWidth / 2, 0},
                        .isTrigger = true,
                        .takesTouches = false});
    zone.add<LevelEndCollider>(LevelEndCollider::Setup{.meter = meter.get<Image>(), .flag = flag});
    return zone;
}

// Picks are places in `all`, counted from 0 and not checked, so each must be below its size. {0,
// 1, 2, 4, 6} gives cube, plank, roof, pillar and bridge, in that order.
std::vector<BlockObject> listOf(const std::vector<Shape>& all, std::initializer_list<int> picks) {
    std::vector<BlockObject> list;
    for (const int pick : picks) {
        const Shape& shape = all[static_cast<std::size_t>(pick)];
        list.push_back({fmt::format("blocks/icon-{}", shape.name), shape.type, shape.probability});
    }
    return list;
}

}  // namespace

void buildBlocksScene(Object& scene) {
    camera().keepVisible(stage);
    scene.child("backdrop").at(0, wallLine).ordered(backdropOrder).add<Backdrop>("blocks/room");
    scene.child("wallHigh").at(0, wallLine + roomHeight).sprite("blocks/wall-high", backdropOrder);
    scene.child("music").add<SceneMusic>({.clip = "blocks/tune", .volume = 0.25f});
    addTracker<ShapesAnalyticsTracker>(scene.child("analytics"));
    auto& voice = scene.child("voice").add<ShapeVoiceController>(
        std::vector<GenderedClip>{"blocks/use-shapes", "blocks/add-cubes", "blocks/focus"});

    // The room's hard edges.
    auto& floor = scene.child("floor").at(0, floorTop - 5);
    // The collider is 10 high and its middle lies 5 below floorTop, so its upper face is exactly
    // at floorTop. Its width of 60 reaches well past both walls.
    auto& floorCollider =
        floor.add<Collider>({.size = {60, 10}, .takesTouches = false, .friction = 0.9f});
    // A wall is 1 wide, so moving its middle half a unit outwards puts the inner face on
    // leftWallX: -5.7 + 0.5 = -5.2. The right wall mirrors this.
    addWall(scene, "wallL", leftWallX - 0.5f);
    addWall(scene, "wallR", rightWallX + 0.5f);

    auto& watcherStand = scene.child("watcher").at(watcherAt).scaled(watcherScale);
    watcherStand.ordered(watcherOrder);
    watcherStand.child("shadow").scaled(3, 0.8f).sprite("ui/shadow");
    auto& watcher = addCastMember(watcherStand, "mirel");

    auto& effects = scene.child("bursts");
    std::vector<Handle<Particles>> bursts;
    for (int index = 0; index < burstCount; ++index) {
        bursts.emplace_back(&effects.child(fmt::format("burst{}", index))
                                 .ordered(burstOrder)
                                 .add<Particles>(burstSetup()));
    }
    // The toy box has a burst of its own, outside the pool given to the creator.
    auto& toyBoxBurst = scene.child("toyBoxBurst").ordered(burstOrder).add<Particles>(burstSetup());
    addToyBox(scene, &toyBoxBurst);
    auto& zone = addEndZone(scene);
    // Empty for now; the creator receives it along with the templates.
    auto& blocks = scene.child("blocks");

    // The column of buttons, and the turn button at its foot.
    auto& ui = scene.canvas("ui");
    // Buttons, hand and turn button are children of the column, so they move with it and their
    // positions count from its middle.
    auto& column = ui.child("column").anchored(Anchor::right).at(columnX, columnY);
    column.child("shelf").sized(330, 790).image("blocks/column");
    auto& hand = addHand(column, "hand");
    hand.scaled(1.3f);
    // The first button is at (-75, 300), so the hand starts at (-55, 270), a little to the right
    // of and below its middle. It ends far to the left of the column, out over the room. If the
    // gaps change, `from` follows but `to` does not.
    auto& tutorial =
        scene.child("tutorial")
            .add<ShapeTutorial>(ShapeTutorial::Setup{.hand = hand,
                                                     .voice = voice,
                                                     .from = {-columnGap / 2 + 20, 2 * rowGap - 30},
                                                     .to = {-520, -90}});

    const auto all = shapes();
    std::vector<ShapePrefab> prefabs;
    for (const auto& shape : all) prefabs.push_back({shape.type, shape.name, blockTemplate(shape)});
    // The tutorial, the bursts, the floor and the watcher must exist by now, as the creator takes
    // them in its setup. The buttons come later because they need the creator.
    auto& creator = scene.child("creator").add<ShapeCreator>(
        ShapeCreator::Setup{.lstShapesPrefab = std::move(prefabs),
                            .arrDestoryEffects = bursts,
                            .shapeTutorial = tutorial,
                            .blocks = blocks,
                            .floor = floorCollider,
                            .watcher = watcher,
                            .createSound = "blocks/create",
                            .tumbleSound = "fx/boing"});
    std::vector<Handle<ShapeButton>> buttons;
    for (std::size_t index = 0; index < all.size(); ++index) {
        // Buttons fill the left side from the top, then the right. Index 0 gets row 0 and side 0,
        // at (-75, 300); index 8, the ball, gets row 3 and side 1, at (75, -150).
        const int row = static_cast<int>(index) % rows;
        const int side = static_cast<int>(index) / rows;
        auto& button = column.child(fmt::format("btnShape{}", index + 1))
                           .at(columnGap * (static_cast<float>(side) - 0.5f),
                               rowGap * static_cast<float>(2 - row));
        auto& icon = button.child("icon").image(fmt::format("blocks/icon-{}", all[index].name));
        button.add<Touchable>();
        buttons.emplace_back(
            &button.add<ShapeButton>(ShapeButton::Setup{.shapeCreator = &creator, .icon = icon}));
    }
    auto& buttonColumn =
        column.add<ShapeInstantiatorUI>(ShapeInstantiatorUI::Setup{.lstButtons = buttons});
    // The creator and the column need each other. The column is built from buttons that already
    // point to the creator, so this link can only be set afterwards.
    creator.shapeUI = &buttonColumn;
    // This is the tenth place of the grid, (75, -300), which nine shapes leave free. A tenth shape
    // would land on the turn button.
    auto& turn = column.child("btnRotate")
                     .at(columnGap / 2, -rowGap * 2)
                     .sized(130, 130)
                     .image("blocks/icon-turn");
    turn.button(&creator, [&creator] { creator.RotateShapes(); });

    // headerShare is a fraction of the screen's height: the depth of the header's buttons over the
    // canvas height, plus the little air.
    auto& view = scene.child("camera").add<ShapesCameraController>(ShapesCameraController::Setup{
        .target = zone,
        .stage = stage,
        .widest = widestView,
        .headerShare = HeaderArea::buttonsDepth / canvasHeight + headerAir});
    // The easy list leaves out the bridge and the ball. The hard one leaves out the cube, the
    // plank and the pillar, and it is the only one besides the full list to hold the ball.
    auto& levels = scene.child("levels").add<ShapesLevelManager>(
        ShapesLevelManager::Setup{.shapeCreator = creator,
                                  .shapeInstantiatorUI = buttonColumn,
                                  .cameraController = view,
                                  .shapeTutorial = tutorial,
                                  .endZone = zone.get<LevelEndCollider>(),
                                  .watcher = watcher,
                                  .lstEasyShapes = listOf(all, {0, 1, 2, 3, 4, 5, 7}),
                                  .lstMediumShapes = listOf(all, {0, 1, 2, 4, 6}),
                                  .lstHardShapes = listOf(all, {2, 3, 5, 6, 7, 8}),
                                  .lstAllShapes = listOf(all, {0, 1, 2, 3, 4, 5, 6, 7, 8}),
                                  .levelDone = "fx/applause"});
    // Set last, because the level manager takes the zone in its setup and so cannot exist before
    // it.
    zone.get<LevelEndCollider>()->shapeManager = &levels;
}

}  // namespace Nimbrook
