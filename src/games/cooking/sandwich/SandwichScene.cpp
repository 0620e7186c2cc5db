// The street sandwich counter: a lane of arched houses behind a striped awning, the customer in
// the lane at the counter's end, and on the counter the grill at the back, the dish and a crate
// whose shelf of ingredients changes as the child goes on; the till comes when there is money to
// take.
#include "analytics/Tracker.h"
#include "core/motion/UIAnimatedObject.h"
#include "core/tutorial/TutorialProps.h"
#include "games/cooking/kit/CookingTrackers.h"
#include "games/cooking/kit/ShopScene.h"
#include "games/cooking/sandwich/SandwichGame.h"
#include "games/cooking/sandwich/SandwichParts.h"
#include "platform/Runtime.h"
#include "platform/animation/Animator.h"
#include "platform/render/Backdrop.h"

namespace Nimbrook {

namespace {

// Draw orders for what stands on the counter. The sandwich at 30 lies above the grill at 20, so it
// stays visible when it is laid there. The layer order counts inside the sandwich's own group, so
// its small numbers don't compete with the others here.
constexpr int dishOrder = 1;
constexpr int layerOrder = 3;
constexpr int itemOrder = 12;
constexpr int grillOrder = 20;
constexpr int tillOrder = 22;
constexpr int sandwichOrder = 30;

// One row of the table below. Its position in the table is the item id, so adding or moving a row
// changes the ids that the shelf, the layers and the dish work with. The name also forms the
// layer's picture path: "lettuce" asks for "sandwich/layer-lettuce".
struct Ingredient {
    std::string name;
    // On the shelf and in the order.
    std::string picture;
    // A SandwichShelf value. It puts the item on its shelf and also lifts its layer in the draw
    // order.
    int group;
    // Its layer's height above the dish, in the sandwich.
    float height;
};

// By item id: the bottoms, six vegetables, three meats and the tops of the same breads.
const std::vector<Ingredient> ingredients = {
    {"bun-bottom", "sandwich/bun-bottom", SandwichShelf::bottoms, 0},
    {"bread-bottom", "sandwich/bread-bottom", SandwichShelf::bottoms, 0},
    {"baguette-bottom", "sandwich/baguette-bottom", SandwichShelf::bottoms, 0},
    {"lettuce", "prop/leafy-green", SandwichShelf::vegetables, 0.22f},
    {"tomato", "prop/tomato", SandwichShelf::vegetables, 0.3f},
    {"cucumber", "prop/cucumber", SandwichShelf::vegetables, 0.36f},
    {"onion", "prop/onion", SandwichShelf::vegetables, 0.26f},
    {"pepper", "prop/bell-pepper", SandwichShelf::vegetables, 0.4f},
    {"olive", "prop/olive", SandwichShelf::vegetables, 0.33f},
    {"patty", "sandwich/patty", SandwichShelf::meats, 0.5f},
    {"chicken", "prop/poultry-leg", SandwichShelf::meats, 0.52f},
    {"turkey", "sandwich/turkey", SandwichShelf::meats, 0.55f},
    {"bun-top", "sandwich/bun-top", SandwichShelf::tops, 0.68f},
    {"bread-top", "sandwich/bread-top", SandwichShelf::tops, 0.68f},
    {"baguette-top", "sandwich/baguette-top", SandwichShelf::tops, 0.68f},
};
// One name for each shelf group used in the table above.
const char* const shelfNames[] = {"bottoms", "vegetables", "meats", "tops"};
// The same order as the bottoms (ids 0 to 2) and the tops (ids 12 to 14). The masks and the bitten
// frames are both filled in this order, so one index means the same bread in each.
const char* const breadNames[] = {"bun", "bread", "baguette"};

constexpr float itemScale = 2;
constexpr float itemStep = 1.75f;
// Two on the upper tier and one below, or three to a tier.
const std::vector<Vec2> threeSpots = {{-itemStep / 2, 0.85f}, {itemStep / 2, 0.85f}, {0, -0.8f}};
// Columns at -1.75, 0 and 1.75 on two tiers. The table has six vegetables and three of each other
// group, so these two layouts give every item a spot; a seventh vegetable would need a new layout.
const std::vector<Vec2> sixSpots = {{-itemStep, 0.85f}, {0, 0.85f}, {itemStep, 0.85f},
                                    {-itemStep, -0.8f}, {0, -0.8f}, {itemStep, -0.8f}};

// Shared by the dish's picture, its drop area, the sandwich and the pointing hands, so moving this
// one value keeps them together.
constexpr Vec2 dishAt{-0.4f, -2.9f};
constexpr float dishScale = 1.3f;
constexpr float grillScale = 1.2f;
// On the counter beside the dish, low enough that the order card by the customer's face never
// lies over a sandwich in it.
constexpr Vec2 grillIn{-3.7f, -3.25f};
// The same height as the place on the counter, so the grill slides in level from the left.
constexpr Vec2 grillOut{-14, -3.25f};
constexpr Vec2 tillIn{4.6f, -2.1f};
// Level with the till's place as well, but off to the right, so the till comes in from the side
// opposite the grill.
constexpr Vec2 tillOut{14, -2.1f};
// In the customer's own units: before the mouth, where it bites.
constexpr Vec2 mouthAt{0.9f, 3.2f};
// Beside the customer's face, clear of the menu board and below the header.
constexpr Vec2 bubbleAt{-2.55f, 1.65f};
// Kept relative to the bubble so that both move together: -2.55 - 2.94 and 1.65 - 2.25 put it at
// (-5.49, -0.6).
constexpr Vec2 bubbleTail = bubbleAt + Vec2(-2.94f, -2.25f);

// Builds one shelf item from its table row: the picture, a collider to touch it by, and the
// ShopItem that carries its id and group.
Object& addIngredient(Object& shelf, int id, Vec2 at) {
    // The id is used as an index without a check, so it has to be a row of the table, 0 to 14.
    const auto& ingredient = ingredients[static_cast<std::size_t>(id)];
    auto& item = shelf.child(ingredient.name)
                     .at(at)
                     .scaled(itemScale)
                     .sprite(ingredient.picture, itemOrder)
                     .collider({0.9f, 0.9f});
    // The last flag is true for breads and false for fillings: the bun bottom (id 0) gets true,
    // lettuce (id 3) gets false.
    item.add<ShopItem>({.itemId = id,
                        .groupId = ingredient.group,
                        .SingleItemInGroup = ingredient.group == SandwichShelf::bottoms ||
                                             ingredient.group == SandwichShelf::tops});
    return item;
}

// Derives the crate's setup from the ingredient table, so a new row finds its shelf without a
// second list to keep in step.
ShopShelves shelves() {
    // Indexed by item id: entry 4, the tomato, holds the vegetables' group.
    std::vector<int> shelfOf;
    for (const auto& ingredient : ingredients) shelfOf.push_back(ingredient.group);
    // The spots offer a layout for three items and one for six. The callback drops the reference
    // that addIngredient returns, as the crate's callback is handed nothing back.
    return {.crate = "sandwich/crate",
            .names = {std::begin(shelfNames), std::end(shelfNames)},
            .spots = {threeSpots, sixSpots},
            .shelfOf = shelfOf,
            .addItem = [](Object& shelf, int id, Vec2 at) { addIngredient(shelf, id, at); },
            .sliderIn = "sandwich/slide-in"};
}

// The sandwich on the dish: its layers, and the bite masks that cut them.
struct SandwichParts {
    Handle<MovableSandwich> sandwich;
    Handle<Object> stack;
    // One for each ingredient in table order, so the index is the item id.
    std::vector<Handle<ShopLayer>> slices;
    // One for each bread, in the order of breadNames.
    std::vector<Handle<Mask>> masks;
};

// Builds the sandwich complete but with its layers hidden, and returns handles for the grill, the
// dish and the level to share. MovableSandwich is added last because its setup needs the crumbs
// and the steam. The hand belongs to the scene and is only passed through.
SandwichParts addSandwich(Object& scene, Handle<Object> grillHand) {
    // The holder sits a little above the dish's centre, at (-0.4, -2.48), and has the dish's scale
    // so that the two fit.
    auto& holder = scene.child("sandwich")
                       .at(dishAt + Vec2(0, 0.42f))
                       .scaled(dishScale)
                       .grouped()
                       .ordered(sandwichOrder);
    // Clear of the grill at the back and the crate beside it, or the sandwich would touch them
    // while it waits on the dish.
    holder.add<Collider>({.size = {2, 1.2f}, .offset = {0, 0.45f}, .isTrigger = true});
    holder.add<AudioSource>();
    SandwichParts parts;
    // Each bread brings a mask cut to its whole outline. The bite pictures made in
    // buildSandwichScene go to the level with these masks.
    for (int bread = 0; bread < 3; ++bread) {
        auto& mask = holder.child(fmt::format("{}-mask", breadNames[bread]));
        parts.masks.emplace_back(
            &mask.add<Mask>(Picture(fmt::format("sandwich/{}-whole", breadNames[bread]))));
    }
    // The layers start under the bun's mask, whichever bread is chosen later. The level receives
    // the stack and the three masks together.
    auto& stack = holder.child("stack").maskedBy(parts.masks.front());
    parts.stack = stack;
    // Every ingredient gets its layer now, hidden on awake, so putting something into the sandwich
    // needs no new object and the vector can be indexed by id.
    for (int id = 0; id < static_cast<int>(ingredients.size()); ++id) {
        const auto& ingredient = ingredients[static_cast<std::size_t>(id)];
        // Each group takes two draw orders, and the id's parity picks one of them. Lettuce (id 3)
        // gets the odd one and lies over tomato (id 4); lettuce and cucumber (id 5) share theirs.
        // Groups don't overlap, since the next group starts two higher.
        auto& slice = stack.child("layer-" + ingredient.name)
                          .at(0, ingredient.height)
                          .sprite("sandwich/layer-" + ingredient.name,
                                  layerOrder + ingredient.group * 2 + id % 2);
        parts.slices.emplace_back(&slice.add<ShopLayer>(
            CookedItem::Setup{.itemId = id, .hideOnAwake = true}, ingredient.group));
    }
    // The object starts inactive, so no steam rises until something turns it on. The sandwich's
    // setup gets the particles, and addGrill reaches this object through them.
    auto& smoke = holder.child("smoke").at(0, 1).inactive();
    auto& steam = smoke.add<Particles>({.pictures = {"ui/puff"},
                                        .colors = {Color::rgb(0xFFFFFF)},
                                        .rate = 5,
                                        .lifetime = {1, 1.6f},
                                        .speed = {40, 80},
                                        .angle = {80, 100},
                                        .width = {50, 90},
                                        .area = {1.6f, 0.2f},
                                        .endScale = 2});
    // Here the setup gets the object itself and not its particles. It starts inactive and gives
    // off crumbs steadily, at a rate and not in a burst.
    auto& crumbs = holder.child("crumbs").inactive();
    crumbs.add<Particles>({.pictures = {"sandwich/crumb"},
                           .colors = {Color::rgb(0xE9A857), Color::rgb(0xC9803A)},
                           .rate = 14,
                           .lifetime = {0.5f, 0.8f},
                           .speed = {120, 260},
                           .angle = {200, 340},
                           .width = {10, 22},
                           .gravity = {0, -900}});
    parts.sandwich = &holder.add<MovableSandwich>(
        MovableSandwich::Setup{.handTut = grillHand,
                               .eatingSfx = {"sandwich/chew-1", "sandwich/chew-2"},
                               .eatingParticles = crumbs,
                               .smoke = steam});
    return parts;
}

// Turns the lid between two angles in 0.3 seconds, and the easing carries it a little past the end
// before it settles. With equal angles it simply holds the lid still.
Clip lidClip(Handle<Object> lid, float from, float to) {
    Clip clip;
    clip.track(lid, Clip::rotation, {{0, from}, {0.3f, to, Ease::OutBack}});
    return clip;
}

// Builds the grill off screen and wires it to the sandwich, the dish and the hands. It must come
// after addSandwich, because it reads the sandwich's setup to find the steam.
Handle<GrillController> addGrill(Object& scene, Handle<Object> postHand, const SandwichParts& food,
                                 Handle<Object> dish, Handle<AudioSource> clickables) {
    auto& grill =
        scene.child("grill").at(grillOut).scaled(grillScale).grouped().ordered(grillOrder);
    grill.child("base").sprite("sandwich/grill", 0);
    auto& glow = grill.child("glow").sprite("sandwich/grill-glow", 1).inactive();
    auto& lid = grill.child("lid").at(-1.1f, 0.55f).sprite("sandwich/grill-lid", 2);
    // Marks where the sandwich lies on the grill. As a child of the grill it travels with it when
    // the grill slides.
    auto& spot = grill.child("placeholder").at(0, 0.45f);
    grill.collider({2.6f, 1.6f}, {0, 0.4f});
    grill.add<AudioSource>();
    // OpenGrill chooses the state: 1 swings the lid from 0 to 80 degrees, 0 plays a clip that
    // begins and ends at 0, so the lid is down from its first moment.
    grill.add<Animator>()
        .state("closed", lidClip(lid, 0, 0))
        .state("open", lidClip(lid, 0, 80))
        .when("OpenGrill", "open", 1)
        .when("OpenGrill", "closed", 0);
    grill.add<AnimateObject>(AnimateObject::Setup{.insideScreenValue = grillIn,
                                                  .outsideScreenValue = grillOut,
                                                  .animateSpeed = 0.6f,
                                                  .ease = Ease::OutBack});
    // On the lid, and small enough that all of it stays above the screen's bottom edge.
    auto& hand = addHand(grill, "grill-hand").at(0.25f, 0.75f).scaled(0.8f).inactive();
    // The pulse starts from the same 0.8 the hand is built with, so it doesn't jump when it
    // appears, and shrinks to 0.68. Change the two scales together.
    hand.add<UIAnimatedObject>(
        UIAnimatedObject::Setup{.animationSettings = {.animationType = AnimationType::Scale,
                                                      .startValue = {0.8f, 0.8f},
                                                      .endValue = {0.68f, 0.68f}}});
    return &grill.add<GrillController>({.handTut = hand,
                                        .sandwichPlaceholder = spot,
                                        .grillSfx = "sandwich/sizzle",
                                        .grillDoneSfx = "sandwich/ding",
                                        .sandwichDropped = "fx/drop",
                                        .grillClicked = "sandwich/clunk",
                                        .glow = glow,
                                        .postHandTut = postHand,
                                        .dish = dish,
                                        .food = food.sandwich,
                                        .steam = &food.sandwich->setup.smoke->object(),
                                        .clickables = clickables,
                                        .showWayIn =
                                            [sandwich = food.sandwich] {
                                                // The handle was copied into the callback, which
                                                // runs later, so it is tested before use.
                                                if (sandwich) sandwich->ActivateMoveToGrillDemo();
                                            },
                                        .onFilled =
                                            [] {
                                                // Looked up when the grill is filled and not
                                                // captured here, because the level controller is
                                                // added at the end of buildSandwichScene, after the
                                                // grill.
                                                if (auto level =
                                                        SandwichLevelController::Instance()) {
                                                    // With the sandwich in the grill, the shelves can no
                                                    // longer be changed.
                                                    level->slides().canSwitch = false;
                                                }
                                            }});
}

// The start is read from the drawer once, when the clip is made. Both clips are made with the
// drawer at 0, so "shut" stays at 0 and "open" runs from 0 to -0.9.
Clip drawerClip(Handle<Object> drawer, float to) {
    Clip clip;
    clip.track(drawer, Clip::x, {{0, drawer->localPosition.x}, {0.25f, to, Ease::OutBack}});
    return clip;
}

// Built like the grill: off screen first, with an AnimateObject that knows both places. The coins
// and the puffs are ready but inactive until the controller needs them.
Handle<CashMachineController> addTill(Object& scene) {
    auto& till = scene.child("till").at(tillOut).scaled(grillScale).grouped().ordered(tillOrder);
    // The drawer is ordered below the body, so it slides out from behind the till.
    auto& drawer = till.child("drawer").at(0, -0.6f).sprite("sandwich/till-drawer", 0);
    till.child("body").sprite("sandwich/till", 1);
    till.collider({2.4f, 2.4f}, {0, 0.3f});
    till.add<AudioSource>();
    till.add<Animator>()
        .state("shut", drawerClip(drawer, 0))
        .state("open", drawerClip(drawer, -0.9f))
        .when("OpenCash", "open", 1)
        .when("OpenCash", "shut", 0);
    till.add<AnimateObject>(AnimateObject::Setup{.insideScreenValue = tillIn,
                                                 .outsideScreenValue = tillOut,
                                                 .animateSpeed = 0.6f,
                                                 .ease = Ease::OutBack});
    auto& hand = addHand(till, "till-hand").at(0.4f, 0.2f).inactive();
    auto& coins = till.child("coins").at(0, 0.6f).inactive();
    // A single burst of 14 pieces. With playOnEnable off, turning the object on isn't enough: the
    // particles have to be played.
    auto& coinRain = coins.add<Particles>({.pictures = {"sandwich/coin", "ui/star"},
                                           .burst = 14,
                                           .lifetime = {0.8f, 1.2f},
                                           .speed = {300, 520},
                                           .angle = {60, 120},
                                           .width = {40, 60},
                                           .gravity = {0, -900},
                                           .playOnEnable = false});
    auto& sigh = till.child("sigh").at(0, 0.6f).inactive();
    // Fewer, slower and without gravity, unlike the coins, so they drift where the coins fall
    // back.
    auto& puffs = sigh.add<Particles>({.pictures = {"ui/puff"},
                                       .colors = {Color::rgb(0xC9C2D6)},
                                       .burst = 6,
                                       .lifetime = {0.8f, 1.1f},
                                       .speed = {60, 120},
                                       .angle = {60, 120},
                                       .width = {50, 80},
                                       .playOnEnable = false});
    return &till.add<CashMachineController>({.handTut = hand,
                                             .CashOpened = "sandwich/till-open",
                                             .CashClosed = "sandwich/till-close",
                                             .CashIncreasedSfx = "sandwich/coins",
                                             .CashDecreasedSfx = "fx/wrong",
                                             .successParticles = coinRain,
                                             .failParticles = puffs});
}

}  // namespace

// Builds the scene in the order its parts need one another: the narration before the counter, the
// hands before the parts that show them, the sandwich before the dish and the grill, and the level
// last, since it takes handles to nearly everything.
void buildSandwichScene(Object& scene) {
    // First of the scene, so that the overlay, which takes the header's bar with it, goes before
    // the counter shows its bar.
    scene.child("loading").add<MakSandwichController>();
    scene.child("street").ordered(ShopOrder::backdrop).add<Backdrop>("sandwich/street");
    scene.child("counter").sprite("sandwich/counter", ShopOrder::counter);
    // Only the picture. What receives the food is the separate "dish-area" object below, at the
    // same point but without this scale.
    scene.child("dish").at(dishAt).scaled(dishScale).sprite("sandwich/dish", dishOrder);
    // What stands on the counter for the look of it: bread for the day by the customer, and a
    // drink, the salt, pickles and a pot of mint at the far end.
    auto& basket = scene.child("bread-basket").at(-2.75f, -1.55f).scaled(1.1f);
    // The loaf and the roll are one order below the wicker, so they look as if they stand in the
    // basket.
    basket.child("loaf")
        .at(-0.12f, 0.3f)
        .turned(20)
        .sprite("prop/baguette-bread", ShopOrder::counter + 1);
    basket.child("roll")
        .at(0.2f, 0.25f)
        .scaled(0.7f)
        .sprite("prop/croissant", ShopOrder::counter + 1);
    basket.child("wicker").sprite("prop/basket", ShopOrder::counter + 2);
    const struct {
        const char* picture;
        Vec2 at;
        float scale;
    } props[] = {{"prop/cup-with-straw", {7.75f, -2.1f}, 0.9f},
                 {"prop/salt", {8.5f, -2.2f}, 0.75f},
                 {"prop/jar", {9.3f, -2.3f}, 1.2f},
                 {"prop/potted-plant", {10.4f, -2.1f}, 1.4f}};
    for (const auto& prop : props) {
        scene.child("prop")
            .at(prop.at)
            .scaled(prop.scale)
            .sprite(prop.picture, ShopOrder::counter + 1);
    }
    addTracker<SandwichAnalyticsTracker>(scene.child("analytics"));
    // The position in the list is what tells the lines apart. The empty clip at index 10 holds a
    // place, and taking it out would move "sandwich/wrong" from 11 to 10.
    auto& narration =
        scene.child("narration")
            .add<SandwichNarrationController>(std::vector<GenderedClip>{
                "sandwich/opening", "sandwich/greeting", "sandwich/order", "sandwich/bottoms",
                "sandwich/vegetables", "sandwich/meats", "sandwich/tops", "sandwich/grill",
                "sandwich/praise", "sandwich/pay", GenderedClip(), "sandwich/wrong"});
    // The result is a description still to be completed: the dish is filled in below, and then the
    // whole is moved into addShopLevel.
    auto counter = addShopCounter(scene, {.music = "sandwich/music",
                                          .shelves = shelves(),
                                          .customer = {.insideScreenVal = ShopPlace::customerIn,
                                                       .outsideScreenVal = ShopPlace::customerOut,
                                                       .swipeSfx = "fx/swipe",
                                                       .swipeIgnoresSoundSwitch = true},
                                          .mouth = mouthAt,
                                          .narration = &narration,
                                          .greetingLine = SandwichLine::greeting,
                                          .orderLine = SandwichLine::order,
                                          .bubble = {.sheet = "sandwich",
                                                     .at = bubbleAt,
                                                     .tail = bubbleTail,
                                                     .pictures = 5,
                                                     .columns = 3,
                                                     .tapArea = {5.04f, 3.36f}},
                                          .arrowButton = "ui/button-orange",
                                          .arrowPointer = "sandwich/pointer",
                                          .orderResult = {"fx/right", "sandwich/oops"}});

    auto& dishHand = addHand(scene, "dish-hand").inactive();
    {
        // Both tracks last 1.2 seconds, so the hand goes in a straight line from the dish to the
        // customer, and then starts again.
        Clip toCustomer;
        toCustomer.track(dishHand, Clip::x, {{0, dishAt.x}, {1.2f, ShopPlace::customerIn.x + 0.8f}})
            .track(dishHand, Clip::y, {{0, dishAt.y}, {1.2f, 0.6f}})
            .looping();
        dishHand.add<Animator>(toCustomer);
    }
    auto& grillHint = addHand(scene, "grill-hint").inactive();
    // Points from the dish to a spot just above the grill's place, (-3.7, -2.95). It uses the
    // place where the grill will stand, as the grill itself is still off screen.
    grillHint.add<UIAnimatedObject>(UIAnimatedObject::Setup{
        .animationSettings = {.startValue = dishAt, .endValue = grillIn + Vec2(0, 0.3f)}});
    auto sandwich = addSandwich(scene, grillHint);
    auto& dishObject = scene.child("dish-area").at(dishAt);
    dishObject.add<Collider>({.size = {3.4f, 1.8f}, .offset = {0, 0.35f}, .isTrigger = true});
    dishObject.add<AudioSource>();
    // The dish gets the layers in id order, along with the hand that points to the customer.
    const Handle<SandwichDish> dish(&dishObject.add<SandwichDish>(
        ShopDish::Setup{
            .slicesItems = sandwich.slices, .dropSfx = "fx/pop", .removeItemSfx = "fx/whoosh"},
        dishHand));
    // Has to be set before the counter is moved away at the end.
    counter.shop.dish = dish;
    // After the first toasting: from the grill back onto the dish.
    auto& grillPostHand = addHand(scene, "grill-post-hand").inactive();
    {
        // The way back, from (-3.7, -3.25) to (-0.4, -2.9) in one second, over and over.
        Clip toDish;
        toDish.track(grillPostHand, Clip::x, {{0, grillIn.x}, {1, dishAt.x}})
            .track(grillPostHand, Clip::y, {{0, grillIn.y}, {1, dishAt.y}})
            .looping();
        grillPostHand.add<Animator>(toDish);
    }

    SandwichLevelController::Setup level;
    level.grillController =
        addGrill(scene, grillPostHand, sandwich, &dishObject, counter.shop.clickablesAudioSource);
    level.cashMachineController = addTill(scene);
    level.movableSandwich = sandwich.sandwich;
    level.sandwichDish = dish;
    level.breadMasks = sandwich.masks;
    // Five pictures for each bread, from "sandwich/bun-bite-1" to "sandwich/baguette-bite-5". The
    // outer index matches breadMasks.
    for (const auto* bread : breadNames) {
        std::vector<Picture> frames;
        for (int bite = 1; bite <= 5; ++bite) {
            frames.emplace_back(fmt::format("sandwich/{}-bite-{}", bread, bite));
        }
        level.bittenFrames.push_back(frames);
    }
    level.stack = sandwich.stack;
    // Both setups are moved, so neither may be used after this call. The callback looks the
    // tracker up when it runs and does nothing if there is none.
    addShopLevel<SandwichLevelController>(std::move(counter), std::move(level), [] {
        if (auto sandwich = SandwichAnalyticsTracker::Instance()) {
            sandwich->isStarted = 1;
            sandwich->userUnderstandOrder = 1;
        }
    });
}

}  // namespace Nimbrook
