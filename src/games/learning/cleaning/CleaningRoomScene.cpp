// A child's bedroom in a mess: books, toys, clothes and shoes lie on the floor, and each belongs
// on the shelf, in the toy chest, in the laundry basket or on the shoe rack.
#include "analytics/AnalyticsNames.h"
#include "core/helpers/AspectRatioManager.h"
#include "core/motion/Resident.h"
#include "core/sound/SceneMusic.h"
#include "core/tutorial/TutorialProps.h"
#include "games/learning/LearningScenes.h"
#include "games/learning/cleaning/CleaningDroppable.h"
#include "games/learning/cleaning/CleaningItem.h"
#include "games/learning/cleaning/CleaningRoomAnalyticsTracker.h"
#include "games/learning/cleaning/CleaningRoomController.h"
#include "platform/Runtime.h"

namespace Nimbrook {

namespace {

// The row of eleven things needs a wider view on a 4:3 screen.
constexpr float cameraSize = 5;
constexpr float cameraSizeAt4by3 = 5.6f;
constexpr float backdropScale = 1.15f;

constexpr int backdropOrder = -10;
constexpr int furnitureOrder = 1;
constexpr int insideOrder = 2;
constexpr int frontOrder = 3;
constexpr int thingOrder = 6;

// Where the furniture stands against the wall, and the floor under the mess.
constexpr float furnitureBase = -2.05f;
constexpr float floorTop = -4.95f;
// A drop area begins a little above the floor, so that a thing that lies in front of it on the
// floor does not touch it, and reaches as far above the furniture.
constexpr float areaLift = 0.55f;
// The mess lies in two bands of the floor, the near one in front of the far one.
constexpr float nearLine = -4.9f, farLine = -3.06f;
constexpr int farOrder = 5;
constexpr int shadowOrder = 4;
// Within the thing's own square, so that it never reaches below the thing.
constexpr Vec2 shadowAt{0, -0.42f};
constexpr float shadowScale = 0.55f;
constexpr float ledgeMargin = 0.3f;
// Rough enough that a thing lying turned does not creep along it.
constexpr float ledgeFriction = 1;
constexpr float wallThickness = 0.4f;
constexpr float handScale = 0.9f;
// The cat watches from the windowsill, between the chest and the basket.
constexpr Vec2 catAt{0, 0.2f};
constexpr float catSize = 1.2f;
constexpr int catOrder = 0;

enum Id { greenBook, blueBook, orangeBook, teddy, robot, yoyo, shirt, socks, jeans, shoe, boot };
constexpr int thingCount = 11;

// Each thing of the mess: where it lies, how big it is and how it is turned. Those of the far band
// are small enough to pass under the furniture's drop areas; none touches another.
struct Thing {
    Id id;
    Picture picture;
    float x;
    bool far;
    // Above its band's line.
    float lift;
    float size;
    float turn;
};

// From left to right, near and far in turn.
const Thing things[thingCount] = {
    {jeans, "prop/jeans", -6.2f, false, 0.25f, 1.55f, 14},
    {greenBook, "prop/green-book", -4.85f, true, -0.1f, 1.28f, 8},
    {teddy, "prop/teddy-bear", -3.75f, false, 0, 1.5f, 0},
    {socks, "prop/socks", -2.35f, true, 0.05f, 1.3f, -8},
    {robot, "prop/robot", -1, false, 0.12f, 1.42f, 5},
    {yoyo, "prop/yo-yo", 0.3f, true, -0.05f, 1.28f, 0},
    {shirt, "prop/t-shirt", 1.6f, false, 0.05f, 1.55f, -12},
    {blueBook, "prop/blue-book", 2.75f, true, 0.08f, 1.28f, -6},
    {boot, "prop/hiking-boot", 3.95f, false, 0.3f, 1.4f, 10},
    {orangeBook, "prop/orange-book", 5.25f, true, -0.12f, 1.28f, 14},
    {shoe, "prop/running-shoe", 6.4f, false, 0.12f, 1.3f, -18},
};

struct Tidy {
    Id id;
    Picture picture;
    Vec2 at;
    float size;
    float turn = 0;
};

struct Furniture {
    std::string name;
    float x;
    Vec2 area;
    std::vector<Tidy> tidy;
    // Drawn in front of what is put inside it.
    Picture front;
};

const std::vector<Furniture> furniture = {
    {"bookshelf",
     -5.1f,
     {2.4f, 3.8f},
     {{greenBook, "prop/green-book", {-0.6f, 1.62f}, 0.8f, -12},
      {blueBook, "prop/blue-book", {0.05f, 1.62f}, 0.8f},
      {orangeBook, "prop/orange-book", {0.65f, 0.55f}, 0.8f, 10}}},
    {"toy-chest",
     -1.7f,
     {2.36f, 1.5f},
     {{teddy, "prop/teddy-bear", {-0.6f, 1.75f}, 1.05f, -10},
      {robot, "prop/robot", {0.12f, 1.8f}, 1},
      {yoyo, "prop/yo-yo", {0.72f, 1.6f}, 0.8f, 15}},
     "room/toy-chest-front"},
    {"basket",
     1.5f,
     {2.0f, 1.85f},
     {{shirt, "prop/t-shirt", {-0.4f, 2.1f}, 1.05f, -14},
      {socks, "prop/socks", {0.5f, 2.05f}, 0.85f, 12},
      {jeans, "prop/jeans", {0.05f, 2}, 1, 4}},
     "room/basket-front"},
    {"shoe-rack",
     4.7f,
     {2.24f, 2.0f},
     {{shoe, "prop/running-shoe", {-0.5f, 0.55f}, 0.75f},
      {boot, "prop/hiking-boot", {0.45f, 0.58f}, 0.8f}}},
};

Object& addFurniture(Object& room, const Furniture& piece) {
    auto& area = room.child(piece.name)
                     .at(piece.x, furnitureBase)
                     .sprite("room/" + piece.name, furnitureOrder)
                     .collider(piece.area, {0, areaLift + piece.area.y / 2});
    std::vector<Handle<Object>> pictures;
    std::vector<int> correct;
    for (const auto& tidy : piece.tidy) {
        auto& picture = area.child(fmt::format("tidy{}", static_cast<int>(tidy.id)))
                            .at(tidy.at)
                            .scaled(tidy.size)
                            .turned(tidy.turn)
                            .sprite(tidy.picture, insideOrder)
                            .inactive();
        pictures.emplace_back(picture);
        correct.push_back(tidy.id);
    }
    if (piece.front) area.child("front").sprite(piece.front, frontOrder);
    std::vector<int> rejected;
    for (int id = 0; id < thingCount; ++id) {
        if (std::ranges::find(correct, id) == correct.end()) rejected.push_back(id);
    }
    area.add<CleaningDroppable>({.correctItems = pictures,
                                 .correctIds = correct,
                                 .rejectedIds = rejected,
                                 .preventLayering = static_cast<bool>(piece.front)});
    return area;
}

// The height of a square thing turned by that many degrees.
float turnedHeight(float size, float degrees) {
    const float angle = glm::radians(std::abs(degrees));
    return size * (std::cos(angle) + std::sin(angle));
}

// The thing lies on a ledge of its own, which keeps it turned as it fell; the floor would set it
// straight.
Object& addThing(Object& room, const Thing& thing) {
    const float line = (thing.far ? farLine : nearLine) + thing.lift;
    const float height = turnedHeight(thing.size, thing.turn);
    auto& ledge = room.child(fmt::format("ledge{}", static_cast<int>(thing.id))).at(thing.x, line);
    ledge.add<Collider>(Collider::Setup{.size = {height + ledgeMargin, 0.1f},
                                        .offset = {0, -0.05f},
                                        .takesTouches = false,
                                        .friction = ledgeFriction});
    ledge.add<CleaningDroppable>({.boundariesCollider = true});
    auto& item = room.child(fmt::format("thing{}", static_cast<int>(thing.id)))
                     .at(thing.x, line + height / 2)
                     .scaled(thing.size)
                     .turned(thing.turn)
                     .sprite(thing.picture, thing.far ? farOrder : thingOrder)
                     .collider();
    item.child("shadow").at(shadowAt).scaled(shadowScale).sprite("ui/shadow", shadowOrder);
    item.add<Body>(Body::Setup{.fixedRotation = true});
    item.add<CleaningItem>({.itemId = thing.id, .clickSfx = "fx/pick-up"});
    return item;
}

}  // namespace

void buildCleaningRoomScene(Object& scene) {
    camera().fitByShape([] {
        const bool narrow =
            AspectRatioManager::GetCameraAspect() == AspectRatioManager::NarrowWidthResolution;
        camera().size = narrow ? cameraSizeAt4by3 : cameraSize;
    });
    scene.child("bedroom")
        .scaled(backdropScale)
        .ordered(backdropOrder)
        .add<Backdrop>("room/bedroom");
    scene.child("music").add<SceneMusic>(SceneMusic::Setup{.clip = "room/music"});
    addTracker<CleaningRoomAnalyticsTracker>(scene.child("analytics"), ScreenNames::CleaningRoom);

    auto& room = scene.child("room");
    auto& floor = room.child("floor").at(0, floorTop - 2).collider({60, 4});
    floor.add<CleaningRoomGroundCounter>();
    auto& rightWall = room.child("rightWall").collider({wallThickness, 40});
    auto& leftWall = room.child("leftWall").collider({wallThickness, 40});

    Handle<Object> shelf;
    for (const auto& piece : furniture) {
        auto& area = addFurniture(room, piece);
        if (!shelf) shelf = area.find(fmt::format("tidy{}", static_cast<int>(greenBook)));
    }
    Handle<Object> firstBook;
    for (const auto& thing : things) {
        auto& item = addThing(room, thing);
        if (thing.id == greenBook) firstBook = item;
    }
    auto& cat = room.child("cat").at(catAt).scaled(catSize).sprite("travel/cat", catOrder);
    touchedOnItsInk(cat);
    const Handle<Resident> resident(&cat.add<Resident>(Resident::Setup{.picture = "travel/cat"}));
    auto& hand = addHand(scene).scaled(handScale).inactive();
    auto& controller = room.add<CleaningRoomController>(
        {.positiveFeedback = {"room/great", "room/neat", "praise/1"},
         .negativeFeedback = "room/not-here",
         .introNarration = "room/intro",
         .narrations = "room/tidy",
         .endingNarration = "room/tidy-room",
         .dropSfx = "fx/drop",
         .rightWall = rightWall,
         .leftWall = leftWall,
         .floor = floor,
         .handTutorial = hand,
         .handFrom = firstBook,
         .handTo = shelf});
    controller.tidied.add(&cat, [resident] {
        if (resident) resident->cheer();
    });
    controller.refused.add(&cat, [resident] {
        if (resident) resident->console();
    });
}

}  // namespace Nimbrook
