// The calm jar stands on a windowsill at dusk; the pouring buttons wait down both sides of the
// screen, and whatever is poured falls through the jar's open mouth and rests inside.
#include "core/Look.h"
#include "core/motion/Resident.h"
#include "core/tutorial/TutorialProps.h"
#include "games/arcade/jar/CalmJarGame.h"
#include "games/arcade/jar/JarParts.h"
#include "platform/render/Backdrop.h"
#include "platform/render/Liquid.h"
#include "platform/scene/Label.h"
#include "platform/scene/ShapeLayout.h"

namespace Nimbrook {

namespace {

// Draw orders run from back to front: room -20, shelf things -19, back glass -5, stars and marbles
// 1, water 2, sparkles 3, front glass 5, lid 6. Anything poured must stay between -5 and 5, or it
// would seem to lie behind or before the jar instead of inside it.
constexpr int roomOrder = -20;
constexpr int jarBackOrder = -5;
constexpr int contentsOrder = 0;
// The water lies over the stars and marbles, which show through it.
constexpr int waterOrder = contentsOrder + 2;
constexpr int glitterOrder = contentsOrder + 3;
constexpr int jarFrontOrder = 5;
constexpr int lidOrder = 6;

constexpr Vec2 jarAt{0, -0.4f};
// The measures from here to jarTop are in the jar's own coordinates. With jarAt.y at -0.4, the
// inside floor lies at -3.6 in the world, level with catAt.y, and the rim at 2.8.
constexpr float jarHalfWidth = 2.4f;
constexpr float jarBottom = -3.2f;
constexpr float jarTop = 3.2f;
constexpr float lidOpen = 5.5f;
constexpr Vec2 catAt{4.1f, -3.6f};

const Color water = Color::rgb(0x5CC8F0, 0.82f);
const Color gold = Color::rgb(0xF6B73C, 0.9f);
const Color purple = Color::rgb(0xB98AF0, 0.88f);
// How far a drop's pull reaches, and where the field is cut: alone a drop shows a little larger
// than its collider, and it flows into its neighbours.
constexpr float dropReach = 0.5f;
constexpr float waterLevel = 0.45f;

// The colour given here is only the starting one, since WaterSprkelsGlitters holds a handle to
// these particles and its own pair of colours. With playOnEnable off, a new drop doesn't sparkle
// just because it was made.
Particles::Setup glitterSparkles(Color color) {
    return {.pictures = {"ui/sparkle"},
            .colors = {color},
            .rate = 3,
            .lifetime = {0.5f, 0.9f},
            .speed = {5, 20},
            .width = {12, 22},
            .endScale = 0.2f,
            .playOnEnable = false};
}

// Returns a recipe that is run later, once for each drop, so it keeps its own copy of the handle.
// Inside this function the parameter hides the colour constant that is also called water.
Template dropOf(Handle<Liquid> water) {
    return [water](Object& drop) {
        // The reach must stay larger than the distance between resting drops. Two touching
        // colliders of radius 0.16 have their centres 0.32 apart, well within 0.5, so their fields
        // overlap and join.
        drop.add<LiquidDrop>({.liquid = water, .reach = dropReach});
        auto& sparkle = drop.child("glitter");
        auto& particles = sparkle.add<Particles>(glitterSparkles(gold));
        sparkle.ordered(glitterOrder);
        drop.add<Label>({.tag = "Liquid"});
        drop.add<Collider>({.radius = 0.16f, .friction = 0.05f});
        drop.add<Body>({.mass = 0.2f, .drag = 0.4f});
        drop.add<WaterSprkelsGlitters>({.colorGold = Color::rgb(0xFFE27A),
                                        .colorPurple = Color::rgb(0xF3D4FF),
                                        .particleGlitter = particles});
        drop.add<LiquidLayerSetter>();
        // The kind has to match what the template makes, because the destroyer frees a place in
        // the count of that kind. The same holds for the stars and marbles below.
        drop.add<LiquidDestroyer>(LiquidObject::Liquid);
    };
}

Template starOf() {
    return [](Object& star) {
        star.sprite("jar/star", contentsOrder + 1);
        star.add<Collider>({.radius = 0.3f, .bounciness = 0.2f});
        star.add<Body>({.mass = 0.3f});
        star.add<LiquidDestroyer>(LiquidObject::Stars);
    };
}

// The colour completes the picture's name, so each one passed in needs a picture of its own. It is
// captured by value because the argument may be a temporary string, gone long before the recipe
// runs.
Template marbleOf(const std::string& colour) {
    return [colour](Object& marble) {
        marble.sprite("jar/marble-" + colour, contentsOrder + 1);
        marble.add<Collider>({.radius = 0.3f, .friction = 0.2f, .bounciness = 0.3f});
        marble.add<Body>({.mass = 1});
        marble.add<LiquidDestroyer>(LiquidObject::Marbles);
    };
}

// Things on the shelves beside the window. A wide screen shows the shelves; where it leaves room
// between the buttons and the curtains, these stand on them.
constexpr float curtainEdge = 7.15f;
// The buttons reach this far in from the screen's edges, in canvas units.
constexpr float buttonsReach = 250;
// Half of the height of 10 that buildCalmJarScene asks the camera to keep visible. Change the two
// together, or the shelf things drift away from the painted shelves.
constexpr float cameraHalfHeight = 5;
// World heights of the shelf boards, top to bottom. The loop below takes its length from this
// array, so leftShelf and rightShelf need an entry for each height.
constexpr float shelfTops[] = {3, 0.6f, -1.8f};
constexpr float leastRoom = 0.6f;
constexpr float largestThing = 1;
const Picture leftShelf[] = {"prop/potted-plant", "prop/teddy-bear", "prop/books"};
const Picture rightShelf[] = {"prop/mantelpiece-clock", "prop/artist-palette", "prop/abacus"};

// Only where the shelves beside the curtains show enough of themselves.
void addShelfThings(Object& scene) {
    std::vector<Handle<Object>> things;
    for (std::size_t shelf = 0; shelf < std::size(shelfTops); ++shelf) {
        // Left and right are added in turn, and the layout works out side and shelf from this
        // order alone.
        things.emplace_back(scene.child("shelf-thing").sprite(leftShelf[shelf], roomOrder + 1));
        things.emplace_back(scene.child("shelf-thing").sprite(rightShelf[shelf], roomOrder + 1));
    }
    // The callback outlives this function, so it holds its own copy of the handles, and it reads
    // the screen's aspect afresh on each run.
    layOutByShape(scene.child("shelves"), [things] {
        // The room is what remains between curtain and buttons, in world units. The whole canvas
        // height stands for 10 world units, which is how buttonsReach is converted. That reach
        // covers a button centred 150 from the edge and 180 wide, 240 in all, with 10 to spare.
        const float halfWidth = cameraHalfHeight * Screen::aspect();
        const float room =
            halfWidth - buttonsReach / canvasHeight * 2 * cameraHalfHeight - curtainEdge;
        // With a room of 1, the size is 0.85 and the centre lies at 7.65, which leaves 0.075 free
        // on either side. From a room of 1.15 upwards the size stays at 1.
        const float size = std::min(room - 0.15f, largestThing);
        const float x = curtainEdge + room / 2;
        // Nothing stands up into the band of the header's buttons.
        const float headerLine =
            cameraHalfHeight * (1 - 2 * HeaderArea::buttonsDepth / canvasHeight);
        for (std::size_t index = 0; index < things.size(); ++index) {
            // Even indices go left and odd ones right, two to a shelf: index 3 gives side 1 and
            // shelfTops[1], the right end of the middle shelf.
            const float side = index % 2 == 0 ? -1.f : 1.f;
            const float top = shelfTops[index / 2];
            // The position is the thing's centre, so half its size is added to make it stand on
            // the board.
            things[index]->at(side * x, top + size / 2).scaled(size);
            // On a narrow screen the room, and with it the size, can fall below zero; this test
            // then hides the thing that was just placed. The smallest size ever shown is 0.45, at
            // a room of 0.6.
            things[index]->setActive(room >= leastRoom && top + size <= headerLine);
        }
    });
}

// The position is an offset from the anchor in canvas units, so buttons on the right need a
// negative x.
struct PourButton {
    const char* name;
    Picture icon;
    Vec2 anchor;
    Vec2 at;
};

}  // namespace

// The order of building matters, because components receive handles to one another when they are
// made: the sounds come before the tutorial, the tutorial before the pouring, and the pouring
// before the lid's trigger.
void buildCalmJarScene(Object& scene) {
    camera().keepVisible(Rect::around({0, 0}, {13, 10}));
    scene.child("room").add<Backdrop>(Picture("jar/room")).object().ordered(roomOrder);
    addShelfThings(scene);
    scene.child("input").add<AcceInput>();
    auto& music =
        scene.child("music").add<AudioSource>({.clip = "jar/music", .loop = true, .volume = 0.35f});
    auto& sounds = scene.child("sounds").add<LiquidSoundController>(
        {.music = music,
         .effects = {.button = "fx/click",
                     .buttonGlitter = "fx/sparkle",
                     .alert = "jar/jar-alert",
                     .liquid = "jar/jar-pour",
                     .marbles = "jar/jar-marbles",
                     .stars = "jar/jar-stars",
                     .jarCover = "jar/jar-lid"},
         .voices = {.putWater = "jar/put-water",
                    .putStars = "jar/put-stars",
                    .putGlitter = "jar/put-glitter",
                    .rotateScreen = "jar/turn-device",
                    .closeJar = "jar/close-jar",
                    .relaxing = {"jar/calm-1", "jar/calm-2", "jar/calm-3"}}});
    // No reference is kept, since the tracker is reached through its static Instance().
    addTracker<RelaxingJarAnalyticsTracker>(scene.child("analytics"));

    // The jar: its glass behind and in front of what it holds, its walls, and its lid.
    auto& jar = scene.child("jar").at(jarAt);
    jar.child("back").sprite("jar/jar-back", jarBackOrder);
    jar.child("front").sprite("jar/jar-front", jarFrontOrder);
    const float height = jarTop - jarBottom;
    // Floor and two sides, each 0.3 thick and lying outside the inner measures, so the side panes'
    // inner faces are exactly at 2.4 either way. The floor is 5.4 wide and runs under both sides,
    // which leaves no gap at the corners. There is no pane on top, as things are poured in there.
    const Rect glass[] = {
        Rect::around({0, jarBottom - 0.15f}, {2 * jarHalfWidth + 0.6f, 0.3f}),
        Rect::around({-jarHalfWidth - 0.15f, jarBottom + height / 2}, {0.3f, height}),
        Rect::around({jarHalfWidth + 0.15f, jarBottom + height / 2}, {0.3f, height})};
    for (const Rect& pane : glass) {
        auto& wall = jar.child("jarCollider").at(pane.centre());
        wall.add<Label>({.tag = "jarCollider"});
        // The panes take no touches, so that a finger on the glass is left to the jar itself,
        // which is made touchable below.
        wall.add<Collider>({.size = pane.size(), .takesTouches = false});
    }
    auto& mouth = jar.child("mouth").at(0, jarTop);
    // The lid's place is relative to the mouth. Raised by 5.5 it stands at 8.3 in the world, above
    // the visible top edge at 5.
    auto& lid = mouth.child("lid").at(0, lidOpen).sprite("jar/lid", lidOrder);
    // At 5.6 the collider is a little wider than the jar's outer 5.4, so a lowered lid covers the
    // mouth from edge to edge.
    lid.add<Collider>({.size = {2 * jarHalfWidth + 0.8f, 0.5f}, .offset = {0, 0.1f}});
    auto& cover = mouth.add<JarCover>(Handle<Object>(lid));
    jar.sized(2 * jarHalfWidth + 0.6f, height + 0.6f).touchable();

    // What falls out of reach.
    for (const auto& [at, size] :
         {std::pair(Vec2(0, -9), Vec2(60, 2)), std::pair(Vec2(-15, 0), Vec2(2, 40)),
          std::pair(Vec2(15, 0), Vec2(2, 40))}) {
        // The floor's upper face is at -8 and the sides' inner faces are at 14 either way, all
        // outside the rectangle kept visible. The floor is 60 wide, so it also closes the corners
        // under the sides.
        scene.child("border").at(at).add<Collider>({.size = size, .takesTouches = false});
    }
    // Poured things hang under the scene and not under the jar, so their positions are world
    // positions without the jar's offset.
    auto& contents = scene.child("contents");
    // The water, inside the glass: the drops flow together into it.
    auto& waterSurface = jar.child("water")
                             .ordered(waterOrder)
                             .add<Liquid>(Rect{{-9, jarBottom}, {9, jarTop + lidOpen}});
    waterSurface.level = waterLevel;
    // These are the same rectangles that shaped the walls. They fit as they are because the water
    // is a child of the jar and shares its coordinates.
    waterSurface.dry.assign(std::begin(glass), std::end(glass));
    auto& cat = scene.child("cat").at(catAt).scaled(1.2f).ordered(jarFrontOrder);
    cat.add<Resident>(Resident::Setup{.picture = "travel/cat"});
    cat.collider();

    // One material is shared by two components: LiquidMaterialSetter changes its colour, and
    // MaterialColor carries that colour to the water's renderer. Given a material each, they would
    // lose touch and the glitter would no longer tint the water.
    auto material = std::make_shared<LiquidMaterial>();
    waterSurface.object().add<MaterialColor>(material);
    auto& colours = scene.child("water-colour")
                        .add<LiquidMaterialSetter>({.material = material,
                                                    .defaultColor = water,
                                                    .colorGold = gold,
                                                    .colorPurple = purple});
    // The burst is drawn one order before the front glass and waits for its handle to be used, as
    // playOnEnable is off. Capturing the jar by reference is fine here because the lambda is
    // called only while the scene is built.
    const auto burst = [&jar](const char* name, Color deep, Color light) {
        auto& holder = jar.child(name).at(0, -0.5f);
        holder.ordered(jarFrontOrder + 1);
        return Handle<Particles>(holder.add<Particles>({.pictures = {"ui/sparkle", "ui/star"},
                                                        .colors = {deep, light},
                                                        .burst = 40,
                                                        .lifetime = {0.6f, 1.1f},
                                                        .speed = {150, 420},
                                                        .width = {26, 50},
                                                        .endScale = 0.3f,
                                                        .playOnEnable = false}));
    };
    const auto yellowParticle = burst("gold-burst", Color::rgb(0xFFD84A), Color::rgb(0xFFF3B0));
    const auto purpleParticle = burst("purple-burst", Color::rgb(0xC99BFF), Color::rgb(0xF3D4FF));

    // The buttons: three down each side, clear of the middle where the jar is poured.
    auto& ui = scene.canvas("ui");
    // The order of this table is a contract: shown, buttons and faces are filled in step with it,
    // and picks follows it too. Index 0 is water, 1 stars, 2 marbles, 3 gold, 4 purple. Moving a
    // row means changing every use of those indices below.
    const PourButton pours[] = {{"btnWater", "jar/icon-water", Anchor::left, {150, 220}},
                                {"btnStars", "jar/star", Anchor::left, {150, 0}},
                                {"btnMarbles", "jar/marble-blue", Anchor::left, {150, -220}},
                                {"btnGold", "jar/icon-gold", Anchor::right, {-150, 220}},
                                {"btnPurple", "jar/icon-purple", Anchor::right, {-150, 0}}};
    std::vector<Handle<Object>> shown;
    std::vector<Handle<Button>> buttons;
    std::vector<Handle<Image>> faces;
    for (const auto& pour : pours) {
        auto& button = ui.child(pour.name)
                           .anchored(pour.anchor)
                           .at(pour.at)
                           .sized(180, 180)
                           .image("ui/button-grey");
        faces.emplace_back(button.get<Image>());
        button.child("icon").sized(110, 110).image(pour.icon);
        button.button();
        buttons.emplace_back(button.get<Button>());
        buttons.back()->unusableOpacity = 0.45f;
        shown.emplace_back(&button);
    }
    // The lid's button fills the third place on the right but stays out of the table, because it
    // selects nothing to pour and so has no face to highlight.
    auto& close = ui.child("btnLid")
                      .anchored(Anchor::right)
                      .at(-150, -220)
                      .sized(180, 180)
                      .image("ui/button-green");
    close.child("icon").sized(120, 120).image("jar/lid");
    close.button();
    auto& closeButton = *close.get<Button>();
    closeButton.unusableOpacity = 0.45f;

    auto& hand = addHand(scene).inactive();
    auto& turn = ui.child("turn-device").at(0, 300).sized(340, 250).image("jar/turn-device");
    turn.inactive();

    // The images must follow LiquidUI::Button and not the table of buttons. LiquidUI::gold is 4,
    // for example, and the fifth image is faces[3], the gold button's.
    auto& look = scene.child("look").add<LiquidUI>(
        {.arrButtons = {shown[0], shown[1], shown[2], shown[3], shown[4], &close},
         // Water, marbles, stars, purple, gold, as the highlights count them.
         .images = {faces[0], faces[2], faces[1], faces[4], faces[3]},
         .spBtnInactive = "ui/button-grey",
         .spBtnActive = "ui/button-blue",
         .originalColor = Color::rgb(0xFFFFFF, 0.85f),
         .jarCoverImage = &close});
    auto& tutorial = scene.child("tutorial")
                         .add<LiquidTutorial>({.uiController = look,
                                               .soundController = sounds,
                                               .transHand = hand,
                                               .transLiquid = shown[0],
                                               .transStars = shown[1],
                                               .transGlitter = shown[3],
                                               .transCloseJar = &close,
                                               .transJarBody = &jar,
                                               .jarRotationImage = turn,
                                               .btnCloseJar = closeButton,
                                               .btnStars = buttons[1],
                                               .btnMarbels = buttons[2],
                                               .btnGlitter1 = buttons[3],
                                               .btnGlitter2 = buttons[4]});
    // At the start only water can be chosen. The tutorial was given handles to these four buttons
    // and the lid's, through which they can be made usable again.
    for (const auto& each : {buttons[1], buttons[2], buttons[3], buttons[4]}) {
        each->setInteractable(false);
    }
    closeButton.setInteractable(false);

    // Limits and pace keep the defaults of Setup, such as 200 for liquidObjMaxCount and 25 for
    // marbles and stars.
    auto& creator = scene.child("pouring").add<LiquidObjectCreator>(
        {.liquidObj = dropOf(waterSurface),
         .starsObj = starOf(),
         .arrMarbelsObjects = {marbleOf("blue"), marbleOf("red"), marbleOf("green"),
                               marbleOf("orange")},
         .soundController = sounds,
         .tutorial = tutorial,
         .liquidMaterialSetter = colours,
         .purpleParticle = purpleParticle,
         .yellowParticle = yellowParticle,
         .contents = contents});
    // The trigger sits on the jar itself, the object made touchable above, because it also answers
    // taps there through OnTapped.
    auto& trigger = jar.add<LiquidCoverTrigger>({.liquidUI = look,
                                                 .jarCover = cover,
                                                 .transJarButton = &close,
                                                 .soundController = sounds,
                                                 .liquidObjectCreator = creator,
                                                 .liquidTutorial = tutorial});

    // The callbacks capture by value, and capturing the references above that way would copy the
    // whole components. Handles are cheap to copy and still lead to the originals.
    const auto pourer = Handle<LiquidObjectCreator>(creator);
    const auto looks = Handle<LiquidUI>(look);
    const auto voice = Handle<LiquidSoundController>(sounds);
    const auto teacher = Handle<LiquidTutorial>(tutorial);
    // One action for each button, in the order of the table; the loop below pairs them by index,
    // so both need the same length.
    const std::function<void()> picks[] = {
        [=] {
            pourer->BtnSelectLiquidObject_OnClick();
            looks->highlight(LiquidUI::water);
            voice->PlayBtnSound();
        },
        [=] {
            pourer->BtnSelectStarsObject_OnClick();
            looks->highlight(LiquidUI::stars);
            voice->PlayBtnSound();
        },
        [=] {
            pourer->BtnSelectMarbles_OnClick();
            looks->highlight(LiquidUI::marbles);
            voice->PlayBtnSound();
        },
        [=] {
            pourer->BtnSelectGlitterYellow_OnClick();
            looks->highlight(LiquidUI::gold);
            voice->PlayBtnGlitterSound();
            teacher->MoveToCloseJar();
        },
        [=] {
            pourer->BtnSelectGlitterPurple_OnClick();
            looks->highlight(LiquidUI::purple);
            voice->PlayBtnGlitterSound();
        },
    };
    for (std::size_t index = 0; index < buttons.size(); ++index) {
        buttons[index]->onClick.add(&creator, picks[index]);
    }
    closeButton.onClick.add(
        &trigger, [handle = Handle<LiquidCoverTrigger>(trigger), watcher = cat.get<Resident>()] {
            if (!handle) return;
            // The state is read before the click is passed on, since the click may change it. The
            // cat cheers only when this click took the jar from open to closed, so neither opening
            // it nor a click without effect sets it off.
            const bool wasOpen = handle->isOpen;
            handle->BtnJarCover_OnClick();
            if (watcher && wasOpen && !handle->isOpen) watcher->cheer();
        });
}

}  // namespace Nimbrook
