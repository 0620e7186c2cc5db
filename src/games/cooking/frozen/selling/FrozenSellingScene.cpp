// The yogurt parlour: pastel walls under a scalloped awning, an arched window and shelves of jars,
// the customer on the tiles at the end of the glass counter, the soft-serve machine hanging over
// the dish, and a crate whose shelf of cups, flavours, fruits and toppings changes as the child
// goes on.
#include "analytics/Tracker.h"
#include "core/motion/UIAnimatedObject.h"
#include "core/tutorial/TutorialProps.h"
#include "games/cooking/frozen/FrozenYogurtGames.h"
#include "games/cooking/frozen/selling/FrozenSellingParts.h"
#include "games/cooking/kit/CookingTrackers.h"
#include "games/cooking/kit/ShopScene.h"
#include "platform/Runtime.h"
#include "platform/animation/Animator.h"
#include "platform/render/Backdrop.h"

namespace Nimbrook {

namespace {

constexpr int makerOrder = 6;
constexpr int itemOrder = 12;
constexpr int dishOrder = 20;

struct Choice {
    std::string name;
    // On the shelf and in the order.
    std::string picture;
    // On the dish.
    std::string layer;
    int group;
};

// By item id.
const std::vector<Choice> choices = {
    {"cup-pink", "parlour/cup-pink", "parlour/cup-pink", FrozenShelf::cups},
    {"cup-blue", "parlour/cup-blue", "parlour/cup-blue", FrozenShelf::cups},
    {"cup-yellow", "parlour/cup-yellow", "parlour/cup-yellow", FrozenShelf::cups},
    {"cup-green", "parlour/cup-green", "parlour/cup-green", FrozenShelf::cups},
    {"strawberry-yogurt", "parlour/tub-strawberry", "parlour/swirl-strawberry",
     FrozenShelf::flavours},
    {"vanilla-yogurt", "parlour/tub-vanilla", "parlour/swirl-vanilla", FrozenShelf::flavours},
    {"chocolate-yogurt", "parlour/tub-chocolate", "parlour/swirl-chocolate", FrozenShelf::flavours},
    {"mango-yogurt", "parlour/tub-mango", "parlour/swirl-mango", FrozenShelf::flavours},
    {"pistachio-yogurt", "parlour/tub-pistachio", "parlour/swirl-pistachio", FrozenShelf::flavours},
    {"strawberry", "prop/strawberry", "prop/strawberry", FrozenShelf::fruits},
    {"banana", "prop/banana", "prop/banana", FrozenShelf::fruits},
    {"cherries", "prop/cherries", "prop/cherries", FrozenShelf::fruits},
    {"kiwi", "prop/kiwi-fruit", "prop/kiwi-fruit", FrozenShelf::fruits},
    {"blueberries", "prop/blueberries", "prop/blueberries", FrozenShelf::fruits},
    {"sprinkles", "parlour/sprinkles-jar", "parlour/sprinkles", FrozenShelf::toppings},
    {"chocolate-chips", "parlour/chips-jar", "parlour/chips", FrozenShelf::toppings},
    {"peanuts", "prop/peanuts", "prop/peanuts", FrozenShelf::toppings},
    {"cookie", "prop/cookie", "prop/cookie", FrozenShelf::toppings},
    {"candy", "prop/candy", "prop/candy", FrozenShelf::toppings},
};
const char* const shelfNames[] = {"cups", "flavours", "fruits", "toppings"};

constexpr float itemScale = 1.75f;
constexpr float itemStep = 1.8f;
const std::vector<Vec2> fourSpots = {{-1, 0.8f}, {1, 0.8f}, {-1, -0.8f}, {1, -0.8f}};
const std::vector<Vec2> fiveSpots = {
    {-itemStep, 0.8f}, {0, 0.8f}, {itemStep, 0.8f}, {-itemStep / 2, -0.8f}, {itemStep / 2, -0.8f}};

constexpr Vec2 dishAt{0, -3.3f};
constexpr float dishScale = 1.2f;
// The machine on the wall clear of the header's bar, its spout hanging over the dish, and how far
// the spout comes down to pour.
constexpr Vec2 machineAt{0, 1.65f};
constexpr float machineScale = 0.65f;
constexpr Vec2 makerAt{0, 0.2f};
constexpr Vec2 spoutReach{0, 1.59f};
// Beside the customer's face, clear of the machine and below the header.
constexpr Vec2 bubbleAt{-3.2f, 1.65f};
constexpr Vec2 bubbleTail = bubbleAt + Vec2(-2.25f, -2.25f);

// Where each group's layer sits on the dish, and the pieces that repeated additions add.
constexpr Vec2 layerSpots[] = {{0, 0.55f}, {0, 1.5f}, {0.05f, 2.05f}, {-0.05f, 2.3f}};
constexpr float layerScales[] = {1.5f, 1.5f, 0.55f, 0.5f};
const std::vector<Vec2> morePieces = {{-0.45f, -0.25f}, {0.45f, -0.2f}};

Handle<FrozenItem> addChoice(Object& shelf, int id, Vec2 at) {
    const auto& choice = choices[static_cast<std::size_t>(id)];
    auto& item = shelf.child(choice.name)
                     .at(at)
                     .scaled(itemScale)
                     .sprite(choice.picture, itemOrder)
                     .collider({0.9f, 0.9f});
    const ShopItem::Setup setup{.itemId = id,
                                .groupId = choice.group,
                                .SingleItemInGroup = choice.group <= FrozenShelf::flavours};
    if (choice.group > FrozenShelf::flavours) return &item.add<FrozenItem>(setup);
    item.add<UIAnimatedObject>(
        UIAnimatedObject::Setup{.animationSettings = {.animationType = AnimationType::Scale,
                                                      .startValue = Vec2(itemScale),
                                                      .endValue = Vec2(itemScale * 1.15f),
                                                      .canToggle = true},
                                .timingSettings = {.duration = 0.12f}});
    return &item.add<ClickableFrozenItem>(setup);
}

ShopShelves shelves() {
    std::vector<int> shelfOf;
    for (const auto& choice : choices) shelfOf.push_back(choice.group);
    return {.crate = "parlour/crate",
            .names = {std::begin(shelfNames), std::end(shelfNames)},
            .spots = {fourSpots, fiveSpots},
            .shelfOf = shelfOf,
            .addItem = [](Object& shelf, int id, Vec2 at) { addChoice(shelf, id, at); },
            .sliderIn = "parlour/slide-in"};
}

Handle<FrozenDish> addDish(Object& scene) {
    auto& dish = scene.child("dish").at(dishAt).scaled(dishScale).grouped().ordered(dishOrder);
    dish.child("saucer").sprite("parlour/saucer", 0);
    std::vector<Handle<ShopLayer>> layers;
    for (int id = 0; id < static_cast<int>(choices.size()); ++id) {
        const auto& choice = choices[static_cast<std::size_t>(id)];
        const auto group = static_cast<std::size_t>(choice.group);
        auto& layer = dish.child("layer-" + choice.name)
                          .at(layerSpots[group])
                          .scaled(layerScales[group])
                          .sprite(choice.layer, 1 + choice.group);
        std::vector<Handle<Object>> inner{{}};
        if (choice.group >= FrozenShelf::fruits) {
            for (std::size_t piece = 0; piece < morePieces.size(); ++piece) {
                inner.emplace_back(layer.child(fmt::format("more-{}", piece))
                                       .at(morePieces[piece] / layerScales[group])
                                       .sprite(choice.layer, 1 + choice.group)
                                       .inactive());
            }
        }
        layers.emplace_back(&layer.add<ShopLayer>(
            CookedItem::Setup{.itemId = id, .hideOnAwake = true, .innerSlices = inner},
            choice.group));
    }
    // Clear of the crate beside it, whose items the dish would take at a touch.
    dish.add<Collider>({.size = {2.2f, 2.6f}, .offset = {0, 1.2f}, .isTrigger = true});
    dish.add<AudioSource>();
    return &dish.add<FrozenDish>(
        ShopDish::Setup{.slicesItems = layers, .dropSfx = "fx/pop", .removeItemSfx = "fx/whoosh"},
        AudioClip("parlour/swirl"));
}

Handle<FrozenIceCreamMaker> addMaker(Object& scene) {
    // The machine hangs over the dish, and its tube slides down out of it to pour.
    auto& housing = scene.child("machine")
                        .at(machineAt)
                        .scaled(machineScale)
                        .sprite("parlour/machine", makerOrder + 1);
    auto& maker = scene.child("maker").at(makerAt).ordered(makerOrder);
    auto& arm = maker.child("arm").sprite("parlour/maker", makerOrder);
    auto& longer = maker.child("long-arm").sprite("parlour/maker-long", makerOrder).inactive();
    return &maker.add<FrozenIceCreamMaker>(
        {.longerArmMaker = longer,
         .normalArm = arm,
         // Every screen shows the whole machine: a narrow one needs no longer arm.
         .normalArmOffset = spoutReach,
         .longerArmOffset = spoutReach,
         .longerArmRaise = 0,
         .housing = housing});
}

}  // namespace

void buildFrozenYogurtSellingScene(Object& scene) {
    scene.child("parlour").ordered(ShopOrder::backdrop).add<Backdrop>("parlour/parlour");
    scene.child("counter").sprite("parlour/counter", ShopOrder::counter);
    // What stands on the counter for the look of it: a stack of cones and a vase of tulips.
    scene.child("cones")
        .at(-4.2f, -2.4f)
        .scaled(1.3f)
        .sprite("prop/ice-cream", ShopOrder::counter + 1);
    // The counter's right end is left to the arrows.
    scene.child("tulips")
        .at(-3.05f, -2.2f)
        .scaled(1.1f)
        .sprite("prop/tulip", ShopOrder::counter + 1);

    addTracker<FrozenAnalyticsController>(scene.child("analytics"));
    auto& narration =
        scene.child("narration")
            .add<FrozenNarrationController>(std::vector<GenderedClip>{
                "parlour/opening", "parlour/greeting", "parlour/order", "parlour/cups",
                "parlour/flavours", "parlour/fruits", "parlour/toppings", "parlour/right",
                GenderedClip(), GenderedClip(), "parlour/wrong"});
    auto counter = addShopCounter(scene, {.music = "parlour/music",
                                          .shelves = shelves(),
                                          .narration = &narration,
                                          .greetingLine = FrozenLine::greeting,
                                          .orderLine = FrozenLine::order,
                                          .bubble = {.sheet = "parlour",
                                                     .at = bubbleAt,
                                                     .tail = bubbleTail,
                                                     .pictures = FrozenShelf::count,
                                                     .columns = 2,
                                                     .tapArea = {3.6f, 3.5f}},
                                          .arrowButton = "ui/button-pink",
                                          .arrowPointer = "parlour/pointer",
                                          // Below the wall's shelf of jars and sweets, on the
                                          // wall between it and the counter.
                                          .arrows = {.next = {-95, -295}, .prev = {-95, -125}},
                                          .orderResult = {"fx/right", "parlour/oops"}});

    FrozenYogurtLevelController::Setup level;
    // The maker sets its arm before the controller may lengthen it.
    level.frozenIcecreamMaker = addMaker(scene);
    level.frozenDish = addDish(scene);
    counter.shop.dish = level.frozenDish;
    level.fader = counter.fader;
    for (const auto& fruit :
         counter.shop.slides->shelf(FrozenShelf::fruits).getAllInChildren<FrozenItem>()) {
        level.tutorialFruits.push_back(fruit);
    }
    addShopLevel<FrozenYogurtLevelController>(std::move(counter), std::move(level), [] {
        if (auto frozen = FrozenAnalyticsController::Instance()) frozen->isStarted = 1;
    });
}

}  // namespace Nimbrook
