// The family bathroom in the morning: sun through the window, tiles, the mirror over the sink, the
// towel on its hook and a duck on the counter. The child, in pyjamas, stands at the sink; its
// hands come up before it, and close views frame the face and the mouth.
#include "analytics/Tracker.h"
#include "avatar/AvatarHeadController.h"
#include "core/Look.h"
#include "core/motion/Resident.h"
#include "core/sound/Effects.h"
#include "core/sound/SceneMusic.h"
#include "core/tutorial/TutorialProps.h"
#include "games/care/washing/WashingAnalyticsTracker.h"
#include "games/care/washing/WashingGame.h"
#include "games/care/washing/WashingParts.h"
#include "games/care/washing/WashingTutorial.h"
#include "games/care/washing/WashingView.h"
#include "platform/Runtime.h"
#include "platform/animation/FlipBook.h"
#include "platform/particles/Particles.h"
#include "platform/render/Backdrop.h"

namespace Nimbrook {

using namespace Washing;

namespace {

// Drawing orders from back to front. The gaps leave room for offsets: a hand uses 10, its dirt 11
// and its wet sheen 12, which still lie under the foam at 14. Check the offsets used below before
// moving two of these closer together.
constexpr int backdropOrder = -20;
constexpr int bubbleOrder = -15;
constexpr int bodyOrder = -8;
constexpr int headOrder = -6;
constexpr int faceLayerOrder = -4;
constexpr int counterOrder = 0;
constexpr int propOrder = 4;
constexpr int handsOrder = 10;
constexpr int foamOrder = 14;
constexpr int brushOrder = 16;
constexpr int towelOrder = 20;
constexpr int dragOrder = 24;

// Every screen sees all of this at the start: at 16:9 a view 10 high about y 0.6.
const Rect whole{{-17.8f, -9.4f}, {17.8f, 10.6f}};
// The washing view is centred on the child. The drying views reach right to x 11, because the
// towel hangs at x 8.6 and has to be in the picture before it can be taken; this one ends at x 6.
const Rect faceView{{-6, -3}, {6, 8.2f}};
const Rect faceDryingView{{-5, -2.8f}, {11, 8}};
const Rect teethView{{-7.2f, -2.6f}, {7.2f, 7.4f}};
const Rect teethDryingView{{-4.5f, -2.8f}, {11, 6.6f}};

// The face area, the splash, the pyjamas and the avatar's head are all placed from this point, so
// they move together when it changes.
constexpr Vec2 headAt{0, 3.1f};
constexpr float headScale = 2;
constexpr Vec2 mouthAt{0, 1.75f};
constexpr Vec2 sinkAt{0, -5.1f};
constexpr float handsY = -4.43f;
// Far below the lower edge of `whole` at -9.4, so the hands are out of sight until WashHands lifts
// them to `handsY`.
constexpr float handsHidden = -18;
// Over 4 apart, so that the soap never reaches both at once.
constexpr float handX = 3.3f;
constexpr Vec2 soapAt{-7.6f, -4.9f};
constexpr Vec2 towelAt{8.6f, 2.2f};
constexpr Vec2 tubeAt{4.3f, 0.4f};
constexpr Vec2 showerAt{-5.6f, 3.6f};
constexpr Vec2 duckAt{10.2f, -5.5f};
// The brush hand, by its grip; its tip is to the left.
constexpr Vec2 brushTip{-1.7f, 0.25f};
// Where the grip must be for the tip to meet the teeth: (0, 1.75) - (-1.7, 0.25) + (0.3, 0) = (2,
// 1.5). The tip then sits at (0.3, 1.75), a little right of the mouth's middle and still on the
// teeth.
constexpr Vec2 brushArrive = mouthAt - brushTip + Vec2(0.3f, 0);
constexpr float brushLow = -8;

// One burst that waits to be played, because `playOnEnable` is off. A part that gets these
// particles has to start them itself, as with the foam and water below.
Particles::Setup sparkles() {
    return {.pictures = {"ui/sparkle", "ui/star-white"},
            .colors = {Color::rgb(0xFFE27A), Color::rgb(0xFFFFFF), Color::rgb(0x9FE3FF)},
            .burst = 22,
            .lifetime = {0.6f, 1.1f},
            .speed = {120, 320},
            .width = {50, 90},
            .drag = 1.5f,
            .endScale = 0.3f,
            .playOnEnable = false};
}

// Rises slowly: the angles centre on 90 degrees and the slight gravity points up, where the
// water's centre on 270 and its gravity pulls down.
Particles::Setup foam() {
    return {.pictures = {"washing/foam"},
            .lifetime = {0.8f, 1.5f},
            .speed = {30, 90},
            .angle = {40, 140},
            .width = {70, 150},
            .spin = {-40, 40},
            .area = {1.8f, 1.4f},
            .gravity = {0, 20},
            .endScale = 1.3f,
            .playOnEnable = false};
}

Particles::Setup water(Vec2 area, float rate) {
    return {.pictures = {"washing/drop"},
            .colors = {Color::rgb(0xBFEFFF), Color::rgb(0x8FDCF8), Color::rgb(0xFFFFFF)},
            .rate = rate,
            .lifetime = {0.4f, 0.7f},
            .speed = {60, 160},
            .angle = {250, 290},
            .width = {28, 48},
            .spin = {0, 0},
            .area = area,
            .gravity = {0, -900},
            .playOnEnable = false};
}

// One of the child's hands before the sink, with its dirt, its wet sheen and its foam.
struct Hand {
    // Collected here because three parts work on the same hand: WashHands takes the hand and its
    // dirt, SoapBar the foam, Towel the wet sheen and the sparkle. `skin` is kept for the tint.
    Handle<Object> hand, dirt, wet;
    Handle<Particles> foam, sparkle;
    Handle<Sprite> skin;
};

Hand addHand(Object& hands, const std::string& side, float x) {
    auto& hand = hands.child("hand-" + side).at(x, 0);
    // Mirrors the whole hand with its children, so one set of pictures for skin, dirt and sheen
    // serves both sides.
    if (side == "right") hand.scale.x = -1;
    hand.sprite("washing/hand", handsOrder);
    auto& dirt = hand.child("dirt").sprite("washing/hand-dirt", handsOrder + 1);
    auto& wet = hand.child("wet").sprite("washing/hand-wet", handsOrder + 2).inactive();
    auto& foamAt = hand.child("foam").at(0, 0.6f).ordered(foamOrder);
    auto& foamParticles = foamAt.add<Particles>(foam());
    // Ordered above the towel, so the sparkle shows while the towel still covers the hand.
    auto& sparkleAt = hand.child("sparkle").at(0, 0.8f).ordered(dragOrder);
    auto& sparkle = sparkleAt.add<Particles>(sparkles());
    // The values go in by position. `dirt` and `wet` have the same type, as do the two particle
    // handles, so a swapped pair would compile and only show in play.
    return {&hand, &dirt, &wet, &foamParticles, &sparkle, hand.get<Sprite>()};
}

constexpr float panelY = -290;

Object& sectionButton(Object& panel, const std::string& name, float x, const char* face,
                      const char* icon) {
    // Low on the screen, clear of the child's face behind them.
    auto& button = panel.child(name).at(x, panelY).sized(330, 330).image(face).button();
    button.child("icon").sized(230, 230).image(icon);
    // Found again by the name "tick" when the button panel is set up. At 120 with a width of 120
    // it ends at 180, a little over the button's edge at 165.
    button.child("tick").at(120, 120).sized(120, 120).image("ui/ok");
    return button;
}

}  // namespace

// Builds the room from back to front and wires the parts as it goes. A part is added once the
// objects its setup points to exist, which is why the hub comes almost last and the button clicks
// after it.
void buildWashingScene(Object& scene) {
    scene.child("bathroom").ordered(backdropOrder).add<Backdrop>("washing/bathroom");

    scene.child("music").add<SceneMusic>({.clip = "washing/morning", .volume = 0.3f});
    addTracker<WashingAnalyticsTracker>(scene.child("analytics"));

    // The child: pyjamas behind the counter, and the profile's own head over them.
    scene.child("pyjamas").at(headAt.x, headAt.y - 2.4f).sprite("washing/pyjamas", bodyOrder);
    auto& head = scene.child("head").at(headAt).scaled(headScale).ordered(headOrder);
    auto& avatar = addAvatarHead(head);
    auto& face = scene.child("face-area").at(headAt).ordered(faceLayerOrder);
    // The same radius as the towel's reach for the face further down; change the two together, so
    // that washing and drying cover the same area.
    face.add<Collider>({.radius = 2.6f, .isTrigger = true});
    auto& faceTrigger = face.add<FaceTrigger>();
    // Starts hidden. The hub has the towel show it when drying begins, as it does with the wet
    // layers of the hands and the mouth.
    auto& faceWet = face.child("wet").sprite("washing/face-wet", faceLayerOrder).inactive();
    auto& faceSparkle = face.child("sparkle").ordered(dragOrder).add<Particles>(sparkles());

    // The counter with its basin and tap, and what stands on it.
    scene.child("counter").at(0, -5.6f).sprite("washing/counter", counterOrder);
    auto& sink = scene.child("sink").at(sinkAt).sprite("washing/tap", propOrder);
    sink.add<Collider>({.size = {4.4f, 3}, .offset = {0, 0.3f}, .isTrigger = true});
    // One order behind the tap and in front of the counter, so the water seems to come out of the
    // spout. It is hidden until the Sink part, which gets it below, turns it on.
    auto& stream =
        sink.child("stream").at(0, -0.1f).sprite("washing/stream", propOrder - 1).inactive();
    auto& drops = sink.child("drops").at(0, -0.9f).ordered(propOrder + 1);
    auto& tapWater = drops.add<Particles>(water({0.5f, 0.2f}, 36));
    auto& sinkSound = sink.add<AudioSource>(AudioSource::Setup{.loop = true});

    // Dish and soap are separate objects, so the soap can be carried off while its dish stays on
    // the counter.
    auto& dish = scene.child("soap-dish").at(soapAt + Vec2(0, -0.9f)).scaled(2);
    dish.sprite("washing/soap-dish", propOrder);
    // Given the drag order while it still lies in its dish, so that it passes over the hands and
    // their foam when it is carried.
    auto& soapObject = scene.child("soap").at(soapAt).scaled(2).sprite("washing/soap", dragOrder);
    soapObject.add<Collider>({.size = {2.4f, 1.6f}, .isTrigger = true});
    auto& soapSound = soapObject.add<AudioSource>(AudioSource::Setup{});

    auto& duck = scene.child("duck").at(duckAt).scaled(2.6f).ordered(propOrder);
    duck.add<Resident>(Resident::Setup{.picture = "washing/duck", .hopHeight = 0.4f});

    // The hands, kept low until a section lifts them.
    auto& hands = scene.child("hands").at(0, handsHidden);
    const Hand left = addHand(hands, "left", -handX);
    const Hand right = addHand(hands, "right", handX);
    // A picture of its own for both hands under the water. WashHands holds it next to the two
    // single hands and can change between them.
    auto& rinse = hands.child("rinse").ordered(handsOrder);
    rinse.sprite("washing/rinse-1");
    rinse.add<FlipBook>(
        FlipBook::Setup{.sequences = {{"rinse", {{"washing/rinse-1", "washing/rinse-2"}, 0.18f}}},
                        .first = "rinse"});
    auto& rinseDrops = rinse.child("drops").at(0, 1.6f).ordered(handsOrder + 1);
    // Turned on here because no part is given these drops: they have to start by themselves
    // whenever the rinse is shown.
    rinseDrops.add<Particles>(water({2.4f, 0.2f}, 40)).setup.playOnEnable = true;
    auto& handsSound = hands.add<AudioSource>(AudioSource::Setup{.loop = true});
    auto& washHands = hands.add<WashHands>({.leftHand = left.hand,
                                            .rightHand = right.hand,
                                            .leftDirt = left.dirt,
                                            .rightDirt = right.dirt,
                                            .rinse = &rinse,
                                            .source = &handsSound,
                                            .clpWashing = "washing/rub",
                                            .handsShowPos = handsY,
                                            .hiddenPos = handsHidden});

    // Cupped hands that splash the face.
    auto& splashHands = scene.child("splash").at(headAt).ordered(faceLayerOrder + 1);
    auto& cupped = splashHands.child("hands").sprite("washing/splash-hands").inactive();
    cupped.child("water").at(0, -0.2f).sprite("washing/cupped-water", faceLayerOrder + 2);
    auto& splashWater = splashHands.child("water").at(0, -0.6f).ordered(foamOrder);
    // Has a setup of its own because this water flies up and outwards in one burst, with angles
    // from 20 to 160 degrees, where `water` only falls.
    auto& splashDrops = splashWater.add<Particles>(
        Particles::Setup{.pictures = {"washing/drop"},
                         .colors = {Color::rgb(0xBFEFFF), Color::rgb(0xFFFFFF)},
                         .burst = 26,
                         .lifetime = {0.5f, 0.9f},
                         .speed = {200, 420},
                         .angle = {20, 160},
                         .width = {16, 30},
                         .area = {2.4f, 0.6f},
                         .gravity = {0, -700},
                         .playOnEnable = false});
    auto& splash = splashHands.add<FaceSplash>({.hands = &cupped,
                                                .water = &splashDrops,
                                                .clpFaceWashing = "washing/splash",
                                                .low = {0, -4.6f},
                                                .high = {0, -0.8f}});

    // The teeth in the open mouth, and what brushes and rinses them.
    auto& teethObject = scene.child("teeth-row").at(mouthAt).ordered(faceLayerOrder + 2);
    teethObject.sprite("washing/teeth");
    // Takes no touches: it is there to be met by the brush tip and the shower's water, and a
    // finger on the mouth should go to other objects.
    teethObject.add<Collider>({.size = {1.9f, 0.9f}, .isTrigger = true, .takesTouches = false});
    auto& teethDirt = teethObject.child("dirt").sprite("washing/teeth-dirt", faceLayerOrder + 3);
    auto& teethFoamAt = teethObject.child("foam").ordered(foamOrder);
    auto& teethFoam = teethFoamAt.add<Particles>(Particles::Setup{.pictures = {"washing/foam"},
                                                                  .lifetime = {0.6f, 1.2f},
                                                                  .speed = {10, 40},
                                                                  .width = {16, 34},
                                                                  .area = {1.8f, 0.6f},
                                                                  .gravity = {0, -10},
                                                                  .playOnEnable = false});
    auto& mouthWet =
        teethObject.child("wet").sprite("washing/mouth-wet", faceLayerOrder + 4).inactive();
    auto& mouthSparkle = teethObject.child("sparkle").ordered(dragOrder).add<Particles>(sparkles());
    auto& cup = scene.child("cup").at(mouthAt + Vec2(-1.9f, -0.6f)).ordered(brushOrder);
    cup.sprite("washing/cup");
    cup.setActive(false);
    auto& teeth =
        teethObject.add<Teeth>({.foam = &teethFoam, .dirt = &teethDirt, .mouthRinse = &cup});

    // The place to tap for the rinse, kept apart from the teeth so that it can come and go. It
    // starts hidden, BrushHand gets a handle to it, and the hub hides it again when the mouth is
    // to be dried.
    auto& mouth = scene.child("mouth-rinse").at(mouthAt).ordered(faceLayerOrder + 5);
    mouth.sprite("washing/mouth-ring");
    mouth.add<Collider>({.radius = 1.5f, .isTrigger = true});
    auto& mouthSound = mouth.add<AudioSource>(AudioSource::Setup{});
    mouth.add<MouthTrigger>({.source = &mouthSound, .clpRinse = "washing/gargle"});
    mouth.setActive(false);

    auto& tube = scene.child("tube").at(tubeAt).scaled(1.4f).sprite("washing/tube", brushOrder);
    tube.add<Collider>({.size = {2.6f, 1.6f}, .isTrigger = true});
    tube.add<TeethPaste>();

    auto& brushes = scene.child("brushes");
    // Waits below at y -8, already at the x where it arrives, so Brushing only has to raise it to
    // `brushArriveY`, which is 1.5.
    auto& brush =
        brushes.child("brush").at(brushArrive.x, brushLow).sprite("washing/brush-hand", brushOrder);
    brush.child("toothbrush")
        .at(brushTip + Vec2(1.55f, -0.3f))
        .sprite("washing/toothbrush", brushOrder - 1);
    brush.child("sleeve").sprite("washing/brush-sleeve", brushOrder + 1);
    // For the finger, over the grip and the arm. It ends at x -1.3 while the tip's own collider
    // begins at -1.4, so holding the brush and touching the teeth stay separate.
    brush.add<Collider>({.size = {3.4f, 2.6f}, .offset = {0.4f, -0.6f}, .isTrigger = true});
    auto& brushSound =
        brush.add<AudioSource>(AudioSource::Setup{.clip = "washing/brushing", .loop = true});
    // These bounds contain the arrival point (2, 1.5) with room on every side, so there is space
    // to brush to and fro across the teeth.
    auto& brushHand = brush.add<BrushHand>({.bounds = {{-2.5f, -1.5f}, {6.5f, 4.5f}},
                                            .lowY = brushLow,
                                            .source = &brushSound,
                                            .mouth = &mouth});
    // A child of the brush, so it follows the hand without code of its own. BrushTip needs the
    // BrushHand made above, which fixes the order of these lines.
    auto& tip = brush.child("brush-tip").at(brushTip);
    tip.add<Collider>({.radius = 0.3f, .isTrigger = true, .takesTouches = false});
    tip.add<BrushTip>(Handle<BrushHand>(&brushHand));
    brush.setActive(false);

    auto& brushingObject = scene.child("brushing");
    auto& pasteSound = brushingObject.add<AudioSource>(AudioSource::Setup{});
    auto& brushing = brushingObject.add<Brushing>({.brush = &brush,
                                                   .teeth = &teethObject,
                                                   .tube = &tube,
                                                   .source = &pasteSound,
                                                   .clpToothPast = "washing/squeeze",
                                                   .brushArriveY = brushArrive.y});

    // The hand shower on its hook, which can rinse the teeth too.
    auto& showerHook = scene.child("shower-hook");
    auto& shower = showerHook.child("shower").at(showerAt).sprite("washing/shower", brushOrder);
    shower.add<Collider>({.size = {1.8f, 2.6f}, .isTrigger = true});
    auto& showerSpray = shower.child("spray").at(0.2f, -1.3f).ordered(brushOrder + 1);
    auto& showerDrops = showerSpray.add<Particles>(water({0.7f, 0.2f}, 50));
    auto& showerWater = shower.child("water").at(0.2f, -2.4f);
    // The shower has two colliders: its own for the finger, and this one, which takes no touches,
    // for the water that meets the teeth.
    auto& showerCollider =
        showerWater.add<Collider>({.size = {1.2f, 2.2f}, .isTrigger = true, .takesTouches = false});
    showerWater.add<ShowerWater>();
    auto& showerSound =
        shower.add<AudioSource>(AudioSource::Setup{.clip = "washing/shower", .loop = true});
    // The water hangs 2.4 below the shower, so it is centred on the teeth at y 1.75 when the
    // shower is at 4.15. The upper bound of 5 has to stay above that.
    auto& showerPart = shower.add<Shower>({.water = &showerDrops,
                                           .teethWater = &showerCollider,
                                           .bounds = {{-6.5f, -2}, {6.5f, 5}},
                                           .source = &showerSound});

    // The towel on its hook, and the towel in the hand.
    auto& towelObject = scene.child("towel").at(towelAt).scaled(1.2f).ordered(towelOrder);
    auto& hanging = towelObject.child("hanging").sprite("washing/towel");
    auto& held = towelObject.child("held").sprite("washing/towel-held");
    towelObject.add<Collider>({.size = {2.9f, 6.7f}, .isTrigger = true});
    auto& towelSound = towelObject.add<AudioSource>(AudioSource::Setup{});
    // Each target names a place, the wet layer that is dried away there and the sparkle for when
    // it is done. The hands keep the default reach and speed; the face needs a wider reach, since
    // the towel wipes all of it.
    auto& towel = towelObject.add<Towel>(
        {.leftHand = {.at = left.hand, .wetLayer = left.wet, .sparkle = left.sparkle},
         .rightHand = {.at = right.hand, .wetLayer = right.wet, .sparkle = right.sparkle},
         .mouth = {.at = &teethObject,
                   .wetLayer = &mouthWet,
                   .sparkle = &mouthSparkle,
                   .fadeSpeed = 1.2f},
         .face = {.at = &face,
                  .wetLayer = &faceWet,
                  .sparkle = &faceSparkle,
                  .reach = 2.6f,
                  .fadeSpeed = 1.2f},
         .hanging = &hanging,
         .inHand = &held,
         .source = &towelSound,
         .clpTowelDrag = "washing/towel",
         .clpCleanFace = "fx/sparkle"});

    // The range from -15 to 16 goes more than 5 beyond the start view at both ends, so bubbles
    // appear and leave out of sight. Their order keeps them behind the child.
    auto& bubbles = scene.child("bubbles").add<Bubbles>({.picture = "washing/bubble",
                                                         .clpPop = "fx/pop",
                                                         .waitAmmount = 1.1f,
                                                         .minX = -17,
                                                         .maxX = 17,
                                                         .bottomY = -15,
                                                         .topY = 16,
                                                         .order = bubbleOrder});

    // The hands of the skin's colour; the brushing arm takes the paler of the two.
    tintToSkin({left.skin, right.skin, rinse.get<Sprite>(), cupped.get<Sprite>()}, false);
    tintToSkin({brush.get<Sprite>()}, true);

    // The teaching hand and the helping hand, with one set of gestures.
    const auto gestures = [&] {
        using Kind = Care::GestureHand::Kind;
        std::map<std::string, Care::GestureHand::Gesture> all;
        all["SinkClick"] = {.at = &sink, .rounds = 0};
        all["SoapClick"] = {.at = &soapObject, .rounds = 0};
        // `handX` is also what places the hands, so the rub still covers both if they are moved.
        // It goes round the middle between them, the parent object at x 0.
        all["SoapMovingTutorial"] = {
            .kind = Kind::rub, .at = &hands, .reach = {handX, 0.3f}, .rounds = 0};
        all["TowelMovingTutorial"] = {
            .kind = Kind::rub, .at = &towelObject, .to = &hands, .reach = {handX, 0.3f}};
        // Copied before the next line sets `rounds` to 0, so the helper keeps the default number
        // of rounds and only the tutorial's gesture is changed. Swapping the two lines would make
        // them the same.
        all["TowelHandHelper"] = all["TowelMovingTutorial"];
        all["TowelMovingTutorial"].rounds = 0;
        all["ToothPastClick"] = {.at = &tube, .rounds = 0};
        all["BrushMoving"] = {.kind = Kind::rub, .at = &brush, .reach = {1.5f, 0.1f}, .rounds = 0};
        all["MouthWater"] = {.at = &mouth, .rounds = 0};
        all["MouthDrying"] = {
            .kind = Kind::rub, .at = &towelObject, .to = &teethObject, .reach = {0.8f, 0.2f}};
        all["FaceClick"] = {.at = &face, .rounds = 0};
        all["FaceDrying"] = {
            .kind = Kind::rub, .at = &towelObject, .to = &face, .reach = {1.2f, 0.6f}};
        return all;
    }();
    // This `addHand` takes two arguments and comes with the tutorial props; it isn't the helper
    // above that builds the child's hands.
    auto& teachingHand = addHand(scene, "tutorial-hand").scaled(2);
    // Both pointing hands start invisible, so neither shows over the room before its part needs
    // it.
    teachingHand.opacity = 0;
    auto& teaching = teachingHand.add<Care::GestureHand>(gestures);
    auto& helpingHand = addHand(scene, "help-hand").scaled(2);
    helpingHand.opacity = 0;
    auto& helping = helpingHand.add<Care::GestureHand>(gestures);
    auto& tutorial =
        scene.child("tutorial")
            .add<WashingTutorial>(
                {.hand = &teaching, .sink = &sink, .soap = &soapObject, .tube = &tube});
    // Starts paused. The hub wakes it with ActivateGameHelp when a section begins whose tutorial
    // can be skipped, so the helping hand doesn't compete with the teaching hand.
    auto& help = scene.child("help").add<WashingHelp>({.hand = &helping, .pauseHelp = true});

    auto& camera = scene.child("camera-rig")
                       .add<WashingCamera>({.whole = whole,
                                            .washing = faceView,
                                            .cleaningTeeth = teethView,
                                            .dryingTeeth = teethDryingView,
                                            .dryingFace = faceDryingView,
                                            .transition = "fx/whoosh"});

    // The hub asks for lines by number, so the position in each list matters. The empty entry in
    // the face list holds its place: without it the third and fourth lines would each move up by
    // one.
    auto& voice = scene.child("voice").add<WashingVoice>(
        {.handsTitle = "washing/title-hands",
         .faceTitle = "washing/title-face",
         .teethTitle = "washing/title-teeth",
         .hands = {"washing/hands-1", "washing/hands-2", "washing/hands-3", "washing/hands-4"},
         .face = {"washing/face-1", {}, "washing/face-3", "washing/face-4"},
         .teeth = {"washing/teeth-1", "washing/teeth-2", "washing/teeth-3", "washing/teeth-4"}});

    // The section buttons over the dimmed room, and the black of a change of view.
    auto& ui = scene.canvas("ui");
    // Covers the whole screen and takes touches, so a tap beside the buttons doesn't reach the
    // sink or the soap behind them.
    auto& shade = ui.child("shade").stretched().fill(Color{0, 0, 0, 0.5f}).touchable();
    auto& panel = ui.child("panel").stretched();
    // The buttons stand 440 apart and are 330 wide, which leaves a gap of 110 between neighbours.
    auto& btnHands =
        sectionButton(panel, "btnWashHands", 440, "ui/button-blue", "washing/icon-hands");
    auto& btnFace = sectionButton(panel, "btnWashFace", 0, "ui/button-green", "washing/icon-face");
    auto& btnTeeth =
        sectionButton(panel, "btnBrushTeeth", -440, "ui/button-pink", "washing/icon-teeth");
    // Begins as solid black. ButtonPanel gets it and runs the fades that the hub asks for round a
    // change of view.
    auto& fade = ui.child("fade").stretched().fill(Color{0, 0, 0, 1});
    // Buttons and ticks are matched by position: hands, face, teeth, the same order as in
    // `Section`. A new section has to be added at the same place in both lists.
    auto& buttons = ui.add<ButtonPanel>(
        {.buttons = {&btnHands, &btnFace, &btnTeeth},
         .ticks = {btnHands.find("tick"), btnFace.find("tick"), btnTeeth.find("tick")},
         .background = &shade,
         .fade = &fade});

    auto& sinkPart = sink.add<Sink>({.water = &tapWater,
                                     .stream = &stream,
                                     .source = &sinkSound,
                                     .clpWater = "washing/water",
                                     .clpClick = "fx/click"});
    auto& soap = soapObject.add<SoapBar>({.hands = &hands,
                                          .leftHand = left.hand,
                                          .rightHand = right.hand,
                                          .leftFoam = left.foam,
                                          .rightFoam = right.foam,
                                          .source = &soapSound,
                                          .clpBubble = "washing/lather",
                                          .clpClick = "fx/pick-up"});

    // Taken as a handle and copied into the effects below, which test it before use, so the duck
    // may be gone by the time a section is finished.
    const Handle<Resident> resident = duck.get<Resident>();
    // The hub reaches the room only through this setup. `washingProps` lists what would stand in
    // the way while the face is dried; the counter isn't in it and stays in view.
    auto& game = scene.child("game").add<WashingHub>(
        {.avatar = &avatar,
         .sink = &sinkPart,
         .soap = &soap,
         .hands = &washHands,
         .face = &faceTrigger,
         .splash = &splash,
         .brushing = &brushing,
         .brush = &brushHand,
         .teeth = &teeth,
         .mouth = mouth.get<MouthTrigger>(),
         .shower = &showerPart,
         .towel = &towel,
         .tutorial = &tutorial,
         .help = &help,
         .camera = &camera,
         .panel = &buttons,
         .voice = &voice,
         .bubbles = &bubbles,
         .washingProps = {&dish, &soapObject, &sink},
         .cheer = {[resident] {
                       // The duck and the child celebrate together each time a section ends, also
                       // when it is played again.
                       if (resident) resident->cheer();
                   },
                   [&avatar] { avatar.playYesAnimation(true); }},
         .notYet = {[resident] {
                        // Runs when a part calls `notYet` on the hub: the duck consoles and a
                        // sound plays, and the step of the chain stays as it is.
                        if (resident) resident->console();
                    },
                    [] { playEffect("fx/wrong"); }}});
    // Joins a button to one of the hub's start methods. `game` is a reference to the component, so
    // the stored click reaches the hub itself and not a local of this function. The click sounds
    // first, even if the hub then ignores the press because a section is running.
    const auto pressed = [&game](Object& button, void (WashingHub::*start)()) {
        button.get<Button>()->onClick.add(&game, [&game, start] {
            playEffect("fx/click");
            (game.*start)();
        });
    };
    pressed(btnHands, &WashingHub::BtnWashHands_OnClick);
    pressed(btnFace, &WashingHub::BtnWashFace_OnClick);
    pressed(btnTeeth, &WashingHub::BtnBrushTeeth_OnClick);
}

}  // namespace Nimbrook
