// The garden wall in the yard, painted by finger: paint buckets at its foot, hand prints and
// brushes in the column at the left, Mirel watching, and twice a visit a rain that washes it clean.
#include "core/AppManager.h"
#include "core/motion/CastMember.h"
#include "core/picture/CameraShutterEffectController.h"
#include "core/picture/SaveImageToGallery.h"
#include "core/tutorial/TutorialProps.h"
#include "games/creative/decoration/CraftTableScene.h"
#include "games/creative/decoration/DecorationGames.h"
#include "games/creative/decoration/DrawOnWallAnalyticsTracker.h"
#include "games/creative/decoration/Wall.h"

namespace Nimbrook {
namespace {

using namespace Decoration;

// Higher orders are drawn in front. Wetness, dusk, rain and clouds lie over the wall, while Mirel,
// the buckets and the tools stay clear in front of them. The gaps leave room for parts stacked by
// small offsets: the front cloud takes 9, just under the flash at 10, and a bucket's three layers
// take 20 to 22.
constexpr int yardOrder = -10, wallOrder = 0, wetOrder = 5, duskOrder = 6, rainOrder = 7,
              cloudOrder = 8, flashOrder = 10, guideOrder = 15, bucketOrder = 20, toolOrder = 200,
              panelOrder = 210;
// The wall's centre and the size of its face, in world units.
constexpr Vec2 wallAt{0.83f, 0};
// Sets the area that can be painted, apart from the plaster picture, so a new wall picture may
// need a new size here.
constexpr Vec2 wallFace{8.36f, 6.62f};
// The wall's shape and place on a screen of about 4:3, from those on the others.
constexpr Vec2 narrowWall{0.65f / 0.85f, 0.87f / 0.85f};
// Added to wallAt, so on a 4:3 screen the wall's centre goes from (0.83, 0) to (1.27, -0.344).
constexpr Vec2 narrowWallShift{0.44f, -0.344f};
constexpr float bucketsY = -4.2f;
constexpr float bucketsRaise = 0.27f;
// The tabs rest at 0.45 to the left of this, at -6.2, and their open place is 0.2 to the right, at
// -5.55.
constexpr float columnX = -5.75f;
constexpr Vec2 panelAt{-4.25f, 0.3f};
constexpr float toolsX = 5.95f;

// The position in this list is the colour's number everywhere: it picks the bucket's tint and is
// what a click passes to setColor. The first paint is also the brush's starting colour.
const std::vector<Color> paints = {Color::rgb(0xFE4F5A), Color::rgb(0xFF7D00), Color::rgb(0xFFC502),
                                   Color::rgb(0x59C260), Color::rgb(0x02A79F), Color::rgb(0x3A8DE0),
                                   Color::rgb(0x8450C5), Color::rgb(0xF58A9C)};
// There must be at least four, as the prints palette has four buttons and takes one picture from
// this list for each.
const char* const printNames[] = {"wall/hand", "wall/hand-small", "wall/hand-left", "wall/paw"};

// The order of the categories matters: the table's buttons and panels are listed in the same order
// further down. The four widths answer to the four buttons of the brushes palette.
Description wall() {
    GenderedClip draw;
    draw.boy = "wall/tutorialDrawMale";
    draw.girl = "wall/tutorialDrawFemale";
    Description description{.categories = {Category::colours, Category::prints, Category::brushes},
                            .tutorial = {Category::colours, Category::prints, Category::brushes},
                            .closedX = columnX - 0.45f,
                            .openX = columnX + 0.2f,
                            .colours = paints,
                            .brushes = {{Line::Texture::paint, 0.3f, paints[0]}},
                            .welcome = "wall/welcome",
                            .prompts = {"wall/buckets", "wall/prints", draw},
                            .saved = "craft/saved",
                            .isDrawOnWall = true,
                            .widths = {0.3f, 0.85f, 1.35f, 1.9f},
                            .intros = {"wall/intro1", "wall/intro2"},
                            .afterRain = "wall/after-rain",
                            .opensWith = Category::prints};
    for (const char* name : printNames) description.prints.emplace_back(name);
    return description;
}

// A column of four buttons beside the tabs, each with a ring for the chosen one.
struct Palette {
    // Entry i of the rings belongs to entry i of the items, so both lists must be filled together.
    Handle<Object> panel;
    std::vector<Handle<Object>> items;
    std::vector<Handle<Object>> rings;
};

// Builds one palette under the column and returns handles to its parts, leaving the buttons
// without pictures or click handlers. The caller adds both, which lets prints and brushes share
// this code.
Palette addPalette(Object& column, const char* name) {
    Palette palette;
    auto& panel = column.child(name).at(panelAt).ordered(panelOrder);
    panel.child("frame").scaled(0.55f, 0.72f).sprite("craft/panel");
    palette.panel = panel;
    // The rows stand at 1.95, 0.65, -0.65 and -1.95, evenly about the panel's middle. The step of
    // 1.3 is a little more than the collider's 1.25, so neighbouring buttons do not overlap.
    for (int index = 0; index < 4; ++index) {
        auto& item = panel.child(fmt::format("item{}", index)).at(0, 1.95f - index * 1.3f);
        item.child("tile").scaled(1.15f).sprite("craft/swatch", panelOrder + 1);
        // The ring goes two orders above the tile, which leaves the order between them for the
        // picture the caller adds. It starts hidden, as nothing is chosen yet.
        palette.rings.emplace_back(
            item.child("ring").scaled(0.95f).sprite("wall/ring", panelOrder + 3).inactive());
        item.collider({1.25f, 1.25f}).button();
        palette.items.emplace_back(item);
    }
    return palette;
}

// Water that falls over the whole yard, and splashes on the ground.
Particles& addRain(Object& scene) {
    // The emitter sits at 5.6, above the top of the kept view at 5, so drops come in from outside
    // the picture. It starts inactive and does not play merely by being enabled; the rain
    // controller is given it to run.
    auto& rain = scene.child("rain").at(0, 5.6f).ordered(rainOrder).inactive();
    return rain.add<Particles>(Particles::Setup{.pictures = {"wall/drop"},
                                                .colors = {Color::rgb(0xD6EEFF, 0.85f)},
                                                .rate = 220,
                                                .lifetime = {1.0f, 1.2f},
                                                .speed = {1050, 1250},
                                                .angle = {256, 262},
                                                .width = {7, 11},
                                                .spin = {0, 0},
                                                .area = {2600, 40},
                                                .playOnEnable = false});
}

// These hardly move: they appear scattered over a low band near the ground, swell to 1.3 of their
// size and are gone within 0.3 seconds.
Particles& addSplashes(Object& scene) {
    auto& splashes = scene.child("splashes").at(0, -3.9f).ordered(rainOrder).inactive();
    return splashes.add<Particles>(Particles::Setup{.pictures = {"wall/splash"},
                                                    .colors = {Color::rgb(0xE4F4FF, 0.8f)},
                                                    .rate = 45,
                                                    .lifetime = {0.18f, 0.3f},
                                                    .speed = {0, 20},
                                                    .width = {26, 40},
                                                    .spin = {0, 0},
                                                    .area = {2400, 160},
                                                    .endScale = 1.3f,
                                                    .playOnEnable = false});
}

}  // namespace

// Builds the whole scene in order of need: the face before the containers it masks, the clouds and
// emitters before the rain controller, the palettes before the pictures on them. The table comes
// last but for the click handlers, because its setup takes handles to nearly everything else and
// the handlers call the table.
void buildDrawOnWallScene(Object& scene) {
    // The view reaches at least 6.7 to either side. The tools at the right, centred on 5.95 with
    // colliders 1.25 wide, end at 6.575 and so stay on the screen.
    camera().keepVisible(Rect::around({0, 0}, {13.4f, 10}));
    scene.child("yard").ordered(yardOrder).add<Backdrop>("wall/yard");
    const auto startMusic = addTableMusic(scene);
    addTracker<DrawOnWallAnalyticsTracker>(scene.child("analytics"));
    // One description serves the line creator, the tabs, the prints, the rain and the table, so
    // they all work from the same lists.
    Description description = wall();
    // The tabs and their palettes stand at the screen's left edge.
    auto& column = addToolColumn(scene, columnX);

    auto& mirel = addCastMember(scene, "mirel", "wave");
    mirel.object().at(-5.55f, -4.8f).scaled(0.45f).ordered(guideOrder);

    // The wall, and what the child paints on it, kept to its face.
    // On a screen of about 4:3 the wall stands narrower and a little taller, clear of the tools,
    // and the buckets a little higher.
    const bool fourByThree = isAboutFourByThree();
    // Other screens get a scale of 1 and a shift of 0, so the sums below serve both cases.
    const Vec2 plasterScale = fourByThree ? narrowWall : Vec2(1);
    // The wet picture is a child of the scene and not of the wall, so it has to be given this same
    // centre and scale to lie exactly over the plaster.
    const Vec2 wallCentre = wallAt + (fourByThree ? narrowWallShift : Vec2(0));
    auto& wallGroup = scene.child("wall").at(wallCentre).ordered(wallOrder).grouped();
    auto& plaster =
        wallGroup.child("plaster").scaled(plasterScale.x, plasterScale.y).sprite("wall/wall", 0);
    // Only the plaster is scaled, not the group, so strokes and prints keep their shape on a
    // narrow wall. The face must therefore be resized here: on 4:3 it becomes about 6.39 by 6.78.
    const Vec2 faceSize = wallFace * plasterScale;
    auto& face = wallGroup.child("face").sized(faceSize.x, faceSize.y).add<Mask>("wall/paint-area");
    // Strokes and prints have separate containers because the line creator and the hand prints
    // each fill their own, but one mask trims both.
    auto& lines = wallGroup.child("lines").maskedBy(face);
    auto& printed = wallGroup.child("prints").maskedBy(face);
    auto& lineCreator = scene.child("line-creator")
                            .add<LineCreator>({.container = lines, .brushes = description.brushes});

    // The weather.
    auto& wet = scene.child("paperFaded")
                    .at(wallCentre)
                    .scaled(plasterScale.x, plasterScale.y)
                    .sprite("wall/wet", wetOrder);
    auto& dusk = scene.child("fader").ordered(duskOrder);
    dusk.add<Backdrop>("wall/dusk");
    auto& cloudBack = scene.child("cloudBack").at(3.2f, 3.7f).sprite("wall/cloud-back", cloudOrder);
    auto& cloudFront = scene.child("cloudFront")
                           .at(-2.6f, 4.0f)
                           .scaled(1.15f, 1)
                           .sprite("wall/cloud-front", cloudOrder + 1);
    auto& lightning = scene.child("lightning").ordered(flashOrder);
    lightning.add<Backdrop>("wall/lightning");
    auto& rainSound =
        scene.child("rain-sound").add<AudioSource>(AudioSource::Setup{.clip = "yard/rain"});
    // Ties the weather together: both emitters, the clouds, the dusk, the wet wall, the sounds and
    // the flash are handed to one controller, along with Mirel and the words for after the rain.
    auto& rain = scene.child("rainController")
                     .add<RainController>(
                         RainController::Setup{.cloudFront = cloudFront.get<Sprite>(),
                                               .cloudBack = cloudBack.get<Sprite>(),
                                               .fader = dusk,
                                               .fade = 0.42f,
                                               .rains = {addRain(scene), addSplashes(scene)},
                                               .wetPaper = wet,
                                               .rainSound = rainSound,
                                               .thunder = "yard/thunder",
                                               .lightning = lightning,
                                               .guide = mirel.object(),
                                               .afterRain = description.afterRain});

    // The buckets at the wall's foot.
    std::vector<Handle<Sprite>> tinted;
    // Kept in the order of the paints, since the click handlers at the end go by position.
    std::vector<Handle<Object>> buckets;
    // The row keeps the wall's usual x even on 4:3, where the wall itself moves right; only its
    // height changes, from -4.2 to -3.93.
    auto& bucketRow = scene.child("buckets")
                          .at(wallAt.x, bucketsY + (fourByThree ? bucketsRaise : 0))
                          .ordered(bucketOrder);
    // The 3.5 is half of the last index, 7, and centres eight buckets: they run from -3.885 to
    // 3.885 about the row's middle. Another number of paints needs another offset.
    for (int index = 0; index < int(paints.size()); ++index) {
        auto& bucket =
            bucketRow.child(fmt::format("bucket{}", index)).at((index - 3.5f) * 1.11f, 0);
        bucket.child("tin").sprite("wall/bucket", bucketOrder);
        bucket.child("paint").sprite("wall/bucket-paint", bucketOrder + 1).tinted(paints[index]);
        bucket.child("shine").sprite("wall/bucket-shine", bucketOrder + 2);
        // The button sits on the bucket itself and not on its layers, which is where the handlers
        // below look for it.
        bucket.collider({1.16f, 1.3f}, {0, 0.05f}).button();
        buckets.emplace_back(bucket);
    }

    // The tabs of prints and brushes, and their palettes.
    const auto addTab = [&](const char* name, float y) -> Object& {
        // Tabs start in their closed place; the table receives the open one through the
        // description.
        auto& tab = column.child(name).at(description.closedX, y).ordered(toolOrder);
        tab.child("tab").scaled(0.9f).sprite("craft/tab");
        tab.collider({1.3f, 1.3f}, {0.3f, 0}).button();
        return tab;
    };
    constexpr float printsTabY = 1.7f, brushesTabY = 0.25f;
    // The rack gets the same heights as the tabs, so moving a tab means changing the shared
    // constant and not the call.
    addToolRack(scene, {printsTabY, brushesTabY}, toolOrder + 3);
    auto& printsTab = addTab("btnHandPrints", printsTabY);
    // The list takes ten sprites in all: one on each tab and one on each of the eight palette
    // buttons. The bucket paints are left out, as each keeps its own colour.
    tinted.emplace_back(printsTab.child("icon")
                            .at(0.3f, 0)
                            .scaled(0.55f)
                            .sprite("wall/hand", toolOrder + 1)
                            .get<Sprite>());
    auto& brushesTab = addTab("btnBrushes", brushesTabY);
    tinted.emplace_back(brushesTab.child("paint")
                            .at(0.05f, -0.2f)
                            .scaled(0.42f)
                            .sprite("wall/blob", toolOrder + 1)
                            .get<Sprite>());
    brushesTab.child("icon")
        .at(0.32f, 0.05f)
        .scaled(0.85f)
        .sprite("prop/paintbrush", toolOrder + 2);

    const Palette printsPalette = addPalette(column, "handsPrintsContainer");
    const Palette brushesPalette = addPalette(column, "brushesContainer");
    // Print button i shows print i. The dots grow by 0.17 a step, to scales of 0.22, 0.39, 0.56
    // and 0.73, one for each of the description's widths.
    for (int index = 0; index < 4; ++index) {
        tinted.emplace_back(printsPalette.items[index]
                                ->child("print")
                                .scaled(0.5f)
                                .sprite(description.prints[index], panelOrder + 2)
                                .get<Sprite>());
        // A dot as wide as the paint that the brush lays.
        tinted.emplace_back(brushesPalette.items[index]
                                ->child("width")
                                .scaled(0.22f + 0.17f * index)
                                .sprite("wall/blob", panelOrder + 2)
                                .get<Sprite>());
    }
    // The component lives on the palette's panel, but its container is the masked one on the wall,
    // so prints are cut off at the edge of the face.
    auto& prints = printsPalette.panel->add<HandPrints>(
        HandPrints::Setup{.container = printed,
                          .prints = description.prints,
                          .sounds = {"yard/print1", "yard/print2", "yard/print3"}});

    // Erase and Save at the right; New is there, but hidden, as the wall stays the wall.
    const auto addTool = [&](const char* name, Picture icon, float y) -> Button& {
        // Returns the button and not the object, as the table takes these three as buttons.
        auto& tool = scene.child(name).at(toolsX, y).ordered(toolOrder);
        tool.child("tile").scaled(0.9f).sprite("craft/tile");
        tool.child("icon").scaled(0.8f).sprite(icon, toolOrder + 1);
        tool.collider({1.25f, 1.25f});
        return tool.add<Button>();
    };
    auto& btnErase = addTool("btnErase", "craft/eraser", 1.7f);
    auto& btnSave = addTool("btnSave", "prop/camera-with-flash", 0.25f);
    auto& btnNew = addTool("btnNew", "craft/new-page", -1.2f);
    // Made and then hidden, so that the table still gets a real button for btnNew.
    btnNew.object().setActive(false);

    auto& shutter = addCameraShutter(scene);
    auto& saver = scene.child("gallery").add<SaveImageToGallery>();
    const Spotlight spotlight = addSpotlight(scene, 0.95f);
    auto& hand = addHand(scene).ordered(handOrder).inactive();

    // Buttons and panels follow the order of the categories: colours, prints, brushes. Colours
    // have no tab, hence the null first button, and the bucket row stands as their panel.
    auto& table = scene.child("decoration")
                      .add<DecorationTable>(DecorationTable::Setup{
                          .description = description,
                          .book = wallGroup,
                          .tinted = tinted,
                          .cover = plaster,
                          .lines = lineCreator,
                          .buttons = {nullptr, printsTab, brushesTab},
                          .panels = {bucketRow, printsPalette.panel, brushesPalette.panel},
                          .brushFrames = brushesPalette.rings,
                          .btnNew = btnNew,
                          .btnErase = btnErase,
                          .btnSave = btnSave,
                          .saver = saver,
                          .shutter = shutter,
                          .spotlight = spotlight.dimmer,
                          .light = spotlight.light,
                          .hand = hand,
                          .guide = mirel.object(),
                          .cheer = reaction(mirel, "cheer", 1.2f),
                          .point = reaction(mirel, "point", 1.5f),
                          .startMusic = startMusic,
                          .buckets = buckets,
                          .rain = rain,
                          .prints = prints,
                          .printFrames = printsPalette.rings});
    const Handle<DecorationTable> handle = table;
    // The index is captured by value, so each bucket keeps its own number: a click on bucket 2
    // asks for paints[2], the colour it is tinted with.
    for (int index = 0; index < int(buckets.size()); ++index) {
        buckets[index]->get<Button>()->onClick.add(
            handle, [handle, index] { handle->setColor(index, false); });
    }
    // The same number picks the button, its picture and its ring, so these lists must stay in
    // step.
    for (int index = 0; index < 4; ++index) {
        printsPalette.items[index]->get<Button>()->onClick.add(
            handle, [handle, index] { handle->setPrint(index); });
        brushesPalette.items[index]->get<Button>()->onClick.add(
            handle, [handle, index] { handle->onBrush(index); });
    }
}

}  // namespace Nimbrook
