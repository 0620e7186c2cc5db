// The yogurt parlour: pastel walls with a scalloped awning and a menu of swirls, the customer on
// the far side of the glass counter, the soft-serve machine hanging over the dish, and a crate
// whose shelf of cups, flavours, fruits and toppings changes as the child goes on.
#include "analytics/Tracker.h"
#include "avatar/AvatarHeadController.h"
#include "core/motion/UIAnimatedObject.h"
#include "core/motion/UIController.h"
#include "core/sound/MuteController.h"
#include "core/tutorial/TutorialProps.h"
#include "games/cooking/frozen/FrozenYogurtGames.h"
#include "games/cooking/frozen/selling/FrozenSellingParts.h"
#include "games/cooking/kit/CookingTrackers.h"
#include "platform/Runtime.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Controls.h"

namespace Nimbrook {

namespace {

constexpr int backdropOrder = -20;
constexpr int customerOrder = -10;
constexpr int counterOrder = -5;
constexpr int makerOrder = 6;
constexpr int shelfOrder = 10;
constexpr int itemOrder = 12;
constexpr int dishOrder = 20;
constexpr int faderOrder = 200;
constexpr int bubbleOrder = 210;
constexpr int orderOrder = 220;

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

constexpr float itemScale = 1.45f;
constexpr float itemStep = 1.55f;
const std::vector<Vec2> fourSpots = {
    {-itemStep / 2, 0.8f}, {itemStep / 2, 0.8f}, {-itemStep / 2, -0.8f}, {itemStep / 2, -0.8f}};
const std::vector<Vec2> fiveSpots = {
    {-itemStep, 0.8f}, {0, 0.8f}, {itemStep, 0.8f}, {-itemStep / 2, -0.8f}, {itemStep / 2, -0.8f}};

constexpr Vec2 shelfIn{4.55f, -2.35f};
constexpr Vec2 shelfOut{14, -2.35f};
constexpr Vec2 dishAt{0.5f, -3.3f};
constexpr Vec2 makerAt{0.5f, 2.55f};
constexpr Vec2 customerIn{-6.3f, -2.6f};
constexpr Vec2 customerOut{-15, -2.6f};
constexpr float customerScale = 0.82f;
constexpr Vec2 bubbleAt{-2.7f, 2.4f};
constexpr Vec2 openOrderAt{0, 0.6f};
constexpr float openOrderScale = 3;
constexpr float orderPictureScale = 0.5f;
constexpr float orderSpacing = 2.4f;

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
    const FrozenItem::Setup setup{.itemId = id,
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

std::vector<Handle<Object>> addShelves(Object& scene) {
    auto& shelves = scene.child("shelves");
    std::vector<Handle<Object>> groups;
    for (int shelf = 0; shelf < FrozenShelf::count; ++shelf) {
        auto& group = shelves.child(shelfNames[shelf]).at(shelfOut);
        group.child("crate").at(0, -0.2f).sprite("parlour/crate", shelfOrder);
        group.add<AnimateObject>(AnimateObject::Setup{.insideScreenValue = shelfIn,
                                                      .outsideScreenValue = shelfOut,
                                                      .animateSpeed = 0.6f,
                                                      .ease = Ease::OutBack});
        std::vector<int> ids;
        for (int id = 0; id < static_cast<int>(choices.size()); ++id) {
            if (choices[static_cast<std::size_t>(id)].group == shelf) ids.push_back(id);
        }
        const auto& spots = ids.size() > 4 ? fiveSpots : fourSpots;
        for (std::size_t index = 0; index < ids.size(); ++index) {
            addChoice(group, ids[index], spots[index]);
        }
        groups.emplace_back(group);
    }
    return groups;
}

Handle<FrozenDish> addDish(Object& scene) {
    auto& dish = scene.child("dish").at(dishAt).grouped().ordered(dishOrder);
    dish.child("saucer").sprite("parlour/saucer", 0);
    std::vector<Handle<CookedFrozenItem>> layers;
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
        layers.emplace_back(&layer.add<CookedFrozenItem>(
            CookedItem::Setup{.itemId = id, .hideOnAwake = true, .innerSlices = inner},
            choice.group));
    }
    dish.add<Collider>({.size = {2.6f, 2.6f}, .offset = {0, 1.2f}, .isTrigger = true});
    dish.add<AudioSource>();
    return &dish.add<FrozenDish>({.slicesItems = layers,
                                  .dropSfx = "fx/pop",
                                  .removeItemSfx = "fx/whoosh",
                                  .creamaAdded = "parlour/swirl"});
}

Handle<FrozenIceCreamMaker> addMaker(Object& scene) {
    auto& maker = scene.child("maker").at(makerAt).ordered(makerOrder);
    auto& arm = maker.child("arm").sprite("parlour/maker", makerOrder);
    auto& longer = maker.child("long-arm").sprite("parlour/maker-long", makerOrder).inactive();
    return &maker.add<FrozenIceCreamMaker>({.longerArmMaker = longer, .normalArm = arm});
}

Handle<OrderBubble> addBubble(Object& scene, FrozenYogurtLevelController::Setup& level) {
    auto& bubble =
        scene.child("bubble").at(bubbleAt).scaled(0).sprite("parlour/bubble", bubbleOrder);
    bubble.add<Collider>({.size = {1.5f, 1.3f}});
    std::vector<Handle<Object>> clouds;
    const Vec2 cloudSpots[] = {{-3.9f, 1.75f}, {-4.35f, 1.4f}, {-4.7f, 1.12f}, {-4.95f, 0.9f}};
    for (int cloud = 0; cloud < 4; ++cloud) {
        clouds.emplace_back(scene.child(fmt::format("cloud-{}", cloud))
                                .at(cloudSpots[cloud])
                                .scaled(0)
                                .sprite("parlour/cloud", bubbleOrder));
    }
    auto& shadow =
        scene.child("order-card").at(bubbleAt).scaled(1.25f).sprite("parlour/card", bubbleOrder);
    shadow.opacity = 0;
    auto& holder = scene.child("order").at(bubbleAt).scaled(0).ordered(orderOrder);
    std::vector<Handle<Object>> pictures, finals;
    for (int layer = 0; layer < FrozenShelf::count; ++layer) {
        pictures.emplace_back(holder.child(fmt::format("wish-{}", layer))
                                  .at(0.3f * static_cast<float>(layer) - 0.45f, 0)
                                  .scaled(orderPictureScale)
                                  .sprite(Picture(), orderOrder + layer));
        finals.emplace_back(
            scene.child(fmt::format("wish-spot-{}", layer))
                .at(orderSpacing * (static_cast<float>(layer) - 1.5f), openOrderAt.y));
    }
    auto& side = scene.child("order-side").at(bubbleAt).scaled(1.1f);
    auto& fader = scene.child("fader")
                      .sized(40, 24)
                      .fill(Color::rgb(0x321B41))
                      .ordered(faderOrder)
                      .inactive();
    level.fader = fader;
    auto& bubbleHand = addHand(scene, "bubble-hand").inactive();
    level.handTutBubble = bubbleHand;
    return &bubble.add<OrderBubble>(OrderBubble::Setup{.innerItems = pictures,
                                                       .innerHolder = holder,
                                                       .innerBubbles = clouds,
                                                       .cloudScales = {1.26f, 0.8f, 0.8f, 0.8f},
                                                       .itemFinalPosition = finals,
                                                       .finalHolderPos = openOrderAt,
                                                       .finalHolderScale = Vec2(openOrderScale),
                                                       .secondPlacementPoint = side,
                                                       .sideTapArea = {3.2f, 0.8f},
                                                       .sideTapOffset = {},
                                                       .bubbleShadow = shadow,
                                                       .fader = fader,
                                                       .handTutBubble = bubbleHand,
                                                       .clickSfx = "fx/click",
                                                       .moveSfx = "fx/whoosh",
                                                       .bounceSfx = "fx/boing"});
}

Object& addButton(Object& ui, const std::string& name, Vec2 at, const char* icon) {
    auto& button =
        ui.child(name).anchored(Anchor::right).at(at).sized(150, 150).image("ui/button-pink");
    button.child("icon").sized(90, 90).image(icon);
    return button;
}

}  // namespace

void buildFrozenYogurtSellingScene(Object& scene) {
    scene.child("parlour").sprite("parlour/parlour", backdropOrder);
    scene.child("counter").sprite("parlour/counter", counterOrder);

    auto& music = scene.child("music").add<AudioSource>(
        {.clip = "parlour/music", .loop = true, .playOnEnable = true});
    scene.child("sounds").add<MuteController>(music);
    auto& uiSounds = scene.child("ui-sounds");
    uiSounds.add<AudioSource>();
    uiSounds.add<UIController>();
    addTracker<FrozenAnalyticsController>(scene.child("analytics"));
    auto& clickables = scene.child("clickables").add<AudioSource>();
    auto& narration =
        scene.child("narration")
            .add<FrozenNarrationController>(std::vector<GenderedClip>{
                "parlour/opening", "parlour/greeting", "parlour/order", "parlour/cups",
                "parlour/flavours", "parlour/fruits", "parlour/toppings", "parlour/right",
                GenderedClip(), GenderedClip(), "parlour/wrong"});

    FrozenYogurtLevelController::Setup level;
    auto& customer = scene.child("customer").at(customerOut).scaled(customerScale);
    addAvatar(customer).object().ordered(customerOrder);
    customer.add<Collider>({.size = {4.2f, 4.6f}, .offset = {0, 5}, .isTrigger = true});
    customer.add<AudioSource>();
    const Handle<ShopCustomer> shopper(&customer.add<ShopCustomer>(
        {.insideScreenVal = customerIn,
         .outsideScreenVal = customerOut,
         .swipeSfx = "fx/swipe",
         .onArrived = [narration = Handle<FrozenNarrationController>(&narration)] {
             narration->PlayAudio(FrozenLine::greeting);
         }}));

    level.sliderGroup = addShelves(scene);
    // The maker sets its arm before the controller may lengthen it.
    level.frozenIcecreamMaker = addMaker(scene);
    level.frozenDish = addDish(scene);
    level.bubbleController = addBubble(scene, level);

    auto& ui = scene.canvas("ui");
    auto& next = addButton(ui, "btnNextShelf", {-95, -70}, "ui/arrow-right");
    auto& prev = addButton(ui, "btnPrevShelf", {-95, 120}, "ui/arrow-left");
    auto& arrow = ui.child("next-arrow")
                      .anchored(Anchor::right)
                      .at(-215, -70)
                      .sized(90, 90)
                      .image("parlour/pointer")
                      .inactive();
    {
        Clip bounce;
        bounce.track(arrow, Clip::x, {{0, -215}, {0.35f, -190}, {0.7f, -215}}).looping();
        arrow.add<Animator>(bounce);
    }
    auto& hand = addHand(scene).inactive();

    auto& controllerObject = scene.child("level");
    controllerObject.add<AudioSource>();
    level.frozenCharacter = shopper;
    level.narration = &narration;
    level.orderResult = {"fx/right", "parlour/oops"};
    level.sliderOut = "fx/swipe";
    level.sliderIn = "parlour/slide-in";
    level.NextStageArrow = arrow;
    level.nextButton = next;
    level.clickablesAudioSource = &clickables;
    level.dragStartSfx = "fx/pick-up";
    level.dragStopSfx = "fx/drop";
    level.handTut = hand;
    for (const auto& fruit :
         level.sliderGroup[FrozenShelf::fruits]->getAllInChildren<FrozenItem>()) {
        level.tutorialFruits.push_back(fruit);
    }
    level.ItemRemovedParticle = {.pictures = {"ui/puff"},
                                 .colors = {Color::rgb(0xFFFFFF)},
                                 .burst = 8,
                                 .lifetime = {0.4f, 0.7f},
                                 .speed = {150, 300},
                                 .width = {40, 70},
                                 .destroyWhenDone = true};
    auto& controller = controllerObject.add<FrozenYogurtLevelController>(std::move(level));
    const Handle<FrozenYogurtLevelController> self(&controller);
    next.button(next, [self] { self->ShowNextShelf(); });
    prev.button(prev, [self] { self->ShowPrevShelf(); });
    if (auto button = next.get<Button>()) button->setInteractable(false);

    auto& bubble = *controller.setup.bubbleController;
    bubble.setup.draw = [self](bool tutorial) { return self->drawOrder(tutorial); };
    bubble.setup.clickables = &clickables;
    bubble.setup.onTapped = [] {
        if (auto frozen = FrozenAnalyticsController::Instance()) frozen->isStarted = 1;
    };
    bubble.setup.onShown = [self] { self->sayTheOrder(); };
    bubble.setup.teaching = [self] { return self->tutorialRuns() && !self->canPlayItemTutorial; };
    bubble.setup.onFirstClose = [self] {
        self->canPlayItemTutorial = true;
        self->startRoutine(self->PlayTutorial(1.5f));
    };
}

}  // namespace Nimbrook
