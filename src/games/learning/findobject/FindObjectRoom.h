// What makes one find-the-object room differ from another: its pictures, its objects and where
// they go, its voices and its tune. `buildRoom` turns a description into the scene, with the strip,
// the bag, the hand, the spotlight and the room's controller.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "analytics/AnalyticsNames.h"
#include "games/engines/GlobeController.h"
#include "games/learning/findobject/LevelManager.h"

namespace Nimbrook::FindObject {

// Something to find: a prop, placed on the next free slot of its category.
struct Thing {
    // The object's name, and its prop "prop/<name>".
    std::string name;
    CustomTypes::ObjectCategory category;
    TapMotion motion = TapMotion::hop;
    // Props are a world unit wide.
    float size = 1.3f;
    // Where an `inplace` thing stands.
    Vec2 at;
    // It rides the luggage belt, from where it stands.
    bool onBelt = false;
    // A picture of the room's sheet in place of the prop.
    std::string picture;
    // An animal breathes while it waits; anything else sways a little.
    bool breathes = false;
};

// A prop that looks findable but never is.
struct Decoy {
    std::string name;
    Vec2 at;
    float size = 1.3f;
    TapMotion motion = TapMotion::wobble;
    // A picture of the room's sheet in place of the prop; one that lives is a resident.
    std::string picture;
    bool lives = false;
};

// Someone who lives in the room and answers each find and each wrong choice: a picture of the
// room's sheet, or of the cast.
struct Dweller {
    std::string picture;
    Vec2 at;
    float size = 1;
    int order = 0;
    std::string happy = "happy", idle = "look";
    bool mirrored = false;
};

// A picture of the room's own sheet, at a place and an order.
struct Piece {
    std::string picture;
    Vec2 at;
    int order = 0;
};

struct Closet {
    std::string name;
    Vec2 at;
    // Pictures of the sheet.
    std::string closed, open;
    // Where the things inside stand, from the closet's origin.
    std::vector<Vec2> slots;
};

// A luggage belt that runs right between two curtains of rubber strips, and back unseen.
struct Belt {
    // Where the things ride it, and how far they come out of each curtain.
    float y = 0;
    float reach = 6.25f;
    // Units a second.
    float speed = 2;
};

// The magnifier that the child holds over a thing instead of tapping it.
struct Lens {
    // Where it rests before the first touch.
    Vec2 at;
    // From the finger to the lens, so that the finger does not hide it.
    Vec2 fromFinger;
    // Of the middle of the glass, at full size: what lies under it is looked at.
    float radius = 0.8f;
};

struct RoomDescription {
    ScreenNames screen = ScreenNames::FTOTraveling;
    // The art sheet, voice file and tune file of the room.
    std::string sheet;
    float cameraSize = 5;
    // When given, the rectangle of the world that every screen shows whole, in place of
    // `cameraSize`; the shapes of `cameraSizeByAspect` still take their own sizes.
    std::optional<Rect> view;
    // Camera sizes for screen shapes told apart by their rounded aspect.
    std::vector<std::pair<float, float>> cameraSizeByAspect;
    // A picture of the sheet behind the pieces that covers whatever the camera sees.
    std::string backdrop;
    std::vector<Piece> pieces;
    std::vector<Thing> things;
    std::vector<Decoy> decoys;
    std::vector<Dweller> dwellers;
    std::vector<Closet> closets;
    std::vector<Vec2> tableSlots, bedSlots, groundSlots;
    std::optional<Belt> belt;
    std::optional<Lens> lens;
    // Takes the place of the bag: the pictures stay in the strip.
    bool bagless = false;
    // The bag's picture and the tint of its sparkles.
    std::string bag = "bag";
    Color sparkle;
    // The flight that brings the child here; the game starts when it lands.
    std::optional<TravelGlobe> journey;
    // Adds what only this room has, with its controller at hand.
    std::function<void(Object& scene, LevelManager& level)> extras;
};

// The controller of the room that was built, for extras that need it later.
LevelManager& buildRoom(Object& scene, const RoomDescription& room);

}  // namespace Nimbrook::FindObject
