/*
 * Builds a whole find-the-object scene from a RoomDescription and returns its LevelManager.
 * buildRoom sets the camera first, because the sizes of the lens, hand and spotlight are worked
 * out from it, then adds the backdrop, closets, belt, things, decoys and dwellers, and later the
 * canvas with the strip and the bag. The helpers return handles to what they made, and these go
 * together into the LevelManager's setup, so the level comes after the parts it refers to. After
 * that the residents are tied to its events and a journey gets the call that starts it.
 */
#include "games/learning/findobject/FindObjectRoom.h"

#include "core/Look.h"
#include "core/motion/Liveliness.h"
#include "core/motion/Resident.h"
#include "core/sound/SceneMusic.h"
#include "core/tutorial/TutorialProps.h"
#include "games/learning/findobject/FTOAnalyticsTracker.h"
#include "platform/Runtime.h"
#include "platform/particles/Particles.h"
#include "platform/render/CameraView.h"

namespace Nimbrook::FindObject {

namespace {

// The strip is laid out for this many pictures. bagItemPlaces also holds six places and
// FTOAnalyticsTracker's total starts at 6, and neither follows this constant.
constexpr int requested = 6;

// Behind every piece of the room.
constexpr int backdropOrder = -100;
constexpr int shadowOrder = 1;
constexpr int thingOrder = 2;
constexpr int closetOrder = 1;
// Above the strip, for the objects that fly into it.
constexpr int flyingOrder = sceneCanvasOrder + 10;
constexpr int bagOrder = sceneCanvasOrder + 20;
// The hand may point at a thing just above the strip, and lies over it.
constexpr int roomHandOrder = sceneCanvasOrder + 30;

// Wider than the picture, so that a small prop is still a finger's target.
constexpr float reach = 1.3f;
constexpr Vec2 shadowAt{0, -0.42f};
constexpr float shadowScale = 0.55f;

constexpr float frameSize = 158;
constexpr float frameGap = 20;
// Found, a picture swells by half, and still fits its card.
constexpr float pictureSize = 100;
constexpr float stripY = 104;
constexpr Color foundFrame = Color::rgb(0xB4EBA8);

constexpr float defaultCameraSize = 5;
constexpr Vec2 handWaits{9, -7};
constexpr int lensOrder = 5;
// Of the glass inside the lens's rim, in its picture.
constexpr float lensGlassRadius = 1.24f;
constexpr float lensZoom = 1.6f;
// Across the lens's rim, in world units at scale 1.
constexpr float lensRimWidth = 3.02f;
// Put down, it shrinks to this, or less far where a finger would find it too small.
constexpr float lensRestScale = 0.5f;
constexpr float handScale = 0.85f;
constexpr float spotlightRadius = 1.25f;

constexpr float bagY = 40;
constexpr float bagItemSize = 92;
// The top of the closed bag, above its middle.
constexpr float flapHinge = 360;

const std::vector<Vec2> bagItemPlaces = {{-150, 40}, {-90, 72}, {-30, 50},
                                         {30, 78},   {90, 46},  {150, 70}};

// A prop without a picture of its own takes the one under prop/ that bears its name, so the name
// of such a thing also chooses its picture. The collider is given in the prop's own units: a size
// of 1.3 makes it 1.69 wide in the scene.
Object& addProp(Object& parent, const std::string& name, float size, const std::string& picture) {
    auto& prop = parent.child(name).scaled(size);
    prop.child("shadow").at(shadowAt).scaled(shadowScale).sprite("ui/shadow", shadowOrder);
    prop.sprite(picture.empty() ? "prop/" + name : picture, thingOrder).collider({reach, reach});
    return prop;
}

// Things wait on their own beat, so that the room never moves as one.
void idle(Object& prop, std::size_t index, bool breathes) {
    // Gives beats of 2.4, 2.85, 3.3, 3.75 and 4.2 seconds, and then 2.4 again for the sixth prop.
    // A swaying prop takes a second more, and neighbours get opposite angles.
    const float beat = 2.4f + 0.45f * static_cast<float>(index % 5);
    if (breathes) {
        Liveliness::breathe(prop, beat);
    } else {
        Liveliness::sway(prop, index % 2 ? 2.5f : -2.5f, beat + 1);
    }
}

// Whoever lives in the room hops at each find and shakes its head kindly at a wrong choice.
void answerTheChild(Resident& resident, LevelManager& level) {
    // The callbacks hold a handle and test it, so that an event raised after the resident is gone
    // does nothing.
    const Handle<Resident> self(&resident);
    level.found.add(&resident, [self] {
        if (self) self->cheer();
    });
    level.missed.add(&resident, [self] {
        if (self) self->console();
    });
}

std::vector<Handle<Object>> addSlots(Object& parent, const std::string& kind,
                                     const std::vector<Vec2>& places) {
    std::vector<Handle<Object>> slots;
    for (std::size_t index = 0; index < places.size(); ++index) {
        // A slot lies under its parent, so a closet's slots are placed relative to the closet. The
        // numbers begin at 0 in each call.
        slots.emplace_back(parent.child(fmt::format("{}-slot{}", kind, index)).at(places[index]));
    }
    return slots;
}

std::vector<Handle<Object>> addStrip(Object& canvas) {
    auto& strip = canvas.child("strip").anchored(Anchor::bottom).at(0, stripY);
    // Six frames and five gaps make 1048, so the centres run from -445 to 445 in steps of 178, and
    // the board is 1118 wide.
    const float width = requested * frameSize + (requested - 1) * frameGap;
    strip.child("board").sized(width + 70, frameSize + 56).image("rooms/strip");
    std::vector<Handle<Object>> pictures;
    for (int index = 0; index < requested; ++index) {
        const float x = -width / 2 + frameSize / 2 + index * (frameSize + frameGap);
        auto& frame = strip.child(fmt::format("frame{}", index))
                          .at(x, 0)
                          .sized(frameSize, frameSize)
                          .image("rooms/frame");
        auto& picture = frame.child("picture").sized(pictureSize, pictureSize).image({});
        picture.get<Image>()->keepAspect = true;
        pictures.emplace_back(picture);
    }
    return pictures;
}

// The parts are added from the back forwards: back, items, front, flap, sparkles. The items start
// with an empty picture and, like the strip's frames, number six; FillBagWithItems gets both lists
// in the same left-to-right order.
FillBagWithItems& addBag(Object& canvas, const RoomDescription& room,
                         const std::vector<Handle<Object>>& strip) {
    auto& bag = canvas.child("bag").ordered(bagOrder).at(0, bagY);
    bag.child("back").sprite("rooms/" + room.bag + "-back");
    std::vector<Handle<Object>> items;
    for (std::size_t index = 0; index < bagItemPlaces.size(); ++index) {
        auto& item = bag.child(fmt::format("item{}", index))
                         .at(bagItemPlaces[index])
                         .scaled(bagItemSize / 100)
                         .sprite(Picture{});
        items.emplace_back(item);
    }
    bag.child("front").sprite("rooms/" + room.bag);
    auto& flap = bag.child("flap").at(0, flapHinge).sprite("rooms/" + room.bag + "-flap");
    // Height zero folds the flap flat at its hinge, so the bag starts with its opening uncovered.
    flap.scale = {1, 0};
    auto& sparkles = bag.child("sparkles").at(0, 120);
    sparkles.add<Particles>(Particles::Setup{.pictures = {"ui/sparkle", "ui/star"},
                                             .colors = {room.sparkle, Palette::white},
                                             .rate = 14,
                                             .lifetime = {0.7f, 1.2f},
                                             .speed = {140, 320},
                                             .angle = {40, 140},
                                             .width = {30, 60},
                                             .gravity = {0, -300},
                                             .endScale = 0.3f});
    return bag.add<FillBagWithItems>(FillBagWithItems::Setup{.particle = sparkles,
                                                             .items = items,
                                                             .strip = strip,
                                                             .flap = flap,
                                                             .audioClip = "rooms/zip"});
}

// Both handles stay empty in a room without a belt, and go to the level like that.
struct BeltRuns {
    Handle<Object> seen;
    Handle<Object> unseen;
};

// The two runs of the belt and its three gates. A thing turns behind a curtain; a wrongly chosen
// one rides a while without its collider, so the gates at the ends are deep enough to still hold
// it when the collider comes back.
BeltRuns addBelt(Object& scene, const Belt& belt) {
    constexpr float gateDepth = 5;
    constexpr float gateHeight = 2;
    // The thing's half width, past its gate: it turns where the curtain hides it.
    constexpr float turnInside = reach * 1.3f / 2;  // a thing of the usual size
    auto& runs = scene.child("belt");
    auto& seen = runs.child("seen-run");
    // Nothing on the unseen run shows or can be touched: its mask is off.
    auto& nowhere = runs.child("nowhere").sized(1, 1);
    auto& mask = nowhere.add<Mask>();
    nowhere.setActive(false);
    auto& unseen = runs.child("unseen-run").maskedBy(mask);
    // For a reach of 6, turnInside is 0.845 and the gates begin at 6.845: a thing of size 1.3
    // touches one with its front edge just as its middle gets to 6. The centres are moved out by
    // half the depth, so that the right gate covers 6.845 to 11.845.
    const float edge = belt.reach + turnInside;
    const auto gate = [&](const std::string& name, float x, float width,
                          MovingObjectTrigger::Setup setup) {
        auto& trigger = runs.child(name).at(x, belt.y);
        auto& area = trigger.add<Collider>(
            Collider::Setup{.size = {width, gateHeight}, .isTrigger = true, .takesTouches = false});
        area.takesTouches = false;
        trigger.add<MovingObjectTrigger>(setup);
    };
    gate("right-edge", edge + gateDepth / 2, gateDepth, {.RightEdge = true});
    gate("left-edge", -edge - gateDepth / 2, gateDepth, {});
    // With the same reach of 6, a thing of the usual size whose middle is at -6 touches the left
    // gate with one side and the centre of this one, at -5.155, with the other.
    gate("enabler", -belt.reach + turnInside, 0.2f, {.enabler = true});
    return {seen, unseen};
}

// The hand and the dimmer lie over the lens already: seen through it too, they would show twice.
void addLens(Object& scene, const Lens& lens, const std::string& sheet,
             std::vector<Handle<Object>> overLens) {
    auto& holder = scene.child("lens").at(lens.at).ordered(lensOrder);
    auto& content = holder.child("content").inactive();
    // What lies under the glass, enlarged, behind the glass's sheen and rim.
    auto& follower = scene.child("lens-view");
    follower.add<FTOCameraFollow>(FTOCameraFollow::Setup{});
    auto& view = follower.add<CameraView>();
    // The size is half the height seen, so the view takes in 1.55 units and the window, 2.48
    // across, shows them 1.6 times as large.
    view.size = lensGlassRadius / lensZoom;
    view.leftOut = std::move(overLens);
    // The lens must not be in its own view, or the glass would show a glass within it.
    view.leftOut.emplace_back(holder);
    auto& window = content.child("window").sized(2 * lensGlassRadius, 2 * lensGlassRadius);
    window.add<Mask>(Mask::Shape::circle);
    window.child("enlarged").stretched().add<ViewImage>(view);
    content.child("glass").sprite(sheet + "/lens");
    auto& area = holder.add<Collider>(
        Collider::Setup{.radius = lens.radius, .isTrigger = true, .takesTouches = false});
    area.takesTouches = false;
    // The finger's share of the canvas height, times the height of the view in world units. If
    // that comes to 2 units, the rest scale is 2 / 3.02, about 0.66, instead of 0.5. camera().size
    // is read once, here, so the camera must be set before the lens is added.
    const float fingerWorld = fingerSize / canvasHeight * 2 * camera().size;
    holder.add<FTOMagnifier>(
        FTOMagnifier::Setup{.contentHolder = content,
                            .mouseOffset = lens.fromFinger,
                            .scaleDownVal = std::max(lensRestScale, fingerWorld / lensRimWidth)});
}

}  // namespace

LevelManager& buildRoom(Object& scene, const RoomDescription& room) {
    using Category = CustomTypes::ObjectCategory;
    if (room.view) {
        camera().keepVisible(*room.view);
    } else {
        camera().size = room.cameraSize;
    }
    if (!room.backdrop.empty()) {
        scene.child(room.backdrop)
            .ordered(backdropOrder)
            .add<Backdrop>(room.sheet + "/" + room.backdrop);
    }
    for (const auto& piece : room.pieces) {
        scene.child(piece.picture)
            .at(piece.at)
            .sprite(room.sheet + "/" + piece.picture, piece.order);
    }
    scene.child("music").add<SceneMusic>(SceneMusic::Setup{.clip = room.sheet + "/music"});
    addTracker<FTOAnalyticsTracker>(scene.child("analytics"), room.screen);

    auto& things = scene.child("things");
    auto& slots = scene.child("slots");
    std::vector<Handle<Object>> closetSlots;
    for (const auto& closet : room.closets) {
        auto& body = things.child(closet.name).at(closet.at);
        auto& closed = body.child("closed").sprite(room.sheet + "/" + closet.closed, closetOrder);
        auto& open =
            body.child("open").sprite(room.sheet + "/" + closet.open, closetOrder).inactive();
        // The touch area belongs to the body and is measured on the closed picture, so it stays
        // the same when the open one takes its place.
        body.collider(closed.localBounds().size(), closed.localBounds().centre());
        for (auto& slot : addSlots(body, "inside", closet.slots)) closetSlots.push_back(slot);
        body.add<RoomAnimatedObject>(RoomAnimatedObject::Setup{
            .openState = open, .closeState = closed, .audioClip = "fx/door"});
    }
    const auto belt = room.belt ? addBelt(scene, *room.belt) : BeltRuns{};
    for (std::size_t index = 0; index < room.things.size(); ++index) {
        const auto& thing = room.things[index];
        const auto picture = thing.picture.empty() ? "" : room.sheet + "/" + thing.picture;
        // onBelt may be set only in a room that describes a belt: belt.seen here and room.belt
        // below are read without a test.
        auto& prop = addProp(thing.onBelt ? *belt.seen : things, thing.name, thing.size, picture)
                         .at(thing.at);
        idle(prop, index, thing.breathes);
        if (thing.onBelt) {
            auto& sparkles = prop.child("sparkles");
            sparkles.add<Particles>(Particles::Setup{.pictures = {"ui/sparkle"},
                                                     .colors = {room.sparkle, Palette::white},
                                                     .burst = 12,
                                                     .speed = {100, 260},
                                                     .width = {20, 40},
                                                     .endScale = 0.3f});
            prop.add<RoomMovingObject>(
                RoomMovingObject::Setup{.speed = room.belt->speed, .particleSystem = sparkles});
        }
        // The place in room.things is the id, so moving an entry changes the ids of others too.
        // Things kept in a closet start with isVisible false.
        prop.add<RoomObject>(
            RoomObject::Setup{.objectCategory = thing.category,
                              .itemId = static_cast<int>(index),
                              .audioClip = "fx/sparkle",
                              .isVisible = thing.category != Category::insideCloset,
                              .tapMotion = thing.motion});
    }
    // The level does not exist yet, so those who will answer it are gathered here and tied to it
    // at the end.
    std::vector<Handle<Resident>> residents;
    for (const auto& decoy : room.decoys) {
        const auto picture = decoy.picture.empty() ? "" : room.sheet + "/" + decoy.picture;
        auto& prop = addProp(things, decoy.name, decoy.size, picture).at(decoy.at);
        prop.add<MissLeadingRoomObject>(MissLeadingRoomObject::Setup{.tapMotion = decoy.motion});
        if (decoy.lives)
            residents.emplace_back(prop.add<Resident>(Resident::Setup{.picture = picture}));
    }
    for (const auto& dweller : room.dwellers) {
        // Drops the folder: cast/mirel gives dweller-mirel. Without a slash, find returns npos,
        // npos + 1 wraps to 0 and the whole name is kept. A mirrored figure gets a negative width.
        auto& figure =
            scene.child("dweller-" + dweller.picture.substr(dweller.picture.find('/') + 1))
                .at(dweller.at)
                .scaled(dweller.mirrored ? -dweller.size : dweller.size, dweller.size)
                .sprite(dweller.picture, dweller.order);
        touchedOnItsInk(figure);
        residents.emplace_back(figure.add<Resident>(Resident::Setup{
            .picture = dweller.picture, .happy = dweller.happy, .idle = dweller.idle}));
    }

    // The hand and the light keep their size on screen in a wider view.
    const float zoom = camera().size / defaultCameraSize;
    // At a camera size of 6 zoom is 1.2, so the hand waits at (10.8, -8.4), further out in
    // proportion to the view.
    auto& hand = addHand(scene)
                     .at(handWaits * zoom)
                     .scaled(handScale * zoom)
                     .ordered(roomHandOrder)
                     .inactive();
    auto& handTut = hand.add<HandTutorial>();
    const auto light = addSpotlight(scene, spotlightRadius * zoom);
    // The light begins unseen: the dimmer is made clear by its alpha, and the light itself is
    // switched off. The level gets both, as fader and spotLightMask.
    if (auto dimmer = light.dimmer->get<Renderer>()) dimmer->color.a = 0;
    light.light->setActive(false);

    auto& narrator = scene.child("narrator")
                         .add<FTONarrationController>(FTONarrationController::Setup{
                             .narration = {room.sheet + "/intro-1", room.sheet + "/intro-2",
                                           room.sheet + "/ending", room.sheet + "/second-find"}});
    auto& canvas = scene.canvas("interface");
    const auto strip = addStrip(canvas);
    Handle<FillBagWithItems> bag;
    // The strip has to exist first, as the bag takes its pictures. In a bagless room the handle
    // stays empty.
    if (!room.bagless) bag = addBag(canvas, room, strip);
    // Comes after the hand and the dimmer are made, because both are left out of its view.
    if (room.lens) addLens(scene, *room.lens, room.sheet, {hand, light.dimmer});

    // The flags closets, belt and lens tell the level what the room has, while a part the room
    // lacks leaves its handles or slot lists empty. With a journey, startsWhenLanded is set and
    // StartGame is called from onArrived below.
    auto& level = scene.child("level").add<LevelManager>(LevelManager::Setup{
        .closets = !room.closets.empty(),
        .belt = room.belt.has_value(),
        .lens = room.lens.has_value(),
        .startsWhenLanded = room.journey.has_value(),
        .requestedObject = strip,
        .Bag = bag,
        .handTut = handTut,
        .narration = narrator,
        .fader = light.dimmer,
        .spotLightMask = light.light,
        .carouselHolder = belt.unseen,
        .carouselItemHolder = belt.seen,
        .tableSlots = addSlots(slots, "table", room.tableSlots),
        .bedSlots = addSlots(slots, "bed", room.bedSlots),
        .groundSlots = addSlots(slots, "ground", room.groundSlots),
        .closetSlots = closetSlots,
        .finalColor = foundFrame,
        .magicClip = "fx/magic",
        .PutInPlaceClip = "rooms/put-in-place",
        .wrongSfx = "fx/wrong",
        .negativeFeedback = "rooms/not-this",
        .positiveFeedback = {"praise/1", "praise/2", "praise/3", "praise/5", "praise/6"},
        .flyingOrder = flyingOrder,
        .cameraSizeByAspect = room.cameraSizeByAspect});
    for (const auto& resident : residents) answerTheChild(*resident, level);
    if (room.journey) {
        // Copied because the description is const; an onArrived that it already had is replaced.
        // The handle is tested, so that an arrival after the level is gone starts nothing.
        auto journey = *room.journey;
        journey.onArrived = [started = Handle<LevelManager>(&level)] {
            if (started) started->StartGame();
        };
        addTravelGlobe(scene, std::move(journey));
    }
    // Last, so that a room's own additions find the scene and the level complete.
    if (room.extras) room.extras(scene, level);
    return level;
}

}  // namespace Nimbrook::FindObject
