// The salad kitchen: the vegetables wait on the right of the table, the lemon, the oil and the salt
// on the left, the bowl in the middle; the child's avatar, in its cooking hat, stands behind the
// table and watches.
#include "analytics/Tracker.h"
#include "avatar/AvatarHeadController.h"
#include "core/motion/UIAnimatedObject.h"
#include "core/motion/UIController.h"
#include "core/sound/MuteController.h"
#include "core/tutorial/TutorialProps.h"
#include "games/cooking/kit/CookingTrackers.h"
#include "games/cooking/salad/SaladGame.h"
#include "games/cooking/salad/SaladParts.h"
#include "platform/Runtime.h"
#include "platform/animation/Animator.h"
#include "platform/particles/Particles.h"

namespace Nimbrook {

namespace {

// Set on the camera first thing in buildSaladScene. The positions below are laid out by eye
// against this view, so a new size shifts what lies near or beyond the screen's edge, such as the
// resting places of the board and the juicer.
constexpr float cameraSize = 5.5f;

// Higher numbers draw in front. The bowl is split in two so that its contents (2) lie between its
// back (1) and its front (4) and look as if they were inside. The avatar (-10) stays behind the
// table (-5), and a vegetable in the hand (7) passes over the board (5) and whatever is being cut
// on it (6).
constexpr int backdropOrder = -20;
constexpr int avatarOrder = -10;
constexpr int tableOrder = -5;
constexpr int bowlBackOrder = 1;
constexpr int contentOrder = 2;
constexpr int bowlFrontOrder = 4;
constexpr int boardOrder = 5;
constexpr int cutOrder = 6;
constexpr int itemOrder = 7;
constexpr int juicerOrder = 8;
constexpr int spoonOrder = 9;

// `name` is also part of picture paths: "carrot" leads to "salad/carrot-cut-1",
// "salad/carrot-pile" and "salad/carrot-pile-more". Renaming an entry therefore means renaming its
// pictures too.
struct Vegetable {
    std::string name;
    std::string whole;
};

// The place in this list is the vegetable's id everywhere: carrot is 2 on the table, on the board
// and in the bowl. vegetableSpots and pileSpots are read with the same index and no bounds check,
// so a seventh vegetable needs a seventh spot in both.
const std::vector<Vegetable> vegetables = {
    {"tomato", "prop/tomato"},      {"cucumber", "prop/cucumber"}, {"carrot", "prop/carrot"},
    {"pepper", "prop/bell-pepper"}, {"onion", "prop/onion"},       {"lettuce", "prop/leafy-green"},
};
// On the right of the table, two rows of three.
const std::vector<Vec2> vegetableSpots = {{4, -2.2f}, {5.6f, -2.2f}, {7.2f, -2.2f},
                                          {4, -3.9f}, {5.6f, -3.9f}, {7.2f, -3.9f}};
constexpr float vegetableScale = 1.5f;
// Where each one's pieces lie in the bowl.
const std::vector<Vec2> pileSpots = {{-0.7f, 0.62f},  {0.1f, 0.7f},   {0.8f, 0.6f},
                                     {-0.35f, 0.48f}, {0.45f, 0.46f}, {-0.05f, 0.82f}};

// In and out share their x, so the board travels straight up and down: 6.3 units, from below the
// table. The juicer does the same from above.
constexpr Vec2 boardIn{0.8f, -2.7f};
constexpr Vec2 boardOut{0.8f, -9};
constexpr Vec2 bowlStart{-0.9f, -3.4f};
constexpr Vec2 lemonAt{-7.4f, -1.9f};
constexpr Vec2 oilAt{-7.2f, -3.9f};
constexpr Vec2 saltAt{-5.9f, -1.7f};
constexpr Vec2 juicerIn{1.6f, -0.4f};
constexpr Vec2 juicerOut{1.6f, 9};
constexpr Vec2 spoonAt{2.9f, -3.5f};
// Behind the table: its edge hides the avatar from the waist down.
constexpr Vec2 avatarIn{-6.4f, -2};
constexpr Vec2 avatarOut{-13, -2};
constexpr Vec2 avatarEating{-0.8f, -2};
// mouthAbove is in scene units and is not multiplied by this scale, so a change here needs a new
// mouthAbove as well.
constexpr float avatarScale = 0.68f;
// From where the avatar stands to its mouth.
constexpr Vec2 mouthAbove{0, 3.2f};

// Lays out the whole vegetables and returns their holder, through which the level controller
// reaches them as one group.
Object& addVegetables(Object& scene) {
    auto& holder = scene.child("vegetables");
    for (std::size_t id = 0; id < vegetables.size(); ++id) {
        auto& item = holder.child(vegetables[id].name)
                         .at(vegetableSpots[id])
                         .scaled(vegetableScale)
                         .sprite(vegetables[id].whole, itemOrder)
                         .collider();
        item.add<SaladVegeItem>(IngredientItem::Setup{.itemId = static_cast<int>(id)});
    }
    return holder;
}

// Builds the board at its outside place, with one cuttable for each vegetable stacked on the same
// spot. The board's `dish` is left unset here, because the bowl does not exist yet;
// buildSaladScene fills it in.
Handle<SaladMaframeh> addBoard(Object& scene, Handle<Object> hand) {
    auto& board = scene.child("board").at(boardOut).sprite("salad/board", boardOrder);
    board.add<Collider>({.size = {3.8f, 2.2f}, .isTrigger = true});
    board.add<AudioSource>();
    std::vector<Handle<CuttableItem>> cuttables;
    for (std::size_t id = 0; id < vegetables.size(); ++id) {
        const auto& name = vegetables[id].name;
        // Frame 0 is the whole vegetable, followed by four cut stages, five frames in all. For the
        // tomato that gives "prop/tomato", then "salad/tomato-cut-1" to "salad/tomato-cut-4".
        std::vector<Picture> frames{vegetables[id].whole};
        for (int cut = 1; cut <= 4; ++cut)
            frames.emplace_back(fmt::format("salad/{}-cut-{}", name, cut));
        auto& cut = board.child("cut-" + name)
                        .at(0, 0.1f)
                        .scaled(1.1f)
                        .sprite(frames.front(), cutOrder)
                        .collider({2.8f, 1.5f});
        cut.add<AudioSource>();
        // cutAudios runs parallel to the five frames: its first entry is empty because the whole
        // vegetable is not a cut, and the fourth cut uses the first sound again. Adding a stage
        // means extending both lists. All six start hidden, since they share one place on the
        // board.
        cuttables.emplace_back(&cut.add<CuttableVegeItem>(CuttableItem::Setup{
            .itemId = static_cast<int>(id),
            .hideOnAwake = true,
            .cutFrames = frames,
            .cutAudios = {{}, "salad/cut-1", "salad/cut-2", "salad/cut-3", "salad/cut-1"},
            .slicingDelay = 0.3f}));
    }
    return &board.add<SaladMaframeh>(Maframeh::Setup{.cuttableItems = cuttables,
                                                     .insideScreenVal = boardIn,
                                                     .outsideScreenVal = boardOut,
                                                     .handTut = hand,
                                                     .overDish = {2, 2}},
                                     AudioClip("salad/slide"));
}

// Builds the bowl with a pile for each vegetable. The piles are children of the bowl, so they move
// along with it.
Handle<SaladDish> addBowl(Object& scene) {
    auto& bowl = scene.child("bowl").at(bowlStart);
    bowl.child("back").at(0, 0.55f).sprite("salad/bowl-back", bowlBackOrder);
    bowl.child("front").at(0, 0.55f).sprite("salad/bowl-front", bowlFrontOrder);
    std::vector<Handle<CookedItem>> contents;
    for (std::size_t id = 0; id < vegetables.size(); ++id) {
        auto& pile = bowl.child("pile-" + vegetables[id].name)
                         .at(pileSpots[id])
                         .scaled(0.9f)
                         .sprite(fmt::format("salad/{}-pile", vegetables[id].name), contentOrder);
        auto& more =
            pile.child("more")
                .at(0.1f, 0.12f)
                .sprite(fmt::format("salad/{}-pile-more", vegetables[id].name), contentOrder);
        // The second heap waits hidden as the second entry of innerSlices; the first entry is
        // empty because the pile's own picture needs nothing extra.
        more.inactive();
        contents.emplace_back(
            &pile.add<CookedItem>({.itemId = static_cast<int>(id), .innerSlices = {{}, more}}));
    }
    // The bowl only senses what is brought over it. Touches are not taken, so this area does not
    // catch a finger meant for something in front of it.
    bowl.add<Collider>(
        {.size = {2.8f, 1.6f}, .offset = {0, 0.4f}, .isTrigger = true, .takesTouches = false});
    return &bowl.add<SaladDish>(contents);
}

// Sizes and speeds here are on a much larger scale than scene positions, so don't copy values
// between the two. At 18 drops a second, each living at most 0.6 seconds, about 11 are in the air
// at once. Nothing runs until the particles are started.
Particles::Setup juiceDrops() {
    return {.pictures = {"salad/juice"},
            .rate = 18,
            .lifetime = {0.4f, 0.6f},
            .speed = {60, 120},
            .angle = {230, 260},
            .width = {14, 22},
            .gravity = {0, -900},
            .playOnEnable = false};
}

// Turns the bottle from one angle to the other in 0.35 seconds. With equal angles, as in the
// "rest" state, the clip simply holds the bottle still.
Clip pourClip(Handle<Object> bottle, float from, float to) {
    Clip clip;
    clip.track(bottle, Clip::rotation, {{0, from}, {0.35f, to}});
    return clip;
}

}  // namespace

// Builds everything in the order in which the pieces need each other, and the level controller
// last, since its setup takes handles to nearly all of them. Whatever belongs to a later stage
// starts inactive or at its outside place: hands, board, juicer, lemon half, spoon and Done
// button.
void buildSaladScene(Object& scene) {
    camera().size = cameraSize;
    scene.child("kitchen").sprite("salad/kitchen", backdropOrder);
    scene.child("table").sprite("salad/table", tableOrder);

    auto& music = scene.child("music").add<AudioSource>(
        {.clip = "salad/music", .loop = true, .playOnEnable = true});
    scene.child("sounds").add<MuteController>(music);
    auto& uiSounds = scene.child("ui-sounds");
    uiSounds.add<AudioSource>();
    uiSounds.add<UIController>();
    addTracker<SaladAnalyticsTracker>(scene.child("analytics"));
    // The lines follow the course of the game: cutting, tipping in, dressing, feeding. Keep that
    // order when replacing clips.
    auto& narration = scene.child("narration")
                          .add<SaladNarrationController>(std::vector<GenderedClip>{
                              "salad/start", "salad/tip-in", "salad/dressing", "salad/feed"});

    auto& character = scene.child("character").at(avatarIn).scaled(avatarScale);
    addAvatar(character).object().ordered(avatarOrder);
    character.add<Collider>({.size = {4, 4.4f}, .offset = {0, 5}, .isTrigger = true});
    character.add<AudioSource>();
    auto& saladCharacter =
        character.add<SaladCharacter>({.insideScreenVal = avatarIn,
                                       .outsideScreenVal = avatarOut,
                                       .endScreenVal = avatarEating,
                                       .eatingSfx = {"salad/chew-1", "salad/chew-2"}});

    auto& vegetablesHolder = addVegetables(scene);
    auto& boardHand = addHand(scene, "board-hand").inactive();
    const auto board = addBoard(scene, boardHand);
    const auto bowl = addBowl(scene);
    // Closes the link that addBoard had to leave open: the board needs the bowl to tip its pieces
    // into.
    board->dish = &bowl->object();

    // The dressings.
    auto& lemon =
        scene.child("lemon").at(lemonAt).scaled(1.3f).sprite("prop/lemon", itemOrder).collider();
    lemon.add<SaladLemonItem>();
    // The picture is on a child, so pouring tilts only the bottle while the dragged object and its
    // touch area stay upright. With no picture of its own, the object is given an explicit
    // collider size.
    auto& oil = scene.child("oil").at(oilAt).scaled(0.9f).collider({1.4f, 2.6f});
    auto& bottle = oil.child("bottle").sprite("salad/oil-jug", itemOrder);
    oil.add<AudioSource>({.clip = "salad/pour"});
    // The value of "Spill" picks the state: 1 tips the bottle to 110 degrees, 0 returns it to
    // rest.
    oil.add<Animator>()
        .state("rest", pourClip(bottle, 0, 0))
        .state("spill", pourClip(bottle, 0, 110))
        .when("Spill", "spill", 1)
        .when("Spill", "rest", 0);
    oil.add<SaladOilJug>(OilJug::Setup{});
    auto& salt =
        scene.child("salt").at(saltAt).scaled(1.5f).sprite("prop/salt", itemOrder).collider();
    salt.add<AudioSource>({.clip = "salad/shake"});
    salt.add<SaladMamlaha>();

    auto& juicerHand = addHand(scene, "juicer-hand").inactive();
    // Shown in the close-up on the juicer: drawn smaller, to look as big as on the whole table.
    auto& rubHand = addHand(scene, "rub-hand").scaled(0.6f).inactive();
    auto& juicer = scene.child("juicer").at(juicerOut).sprite("salad/juicer", juicerOrder);
    juicer.add<Collider>({.size = {2.2f, 1.5f}, .offset = {0, -0.1f}});
    juicer.add<AudioSource>({.clip = "salad/juice", .loop = true});
    // The object comes first, the juicer's component second and the half's own component last,
    // because the juicer's setup needs the half and the half's callback needs the juicer.
    auto& half = juicer.child("lemon-half")
                     .at(0, 0.75f)
                     .scaled(1.1f)
                     .sprite("salad/lemon-half", juicerOrder + 1)
                     .collider({1.1f, 1.1f})
                     .inactive();
    half.add<AudioSource>();
    // On the left side of the juicer, towards the bowl. Both this object and its particles are off
    // at first, so showing the juice takes activating the one and starting the other.
    auto& juice = juicer.child("juice").at(-1.45f, 0.1f).inactive();
    auto& drops = juice.add<Particles>(juiceDrops());
    juice.ordered(juicerOrder + 1);
    auto& lemonJuicer = juicer.add<LemonJuicer>({.insideScreenVal = juicerIn,
                                                 .outsideScreenVal = juicerOut,
                                                 .handTut = juicerHand,
                                                 .lemonJuiceItem = half,
                                                 .juiceParticles = drops});
    // The callback runs long after this function has returned, so it keeps a handle and tests it
    // before use instead of relying on the juicer still being there.
    const Handle<LemonJuicer> squeezedOver(&lemonJuicer);
    half.add<LemonJuicerItem>({.handTut = rubHand,
                               .squeezeClips = {"salad/squeeze-1", "salad/squeeze-2"},
                               .squeezed = [squeezedOver] {
                                   if (squeezedOver)
                                       squeezedOver->PlayLemonJuicerIntoDishAnimation();
                               }});

    auto& spoonHand = addHand(scene, "spoon-hand").inactive();
    auto& spoon =
        scene.child("spoon").at(spoonAt).scaled(0.9f).sprite("salad/spoon-full", spoonOrder);
    spoon.add<Collider>({.size = {1, 2.5f}});
    auto& saladSpoon = spoon.add<SaladSpoon>(CookedFood::Setup{
        .handTut = spoonHand, .emptySpoon = "salad/spoon-empty", .eater = character});
    // Where the mouth will be at the end, not where it is now: (-0.8, -2) plus (0, 3.2) gives
    // (-0.8, 1.2). The avatar has to reach avatarEating before the spoon is led there.
    saladSpoon.mouth = avatarEating + mouthAbove;
    spoon.inactive();

    auto& decor =
        scene.child("basket").at(8.9f, -1.2f).scaled(1.3f).sprite("prop/basket", tableOrder + 1);

    const auto spotlight = addSpotlight(scene, 1.2f);
    // The dimmer starts fully transparent, so the table is seen undimmed until the spotlight is
    // wanted.
    spotlight.dimmer->opacity = 0;
    auto& hand = addHand(scene).inactive();

    auto& ui = scene.canvas("ui");
    auto& done = ui.child("btnDone")
                     .anchored(Anchor::right)
                     .at(-170, 60)
                     .sized(190, 190)
                     .image("ui/button-green");
    done.child("icon").sized(110, 110).image("ui/ok");
    // A hand presses the button as long as it waits.
    auto& doneHand = addHand(done, "done-hand").at(15, -80);
    // Pulses between 0.75 and 0.62 of full size. The loop starts whenever the hand is enabled and
    // is ended when it is disabled; as a child of the button, the hand appears and vanishes with
    // it.
    doneHand.add<UIAnimatedObject>(UIAnimatedObject::Setup{
        .animationSettings = {.animationType = AnimationType::Scale,
                              .startValue = {0.75f, 0.75f},
                              .endValue = {0.62f, 0.62f},
                              .loopAnimation = true},
        .advanceOptions = {.hasOnEnableTrigger = true, .killOnDisable = true}});
    auto& completed = done.add<SaladCompleted>(doneHand);
    // `completed` is itself a reference, so the capture refers to the component and not to a local
    // of this function. The component sits on the button's own object and so is there when the
    // button is pressed.
    done.button(done, [&completed] { completed.OnClicked(); });
    done.inactive();

    // `DishesHolder` receives the vegetables of the right side, while the left side is listed
    // collider by collider. A new dressing has to be added to leftColliders to be handled with the
    // others.
    scene.child("level").add<SaladLevelController>(
        {.maskSpotLight = spotlight.light,
         .maskFader = spotlight.dimmer,
         .handTut = hand,
         .maframeh = board,
         .saladDish = bowl,
         .lemonJuicer = lemonJuicer,
         .saladLemon = lemon,
         .DishesHolder = vegetablesHolder,
         .leftColliders = {lemon.get<Collider>(), oil.get<Collider>(), salt.get<Collider>()},
         .objectsToAnimate = {decor},
         .Completed = done,
         .saladNarration = narration,
         .saladCharacter = saladCharacter,
         .food = saladSpoon});
}

}  // namespace Nimbrook
