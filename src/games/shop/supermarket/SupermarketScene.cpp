// The supermarket: a street door, three sections down one long hall (the vegetables, the toys and
// the candies), the scale at the vegetables' counter, and the till with its belt.
#include "avatar/AvatarHeadController.h"
#include "core/motion/MustBeSeen.h"
#include "core/motion/Resident.h"
#include "core/sound/SceneMusic.h"
#include "core/tutorial/TutorialProps.h"
#include "games/shop/common/ShopFloor.h"
#include "games/shop/supermarket/SuperMarketGameController.h"
#include "games/shop/supermarket/SupermarketGame.h"
#include "games/shop/supermarket/SupermarketGameTracker.h"
#include "games/shop/supermarket/SupermarketWeighing.h"
#include "platform/Runtime.h"
#include "platform/scene/ShapeLayout.h"
#include "platform/ui/Controls.h"

namespace Nimbrook {

namespace {

using Section = SupermarketGameScenesNames::Value;
using Vo = SuperMarketVoType::Value;

// Sections stand side by side at x = 0, 22 and 44. The strip's slider is given the same width, so
// the places and the slides stay in step.
constexpr float sectionWidth = 22;
constexpr const char* sectionNames[] = {"Vegetables", "Toys", "Candies"};
constexpr const char* sectionPictures[] = {"vegetables", "toys", "candies"};

// Drawing order in bands. The shop floor's values end at 60, the weighing view takes 100 to 110,
// the basket beside it 140, the till 200 to 210, then come the door and the faders. A view covers
// the one before only while its parts stay inside its band, so keep the gaps.
constexpr int backdropOrder = -10;
constexpr int standOrder = 1;
constexpr int itemOrder = 2;
constexpr int cashierOrder = 5;
constexpr int bagOrder = 8;
constexpr int basketOrder = 20;
// The wash lies over the stands, the candy bag and the basket, while the scoop and the panels stay
// above it.
constexpr int washOrder = 30;
constexpr int scoopOrder = 40;
constexpr int panelOrder = 60;
constexpr int weighingOrder = 100;
// Above the weighing view, whose highest part is the label at 110, so the basket shows in front of
// it, and still below the till at 200.
constexpr int basketAtScaleOrder = 140;
constexpr int checkoutOrder = 200;
constexpr int introOrder = 300;
constexpr int faderOrder = 400;

constexpr float basketY = -2.9f;
// The x of the basket and, in the candies, of the bag. The smaller one serves narrow screens,
// whose edge is nearer the middle.
constexpr float basketX = 3.3f;
constexpr float basketXAt4by3 = 2.6f;
constexpr Vec2 chartAt{-1.2f, 4.05f};
constexpr float chartRise = 3;

// The stand's buttons, by place: the pineapple is the fourth.
constexpr ItemsVegetables::Value standOrderOfVegetables[] = {
    ItemsVegetables::Tomato,    ItemsVegetables::Pear,     ItemsVegetables::Broccoli,
    ItemsVegetables::PineApple, ItemsVegetables::Eggplant, ItemsVegetables::PepperRed};

const Color faderColor = Color::rgb(0xFFF8EC);

Picture picture(const std::string& name) {
    return "supermarket/" + name;
}

std::vector<Picture> pictures(int count, std::string (*name)(int)) {
    std::vector<Picture> all;
    for (int item = 0; item < count; ++item) all.push_back(picture(name(item)));
    return all;
}

SupermarketSfx effects() {
    return {.fillScopeCandy = "supermarket/scoop",
            .pickToy = "supermarket/pick",
            .throughToys = "supermarket/throw",
            .itemFall = "supermarket/fall",
            .putItemInBasket = "supermarket/drop-in",
            .particle = "supermarket/twinkle",
            .scan = "supermarket/beep",
            .redAlert = "supermarket/alarm",
            .buttonClick = "supermarket/button"};
}

// 40 by 16 units, well over the 22 by 10 of a section's wash, so it covers the view at common
// screen shapes. Used for the whole scene and again inside the till.
Object& addFader(Object& parent, std::string name) {
    return parent.child(std::move(name)).sized(40, 16).fill(faderColor).ordered(faderOrder);
}

Object& addSection(Object& strip, Section section) {
    auto& place =
        strip.child(sectionNames[section]).at(sectionWidth * static_cast<float>(section), 0);
    place.child("backdrop")
        .sprite(picture(fmt::format("aisle-{}", sectionPictures[section])), backdropOrder);
    auto& wash =
        place.child("wash").sized(sectionWidth, 10).fill(Color::rgb(0xFFFFFF)).ordered(washOrder);
    place.add<Shop::SectionMainController>({.blurredObj = wash});
    return place;
}

Object& addSectionHand(Object& section, const std::string& name) {
    auto& hand = addHand(section, name);
    hand.add<Shop::HandTutorialModel>();
    return hand;
}

// The buttons, names and pictures are filled in one loop and matched by index, which is the place
// on the stand and not the ItemsVegetables value. Place 3 holds the pineapple, so handAt = 3
// points the hand at it. Outside the stand a vegetable goes by its name, which is what the tick
// callback receives.
Handle<Shop::StandController> addVegetables(Object& section, Object& basket,
                                            const Session& session) {
    // What grows as the view widens, before the walls.
    auto& front = section.child("front");
    auto& stand = front.child("stand").at(-1.8f, -0.9f).sprite(picture("stand"), standOrder);
    std::vector<Handle<Object>> buttons;
    std::vector<std::string> names;
    std::vector<Picture> shown;
    for (int at = 0; at < ItemsVegetables::count; ++at) {
        const auto vegetable = standOrderOfVegetables[at];
        // Three to a row: place 3 has 3 % 3 - 1 = -1 and lands at x = -2.2 in the lower row, place
        // 5 at x = 2.2.
        const Vec2 place{2.2f * static_cast<float>(at % 3 - 1), at < 3 ? 1.25f : -0.95f};
        // The crate lies 0.45 lower than its vegetable and one order below it, so the vegetable
        // seems to stand in it.
        stand.child(fmt::format("crate{}", at))
            .at(place - Vec2(0, 0.45f))
            .sprite(picture("crate"), itemOrder);
        auto& button = stand.child(fmt::format("stand{}", vegetableName(vegetable)))
                           .at(place)
                           .scaled(1.25f)
                           .sprite(picture(vegetableName(vegetable)), itemOrder + 1)
                           .collider({1.6f, 1.5f});
        buttons.emplace_back(button);
        names.push_back(vegetableName(vegetable));
        shown.push_back(picture(vegetableName(vegetable)));
    }
    auto& hand = addSectionHand(section, "handVegetables");
    // The voice is taken from the session now, so it must be set before this runs. canClick and
    // judged are looked up only when the stand calls these lambdas, so they may be set later;
    // until canClick is set, the answer is no.
    auto& controller = section.add<Shop::StandController>(
        {.kind = {.handId = "handTutorialAnimation",
                  .handAt = 3,
                  .handToBasketStart = false,
                  .handAgainAfterWrong = false,
                  .basketRises = false,
                  .hidesPressed = false},
         .basket = basket,
         .stand = stand,
         .listButtons = buttons,
         .listItemsSpr = shown,
         .itemNames = names,
         .copyPrefix = "vegetable",
         .handTutorial = hand,
         .shine = picture("shine"),
         .putItemInBasketSfx = "supermarket/drop-in",
         .particleSfx = "supermarket/twinkle",
         .itemFallSfx = "supermarket/fall",
         .canClick = [session] { return session->canClick && session->canClick(); },
         .voice = session->voice,
         .correctLine = Vo::correct,
         .wrongLine = Vo::wrong,
         .onJudged =
             [session](bool right) {
                 if (session->judged) session->judged(right);
                 if (right && session->setNavigationButtonState) {
                     session->setNavigationButtonState(false);
                 }
             }});
    // The controller needs the list of buttons and the buttons need a handle to the controller, so
    // the objects are made first and get their component last. Toys, candies and the weighing
    // board follow the same order.
    for (int at = 0; at < ItemsVegetables::count; ++at) {
        buttons[at]->add<Shop::StandButton>({.item = at, .stand = controller});
    }
    return &controller;
}

Handle<ToysSelectionController> addToys(Object& section, Object& basket, const Session& session) {
    auto& shelf = section.child("stand").at(-1.8f, -0.3f).sprite(picture("toy-shelf"), standOrder);
    std::vector<Handle<Object>> buttons;
    // Here the index is the toy's own number, in the buttons, the pictures and the button
    // components alike, unlike on the vegetables' stand.
    for (int toy = 0; toy < toyCount; ++toy) {
        // Five to a row: toy 7 has 7 % 5 - 2 = 0 and stands in the middle of the lower row. A toy
        // numbered 10 would land on the place of toy 5.
        const Vec2 place{1.45f * static_cast<float>(toy % 5 - 2), toy < 5 ? 0.95f : -1.75f};
        auto& button = shelf.child(fmt::format("shelf{}", toyName(toy)))
                           .at(place)
                           .scaled(1.15f)
                           .sprite(picture(toyName(toy)), itemOrder)
                           .collider({1.5f, 1.5f});
        buttons.emplace_back(button);
    }
    auto& hand = addSectionHand(section, "handToys");
    auto& controller =
        section.add<ToysSelectionController>({.session = session,
                                              .basket = basket,
                                              .listItemsPref = pictures(toyCount, toyName),
                                              .listButtons = buttons,

                                              .particleShinePref = picture("shine"),
                                              .stand = shelf,
                                              .handTutorial = hand,
                                              .sfx = effects()});
    for (int toy = 0; toy < toyCount; ++toy) {
        buttons[toy]->add<ItemButtonToysController>(
            {.item = toy, .selectionController = controller});
    }
    return &controller;
}

// bagX is the x the caller also gives the basket, so the two stand in one column when this section
// is in view.
Handle<CandiesSelectionController> addCandies(Object& section, Object& basket,
                                              const Session& session, float bagX) {
    auto& stand =
        section.child("stand").at(-2.4f, -0.2f).sprite(picture("candy-stand"), standOrder);
    std::vector<Handle<Object>> bins, fronts;
    for (int candy = 0; candy < candyCount; ++candy) {
        const Vec2 place{2.3f * static_cast<float>(candy % 3 - 1), candy < 3 ? 1.25f : -1.25f};
        auto& bin = stand.child(fmt::format("bin{}", candyName(candy)))
                        .at(place)
                        .sprite(picture("candy-bin"), itemOrder)
                        .collider({1.6f, 1.8f});
        // Bin at 2, pile at 3, front at 4: the pile lies between the back and the front and seems
        // to be inside. The fronts also go to the controller as overlays, in the order of the
        // bins.
        bin.child("pile").at(0, -0.1f).scaled(1.05f).sprite(
            picture(fmt::format("pile-{}", candyName(candy))), itemOrder + 1);
        auto& front = bin.child("front").sprite(picture("candy-bin-front"), itemOrder + 2);
        bins.emplace_back(bin);
        fronts.emplace_back(front);
    }
    auto& bag =
        section.child("bag").at(bagX, -2.4f).sprite(picture("candy-bag"), bagOrder).grouped();
    bag.add<Collider>(Collider::Setup{.size = {2, 2.2f}, .isTrigger = true, .takesTouches = false});
    // Orders 9 and 10 are free between the bag and its lip, so a thing drawn there lies in the
    // bag, behind the lip.
    auto& lip = bag.child("lip").sprite(picture("candy-bag-lip"), bagOrder + 3);
    auto& scoop =
        section.child("scoop").sprite(picture("scoop"), scoopOrder).collider({2.8f, 1.3f});
    auto& content =
        scoop.child("content").at(-0.45f, 0.25f).scaled(0.55f).sprite(Picture(), scoopOrder + 1);
    auto& hand = addSectionHand(section, "handCandies");
    auto& controller =
        section.add<CandiesSelectionController>({.session = session,
                                                 .scope = scoop,
                                                 .basket = basket,
                                                 .bag = bag,
                                                 .bagLip = lip,
                                                 .bagClosedSpr = picture("candy-bag-closed"),
                                                 .listItemsPref = pictures(candyCount, candyName),
                                                 .listButtons = bins,
                                                 .overlays = fronts,
                                                 .stand = stand,
                                                 .handTutorial = hand,
                                                 .sfx = effects()});
    scoop.add<ScopeController>({.selectionController = controller, .bag = bag, .content = content});
    for (int candy = 0; candy < candyCount; ++candy) {
        bins[candy]->add<ItemButtonCandiesController>(
            {.item = candy, .selectionController = controller});
    }
    return &controller;
}

Handle<VegetablesWeightController> addWeighing(Object& scene, Object& basket,
                                               const Session& session) {
    auto& view = scene.child("weighing");
    // It covers the shop, which takes no press while it shows.
    view.child("backdrop").sprite(picture("weighing-room"), weighingOrder).touchable();
    auto& cook = addAvatar(view, "weigher");
    cook.object().at(-3.3f, -3.6f).scaled(0.85f).ordered(weighingOrder + 3);
    cook.loadAvatar(true, false, false);
    view.child("scale").at(0.6f, -0.9f).sprite(picture("scale"), weighingOrder + 2);
    auto& bagPlace = view.child("bagPosition").at(0.6f, 0.85f);
    auto& lamp =
        view.child("lamp").at(-1.3f, 0.2f).sprite(picture("alert-lamp"), weighingOrder + 2);
    auto& alert = lamp.child("alert").at(0, 0.2f).sprite(picture("alert"), weighingOrder + 3);
    auto& board = view.child("board").at(4.4f, 0.7f).sprite(picture("board"), weighingOrder + 2);
    std::vector<Handle<Object>> lights;
    // The board is indexed by the ItemsVegetables value, not by the place on the stand, so an
    // index from one must not be used for the other.
    for (int vegetable = 0; vegetable < ItemsVegetables::count; ++vegetable) {
        // Two columns and three rows, from the top left. The division is done on integers before
        // the cast: 5 / 2 = 2 gives y = 1.5 - 3 = -1.5. Dividing as floats would put the two keys
        // of a row at different heights.
        const Vec2 place{vegetable % 2 == 0 ? -0.8f : 0.8f,
                         1.5f - 1.5f * static_cast<float>(vegetable / 2)};
        auto& key = board.child(fmt::format("key{}", vegetableName(vegetable)))
                        .at(place)
                        .sprite(picture("board-key"), weighingOrder + 3);
        key.child("picture").scaled(0.95f).sprite(picture(vegetableName(vegetable)),
                                                  weighingOrder + 4);
        // The light shares its key's place but lies over it and carries the collider, so it is the
        // light that takes the press.
        auto& light = board.child(fmt::format("light{}", vegetableName(vegetable)))
                          .at(place)
                          .sprite(picture("board-light"), weighingOrder + 5)
                          .collider({1.4f, 1.4f});
        lights.emplace_back(light);
    }
    auto& label = view.child("label1")
                      .at(0.6f, -3.1f)
                      .sprite(picture("label"), weighingOrder + 10)
                      .collider({1.5f, 1});
    auto& bagHand = addHand(view, "handWeighing");
    auto& boardHand = addHand(view, "handBoard");
    // Points at key 0, whose place on the board is {-0.8, 1.5}, from a little to the right and
    // below. If the grid above moves, these numbers must move with it.
    boardHand.setPosition(board.toWorld({-0.8f, 1.5f}) + Vec2(0.2f, -0.3f));
    const Handle<Object> basketHandle(basket);
    auto& weight = view.add<VegetablesWeightController>({.session = session,
                                                         .basket = basket,
                                                         .label1 = label,
                                                         .listButtons = lights,
                                                         .bagPosition = bagPlace,
                                                         .redAlert = alert,
                                                         .handTutorial = bagHand,
                                                         .handTutorialClickOnBoard = boardHand,
                                                         .sfx = effects()});
    const Handle<VegetablesWeightController> weighing(&weight);
    // Set after the controller exists, because each bag points back to it. The lambda keeps its
    // handles by value, as it can run after this function has returned, and hangs the new bag
    // under whatever object it is called with.
    weight.setMakeBag([weighing, basketHandle](Object& on) -> Object& {
        auto& bag = on.child("VegetablesBag").sprite(picture("veg-bag")).grouped();
        bag.add<Collider>(Collider::Setup{.size = {2, 2.4f}, .isTrigger = true});
        auto& content = bag.child("content").at(0, -0.1f);
        auto& place = bag.child("labelPlace").at(0.1f, -0.6f);
        bag.add<VegetablesBagController>({.weight = weighing,
                                          .content = content,
                                          .labelPlace = place,
                                          .basket = basketHandle,
                                          .putItemInBasketSfx = "supermarket/drop-in"});
        return bag;
    });
    label.add<Label1Controller>({.weight = weighing,
                                 .spriteFull = picture("label-full"),
                                 .spritePart = picture("label"),
                                 .particlePref = picture("shine"),
                                 .particleSfx = "supermarket/twinkle"});
    for (int vegetable = 0; vegetable < ItemsVegetables::count; ++vegetable) {
        lights[vegetable]->add<ButtonVegetablesWeightController>(
            {.item = vegetable, .weightController = weighing});
    }
    return weighing;
}

Handle<CashSceneController> addCheckout(
    Object& scene, Object& basket, const Session& session,
    std::function<void(const std::vector<Handle<Object>>&)> onDone) {
    auto& till = scene.child("checkout");
    till.child("backdrop").sprite(picture("checkout-room"), checkoutOrder).touchable();
    auto& cashier = till.child("tillCashier")
                        .at(1.2f, 0.35f)
                        .scaled(1.05f)
                        .sprite(picture("cashier"), checkoutOrder + 1);
    cashier.add<Resident>(Resident::Setup{.picture = "supermarket/cashier"});
    till.child("counter").at(0, -2.6f).sprite(picture("counter"), checkoutOrder + 2);
    auto& register_ = till.child("till").at(0, -0.05f).sprite(picture("till"), checkoutOrder + 3);
    auto& price = register_.child("price")
                      .at(0, 0.95f)
                      .text("", 62, Color::rgb(0x7FE3A8))
                      .ordered(checkoutOrder + 4);
    // The holder carries the place and the 0.6 scale, while BillMachineController stretches the
    // bill inside it, so the two scales stay apart. The bill is drawn below the till, 202 against
    // 203, and so comes out from behind it.
    auto& bill = register_.child("billRoll").at(0.9f, 1.7f).scaled(0.6f);
    bill.child("bill").sprite(picture("bill"), checkoutOrder + 2);
    auto& billMachine = bill.add<BillMachineController>({.bill = bill.find("bill")});

    auto& belt = till.child("belt").at(0, -1.45f).ordered(checkoutOrder + 5);
    // The window is 12.4 wide around -1.2, so the surface shows only from x = -7.4 to 5, where the
    // belt's end piece stands.
    auto& window = belt.child("window").at(-1.2f, 0).sized(12.4f, 0.48f);
    auto& mask = window.add<Mask>(Mask::Shape::rectangle);
    auto& surface =
        belt.child("surface").sprite(picture("belt-surface"), checkoutOrder + 5).maskedBy(mask);
    belt.child("frame").at(-1.2f, 0).scaled(0.87f, 1).sprite(picture("belt-frame"),
                                                             checkoutOrder + 6);
    belt.child("end").at(5, -0.05f).scaled(0.6f).sprite(picture("belt-end"), checkoutOrder + 7);
    auto& slider = belt.add<Shop::SliderController>({.slider = surface});
    // A child of the belt, because a thrown thing becomes one too and jumps to this object's
    // localPosition.
    auto& drop = belt.child("itemDefPos").at(3.6f, 0.55f);
    // The scanner's x and scannerX below are the same -2. One counts in the till and the other in
    // the belt, which agree because the belt stands at x = 0; moving the belt sideways means
    // changing scannerX.
    auto& scanner =
        till.child("scanner").at(-2, -0.9f).sprite(picture("scanner"), checkoutOrder + 9);
    auto& light =
        scanner.child("light").at(0, -0.6f).sprite(picture("scanner-light"), checkoutOrder + 10);
    auto& scan = scanner.add<ScanMachineController>({.light = light});
    // The basket takes over this order, 208, when it arrives: above the belt's parts at 205 to 207
    // and below the scanner at 209.
    auto& container = till.child("basketContainer").at(0, -1.1f).ordered(checkoutOrder + 8);
    // The till and the basket stand by the screen's sides.
    layOutByShape(till, [&register_, &container] {
        // With a half width of 8.9 the till goes to -7 and the basket to 6.2; with 6.7 they go to
        // -4.8 and 5.4. The cap of 6.2 keeps the basket near the belt on wide screens.
        const float halfWidth = camera().visibleRect().size().x / 2;
        register_.localPosition.x = -halfWidth + 1.9f;
        container.localPosition.x = std::min(6.2f, halfWidth - 1.3f);
    });
    auto& hand = addHand(till, "handTill");
    auto& fader = addFader(till, "cashFader");
    // Made last because its setup takes the parts above. The belt's surface, the scanner's light
    // and the bill move only when this controller calls them.
    auto& controller = till.add<CashSceneController>({.session = session,
                                                      .basket = basket,
                                                      .basketContainer = container,
                                                      .scanMachineController = scan,
                                                      .sliderController = slider,
                                                      .billMachineController = billMachine,
                                                      .itemDefPos = drop,
                                                      .scannerX = -2,
                                                      .txtPrice = price,
                                                      .cashFader = fader,
                                                      .handTutorial = hand,
                                                      .sfx = effects(),
                                                      .onShowLastScene = std::move(onDone)});
    return &controller;
}

}  // namespace

// The order of building matters. The camera and the session come first, since later parts read the
// visible width and the voice; then the basket and the views that take it; and the game controller
// last, as its setup takes handles to most of them. A step moved up may ask for a part that is not
// made yet.
void buildSupermarketScene(Object& scene) {
    camera().size = 5;
    const bool narrow = Shop::isFourByThree();
    // Must come after the camera's size is set, because the visible width depends on it.
    const float halfWidth = camera().visibleRect().size().x / 2;

    scene.child("music").add<SceneMusic>(SceneMusic::Setup{.clip = "supermarket/music"});
    addTracker<SupermarketGameTracker>(scene.child("analytics"));

    // One slot for each Vo value, filled by index, so the order of these lines does not matter. A
    // value without a line here keeps a default clip.
    std::vector<GenderedClip> lines(Vo::count);
    lines[Vo::title] = GenderedClip::neutral("supermarket/title");
    lines[Vo::introVegetables] = GenderedClip::neutral("supermarket/intro-vegetables");
    lines[Vo::introToys] = GenderedClip::neutral("supermarket/intro-toys");
    lines[Vo::introCandies] = GenderedClip::neutral("supermarket/intro-candies");
    lines[Vo::whereIsToy] = "supermarket/where-toy";
    lines[Vo::letUsFindTheToy] = GenderedClip::neutral("supermarket/find-toy");
    lines[Vo::letUsPay] = GenderedClip::neutral("supermarket/pay");
    lines[Vo::measureWeight] = GenderedClip::neutral("supermarket/weigh");
    lines[Vo::onGameDone] = GenderedClip::neutral("supermarket/done");
    lines[Vo::putCandiesInBag] = "supermarket/candy-bag";
    lines[Vo::putLabel] = "supermarket/label";
    lines[Vo::choseVegetable] = "supermarket/choose-vegetable";
    lines[Vo::correct] = "supermarket/praise";
    lines[Vo::wrong] = "supermarket/wrong";
    lines[Vo::putInBasket] = "supermarket/basket";
    // The sections, the scale and the till share one session through this pointer, so a callback
    // set on it later still reaches those that look it up when they need it.
    auto session = std::make_shared<SupermarketSessionManager>();
    session->voice = &scene.child("narrator")
                          .add<Shop::ShopVoManager>(
                              {.lines = std::move(lines), .feedback = {Vo::correct, Vo::wrong}});

    // The weighing view starts first: its label's place is read when it is made.
    auto& basket = scene.child("basket")
                       .at(narrow ? basketXAt4by3 : basketX, basketY)
                       .sprite(picture("basket"), basketOrder)
                       .grouped();
    // What the child fills: the goal of every section.
    basket.add<MustBeSeen>();
    basket.add<Collider>(Collider::Setup{.size = {2.6f, 1.8f}, .isTrigger = true});
    basket.add<Shop::BasketController>(
        {.listPositions = {{-0.75f, 0.45f}, {0, 0.6f}, {0.75f, 0.45f}}});
    const auto weighing = addWeighing(scene, basket, session);

    const Shop::FloorLook look{.sheet = "supermarket",
                               .sections = {"Vegetables", "Toys", "Candies"},
                               .sectionPictures = {"vegetables", "toys", "candies"},
                               .listName = "shoppingList",
                               .listBoard = picture("list-board"),
                               .rowTop = 2.3f,
                               .rowStep = 1.35f,
                               .rowPictureScale = 0.9f,
                               .listInset = 1.25f,
                               .order = panelOrder};
    // Whoever keeps the shop watches from the corner of every section.
    auto& floor = scene.child("shopFloor");
    // The stand's onJudged calls this with right or wrong, and skips it while it is unset.
    session->judged = Shop::addKeeper(floor, look, "cashier", cashierOrder);

    auto& strip = scene.child("sections");
    std::vector<Handle<Object>> sections;
    // The list is indexed by Section below, so the loop must run in the order of the enum's
    // values: sections[Section::Candies] is the third one added.
    for (const Section section : {Section::Vegetables, Section::Toys, Section::Candies}) {
        sections.emplace_back(addSection(strip, section));
    }
    auto& vegetablesSection = *sections[Section::Vegetables];
    const auto stand = addVegetables(vegetablesSection, basket, session);
    const auto toys = addToys(*sections[Section::Toys], basket, session);
    const auto candies =
        addCandies(*sections[Section::Candies], basket, session, narrow ? basketXAt4by3 : basketX);
    // Stands between the stand and the scale: a tick on the stand goes to its onTicked, and the
    // scale's return to the shop to its onBackToStore. Both hooks are set once it exists, and they
    // check the handle in case it is gone when they are called.
    auto& vegetables = vegetablesSection.add<VegetablesSelectionController>(
        {.session = session,
         .stand = stand,
         .basket = basket,
         .vegetableWeight = weighing->object(),
         .basketXAtScale = -halfWidth + 1.9f,
         .basketOrderAtScale = basketAtScaleOrder});
    const Handle<VegetablesSelectionController> vegetablesHandle(&vegetables);
    stand->setOnTicked([vegetablesHandle](const std::string& name) {
        if (vegetablesHandle) vegetablesHandle->onTicked(name);
    });
    weighing->setOnBackToStore([vegetablesHandle] {
        if (vegetablesHandle) vegetablesHandle->onBackToStore();
    });

    auto& chart = scene.child("chart").at(chartAt).sprite(picture("sign-vegetables"), panelOrder);
    const Handle<CandiesSelectionController> candiesHandle = candies;
    // Comes after addCandies, because the bag is looked up by name in that section, once, here.
    // bagIsOpen instead asks the candies' controller at each call, and answers no when that
    // controller is gone.
    auto& slider = strip.add<Shop::ScenesSliderController>(
        {.scenesContainer = strip,
         .listScenes = sections,
         .sectionWidth = sectionWidth,
         .chart = chart,
         .listChartSprites = {picture("sign-vegetables"), picture("sign-toys"),
                              picture("sign-candies")},
         .chartRise = chartRise,
         .basket = basket,
         .bag = sections[Section::Candies]->find("bag"),
         .bagScene = Section::Candies,
         .bagIsOpen = [candiesHandle] { return candiesHandle && candiesHandle->canAddItem; },
         .slideSfx = "supermarket/slide"});

    const auto panels = Shop::addFloorPanels(floor, look);

    // The door, where the child comes in, and goes home at the end.
    const auto door =
        Shop::addDoor(scene, look, introOrder, narrow,
                      {.showsFullBasket = true, .fullBasketScale = 0.62f, .speak = [session] {
                           session->say(Vo::onGameDone);
                       }});

    // The child walks into the vegetables while the view widens.
    const auto walker = Shop::addWalker(*vegetablesSection.find("front"),
                                        {narrow ? -3.3f : 1.2f, -3.6f}, cashierOrder);

    // The zoom and the till need the game in their callbacks, while the game needs both in its own
    // setup. This shared handle, empty at first, breaks the circle: the callbacks check it when
    // they run, and it is filled in at the very end. One that ran earlier would pass over the
    // game.
    auto game = std::make_shared<Handle<SuperMarketGameController>>();
    auto& zoom = vegetablesSection.add<Shop::ZoomOutController>(
        {.character = walker.character,
         .vegetablesScene = vegetablesSection.find("front"),
         .zoomSceneFader = walker.puff,
         .onDone = [game, stand] {
             if (*game) (*game)->allowClicks();
             if (stand) stand->onStartScene();
         }});

    const auto checkout =
        addCheckout(scene, basket, session, [game](const std::vector<Handle<Object>>& items) {
            if (*game) (*game)->onShowLastScene(items);
        });

    // At 400 it lies over the door at 300, the till and the weighing view.
    auto& fader = addFader(scene, "fader");
    // The floor holds what the shared ShopController works with, and the setup what the
    // supermarket adds. listScenes keeps the order of Section here as well.
    auto& controller = scene.child("game").add<SuperMarketGameController>(
        Shop::ShopController::Floor{
            .fader = fader,
            .intro = door.intro,
            .basket = basket,
            .leftPanel = panels.panel,
            .leftPanelShownX = 1.05f,
            .leftPanelHiddenX = -2,
            .listPanelButtons = panels.tabs,
            .btnNext = panels.next,
            .btnPrev = panels.previous,
            .listOrderPanel = panels.list,
            .rowPictures = {pictures(ItemsVegetables::count, vegetableName),
                            pictures(candyCount, candyName), pictures(toyCount, toyName)},
            .rowFirst = {0, 1, 0},
            .sliderController = slider,
            .listScenes = sections,
            .zoom = zoom,
            .cashScene = checkout->object(),
            .locksNavigation = true},
        SuperMarketGameController::Setup{.session = session,
                                         .vegetables = stand,
                                         .toys = toys,
                                         .candies = candies,
                                         .cashSceneController = checkout,
                                         .shopFloor = floor,
                                         .buttonClickSfx = "supermarket/button"});
    *game = &controller;
}

}  // namespace Nimbrook
