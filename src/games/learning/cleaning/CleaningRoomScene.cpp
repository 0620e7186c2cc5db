// A child's bedroom in a mess: books, toys, clothes and shoes lie on the floor, and each belongs
// on the shelf, in the toy chest, in the laundry basket or on the shoe rack.
#include "analytics/AnalyticsNames.h"
#include "core/helpers/AspectRatioManager.h"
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

// Where the furniture stands against the wall, and the top of the floor that things lie on.
constexpr float furnitureBase = -2.05f;
constexpr float floorTop = -4.4f;
constexpr float thingSize = 1.25f;
constexpr float thingSpacing = 1.3f;
constexpr float wallThickness = 0.4f;
constexpr float handScale = 0.9f;

enum Id { greenBook, blueBook, orangeBook, teddy, robot, yoyo, shirt, socks, jeans, shoe, boot };
constexpr int thingCount = 11;

struct Thing {
    Id id;
    Picture picture;
};

// In the order in which they lie on the floor.
const Thing things[thingCount] = {
    {greenBook, "prop/green-book"}, {teddy, "prop/teddy-bear"},   {socks, "prop/socks"},
    {shoe, "prop/running-shoe"},    {blueBook, "prop/blue-book"}, {robot, "prop/robot"},
    {jeans, "prop/jeans"},          {boot, "prop/hiking-boot"},   {orangeBook, "prop/orange-book"},
    {shirt, "prop/t-shirt"},        {yoyo, "prop/yo-yo"},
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
                     .collider(piece.area, {0, piece.area.y / 2});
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

Object& addThing(Object& room, const Thing& thing, float x) {
    auto& item = room.child(fmt::format("thing{}", static_cast<int>(thing.id)))
                     .at(x, floorTop + thingSize / 2)
                     .scaled(thingSize)
                     .sprite(thing.picture, thingOrder)
                     .collider();
    item.add<Body>(Body::Setup{.fixedRotation = true});
    item.add<CleaningItem>({.itemId = thing.id, .clickSfx = "fx/pick-up"});
    return item;
}

}  // namespace

void buildCleaningRoomScene(Object& scene) {
    const bool narrow =
        AspectRatioManager::GetCameraAspect() == AspectRatioManager::NarrowWidthResolution;
    camera().size = narrow ? cameraSizeAt4by3 : cameraSize;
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
    for (int index = 0; index < thingCount; ++index) {
        const float x = (index - (thingCount - 1) / 2.f) * thingSpacing;
        auto& item = addThing(room, things[index], x);
        if (things[index].id == greenBook) firstBook = item;
    }
    auto& hand = addHand(scene).scaled(handScale).inactive();
    room.add<CleaningRoomController>({.positiveFeedback = {"room/great", "room/neat", "praise/1"},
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
}

}  // namespace Nimbrook
