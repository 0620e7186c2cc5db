// The two places of a throw match: a basketball court in a school yard, and a park with a recycling
// bin on its path. The child stands on the right, the other player on the left, and the ball or
// the crumpled paper waits between them, in front of the hoop or the bin.
#include "analytics/Tracker.h"
#include "core/sound/SceneMusic.h"
#include "core/tutorial/TutorialProps.h"
#include "games/arcade/throwmatch/ThrowGames.h"
#include "games/arcade/throwmatch/ThrowMatch.h"
#include "platform/Runtime.h"
#include "platform/animation/Animator.h"

namespace Nimbrook {

namespace {

// The orders run from back to front. The thrown object at 2 lies between behindOrder and
// frontOrder, so the net or the bin's front at 1 is behind it and at 3 covers it. The match gets
// both values and can change the piece's order; keep thrownOrder strictly between them.
constexpr int backdropOrder = -20;
constexpr int playerOrder = -5;
constexpr int postOrder = -2;
constexpr int behindOrder = 1;
constexpr int thrownOrder = 2;
constexpr int frontOrder = 3;
constexpr int arrowOrder = 20;

// What the view always shows, whatever the screen's shape.
const Rect stage{{-7.6f, -4.9f}, {7.6f, 5.2f}};
// Player 1 ends at +5.5 and player 2 at -5.5, both inside the stage's half width of 7.6. The arrow
// starts over player 1 at the same x.
constexpr float playerX = 5.5f;
constexpr float feetY = -4.3f;
constexpr float playerScale = 0.6f;
constexpr float arrowY = 0.3f;
// Below the header's buttons.
constexpr float panelY = -240;

// Where each place differs.
struct Place {
    const char* backdrop;
    float horizonY;
    ThrowVariant variant;
    // Points at one of the static tables of ThrowTracker, so the pointer stays valid however
    // short-lived the Place is.
    const ThrowTracker::Table* tracker;
    AudioClip music;
    float gravityScale;
    float mass;
    Picture thrownPicture;
    // At rest, finger-sized; in flight, as far off as the target.
    float thrownScale;
    // The full scale in flight, not a factor on thrownScale. buildMatch divides the two before it
    // hands the value to ThrownObject.
    float flightScale;
    float thrownRadius;
    // The shadow and the swiping hand are placed from this point too, so moving it moves all
    // three.
    Vec2 thrownAt;
    // These two levels lie around the target, armedAbove being the higher. On the court 3.6 and 2
    // enclose the ring at 3; in the park 1.5 and -2.2 enclose the bin's mouth at 0.8. Move them
    // together with the target.
    float armedAbove, disarmedBelow;
};

// Numbering starts at 1, so lines("hoops/hit", 2) gives hoops/hit-1 and hoops/hit-2. A higher
// count needs a clip with the next number.
std::vector<GenderedClip> lines(const std::string& stem, int count) {
    std::vector<GenderedClip> all;
    for (int line = 1; line <= count; ++line) all.emplace_back(fmt::format("{}-{}", stem, line));
    return all;
}

// Fields of the variant that are not named here, such as binSound, keep the defaults of
// ThrowVariant. Designated initialisers must follow the order of declaration, so a new field goes
// in at its declared place.
Place court() {
    return {.backdrop = "hoops/yard",
            .horizonY = -1.6f,
            .variant = {.thrownName = "basketball",
                        .detection = Detection::whenSinking,
                        .leastForce = 15,
                        .mostForce = 60,
                        .alongSwipe = true,
                        .computerScale = 0.45f,
                        .welcome = GenderedClip::neutral("hoops/start"),
                        .welcomeAfter = 1.5f,
                        .chooseAfter = 3,
                        .cardsAt = 0,
                        .firstCheck = 4.5f,
                        .chooseLine = "hoops/choose",
                        .throwLine = GenderedClip::neutral("hoops/swipe-up"),
                        .hitLines = lines("hoops/hit", 2),
                        .missLines = lines("hoops/miss", 2),
                        .winLine = "hoops/win",
                        .loseLine = "hoops/lose",
                        .drawLine = GenderedClip::neutral("hoops/draw"),
                        .cheer = "hoops/cheer",
                        .groan = "hoops/ohh",
                        .even = "hoops/even",
                        .throwSound = "hoops/throw",
                        .bounceSound = "hoops/bounce",
                        .rimSound = "hoops/rim",
                        .netSound = "hoops/net",
                        .boardSound = "hoops/board"},
            .tracker = &ThrowTracker::court,
            .music = "hoops/music",
            .gravityScale = 4,
            .mass = 1,
            .thrownPicture = "prop/basketball",
            .thrownScale = 1.3f,
            .flightScale = 0.54f,
            .thrownRadius = 0.5f,
            .thrownAt = {0, -2.7f},
            .armedAbove = 3.6f,
            .disarmedBelow = 2};
}

// The park leaves welcome, even, rimSound and netSound at their defaults, and sets several timing
// and panel fields that the court leaves alone. A changed default in ThrowVariant can therefore
// alter one place and not the other.
Place park() {
    return {.backdrop = "litter/park",
            .horizonY = -1.2f,
            .variant = {.thrownName = "TrashObject",
                        .detection = Detection::byHeight,
                        .leastForce = 25,
                        .mostForce = 60,
                        .alongSwipe = false,
                        .computerScale = 0.65f,
                        .welcomeAfter = 2,
                        .chooseAfter = 0,
                        .cardsAt = 2.5f,
                        .firstCheck = 2.5f,
                        .chooseLine = "litter/choose",
                        .throwLine = GenderedClip::neutral("litter/swipe-up"),
                        .throwLineWithHand = true,
                        .playersSlide = 0.5f,
                        .panelsSlideIn = false,
                        .handEveryMatch = false,
                        .computerWaitsForVoice = true,
                        .waitsForLanding = false,
                        .pauseAfterResult = 1,
                        .crowdAtEnd = false,
                        .hitLines = lines("litter/hit", 2),
                        .missLines = lines("litter/miss", 1),
                        .winLine = "litter/win",
                        .loseLine = "litter/lose",
                        .drawLine = GenderedClip::neutral("litter/draw"),
                        .cheer = "litter/cheer",
                        .groan = "litter/ohh",
                        .throwSound = "litter/throw",
                        .bounceSound = "litter/paper",
                        .boardSound = "litter/board",
                        .binSound = "litter/bin"},
            .tracker = &ThrowTracker::park,
            .music = "litter/music",
            .gravityScale = 4,
            .mass = 1.44f,
            .thrownPicture = "prop/page-with-curl",
            .thrownScale = 1.75f,
            .flightScale = 0.78f,
            .thrownRadius = 0.42f,
            .thrownAt = {0, -3.3f},
            .armedAbove = 1.5f,
            .disarmedBelow = -2.2f};
}

// Gives back two things: the ShotPanel as the result, and the object that carries it through
// panelObject, which buildMatch needs to set the height.
Handle<ShotPanel> addPanel(Object& canvas, const char* name, Vec2 anchor, float x,
                           Handle<Object>& panelObject) {
    // The -40 does not last: buildMatch puts both panels at panelY once they exist.
    auto& panel = canvas.child(name).anchored(anchor).at(x, -40).sized(470, 120);
    panel.image("ui/panel-blue");
    std::vector<Handle<Object>> slots;
    // Five slots, 88 apart, sit evenly around the middle at -176, -88, 0, 88 and 176. Being 76
    // wide, they leave gaps of 12 and reach 214 to either side, inside the panel's 235. Another
    // slot needs a new first offset.
    for (int slot = 0; slot < 5; ++slot) {
        slots.emplace_back(panel.child(fmt::format("slot{}", slot))
                               .at(-176 + 88.f * slot, 6)
                               .sized(76, 76)
                               .image("versus/slot"));
    }
    panelObject = panel;
    return &panel.add<ShotPanel>(ShotPanel::Setup{.slots = slots,
                                                  .empty = "versus/slot",
                                                  .active = "versus/slot-active",
                                                  .scored = "versus/slot-in",
                                                  .missed = "versus/slot-out"});
}

// The hand swipes up from the ball, again and again, once the match sets "Swipe".
Object& addSwipeHand(Object& scene, Vec2 from) {
    auto& hand = addHand(scene);
    hand.at(from + Vec2(0.3f, -0.4f));
    // The result is dereferenced unchecked, so the hand from addHand must have a child called
    // "picture". Both clips move that child and leave the hand itself at its place by the ball.
    auto& picture = *hand.find("picture");
    Clip swipe;
    // The picture rises by 3 until 0.7 and then stays up until 1.1, the time at which the opacity
    // track reaches 0. The loop's jump back to the bottom thus happens while the hand is
    // invisible.
    swipe.track(&picture, Clip::y, {{0, 0}, {0.7f, 3, Ease::OutCubic}, {1.1f, 3}});
    swipe.track(&picture, Clip::opacity, {{0, 1}, {0.8f, 1}, {1.1f, 0}});
    swipe.looping();
    Clip still;
    still.track(&picture, Clip::y, {{0, 0}});
    hand.add<Animator>().state("still", still).state("swipe", swipe).when("Swipe", "swipe");
    return hand;
}

// The order of building follows who needs whom. ThrowMatch takes handles to nearly everything, so
// the scenery, players, thrown object and panels come first. ThrownObject and the detectors need
// the match, so they come after it, and attachDetectors closes the circle at the end.
void buildMatch(Object& scene, const Place& place) {
    camera().keepVisible(stage);
    scene.child("backdrop")
        .at(0, place.horizonY)
        .ordered(backdropOrder)
        .add<Backdrop>(place.backdrop);
    auto& music = scene.child("music");
    music.add<SceneMusic>({.clip = place.music, .volume = 0.3f});
    addTracker<ThrowTracker>(scene.child("analytics"), *place.tracker);
    auto& crowd = scene.child("crowd").add<AudioSource>();

    auto& match = scene.child("match");
    // Unset until the ThrowMatch has been added further down. The detector lambda reads it by
    // reference when called, so a call before that assignment would pass on an unset handle.
    Handle<ThrowMatch> matchHandle;

    // The players come in from beyond the edges.
    const auto addPlayer = [&](const char* name, float x) -> AvatarHeadController& {
        auto& stand = scene.child(name).at(x, feetY).scaled(playerScale);
        stand.ordered(playerOrder);
        return addAvatar(stand);
    };
    // At 13 the players start 5.4 beyond the stage's edge of 7.6, which leaves room for screens
    // that show more than the stage. The match gets the places where they are to stand as
    // player1At and player2At.
    auto& player1 = addPlayer("player1", 13);
    auto& player2 = addPlayer("player2", -13);

    // The thrown object.
    auto& thrown = scene.child(place.variant.thrownName)
                       .at(place.thrownAt)
                       .scaled(place.thrownScale)
                       .sprite(place.thrownPicture, thrownOrder);
    // The kind of detection also stands for the kind of object here: whenSinking means the lively
    // ball with 0.55, byHeight the paper with 0.1. The ground below makes the same choice, so a
    // third kind of detection would need its own values in both.
    thrown.add<Collider>(
        {.radius = place.thrownRadius,
         .takesTouches = false,
         .friction = 0.5f,
         .bounciness = place.variant.detection == Detection::whenSinking ? 0.55f : 0.1f});
    // Continuous collision keeps a fast throw from passing through thin pieces, such as the bin's
    // walls of 0.16, between two physics steps.
    thrown.add<Body>({.gravityScale = place.gravityScale, .mass = place.mass, .continuous = true});
    setLayer(thrown, thrownLayer);
    thrown.add<AudioSource>();
    // A child of the scene and not of the thrown object, so it does not inherit the flight. Both
    // offset and size grow with thrownScale: on the court it lies 0.65 below the ball, at -3.35,
    // with a scale of 0.715. One order lower than the thrown object, it is drawn beneath it.
    scene.child("shadow")
        .at(place.thrownAt + Vec2(0, -0.5f * place.thrownScale))
        .scaled(0.55f * place.thrownScale)
        .sprite("ui/shadow", thrownOrder - 1);

    // The ground that the ball bounces on once its result is in.
    auto& ground = scene.child("GroundDetector").at(0, -5.2f);
    // With its middle at -5.2 and a height of 1.6, the ground's top is at -4.4, just under the
    // players' feet at -4.3. The width of 60 catches throws that go far to the side.
    auto& groundCollider = ground.add<Collider>(
        {.size = {60, 1.6f},
         .takesTouches = false,
         .friction = 0.6f,
         .bounciness = place.variant.detection == Detection::whenSinking ? 0.6f : 0});

    std::vector<Handle<Collider>> targetColliders;
    std::vector<Handle<Collider>> detectors;
    // The hoop leaves these two unset and fills the list of detectors; the bin does the reverse.
    // attachDetectors gets all three in both cases.
    Handle<Collider> inside, failBand;
    Handle<Object> front;
    auto& detecting = scene.child("detectors");

    if (place.variant.detection == Detection::whenSinking) {
        // The hoop: the ring's middle at (0, 3).
        auto& hoop = scene.child("hoop").at(0, 3);
        hoop.child("post").sprite("hoops/post", postOrder);
        hoop.child("rim-back").sprite("hoops/rim-back", behindOrder);
        // The net starts behind the ball, at the same order as the back of the rim. The match gets
        // it as front, together with both orders.
        front = hoop.child("net").sprite("hoops/net", behindOrder);
        front->localPosition = {0, -0.4f};
        // Seen from the side the ring is two small circles at -0.8 and 0.8, with an opening of
        // 1.46 between them. The net's colliders stand further in, at about 0.62, and leave 1.17.
        // The ring detectors, 1.3 and 1.1 wide, are cut to fit inside these openings, so change
        // the widths together.
        for (const float side : {-0.8f, 0.8f}) {
            auto& rim = hoop.child("rimCollider").at(side, 0);
            targetColliders.emplace_back(
                &rim.add<Collider>({.radius = 0.07f, .takesTouches = false, .bounciness = 0.4f}));
            auto& net = hoop.child("netCollider").at(side * 0.78f, -0.45f);
            targetColliders.emplace_back(
                &net.add<Collider>({.size = {0.08f, 0.7f}, .takesTouches = false}));
        }
        // A trigger, so the ball flies through the board's area instead of bouncing off. It is not
        // among the target colliders and carries no ShotDetector, so it reports no result to the
        // match.
        hoop.child("BoardSoundTrigger")
            .at(0, 0.9f)
            .add<Collider>({.size = {3, 1.8f}, .isTrigger = true, .takesTouches = false});
    } else {
        // The bin: the middle of its mouth at (0, 0.8).
        auto& bin = scene.child("bin").at(0, 0.8f);
        bin.child("back").sprite("litter/bin-back", behindOrder);
        front = bin.child("front").sprite("litter/bin-front", behindOrder);
        // The walls reach from -1.45 up to 0.85, about the height of the mouth, and leave 1.74
        // between them.
        for (const float side : {-0.95f, 0.95f}) {
            auto& wall = bin.child("BinCollider").at(side, -1.1f);
            targetColliders.emplace_back(
                &wall.add<Collider>({.size = {0.16f, 2.3f}, .takesTouches = false}));
        }
        // The floor is 1.8 wide, a little more than the 1.74 between the walls, so it overlaps
        // them and leaves no gap in the corners. Its top is at -1.3.
        auto& bottom = bin.child("BinCollider").at(0, -2.2f);
        targetColliders.emplace_back(
            &bottom.add<Collider>({.size = {1.8f, 0.2f}, .takesTouches = false}));
    }

    // The hand, the arrow, the confetti.
    auto& hand = addSwipeHand(scene, place.thrownAt);
    auto& arrow = scene.child("arrow").at(playerX, arrowY).sprite("versus/arrow", arrowOrder);
    arrow.add<Hint>();
    auto& confetti = scene.child("confetti").at(0, 1).ordered(arrowOrder);
    // Nothing plays when the scene is enabled; the particles wait for the match, which gets them
    // as confetti.
    auto& particles =
        confetti.add<Particles>({.pictures = {"versus/confetti-red", "versus/confetti-blue",
                                              "versus/confetti-yellow", "versus/confetti-green"},
                                 .burst = 90,
                                 .rate = 40,
                                 .duration = 2,
                                 .lifetime = {1.8f, 2.6f},
                                 .speed = {500, 900},
                                 .angle = {55, 125},
                                 .width = {22, 36},
                                 .spin = {-360, 360},
                                 .area = {200, 60},
                                 .gravity = {0, -900},
                                 .drag = 0.4f,
                                 .playOnEnable = false});

    // The canvas: the two rows of slots and the choice of players.
    auto& ui = scene.canvas("ui");
    // Sized before use, because addPanel writes through references to the elements. Index 0
    // belongs to player 1 although panel2 is built first, which matches the order of .panels in
    // the match's setup.
    std::vector<Handle<Object>> panelObjects(2);
    // The panels are on the same sides as the players: player 2 on the left, player 1 on the
    // right.
    const auto panel2 = addPanel(ui, "panel2", Anchor::top, -420, panelObjects[1]);
    const auto panel1 = addPanel(ui, "panel1", Anchor::top, 420, panelObjects[0]);
    // The match gets the same panelY as panelShownY, so the height set here and the height it
    // treats as shown agree.
    for (const auto& object : panelObjects) object->localPosition.y = panelY;
    auto& players = addPlayerCountPanel(ui);

    auto& component = match.add<ThrowMatch>(ThrowMatch::Setup{.variant = place.variant,
                                                              .players = players,
                                                              .thrown = thrown,
                                                              .player1 = player1,
                                                              .player2 = player2,
                                                              .player1At = {playerX, feetY},
                                                              .player2At = {-playerX, feetY},
                                                              .panels = {panel1, panel2},
                                                              .panelObjects = panelObjects,
                                                              .panelShownY = panelY,
                                                              .arrow = arrow,
                                                              .hand = hand,
                                                              .confetti = particles,
                                                              .front = front,
                                                              .backOrder = behindOrder,
                                                              .frontOrder = frontOrder,
                                                              .targetColliders = targetColliders,
                                                              .armedAbove = place.armedAbove,
                                                              .disarmedBelow = place.disarmedBelow,
                                                              .ground = groundCollider,
                                                              .crowd = crowd,
                                                              .music = music});
    // From here on the handle can be given away, to the thrown object first and then to each
    // detector.
    matchHandle = &component;
    // The object already carries thrownScale, so the flight needs a factor relative to it: 0.54 /
    // 1.3 is about 0.415 on the court, and 1.3 times that is 0.54 again.
    thrown.add<ThrownObject>(ThrownObject::Setup{
        .match = matchHandle, .thrownScale = place.flightScale / place.thrownScale});

    // The detectors, which report to the match.
    const auto detector = [&](const std::string& name, Vec2 at, Vec2 size,
                              ShotDetector::Kind kind) -> Handle<Collider> {
        // Each detector is a trigger on its own layer, with its kind telling the match what was
        // touched. The returned handle lets the match reach the collider later.
        auto& object = detecting.child(name).at(at);
        auto& collider =
            object.add<Collider>({.size = size, .isTrigger = true, .takesTouches = false});
        object.add<ShotDetector>(
            ShotDetector::Setup{.kind = kind, .match = matchHandle, .above = -0.6f});
        setLayer(object, detectorLayer);
        return &collider;
    };
    Physics::setLayersTouch(detectorLayer, "", false);
    // No pair with thrownLayer is switched off here, since the thrown object is what the detectors
    // are there to notice.
    Physics::setLayersTouch(detectorLayer, detectorLayer, false);
    // Ring-top covers 3.0 to 3.6 and ring-bottom 1.9 to 2.7, so a sinking ball meets the top one
    // first and a ball coming up from below meets the bottom one first. The miss band, -1.95 to
    // -0.45, lies well under both.
    if (place.variant.detection == Detection::whenSinking) {
        // Deep enough that a ball falling fast cannot step over them.
        detectors = {
            detector("ring-top", {0, 3.3f}, {1.3f, 0.6f}, ShotDetector::Kind::ringTop),
            detector("ring-bottom", {0, 2.3f}, {1.1f, 0.8f}, ShotDetector::Kind::ringBottom),
            detector("miss", {0, -1.2f}, {60, 1.5f}, ShotDetector::Kind::miss)};
    } else {
        // This area covers -1.2 to 0.4, under the mouth at 0.8 and above the floor at -1.3, and is
        // narrower than the bin. The miss band ends at -1.8, below the floor, so paper lying in
        // the bin does not reach it.
        inside = detector("inside", {0, -0.4f}, {1.6f, 1.6f}, ShotDetector::Kind::inside);
        failBand = detector("miss", {0, -2.3f}, {60, 1}, ShotDetector::Kind::miss);
        // Both start disabled. The paper rests at -3.3, under the miss band, and has to cross it
        // on the way up, so a band that was live from the start would meet every throw as it
        // leaves.
        inside->setEnabled(false);
        failBand->setEnabled(false);
    }
    // The list is moved away, so it must not be read after this call.
    component.attachDetectors(std::move(detectors), inside, failBand);
}

}  // namespace

// The Place is a temporary that lives until buildMatch returns. Nothing that stays in the scene
// may keep a reference into it.
void buildBasketballScene(Object& scene) {
    buildMatch(scene, court());
}

// Runs through the same builder as the court, so a change to the shared part of buildMatch has to
// be tried in both scenes.
void buildGarbageThrowScene(Object& scene) {
    buildMatch(scene, park());
}

}  // namespace Nimbrook
