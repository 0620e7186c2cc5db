// The frozen-yogurt kitchen: a pink-tiled parlour kitchen with a window on the sea. The child's
// avatar, in its cooking hat, waits behind the counter on the left; the bowl stands in the middle;
// the shelves come in on the right, one at a time, and the recipe card hangs on the wall.
#include "analytics/Tracker.h"
#include "avatar/AvatarHeadController.h"
#include "core/motion/UIController.h"
#include "core/sound/SceneMusic.h"
#include "core/tutorial/TutorialProps.h"
#include "games/cooking/frozen/FrozenYogurtGames.h"
#include "games/cooking/frozen/making/FrozenBlender.h"
#include "games/cooking/kit/CookingClock.h"
#include "games/cooking/kit/CookingTrackers.h"
#include "games/engines/GlobeController.h"
#include "platform/Runtime.h"
#include "platform/animation/Animator.h"
#include "platform/particles/Particles.h"
#include "platform/render/Backdrop.h"
#include "platform/ui/Controls.h"

namespace Nimbrook {

namespace {

// Drawing orders, from the back to the front: the avatar and the fridge stand behind the counter,
// the hints lie over all the rest. Parts built below add 1 or more to these for what lies on top
// of them, so the gaps between neighbours are in use.
constexpr int backdropOrder = -20;
constexpr int avatarOrder = -10;
constexpr int fridgeOrder = -8;
constexpr int counterOrder = -5;
constexpr int shelfOrder = 0;
// The bowl is drawn in two halves with the layers between them, at 1, 2 and 4, so that the food
// appears inside it.
constexpr int bowlBackOrder = 1;
constexpr int layerOrder = 2;
constexpr int bowlFrontOrder = 4;
constexpr int itemOrder = 5;
constexpr int trayOrder = 5;
constexpr int contentOrder = 6;
constexpr int jugOrder = 7;
constexpr int coverOrder = 8;
constexpr int throwOrder = 9;
constexpr int hintOrder = 40;
constexpr int splashOrder = 30;

// A pair of In and Out is the place on stage and the place of waiting beyond an edge. The avatar
// and the tray wait on the left, the shelves and the jug on the right, the card and the clock
// above, the fridge below.
constexpr Vec2 avatarIn{-6.6f, -2.3f};
constexpr Vec2 avatarOut{-13.5f, -2.3f};
constexpr Vec2 avatarEnd{-4.5f, -2.3f};
constexpr float avatarScale = 0.68f;
// Shared by the bowl's pictures and by the dish that takes what falls in, which are two separate
// objects and have to stand in one spot.
constexpr Vec2 dishAt{-1.3f, -2.7f};
// The bowl in the middle of the counter, the largest thing in the kitchen.
constexpr float bowlScale = 1.25f;
constexpr Vec2 shelfIn{4.9f, -2.3f};
constexpr Vec2 shelfOut{15, -2.3f};
// The recipe on the wall between the avatar and the window: a row of what goes in, each with its
// box to tick.
constexpr Vec2 cardIn{-0.93f, 2.3f};
constexpr Vec2 cardOut{-0.93f, 11};
// Its pictures as large as the cups on the shelf below.
constexpr float cardScale = 1.25f;
constexpr float tickStep = 1.18f;
constexpr float tickBelow = -0.7f;
constexpr Vec2 nextAt{7.6f, 1.2f};
constexpr Vec2 jugIn{5.2f, -0.2f};
constexpr Vec2 jugOut{15, -0.2f};
constexpr Vec2 baseOnJug{0, -2.1f};
constexpr Vec2 coverOnJug{0, 1.75f};
// Beside the jug on the bowl's side, where the hand that shows it stays on screen.
constexpr Vec2 coverAside{-2.4f, -2.15f};
constexpr Vec2 trayIn{-1.3f, -2.9f};
constexpr Vec2 trayOut{-14, -2.9f};
constexpr Vec2 fridgeIn{1.7f, -0.35f};
constexpr Vec2 fridgeOut{1.7f, -11};
constexpr Vec2 clockIn{-2.6f, 2};
constexpr Vec2 clockOut{-2.6f, 11};
constexpr Vec2 yogurtOnTheMap{-205, -118};
// The kitchen warms nothing: its grill waits beyond the left edge.
constexpr Vec2 grillOut{-16, -1};

// What the shelves hold, large enough for a child's hand, standing on a plank of their width.
constexpr float itemScale = 1.35f;
constexpr float itemHeight = 1.2f;
constexpr float itemApart = 1.25f;
constexpr float singlePlank = 0.6f;
// A cup tipped over the bowl pours from its rim, upward in its own frame.
constexpr Vec2 cupMouth{0, 0.6f};
// The angle is in the cup's own frame, where 90 points up. With the cup tipped by -90 it comes to
// 0, sideways towards the bowl; the lemon cup, tipped by -70, gives 20.
constexpr float outOfTheMouth = 90;

struct Shelf {
    std::string name;
    struct Item {
        std::string name;
        Picture picture;
        int itemId, groupId;
        float x;
    };
    std::vector<Item> items;
};

// The order is the order of play: a shelf's index here is the number that the level controller
// checks its counts against. itemId chooses the layer in the bowl, so both yogurts add to layer 0,
// and groupId chooses the stream, the sound and the way of pouring. A new or moved shelf has to be
// matched by the limits in ShowNextShelf.
const std::vector<Shelf> shelves = {
    {"shelf-yogurt",
     {{"yogurt-1", "froyo/cup-yogurt", 0, 0, -itemApart},
      {"yogurt-2", "froyo/cup-yogurt", 0, 0, itemApart}}},
    {"shelf-cranberries",
     {{"cranberries-1", "froyo/cup-cranberries", 1, 1, -itemApart},
      {"cranberries-2", "froyo/cup-cranberries", 1, 1, itemApart}}},
    {"shelf-ice", {{"ice", "froyo/cup-ice", 2, 2, 0}}},
    {"shelf-honey", {{"honey", "froyo/honey-jar", 3, 3, 0}}},
    {"shelf-lemon", {{"lemon", "froyo/lemon-cup", 4, 4, 0}}},
};

// Indexed by itemId for the bowl and by row for the card's ticks, so the order has to agree with
// the table above and with the step numbers in FrozenYogurtRecipe. The names also complete the
// picture names.
const std::vector<std::string> layers = {"yogurt", "cranberries", "ice", "honey", "lemon"};

// Drops leave within 12 degrees to either side of the angle, so 270 spreads from 258 to 282, and
// then fall under gravity. playOnEnable makes switching the object on enough to start the flow.
Particles::Setup drops(Picture picture, float angle) {
    return {.pictures = {std::move(picture)},
            .rate = 26,
            .lifetime = {0.35f, 0.55f},
            .speed = {80, 160},
            .angle = {angle - 12, angle + 12},
            .width = {16, 26},
            .gravity = {0, -900},
            .playOnEnable = true};
}

// Drops that leave in the direction given in the parent's own frame, so that a tipped cup pours out
// of its mouth.
Object& stream(Object& parent, const std::string& name, Vec2 at, Picture picture, int order,
               float angle = 270) {
    auto& flow = parent.child(name).at(at).inactive();
    flow.ordered(order);
    flow.add<Particles>(drops(std::move(picture), angle));
    return flow;
}

// Builds the food layers inside the bowl and, as a separate object, the dish whose trigger notices
// what is brought to it. The layers hang under a content object of their own, which the bowl's
// MovableYogurt is later given as the part that moves.
Handle<FrozenMakingDish> addDish(Object& scene, Object& bowl, Handle<Object> postHand) {
    auto& content = bowl.child("content");
    std::vector<Handle<CookedItem>> slices;
    for (std::size_t id = 0; id < layers.size(); ++id) {
        // Each layer lies 0.07 above the one before: yogurt at 0.45, lemon, with id 4, at 0.73.
        const float rise = 0.07f * static_cast<float>(id);
        auto& layer = content.child("layer-" + layers[id])
                          .at(0, 0.45f + rise)
                          .scaled(0.85f)
                          .sprite("froyo/layer-" + layers[id], layerOrder);
        auto& more = layer.child("more")
                         .at(0, 0.12f)
                         .sprite("froyo/layer-" + layers[id] + "-more", layerOrder)
                         .inactive();
        slices.emplace_back(
            &layer.add<CookedItem>({.itemId = static_cast<int>(id), .innerSlices = {{}, more}}));
    }
    // The dish is not a child of the bowl, so the bowl's scale is multiplied in by hand: 3 by 2.4
    // becomes 3.75 by 3. It takes no touches, so it does not stand between a finger and the items
    // held over the bowl.
    auto& dish = scene.child("dish").at(dishAt);
    dish.add<Collider>({.size = Vec2(3, 2.4f) * bowlScale,
                        .offset = Vec2(0, 0.6f) * bowlScale,
                        .isTrigger = true,
                        .takesTouches = false});
    // The dish looks for this source on its own object in OnCreated; without it drops and pours
    // make no sound.
    dish.add<AudioSource>();
    return &dish.add<FrozenMakingDish>(
        {.slicesItems = slices, .dropSfx = "fx/drop", .postHandTut = postHand});
}

// Makes one ingredient with its collider, stream and sound, then adds the spoon or the juicer
// where the group asks for one. The scene is needed for the lemon's hint, which is not part of the
// cup.
Object& addItem(Object& shelf, const Shelf::Item& entry, Object& scene) {
    auto& item = shelf.child(entry.name)
                     .at(entry.x, itemHeight)
                     .scaled(itemScale)
                     .sprite(entry.picture, itemOrder);
    item.add<Collider>({.size = {1.5f, 1.8f}, .offset = {0, 0.1f}});
    // Stays empty for honey: its stream hangs on the spoon, which honeyPour drives itself.
    Handle<Object> flow;
    AudioClip sound = "froyo/pour";
    if (entry.groupId == 1) {
        flow = &stream(item, "berries", cupMouth, "froyo/berry", itemOrder + 1, outOfTheMouth);
        sound = "froyo/berries";
    } else if (entry.groupId == 3) {
        sound = "froyo/honey";
    } else if (entry.groupId == 4) {
        flow = &stream(item, "juice", cupMouth, "froyo/juice-drop", itemOrder + 1, outOfTheMouth);
    } else {
        flow = &stream(item, "pour", cupMouth,
                       entry.groupId == 2 ? "froyo/ice-cube" : "froyo/yogurt-drop", itemOrder + 1,
                       outOfTheMouth);
        sound = entry.groupId == 2 ? "froyo/ice" : "froyo/pour";
    }
    // Only the honey is poured again and again, so one jar is enough for its three spoonfuls; the
    // other cups are used up by one pour.
    item.add<DraggableFrozenItem>({.itemId = entry.itemId,
                                   .groupId = entry.groupId,
                                   .innerParticle = flow,
                                   .placeSfx = sound,
                                   .isInfinite = entry.groupId == 3});
    if (entry.groupId == 3) {
        // A child of the jar, so that it tips with it. The -20 here is the angle that honeyPour
        // remembers and turns the spoon back to.
        auto& spoon = item.child("spoon")
                          .at(0.2f, 0.95f)
                          .turned(-20)
                          .sprite("froyo/honey-spoon", itemOrder + 1);
        auto& honey =
            stream(spoon, "honey-stream", {0.05f, -0.6f}, "froyo/honey-drop", itemOrder + 1);
        spoon.add<FrozenHoneySpoon>(Handle<Object>(&honey));
    }
    if (entry.groupId == 4) {
        auto& juicer = item.child("juicer").at(0, 0.45f).sprite("froyo/juicer", itemOrder + 1);
        juicer.add<Collider>({.size = {1.4f, 0.6f}});
        auto& half = juicer.child("lemon-half")
                         .at(0, 0.35f)
                         .sprite("froyo/lemon-half", itemOrder + 2)
                         .collider({1.2f, 1});
        half.add<AudioSource>();
        // In the scene and not on the cup, because this hand travels from the juicer to the bowl
        // while the cup stays where it is.
        auto& cupHand = addHand(scene, "lemon-cup-hand").inactive();
        cupHand.ordered(hintOrder);
        // On the lemon half, so that it comes in with the shelf and rubs where the lemon stops.
        auto& rubHand = addHand(half, "rub-hand").scaled(1 / itemScale).inactive();
        rubHand.ordered(hintOrder);
        half.add<FrozenLemonJuicerItem>(LemonJuicerItem::Setup{
            .handTut = rubHand, .squeezeClips = {"froyo/squeeze-1", "froyo/squeeze-2"}});
        // Both places are the same, so sliding in or out leaves the juicer at the same height,
        // 0.95 above the cup's origin.
        juicer.add<FrozenLemonJuicer>({.insideScreenVal = {0, 0.95f},
                                       .outsideScreenVal = {0, 0.95f},
                                       .handTut = cupHand,
                                       .lemonJuiceItem = half});
    }
    return item;
}

// All shelves are built at once and wait beyond the right edge; ShelfSlides then brings them in
// one at a time. The order of slides gives each shelf its number, so it follows the table.
Handle<ShelfSlides> addShelves(Object& scene) {
    auto& holder = scene.child("shelves");
    holder.add<AudioSource>();
    std::vector<Handle<AnimateObject>> slides;
    for (const auto& entry : shelves) {
        auto& shelf = holder.child(entry.name).at(shelfOut);
        // As long as its items need, and no longer.
        shelf.child("plank")
            .scaled(entry.items.size() > 1 ? 1.f : singlePlank, 1)
            .sprite("froyo/shelf", shelfOrder);
        for (const auto& item : entry.items) addItem(shelf, item, scene);
        slides.emplace_back(&shelf.add<AnimateObject>({.insideScreenValue = shelfIn,
                                                       .outsideScreenValue = shelfOut,
                                                       .animateSpeed = 0.6f,
                                                       .ease = Ease::OutBack}));
    }
    return &holder.add<ShelfSlides>(
        {.shelves = slides, .sliderIn = "froyo/slide-in", .sliderOut = "fx/whoosh"});
}

Handle<FrozenGrill> addGrill(Object& scene, Handle<Object> dish, Handle<MovableYogurt> bowl,
                             Handle<AudioSource> clickables) {
    auto& grill = scene.child("grill").at(grillOut).grouped().ordered(counterOrder + 1);
    grill.child("base").sprite("sandwich/grill", 0);
    auto& lid = grill.child("lid").at(-1.1f, 0.55f).sprite("sandwich/grill-lid", 2);
    // Each clip starts from 0 and reaches its angle in 0.3 seconds. For the closed state the angle
    // is 0 as well, so the lid lies flat from the first key.
    const auto lidTo = [&](float angle) {
        Clip clip;
        clip.track(lid, Clip::rotation, {{0, 0}, {0.3f, angle, Ease::OutBack}});
        return clip;
    };
    grill.add<Animator>()
        .state("closed", lidTo(0))
        .state("open", lidTo(80))
        .when("OpenGrill", "open", 1)
        .when("OpenGrill", "closed", 0);
    grill.collider({2.6f, 1.6f}, {0, 0.4f});
    grill.add<AudioSource>();
    // In and out are the same place, so a slide in either direction leaves the grill beyond the
    // edge.
    grill.add<AnimateObject>(
        {.insideScreenValue = grillOut, .outsideScreenValue = grillOut, .animateSpeed = 0.6f});
    return &grill.add<FrozenGrill>({.sandwichPlaceholder = grill.child("placeholder").at(0, 0.45f),
                                    .grillSfx = "sandwich/sizzle",
                                    .grillDoneSfx = "sandwich/ding",
                                    .sandwichDropped = "fx/drop",
                                    .grillClicked = "sandwich/clunk",
                                    .dish = dish,
                                    .food = bowl,
                                    .clickables = clickables});
}

}  // namespace

// Builds each part after those it takes handles to, and the level controller near the end, when
// all that it refers to exists. Play does not begin here: the globe's arrival calls StartGame.
void buildFrozenYogurtMakingScene(Object& scene) {
    camera().size = 5;
    scene.child("kitchen").ordered(backdropOrder).add<Backdrop>("froyo/kitchen");
    scene.child("counter").at(0, -1.55f).sprite("froyo/counter", counterOrder);

    scene.child("music").add<SceneMusic>(SceneMusic::Setup{.clip = "froyo/music"});
    auto& uiSounds = scene.child("ui-sounds");
    uiSounds.add<AudioSource>();
    uiSounds.add<UIController>();
    auto& clickables = scene.child("clickables").add<AudioSource>();
    addTracker<FrozenMakingAnalyticsController>(scene.child("analytics"));
    // Thirteen places for twelve lines: lines are numbered from 1, so place 0 stays blank.
    // said[0], the start, goes to 1 and said[4], the lemon, to 5, which is what say() is called
    // with on shelf 4.
    std::vector<GenderedClip> lines(13);
    const std::vector<std::string> said = {"start",  "cranberries", "ice",    "honey",
                                           "lemon",  "blender",     "button", "mixed",
                                           "fridge", "feed",        "yummy",  "splash"};
    for (std::size_t id = 0; id < said.size(); ++id) lines[id + 1] = "froyo/" + said[id];
    auto& narration =
        scene.child("narration").add<FrozenNarrationController>(std::move(lines), Turn::interrupt);

    // The avatar, who waits behind the counter and eats what the child made.
    auto& character = scene.child("character").at(avatarOut).scaled(avatarScale);
    addAvatar(character).object().ordered(avatarOrder);
    // This is how the avatar notices a frozen cup brought to it, and LoadAvatar turns it off at
    // the start, so it has to be on again before the feeding.
    character.add<Collider>({.size = {4, 4.4f}, .offset = {0, 5}, .isTrigger = true});
    character.add<AudioSource>();
    // The scale 1 / 0.68 undoes the character's, so the cup starts at its own size, until the
    // eating shrinks it.
    auto& food = character.child("food")
                     .at(2.2f, 3.6f)
                     .scaled(1 / avatarScale)
                     .sprite("froyo/frozen-cup", avatarOrder + 1)
                     .inactive();
    auto& frozenCharacter =
        character.add<FrozenMakingCharacter>({.insideScreenVal = avatarIn,
                                              .outsideScreenVal = avatarOut,
                                              .endScreenVal = avatarEnd,
                                              .swipeSfx = "fx/swipe",
                                              .eatingSfx = {"froyo/chew-1", "froyo/chew-2"},
                                              .food = food});

    // The recipe card and its ticks.
    auto& card =
        scene.child("recipe").at(cardIn).scaled(cardScale).sprite("froyo/card", counterOrder + 1);
    std::vector<Handle<Object>> ticks;
    // Five ticks around the third: with a step of 1.18 and a shift of -0.02 they stand at -2.38,
    // -1.2, -0.02, 1.16 and 2.34. Row and recipe step are the same number.
    for (std::size_t row = 0; row < layers.size(); ++row) {
        auto& tick = card.child("tick-" + layers[row])
                         .at(tickStep * (static_cast<float>(row) - 2) - 0.02f, tickBelow)
                         .scaled(1.3f)
                         .sprite("froyo/tick", counterOrder + 2)
                         .inactive();
        ticks.emplace_back(&tick);
    }
    card.add<AnimateObject>({.insideScreenValue = cardIn,
                             .outsideScreenValue = cardOut,
                             .animateSpeed = 0.8f,
                             .ease = Ease::InBack});
    auto& recipe = card.add<FrozenYogurtRecipe>(ticks);

    auto& postHand = addHand(scene, "bowl-post-hand").inactive();
    auto& bowlHand = addHand(scene, "bowl-hand").inactive();
    bowlHand.ordered(hintOrder);

    auto& bowl = scene.child("bowl").at(dishAt).scaled(bowlScale);
    bowl.child("back").at(0, 0.55f).sprite("froyo/bowl-back", bowlBackOrder);
    bowl.child("front").at(0, 0.5f).sprite("froyo/bowl-front", bowlFrontOrder);
    const auto dish = addDish(scene, bowl, postHand);
    // Off at first, as is MovableYogurt below, so the bowl cannot be picked up while it is being
    // filled.
    bowl.add<Collider>({.size = {3, 1.8f}, .offset = {0, 0.5f}}).setEnabled(false);
    bowl.add<AudioSource>();
    bowl.add<AnimateObject>({.insideScreenValue = dishAt,
                             .outsideScreenValue = {-14, dishAt.y},
                             .animateSpeed = 0.8f,
                             .ease = Ease::InBack});

    const auto shelvesHandle = addShelves(scene);

    // The blender: the jug on its base, the lid on top and its place beside the base.
    auto& jug = scene.child("blender").at(jugOut).sprite("froyo/jug", jugOrder);
    jug.add<Collider>({.size = {2.2f, 3.4f}, .offset = {0, -0.1f}, .isTrigger = true})
        .setEnabled(false);
    jug.add<AudioSource>();
    auto& content =
        jug.child("jug-content").at(0, -0.35f).sprite("froyo/jug-content", contentOrder).inactive();
    // The base, the button on it, the lid and its hands are all built under the jug, so one slide
    // brings the whole blender in.
    auto& base = jug.child("base").at(baseOnJug).sprite("froyo/base", jugOrder);
    auto& button =
        base.child("button").at(0, -0.05f).sprite("froyo/button", jugOrder + 1).inactive();
    button.add<Collider>({.size = {1.1f, 0.8f}});
    auto& buttonHand = addHand(button, "button-hand").at(0.1f, -0.2f).scaled(0.8f).inactive();
    buttonHand.ordered(hintOrder);
    auto& closePoint = jug.child("close-point").at(coverOnJug);
    closePoint.add<Collider>({.size = {1.2f, 0.4f}, .isTrigger = true, .takesTouches = false});
    closePoint.add<MixerCoverStatePoint>();
    auto& openPoint = jug.child("open-point")
                          .at(coverAside)
                          .sprite("froyo/cover-spot", counterOrder + 1)
                          .inactive();
    auto& cover = jug.child("cover").at(coverOnJug).sprite("froyo/cover", coverOrder);
    cover.add<Collider>({.size = {2, 0.9f}});
    auto& mixerCover = cover.add<MixerCover>();
    auto& lidHand = addHand(jug, "lid-hand").inactive();
    lidHand.ordered(hintOrder);
    auto& closeHand = addHand(jug, "close-hand").inactive();
    closeHand.ordered(hintOrder);
    auto& endingArrow = addHand(jug, "open-hand").inactive();
    endingArrow.ordered(hintOrder);
    auto& fillHand = addHand(scene, "fill-hand").inactive();
    fillHand.ordered(hintOrder);
    auto& spill = stream(jug, "spill", {-1.1f, 1.5f}, "froyo/yogurt-drop", throwOrder);
    auto& throwing = jug.child("throwing").at(0, 2.4f).sprite("froyo/throw", throwOrder).inactive();
    // The button and the blender refer to each other. The button is made first without its
    // blender, which is filled in right after the blender exists.
    auto& mixerButton = button.add<FrozenMixerButton>({.handTut = buttonHand});
    auto& mixer = jug.add<FrozenIceCreamMixer>({.insideScreen = jugIn,
                                                .outsideScreen = jugOut,
                                                .handTut = lidHand,
                                                .buttonHand = mixerButton,
                                                .mixedMixer = "froyo/jug-mixed",
                                                .content = content,
                                                .closeMixerHand = closeHand,
                                                .mixingSfx = "froyo/blender",
                                                .pouringSfx = "froyo/pour",
                                                .endingArrow = endingArrow,
                                                .fillCupArrow = fillHand,
                                                .spillingParticles = spill,
                                                .mixerBase = base,
                                                .ThrowingContentFrames = throwing});
    mixerButton.setup.mixer = &mixer;
    // Given the jug as its target, so it has to come after it. Only the content object is handed
    // over as moveable, not the bowl's front and back pictures.
    bowl.add<MovableYogurt>({.handTut = bowlHand,
                             .hintTarget = jug,
                             .AddingSfx = "froyo/pour-in",
                             .moveableContent = bowl.find("content")})
        .setEnabled(false);

    // The yogurt that an open blender throws over the screen.
    auto& splash = scene.child("splash").at(0, 0.4f).sprite("froyo/splash", splashOrder).inactive();
    splash.add<Collider>({.size = {9, 4.6f}, .isTrigger = true});
    splash.add<AudioSource>();
    auto& screenContent = splash.add<FrozenScreenContent>(AudioClip("froyo/wipe"));
    auto& wipeHand = addHand(scene, "wipe-hand").inactive();
    // One above the splash, at 31, or the yogurt would cover the hand that shows how to wipe it.
    wipeHand.ordered(splashOrder + 1);

    // The tray of three cups, the fridge and its frozen cups, the clock.
    auto& tray = scene.child("tray").at(trayOut).sprite("froyo/tray", trayOrder);
    tray.add<Collider>({.size = {3, 1.4f}, .offset = {0, 0.6f}, .isTrigger = true});
    std::vector<Handle<Object>> fillings;
    // Cups at -1.15, 0 and 1.15. Each filling is drawn one below its glass, so that it seems to
    // lie inside, and starts hidden; the list keeps them from left to right.
    for (int cup = 0; cup < 3; ++cup) {
        auto& glass = tray.child(fmt::format("cup-{}", cup + 1))
                          .at(-1.15f + 1.15f * static_cast<float>(cup), 0.7f)
                          .sprite("froyo/tray-cup", trayOrder + 2);
        fillings.emplace_back(&glass.child("filling")
                                   .at(0, -0.4f)
                                   .sprite("froyo/cup-filling", trayOrder + 1)
                                   .inactive());
    }
    auto& fridge = scene.child("fridge").at(fridgeOut).sprite("froyo/fridge", fridgeOrder);
    auto& trayHint = addHand(scene, "tray-hand").at(fridgeIn + Vec2(0.2f, -0.6f)).inactive();
    trayHint.ordered(hintOrder);
    auto& frozenTray = tray.add<FrozenTray>({.insideScreen = trayIn,
                                             .outsideScreen = trayOut,
                                             .placeCupInsideFridge = trayHint,
                                             .cups = fillings});
    // Takes no touches, since the frozen cups lie in front of it and must get the finger.
    fridge.add<Collider>(
        {.size = {2.6f, 2.6f}, .offset = {0, 0.6f}, .isTrigger = true, .takesTouches = false});
    fridge.add<AudioSource>();
    fridge.add<AnimateObject>({.insideScreenValue = fridgeIn,
                               .outsideScreenValue = fridgeOut,
                               .animateSpeed = 0.8f,
                               .ease = Ease::OutBack});
    auto& placed = fridge.child("tray-place").at(0, 0.05f);
    auto& frozenCups = fridge.child("frozen-cups").inactive();
    for (int cup = 0; cup < 3; ++cup) {
        auto& frozen = frozenCups.child(fmt::format("frozen-cup-{}", cup + 1))
                           .at(-0.9f + 0.9f * static_cast<float>(cup), 0.45f)
                           .scaled(0.85f)
                           .sprite("froyo/frozen-cup-rest", fridgeOrder + 2);
        // The collider and FridgeFrozenCup belong on one object: the avatar looks for the cup on
        // the very object whose collider entered.
        frozen.add<Collider>({.size = {1, 1.5f}});
        frozen.add<AudioSource>();
        auto& top = frozen.child("top").at(0, 0.55f).sprite("froyo/frozen-top", fridgeOrder + 3);
        frozen.add<FridgeFrozenCup>(
            {.audioClip = "fx/pick-up", .innerContent = top, .finalSprite = "froyo/frozen-cup"});
    }
    auto& eatingArrow = addHand(scene, "eating-hand").inactive();
    eatingArrow.ordered(hintOrder);
    auto& frozenFridge = fridge.add<FrozenFridge>({.placedFrozenCup = placed,
                                                   .placingSfx = "froyo/fridge",
                                                   .objectToBeDragged = frozenCups,
                                                   .eatingArrow = eatingArrow});

    // The clock keeps the callback beyond this function, so it holds a handle and tests it when
    // the time is up.
    const Handle<FrozenFridge> bringsCups(&frozenFridge);
    auto& frozenClock = addCookingClock(scene,
                                        {.insideScreenVal = clockIn,
                                         .outsideScreenVal = clockOut,
                                         .leavesWhenRung = true,
                                         .rung =
                                             [bringsCups] {
                                                 if (bringsCups) bringsCups->bringFrozenCups();
                                             }},
                                        "clock");

    // The next shelf, on the wall above the shelves.
    auto& next = scene.child("btnNext").at(nextAt).sprite("froyo/next", counterOrder + 1);
    next.add<Collider>({.size = {1.6f, 1.6f}});
    auto& nextButton = next.add<Button>();
    // Out of sight until the bowl has what the shelf gives: a pale arrow at the start would ask
    // for a press that does nothing.
    nextButton.unusableOpacity = 0;
    // One hand for two hints: it first leads from the item to the bowl, then points at the arrow.
    // The controller mirrors it for the second.
    auto& hand = addHand(scene).inactive();
    hand.ordered(hintOrder);

    // Made after the other parts, because its setup is how they find one another during play. The
    // grill is built within it, once the dish and the bowl are there.
    auto& controller = scene.child("level").add<FrozenYogurtMakingLevelController>(
        {.shelves = shelvesHandle,
         .handTut = hand,
         .nextButton = nextButton,
         .frozenDish = dish,
         .frozenCharacter = frozenCharacter,
         .frozenNarrationController = narration,
         .frozenIcecreamMixer = mixer,
         .recipe = recipe,
         .tray = frozenTray,
         .fridge = frozenFridge,
         .clock = frozenClock,
         .cover = mixerCover,
         .closePoint = closePoint,
         .openPoint = openPoint,
         .movableYogurt = bowl.get<MovableYogurt>(),
         .grillController =
             addGrill(scene, &dish->object(), bowl.get<MovableYogurt>(), &clickables),
         .screenMoldFrames = screenContent,
         .cleaningHandTut = wipeHand,
         .emptyCup = "froyo/cup-empty",
         .clickablesAudioSource = clickables,
         .dragStartSfx = "fx/pick-up",
         .dragStopSfx = "fx/drop"});
    // Both callbacks below fire after this function has returned, hence a handle and not the local
    // reference.
    const Handle<FrozenYogurtMakingLevelController> started(&controller);
    nextButton.onClick.add(controller, [started] {
        if (started) started->ShowNextShelf();
    });
    addTravelGlobe(
        scene,
        {.destination = yogurtOnTheMap, .landmark = "froyo/frozen-cup", .onArrived = [started] {
             if (started) started->StartGame();
         }});
}

}  // namespace Nimbrook
