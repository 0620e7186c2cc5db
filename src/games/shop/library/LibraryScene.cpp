// The library: three rooms of books behind one door, animals, plants and jobs, a reading list of
// one book from each, and the clerk's desk where the books are stamped.
#include "analytics/AnalyticsNames.h"
#include "avatar/AvatarHeadController.h"
#include "core/helpers/AspectRatioManager.h"
#include "core/motion/MustBeSeen.h"
#include "core/motion/Resident.h"
#include "core/sound/SceneMusic.h"
#include "core/tutorial/TutorialProps.h"
#include "games/engines/GlobeController.h"
#include "games/shop/common/ShopFloor.h"
#include "games/shop/library/LibraryAnalyticsTracker.h"
#include "games/shop/library/LibraryGame.h"
#include "games/shop/library/LibraryGameController.h"
#include "platform/Runtime.h"
#include "platform/ui/Controls.h"

namespace Nimbrook {

namespace {

using Room = LibraryGameScenesNames::Value;

// Rooms stand side by side at this spacing, at x 0, 22 and 44. The slider gets the same number as
// its sectionWidth, so the two must stay one constant.
constexpr float roomWidth = 22;
constexpr int bookCount = 9;
// Indexed by the room's value, as is roomPictures, so the order must stay animals, plants, jobs.
// The names also become part of object names such as AnimalsBook0.
constexpr const char* roomNames[] = {"Animals", "Plants", "Jobs"};
constexpr const char* roomPictures[] = {"animals", "plants", "jobs"};

// Drawing orders, from back to front. The gaps leave space for offsets: the desk view uses
// deskOrder up to deskOrder + 4, which is 94, just below topViewOrder at 95. One more layer there
// would tie with the top view.
constexpr int backdropOrder = -10;
constexpr int washOrder = 30;
constexpr int standOrder = 1;
constexpr int bookOrder = 2;
constexpr int clerkOrder = 5;
constexpr int basketOrder = 20;
constexpr int panelOrder = 60;
constexpr int handOrder = 80;
constexpr int deskOrder = 90;
constexpr int topViewOrder = 95;
constexpr int topBookOrder = 100;
constexpr int stampOrder = 130;
constexpr int introOrder = 300;
constexpr int faderOrder = 400;

// The shelf, within its room, and its books about it.
constexpr Vec2 standAt{-2.4f, -0.35f};
constexpr Vec2 bookSpacing{1.8f, 2.05f};
constexpr Vec2 basketAt{2.3f, -2.2f};
constexpr float basketXAt4by3 = 1.7f;
constexpr Vec2 chartAt{-1.6f, 4.1f};
constexpr float chartRise = 2.5f;

// The books lie beside the clerk, who stands whole behind the counter.
constexpr Vec2 deskSpots[] = {{-4.4f, -1.15f}, {-1.8f, -1.15f}, {0.8f, -1.15f}};
constexpr Vec2 deskClerkAt{3.9f, 1.2f};
constexpr Vec2 deskBasketAt{5.2f, -2.2f};
// At their spines: the covers lie to the right of them, and open to the left.
constexpr float topBooksX[] = {-6.1f, -1.17f, 3.76f};
constexpr float topBooksXAt4by3[] = {-5.1f, -1, 3.1f};
// At this scale a closed cover is 1.8 * 1.3 = 2.34 wide, so the middle book runs from -1.17 to
// 1.17 and is centred. Opened to the left it reaches -3.51, still clear of the left book, which
// ends at -3.76. Changing the scale means moving the spines as well.
constexpr float topBookScale = 1.3f;
constexpr float topBookScaleAt4by3 = 1.05f;
constexpr float topBookY = -0.3f;
// Unscaled size of a closed book. addTopBook uses half the width to set the page to the right of
// the spine, and the whole for the area that takes taps.
constexpr Vec2 coverSize{1.8f, 2.3f};
// The middle book is the jobs' and the right one the plants'.
constexpr Room topBookRooms[] = {Room::Animals, Room::Jobs, Room::Plants};

constexpr Vec2 libraryOnTheMap{-318, -62};

const Color faderColor = Color::rgb(0xFFF4DC);

// Pictures in book order, so that entry n belongs to libraryBookName(room, n). The suffix chooses
// another set under the same names: "Flat" gives the covers for the desk seen from above.
std::vector<Picture> covers(Room room, const char* suffix = "") {
    std::vector<Picture> pictures;
    for (int book = 0; book < bookCount; ++book) {
        pictures.emplace_back(fmt::format("library/{}{}", libraryBookName(room, book), suffix));
    }
    return pictures;
}

Object& addFader(Object& parent, std::string name) {
    return parent.child(std::move(name)).sized(40, 16).fill(faderColor).ordered(faderOrder);
}

struct RoomParts {
    Handle<Object> room;
    Handle<Shop::StandController> controller;
};

// Builds a room from back to front, then its controller, and last the buttons on the books, which
// need that controller. canClick and ticked are callbacks because the game's controller is made
// after the rooms; judged goes to the one clerk that watches all of them.
RoomParts addRoom(Object& strip, Room room, Object& basket, Object& scene,
                  const std::function<bool()>& canClick, Handle<Shop::ShopVoManager> voice,
                  const std::function<void(Room, const std::string&)>& ticked,
                  const std::function<void(bool)>& judged) {
    auto& place = strip.child(roomNames[room]).at(roomWidth * static_cast<float>(room), 0);
    place.child("backdrop")
        .sprite(fmt::format("library/room-{}", roomPictures[room]), backdropOrder);
    // As wide as a room, and ordered above the shelf, the books and the basket but below the side
    // panel, so it can cover the first three while the panel stays clear.
    auto& wash =
        place.child("wash").sized(roomWidth, 10).fill(Color::rgb(0xFFFFFF)).ordered(washOrder);
    place.add<Shop::SectionMainController>({.blurredObj = wash});
    // What grows as the view widens, before the walls.
    auto& stand =
        place.child("front").child("stand").at(standAt).sprite("library/bookcase", standOrder);
    std::vector<Handle<Object>> shelved;
    for (int book = 0; book < bookCount; ++book) {
        // The column is book % 3 - 1 and the row 1 - book / 3: book 0 lies at (-1.8, 2.05), book 4
        // in the middle and book 8 at (1.8, -2.05). The touch areas of 1.6 by 1.9 are smaller than
        // the spacing, so neighbours do not overlap.
        const Vec2 at{bookSpacing.x * static_cast<float>(book % 3 - 1),
                      bookSpacing.y * static_cast<float>(1 - book / 3)};
        auto& onShelf = stand.child(fmt::format("{}Book{}", roomNames[room], book))
                            .at(at)
                            .sprite(Picture(), bookOrder)
                            .collider({1.6f, 1.9f});
        shelved.emplace_back(onShelf);
    }
    auto& hand = addHand(place, fmt::format("hand{}", roomNames[room])).ordered(handOrder);
    hand.add<Shop::HandTutorialModel>();
    // The animals' room has settings of its own for the hand and the return of a book. Its hand id
    // has no number, while plants and jobs get handTutorialAnimation1 and handTutorialAnimation2.
    const bool animals = room == Room::Animals;
    std::vector<std::string> names;
    // Same order as shelved and covers(room): one index must mean the same book in the three
    // lists.
    for (int book = 0; book < bookCount; ++book) names.push_back(libraryBookName(room, book));
    auto& controller = place.add<Shop::StandController>(
        {.kind = {.handId = animals
                                ? "handTutorialAnimation"
                                : fmt::format("handTutorialAnimation{}", static_cast<int>(room)),
                  .handToBasketStart = animals,
                  .returnScale = animals ? 0.75f : 1,
                  .returnEndsWithScaling = animals,
                  .startsAtOnce = room == Room::Jobs},
         .basket = basket,
         .stand = stand,
         .listButtons = shelved,
         .listItemsSpr = covers(room),
         .itemNames = std::move(names),
         .handTutorial = hand,
         .shine = "ui/sparkle",
         .putItemInBasketSfx = "fx/pick-up",
         .particleSfx = "fx/sparkle",
         .itemFallSfx = "fx/drop",
         .canClick = canClick,
         .voice = voice,
         .correctLine = LibraryVoType::correct,
         .wrongLine = LibraryVoType::wrong,
         .onTicked = [room, ticked](const std::string& name) { ticked(room, name); },
         .onJudged = judged});
    // Added in a second pass, because a button takes the controller and the controller takes the
    // finished list of books.
    for (int book = 0; book < bookCount; ++book) {
        shelved[book]->add<Shop::StandButton>({.item = book, .stand = controller});
    }
    (void)scene;
    return {place, controller};
}

// Builds a book whose origin is its spine, so the cover at x 0 can turn about it while the page,
// the mark and the touch area lie to the right. Orders 1 to 4 put the page lowest, then the mark,
// the date and the cover, which hides them until it is opened.
Object& addTopBook(Object& view, int at, bool narrow) {
    auto& book = view.child(fmt::format("topBook{}", at))
                     .at(topBooksX[at], topBookY)
                     .scaled(topBookScale)
                     .grouped()
                     .ordered(topBookOrder);
    book.child("page").at(coverSize.x / 2, 0).sprite("library/page", 1);
    // The same place as the mark below: the stamp comes down where its print appears, so move both
    // together. 0.9 is half the cover's width.
    auto& spot = book.child("spot").at(0.9f, -0.35f);
    spot.add<LibraryStampContainer>();
    auto& mark = book.child("mark").at(0.9f, -0.35f).sprite("library/stamp-mark", 2);
    // Today, well inside the frame of the mark.
    auto& date = mark.child("date").at(0, -0.02f).text("", 23, Color::rgb(0xB23A48)).ordered(3);
    auto& cover = book.child("cover").at(0, 0).sprite("library/animalBook1Flat", 4);
    // Shifted by half its width, so it reaches from the spine to 1.8 and leaves the left side,
    // where the cover opens, without touches.
    book.collider(coverSize, {coverSize.x / 2, 0});
    // The cast to Positions relies on at counting 0, 1, 2 in the order LEFT, MIDDLE, RIGHT.
    book.add<LibraryStampingController>(
        {.bookCover = cover,
         .stamp = mark,
         .stampTxt = date,
         .position = static_cast<LibraryStampingController::Positions>(at),
         .xAt4by3 = topBooksXAt4by3[at],
         .scaleAt4by3 = topBookScaleAt4by3,
         .openSfx = "fx/pop"});
    (void)narrow;
    return book;
}

}  // namespace

// Builds the scene and wires it in an order the parts dictate: voice and basket first, then rooms,
// slider, panels, door, zoom and desk, and the game's controller near the end, since it takes
// handles to nearly all of them. Callbacks made earlier reach the controller through the shared
// box game, which stays empty until then. Play begins when the globe reports its arrival.
void buildLibraryScene(Object& scene) {
    camera().size = 5;
    const bool narrow =
        AspectRatioManager::GetCameraAspect() == AspectRatioManager::NarrowWidthResolution;

    scene.child("music").add<SceneMusic>(SceneMusic::Setup{.clip = "library/music"});
    addTracker<LibraryAnalyticsTracker>(scene.child("analytics"));

    // One slot for each line, filled by key, so the order of the assignments is free. The keys'
    // names do not tell what is said here: whereIsToy, for one, holds library/jobs-find.
    std::vector<GenderedClip> lines(LibraryVoType::count);
    lines[LibraryVoType::title] = GenderedClip::neutral("library/title");
    lines[LibraryVoType::introAnimals] = "library/animals";
    lines[LibraryVoType::introPlants] = "library/plants";
    lines[LibraryVoType::introJobs] = "library/jobs";
    lines[LibraryVoType::choseVegetable] = "library/animals-find";
    lines[LibraryVoType::putCandiesInBag] = "library/plants-find";
    lines[LibraryVoType::whereIsToy] = "library/jobs-find";
    lines[LibraryVoType::letUsPay] = GenderedClip::neutral("library/desk");
    lines[LibraryVoType::onGameDone] = GenderedClip::neutral("library/done");
    lines[LibraryVoType::correct] = "library/praise";
    lines[LibraryVoType::wrong] = "library/wrong";
    const Handle<Shop::ShopVoManager> voice(
        &scene.child("narrator")
             .add<Shop::ShopVoManager>(
                 {.lines = std::move(lines),
                  .feedback = {LibraryVoType::correct, LibraryVoType::wrong}}));

    // Filled once the controller is made: the rooms and the zoom ask it.
    auto game = std::make_shared<Handle<LibraryGameController>>();

    // The basket lives outside the rooms, and goes from one to the next.
    auto& basket = scene.child("basket")
                       .at(narrow ? basketXAt4by3 : basketAt.x, basketAt.y)
                       .sprite("library/basket", basketOrder);
    // What the child fills: the goal of every section.
    basket.add<MustBeSeen>();
    basket.add<Collider>(
        Collider::Setup{.size = {2.4f, 1.7f}, .isTrigger = true, .takesTouches = false});
    basket.add<Shop::BasketController>(
        {.listPositions = {{-0.55f, 0.55f}, {0, 0.65f}, {0.55f, 0.55f}}});

    auto& strip = scene.child("rooms");
    // False until the controller exists. The box is captured by value, which keeps it alive after
    // this function has returned.
    const auto canClick = [game] { return *game && (*game)->canClick; };
    const auto ticked = [game](Room room, const std::string& name) {
        if (*game) (*game)->onBookTicked(room, name);
    };
    const Shop::FloorLook look{.sheet = "library",
                               .sections = {"Animals", "Plants", "Jobs"},
                               .sectionPictures = {"animals", "plants", "jobs"},
                               .listName = "readingList",
                               .order = panelOrder};
    // The clerk watches from the side of every room.
    auto& floor = scene.child("shopFloor");
    // The clerk is made once, and the callback that comes back is given to every room, so a book
    // judged in any of them reaches the same clerk.
    const auto judged = Shop::addKeeper(floor, look, "clerk", clerkOrder);
    std::vector<Handle<Shop::StandController>> rooms;
    std::vector<Handle<Object>> roomObjects;
    // Both lists are later indexed by the room's value, and the slider's signs follow the same
    // order, so the rooms must be made in the order of their values.
    for (const Room room : {Room::Animals, Room::Plants, Room::Jobs}) {
        const auto parts = addRoom(strip, room, basket, scene, canClick, voice, ticked, judged);
        rooms.push_back(parts.controller);
        roomObjects.push_back(parts.room);
    }

    auto& chart = scene.child("chart").at(chartAt).sprite("library/sign-animals", panelOrder);
    auto& slider = strip.add<Shop::ScenesSliderController>(
        {.scenesContainer = strip,
         .listScenes = roomObjects,
         .sectionWidth = roomWidth,
         .chart = chart,
         .listChartSprites = {"library/sign-animals", "library/sign-plants", "library/sign-jobs"},
         .chartRise = chartRise,
         .basket = basket,
         .slideSfx = "fx/swipe"});

    const auto panels = Shop::addFloorPanels(floor, look);

    // The door, where the child comes in, and goes home at the end.
    const auto door = Shop::addDoor(scene, look, introOrder, narrow,
                                    {.showsFullBasket = true,
                                     .fullBasketScale = 0.62f,
                                     .marksTutorialSeen = true,
                                     .speak = [voice] {
                                         if (voice) voice->playVo(LibraryVoType::onGameDone);
                                     }});

    // The child walks into the animals' room while the view widens.
    const auto walker =
        Shop::addWalker(*roomObjects[Room::Animals]->find("front"), {2.6f, -3.6f}, clerkOrder);
    const Handle<Shop::StandController> animals = rooms[Room::Animals];
    // The walker and the zoom both look up "front", the name addRoom gives that child. The
    // walker's call dereferences the result, so a new name must be changed in all these places.
    auto& zoom = roomObjects[Room::Animals]->add<Shop::ZoomOutController>(
        {.character = walker.character,
         .vegetablesScene = roomObjects[Room::Animals]->find("front"),
         .zoomSceneFader = walker.puff,
         .waitSeconds = 2.7f,
         .onFaderOpaque =
             [animals] {
                 if (animals) animals->showHideBasket(false, false);
             },
         .onDone =
             [game, animals] {
                 // Both handles are tested when the zoom ends, not now, while the box is still
                 // empty.
                 if (*game) (*game)->allowClicks();
                 if (animals) animals->onStartScene();
             }});

    // The desk, first as the child sees it, then from above.
    auto& desk = scene.child("desk");
    auto& deskView = desk.child("deskView");
    // Each view covers what lies behind it, which takes no press while it shows.
    deskView.child("backdrop").sprite("library/desk-front", deskOrder).touchable();
    auto& deskClerk = deskView.child("deskClerk")
                          .at(deskClerkAt)
                          .scaled(1.1f)
                          .sprite("library/clerk", deskOrder + 1);
    deskClerk.add<Resident>(Resident::Setup{.picture = "library/clerk"});
    deskView.child("counter").at(0, -3).sprite("library/counter", deskOrder + 2);
    auto& basketContainer =
        deskView.child("basketContainer").at(deskBasketAt).ordered(deskOrder + 3);
    auto& deskBooks = deskView.child("deskBooks").ordered(deskOrder + 4);
    std::vector<Handle<Object>> spots;
    for (int at = 0; at < 3; ++at)
        spots.emplace_back(deskView.child(fmt::format("deskSpot{}", at)).at(deskSpots[at]));

    auto& topView = desk.child("topView");
    topView.child("backdrop").sprite("library/desk-top", topViewOrder).touchable();
    std::vector<Handle<LibraryStampingController>> topBooks;
    std::vector<std::vector<Picture>> flats;
    // Here at counts places from left to right, not rooms: place 1 gets the covers of the jobs and
    // place 2 those of the plants. Both lists are filled in one loop so that a book and its covers
    // share an index.
    for (int at = 0; at < 3; ++at) {
        topBooks.emplace_back(addTopBook(topView, at, narrow).get<LibraryStampingController>());
        flats.push_back(covers(topBookRooms[at], "Flat"));
    }
    auto& stamp = topView.child("stampTool").sprite("library/stamp", stampOrder);
    auto& tool =
        stamp.add<LibraryStampToolController>({.thumpSfx = "library/thump", .voice = voice});
    // Over the left book, at (-4.7, -0.8), close to its stamping spot, whose x is -6.1 + 0.9 * 1.3
    // = -4.93.
    auto& deskHand = addHand(topView, "handDesk")
                         .at(topBooksX[0] + 1.4f, topBookY - 0.5f)
                         .ordered(stampOrder + 1);
    auto& cashFader = addFader(desk, "cashFader");
    const Handle<Object> floorHandle(floor);
    auto& cash =
        desk.add<LibraryCashSceneController>({.basket = basket,
                                              .basketContainer = basketContainer,
                                              .itemsContainerWithClerk = deskBooks,
                                              .listItemDefPositionsWithClerk = spots,
                                              .cashFader = cashFader,
                                              .listItemsToHideWithClerk = {deskView},
                                              .listItemsToShowAfterClerk = {topView},
                                              .listBooksOnTableTopView = topBooks,
                                              .flatCovers = flats,
                                              .stampTool = tool,
                                              .handTutorial = deskHand,
                                              .voice = voice,
                                              .holdShop =
                                                  [game, floorHandle] {
                                                      if (!*game) return;
                                                      (*game)->showHidePanel(false, false);
                                                      (*game)->setNavigationButtonState(false);
                                                      if (floorHandle)
                                                          floorHandle->setActive(false);
                                                  },
                                              .onDone =
                                                  [game](const std::vector<Handle<Object>>& items) {
                                                      if (*game) (*game)->onShowLastScene(items);
                                                  }});

    auto& fader = addFader(scene, "fader");
    // Made from the finished parts; rowPictures, listScenes and rooms all run in room order. Once
    // its address is in the box, just below, the callbacks that ask game start to answer.
    auto& controller = scene.child("game").add<LibraryGameController>(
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
            .rowPictures = {covers(Room::Animals), covers(Room::Plants), covers(Room::Jobs)},
            .rowFirst = {0, 0, 0},
            .sliderController = slider,
            .listScenes = roomObjects,
            .zoom = zoom,
            .cashScene = cash.object(),
            .introSeconds = 4.35f},
        LibraryGameController::Setup{.rooms = rooms,
                                     .cashSceneController = cash,
                                     .voice = voice,
                                     .buttonClickSfx = "fx/click"});
    *game = &controller;

    // The globe's callback gets a handle of its own. Arrival leads to startGame, which ignores a
    // second call.
    const Handle<LibraryGameController> started(&controller);
    addTravelGlobe(
        scene, {.destination = libraryOnTheMap, .landmark = "prop/books", .onArrived = [started] {
                    if (started) started->startGame();
                }});
}

}  // namespace Nimbrook
