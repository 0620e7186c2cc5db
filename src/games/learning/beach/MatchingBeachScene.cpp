// A day at the seaside, reached by plane. The child puts each beach thing from the towel onto its
// shadow, on the sand, in the sea or in the sky, where it comes to life; three sets of two, three
// and four things.
#include "analytics/AnalyticsNames.h"
#include "core/Look.h"
#include "core/helpers/AspectRatioManager.h"
#include "core/motion/Liveliness.h"
#include "core/motion/Resident.h"
#include "core/tutorial/TutorialProps.h"
#include "games/engines/DragNDropEngine.h"
#include "games/engines/GlobeController.h"
#include "games/engines/MatchingAnalyticsTracker.h"
#include "games/engines/PuzzleManager.h"
#include "games/engines/SoundManager.h"
#include "games/learning/LearningScenes.h"
#include "platform/Runtime.h"
#include "platform/animation/Animator.h"

namespace Nimbrook {

namespace {

// Wide enough for the first set on a 4:3 screen, and for all of them at 16:9 and wider.
constexpr float cameraSize = 3.8f;
constexpr int widerFromSet = 1;
constexpr float widerSizeAt4by3 = 5;
constexpr float widerSizeAt16by10 = 4.3f;

constexpr int backdropOrder = -10;
constexpr int placeOrder = 1;
constexpr int shadowOrder = 2;
constexpr int thingOrder = 5;
constexpr int swimmerOrder = 0;
constexpr int gullOrder = -9;
constexpr int palmOrder = -9;

constexpr float towelY = -2.85f;
constexpr float thingScale = 0.95f;
constexpr float thingReach = 1.5f;
constexpr Color shadowTint = Palette::ink.withAlpha(0.32f);
constexpr float handScale = 0.8f;
constexpr float waitingBreath = 2.1f;
// A boy in a ring bobs in the sea between the things' places there, and waves at every one put
// right.
constexpr Vec2 swimmerAt{0.95f, 0.5f};
constexpr float swimmerScale = 0.55f;
constexpr float swimmerBob = 0.06f, swimmerBobSeconds = 2.2f;
// Gulls that glide over the sea now and then.
struct Gull {
    Vec2 at;
    float scale, drift, seconds;
};
const std::vector<Gull> gulls = {{{-1.4f, 2.75f}, 1, 1.2f, 7}, {{2.2f, 3.15f}, 0.8f, -0.9f, 9}};
// A palm stands on the sand at each edge of the screen, whatever its shape and however far the
// view widens: in canvas units from the lower corner to its foot, just below the shoreline.
constexpr Vec2 palmFromCorner{120, 490};
constexpr float palmScale = 0.7f;
constexpr float palmSway = 1.5f, palmSwaySeconds = 5.5f;
// Where on the map the plane lands: the shore of a warm sea.
constexpr Vec2 beachOnTheMap{40, -105};

enum class Ground { sand, sea, sky };

struct Thing {
    std::string name;
    int id;
    // Where its shadow lies.
    Vec2 shadow;
    Ground ground;
};

const std::vector<std::vector<Thing>> sets = {
    {{"crab", 0, {-3.3f, -1}, Ground::sand}, {"boat", 1, {2.8f, 0.75f}, Ground::sea}},
    {{"ball", 2, {3.4f, -1}, Ground::sand},
     {"starfish", 3, {-0.3f, -1.15f}, Ground::sand},
     {"dolphin", 4, {-2.7f, 0.8f}, Ground::sea}},
    {{"castle", 5, {-4.3f, -1}, Ground::sand},
     {"parasol", 6, {1.1f, -0.95f}, Ground::sand},
     {"kite", 7, {3.6f, 2.05f}, Ground::sky},
     {"float", 8, {-0.9f, 0.75f}, Ground::sea}},
};
// Where the things wait on the towel, in the order of the set; never right below their shadow.
const std::vector<std::vector<float>> towelXs = {
    {1.6f, -1.6f}, {-3, 3, 0}, {1.1f, -3.3f, -1.1f, 3.3f}};

struct Place {
    Picture picture;
    Vec2 offset;
};

Place placeOf(Ground ground) {
    switch (ground) {
        case Ground::sand:
            return {"beach/sand-mound", {0, -0.62f}};
        case Ground::sea:
            return {"beach/ripples", {0, -0.55f}};
        case Ground::sky:
            return {"beach/breeze", {-0.9f, -0.2f}};
    }
    return {};
}

// How each thing comes to life once it is in its place.
Clip lifeOf(const std::string& name, Object& art) {
    Clip clip;
    if (name == "crab") {
        clip.track(art, Clip::x, {{0, 0}, {0.35f, 0.25f}, {0.7f, 0}, {1.05f, -0.25f}, {1.4f, 0}});
    } else if (name == "boat" || name == "float") {
        clip.track(art, Clip::rotation, {{0, -6}, {1.1f, 6}, {2.2f, -6}});
        clip.track(art, Clip::y, {{0, 0}, {0.55f, 0.08f}, {1.1f, 0}, {1.65f, 0.08f}, {2.2f, 0}});
    } else if (name == "ball") {
        clip.track(art, Clip::y, {{0, 0}, {0.3f, 0.55f, Ease::OutQuad}, {0.6f, 0, Ease::InQuad}});
        clip.track(art, Clip::rotation, {{0, 0}, {0.6f, -90, Ease::Linear}});
    } else if (name == "starfish") {
        clip.track(art, Clip::rotation, {{0, 0}, {3, -360, Ease::Linear}});
    } else if (name == "dolphin") {
        clip.track(art, Clip::y,
                   {{0, 0}, {0.45f, 0.7f, Ease::OutQuad}, {0.9f, 0, Ease::InQuad}, {1.8f, 0}});
        clip.track(art, Clip::rotation, {{0, 15}, {0.9f, -25}, {1.35f, 15}, {1.8f, 15}});
    } else if (name == "kite") {
        clip.track(art, Clip::rotation, {{0, -10}, {0.9f, 10}, {1.8f, -10}});
        clip.track(art, Clip::y, {{0, 0}, {0.9f, 0.18f}, {1.8f, 0}});
    } else {
        clip.track(art, Clip::scaleY, {{0, 1}, {0.5f, 1.06f}, {1, 1}});
        clip.track(art, Clip::rotation, {{0, -3}, {1, 3}, {2, -3}});
    }
    return clip.looping();
}

void addPalms(Object& scene) {
    auto& palms = scene.canvas("palms", palmOrder);
    for (const bool left : {true, false}) {
        auto& palm = palms.child(left ? "palmLeft" : "palmRight")
                         .anchored(left ? Anchor::bottomLeft : Anchor::bottomRight)
                         .at(left ? palmFromCorner.x : -palmFromCorner.x, palmFromCorner.y)
                         .scaled(palmScale)
                         .sprite("beach/palm");
        // Both lean in over the sand.
        palm.get<Sprite>()->flipX = !left;
        Liveliness::sway(palm, palmSway, palmSwaySeconds);
    }
}

void addShadow(Object& set, const Thing& thing, Handle<Resident> swimmer) {
    auto& target = set.child(thing.name + "-shadow")
                       .at(thing.shadow)
                       .scaled(thingScale)
                       .sprite("beach/" + thing.name, shadowOrder)
                       .tinted(shadowTint)
                       .collider({thingReach, thingReach});
    const auto place = placeOf(thing.ground);
    auto& mark = target.child("place").at(place.offset).sprite(place.picture, placeOrder);
    auto& drop = target.add<Droppable>({.itemId = thing.id, .background = mark});
    drop.matched.add(&target, [swimmer, home = Handle<Object>(&set), name = thing.name] {
        if (swimmer) swimmer->cheer();
        // In its place it stops breathing and comes to life in its own way.
        if (const auto art = home ? home->find(name + "/art") : Handle<Object>{}) {
            art->killTweens();
            art->scale = Vec2(1);
        }
    });
    drop.refused.add(&target, [swimmer] {
        if (swimmer) swimmer->console();
    });
}

void addThing(Object& set, const Thing& thing, float x) {
    auto& item =
        set.child(thing.name).at(x, towelY).scaled(thingScale).collider({thingReach, thingReach});
    auto& art = item.child("art").sprite("beach/" + thing.name, thingOrder);
    art.add<Animator>(lifeOf(thing.name, art), false);
    // While it waits on the towel it breathes, each on its own beat.
    Liveliness::breathe(art, waitingBreath + 0.35f * static_cast<float>(thing.id % 4));
    item.add<Draggable>(ItemViewBase::Setup{.itemId = thing.id});
}

std::optional<float> cameraSizeFor(int set) {
    if (set < widerFromSet) return std::nullopt;
    const float aspect = AspectRatioManager::GetCameraAspect();
    if (aspect == AspectRatioManager::NarrowWidthResolution) return widerSizeAt4by3;
    if (aspect == AspectRatioManager::OddWidthResolution) return widerSizeAt16by10;
    return std::nullopt;
}

Template beachEngine(Handle<Object> hand, Handle<Resident> swimmer) {
    return [hand, swimmer](Object& engine) {
        auto& content = engine.child("content").inactive();
        std::vector<Handle<Object>> instances;
        for (std::size_t index = 0; index < sets.size(); ++index) {
            auto& set = content.child(fmt::format("set{}", index)).inactive();
            for (const auto& thing : sets[index]) addShadow(set, thing, swimmer);
            for (std::size_t thing = 0; thing < sets[index].size(); ++thing) {
                addThing(set, sets[index][thing], towelXs[index][thing]);
            }
            instances.emplace_back(set);
        }
        engine.add<DragNDropEngine>(
            DragNDropEngine::Setup{.positiveFeedback = {"beach/lovely", "beach/well-done"},
                                   .intrNarration = "beach/intro",
                                   .draggableSfx = {"fx/pick-up"},
                                   .puzzleContent = content,
                                   .instances = instances,
                                   .hand = hand,
                                   .hasParticleFeedback = true,
                                   .startsWhenLanded = true,
                                   .tutorial = DragNDropEngine::Tutorial::firstItemOnly,
                                   .animatesPlacedItems = true,
                                   .cameraSizeFor = cameraSizeFor});
    };
}

}  // namespace

void buildMatchingBeachScene(Object& scene) {
    camera().size = cameraSize;
    scene.child("shore").ordered(backdropOrder).add<Backdrop>("beach/shore");
    addPalms(scene);
    auto& sea = scene.child("sea-bob").at(swimmerAt);
    Liveliness::bob(sea, swimmerBob, swimmerBobSeconds);
    auto& boy = sea.child("swimmer").scaled(swimmerScale).sprite("townsfolk/swimmer", swimmerOrder);
    touchedOnItsInk(boy);
    auto& swimmer = boy.add<Resident>(Resident::Setup{.picture = "townsfolk/swimmer"});
    for (std::size_t index = 0; index < gulls.size(); ++index) {
        const auto& gull = gulls[index];
        auto& bird = scene.child(fmt::format("gull{}", index))
                         .at(gull.at)
                         .scaled(gull.scale)
                         .sprite("beach/flying-gull", gullOrder);
        Liveliness::drift(bird, gull.drift, gull.seconds);
        Liveliness::bob(bird, 0.12f, gull.seconds / 3);
    }
    scene.child("sounds").add<SoundManager>(
        SoundManager::Setup{.audioClip = "beach/music", .feedbackSfx = {"fx/right", "fx/wrong"}});
    addTracker<MatchingAnalyticsTracker>(scene.child("analytics"), ScreenNames::MatchingBeach);
    auto& hand = addHand(scene).scaled(handScale).inactive();
    scene.child("puzzles").add<PuzzleManager>(
        PuzzleManager::Setup{.puzzlePrefabList = {beachEngine(hand, swimmer)},
                             .autoInstantiation = true,
                             .randomInstantiate = true});
    addTravelGlobe(scene, {.destination = beachOnTheMap,
                           .landmark = "prop/beach-with-umbrella",
                           .narration = "beach/journey",
                           .onArrived = [] {
                               if (const auto engine = instanceOf<DragNDropEngine>()) {
                                   engine->StartGame();
                               }
                           }});
}

}  // namespace Nimbrook
