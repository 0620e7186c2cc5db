// A sunny sitting room with a low table. Tarlo sits at the left and plays with his green hand; the
// child's hand comes in from the right. Three big buttons on the table choose the child's hand.
#include "analytics/Tracker.h"
#include "core/Look.h"
#include "core/motion/CastMember.h"
#include "core/tutorial/TutorialProps.h"
#include "games/arcade/kit/IdleHint.h"
#include "games/arcade/rockpaper/RockPaperAnalyticsTracker.h"
#include "games/arcade/rockpaper/RockPaperAudio.h"
#include "games/arcade/rockpaper/RockPaperController.h"
#include "games/arcade/rockpaper/RockPaperGame.h"
#include "platform/Runtime.h"
#include "platform/render/Backdrop.h"

namespace Nimbrook {

namespace {

// Higher orders are drawn over lower ones: the room lies behind Tarlo, Tarlo behind the table, and
// the limbs at 4 just under the hands.
constexpr int roomOrder = -30;
constexpr int opponentOrder = -10;
constexpr int tableOrder = -5;
constexpr int armOrder = 4;
// The hands lie between 5 and 7 as the round orders them; the scissors' second finger at 5.
constexpr int armsOrder = 5;

// The room is built at this scale and the UI controller gets the same number, so the reset after a
// win returns to what the scene began with.
constexpr float playScale = 2.6f;

constexpr Vec2 tableAt{0, -2.3f};
constexpr Vec2 opponentAt{-4.55f, -3.05f};
constexpr float opponentScale = 0.9f;

// The arms turn about these points: Tarlo's shoulder, and the child's, out of sight.
constexpr Vec2 computerShoulder{-3.7f, -0.85f};
constexpr Vec2 childShoulder{7.8f, -0.85f};
constexpr float computerReach = 2.05f;
// The child's hand rests at 7.8 - 5.8 = 2.0 and the computer's at -3.7 + 2.05 = -1.65, so the two
// face each other across the middle.
constexpr float childReach = 5.8f;
// How far a hand swings up, and where a winner reaches.
constexpr float computerSwing = 24;
// The signs differ as the arms point opposite ways. The child's arm is almost three times as long
// and needs less turn: 5.8 * sin 10 degrees is about 1.0, and 2.05 * sin 24 degrees about 0.8.
constexpr float childSwing = -10;
constexpr float lunge = 0.9f;
constexpr float swingSeconds = 0.55f;

struct Arm {
    Handle<Object> arm;
    Handle<Object> hand;
    Handle<Object> finger;
    Vec2 shoulder;
    // +1 for the computer's, which points right; -1 for the child's.
    float side;
    float swing;
};

// Builds an arm that turns at the shoulder, with the limb and the hand as children. The hand is an
// object of its own above palm and finger, so a clip can squash both together without the sleeve,
// or turn the finger alone.
Arm addArm(Object& hands, const std::string& name, Vec2 shoulder, float reach, bool child) {
    const float side = child ? -1.f : 1.f;
    auto& arm = hands.child(name).at(shoulder);
    auto& limb =
        arm.child("limb").sprite(child ? "rockpaper/sleeve" : "rockpaper/turtle-arm", armOrder);
    limb.get<Sprite>()->flipX = child;
    auto& hand = arm.child("hand").at(side * reach, 0);
    const std::string skin = child ? "rockpaper/child-" : "rockpaper/turtle-";
    // Starts at order 6, over the finger at 5, until a decided round orders the hands anew.
    auto& palm = hand.child("palm").sprite(skin + "rock", armsOrder + 1);
    palm.get<Sprite>()->flipX = child;
    auto& finger = hand.child("finger").sprite(Picture{}, armsOrder);
    finger.get<Sprite>()->flipX = child;
    RockPaperPlayerBase::Setup looks{.spRndHand = palm.get<Sprite>(),
                                     .spRndFinger = finger.get<Sprite>(),
                                     .spRock = skin + "rock",
                                     .spPaper = skin + "paper",
                                     .spScissor = skin + "scissors",
                                     .spScissorsFinger = skin + "scissors-finger",
                                     .spPaperWin = skin + "paper-wrap",
                                     .baseOrder = armsOrder};
    // Both take the same looks; the class decides whether the buttons or chance choose the hand.
    if (child) {
        arm.add<RockPaperPlayer>(looks);
    } else {
        arm.add<RockPaperAI>(looks);
    }
    return {arm, hand, finger, shoulder, side, child ? childSwing : computerSwing};
}

// Both arms' place and turn through a clip, so that each clip leaves nothing of the one before.
void pose(Clip& clip, const Arm& arm, std::vector<Clip::Key> forward, std::vector<Clip::Key> turn) {
    // Keys come as distances towards the other hand. A lunge of 0.9 moves the computer's arm to
    // -3.7 + 0.9 = -2.8 and the child's to 7.8 - 0.9 = 6.9.
    for (auto& key : forward) key.value = arm.shoulder.x + arm.side * key.value;
    clip.track(arm.arm, Clip::x, std::move(forward));
    clip.track(arm.arm, Clip::rotation, std::move(turn));
    clip.track(arm.hand, Clip::scale, {{0, 1}});
    clip.track(arm.finger, Clip::rotation, {{0, 0}});
}

Clip idle(const Arm& computer, const Arm& child) {
    Clip clip;
    for (const Arm* arm : {&computer, &child}) {
        const float nod = arm->swing * 0.12f;
        pose(clip, *arm, {{0, 0}}, {{0, 0}, {1.1f, nod}, {2.2f, 0}});
    }
    return clip.looping().ambient();
}

Clip swing(const Arm& computer, const Arm& child, Owner owner, std::function<void()> beat) {
    Clip clip;
    for (const Arm* arm : {&computer, &child}) {
        // The arm slows towards the top at 45 percent of the swing and gathers speed on the way
        // down, so it lands just as the beat falls.
        pose(clip, *arm, {{0, 0}},
             {{0, 0},
              {swingSeconds * 0.45f, arm->swing, Ease::OutQuad},
              {swingSeconds, 0, Ease::InQuad}});
    }
    // The event stands at the clip's end, once in each loop; the count of these beats is what ends
    // the swing.
    return clip.event(swingSeconds, {owner, std::move(beat)}).looping();
}

Clip rest(const Arm& computer, const Arm& child) {
    Clip clip;
    // Two equal keys give the clip a length of 0.15 s before the animator goes on to idle.
    for (const Arm* arm : {&computer, &child}) pose(clip, *arm, {{0, 0}}, {{0, 0}, {0.15f, 0}});
    return clip;
}

enum class Blow { thump, wrap, snip };

// The winner reaches over the other hand and does what its hand does; the loser sinks a little.
Clip win(const Arm& winner, const Arm& loser, Blow blow, Owner owner, std::function<void()> swap) {
    Clip clip;
    // The loser shares the winner's times: both stay displaced until 1.3 s and are home at 1.7 s.
    // It turns against its own swing, and so downwards: -6 degrees for the computer, 2.5 for the
    // child.
    pose(clip, loser, {{0, 0}, {0.5f, -0.15f}, {1.3f, -0.15f}, {1.7f, 0}},
         {{0, 0}, {0.5f, -loser.swing * 0.25f}, {1.3f, -loser.swing * 0.25f}, {1.7f, 0}});
    // A rock lifts high to strike, 31.2 degrees for the computer's arm; paper and scissors lift it
    // only 4.8.
    const float up = blow == Blow::thump ? winner.swing * 1.3f : winner.swing * 0.2f;
    pose(clip, winner, {{0, 0}, {0.45f, lunge, Ease::OutBack}, {1.3f, lunge}, {1.7f, 0}},
         {{0, 0}, {0.3f, up}, {0.55f, -winner.swing * 0.15f, Ease::InCubic}, {1.3f, 0}});
    if (blow == Blow::thump) {
        // Starts at 0.55 s, when the winner's arm has come down, and flattens the losing hand to
        // 0.8 within 0.07 s.
        clip.track(loser.hand, Clip::scaleY, {{0, 1}, {0.55f, 1}, {0.62f, 0.8f}, {1.3f, 1}});
    }
    if (blow == Blow::snip) {
        // Two snips of 14 degrees; the freeze at 0.6 s catches the first with the finger turned
        // out.
        clip.track(winner.finger, Clip::rotation,
                   {{0.45f, 0}, {0.6f, 14}, {0.75f, 0}, {0.9f, 14}, {1.05f, 0}});
    }
    // Comes before the freeze at 0.6 s, so the wrapped picture is what the pause shows.
    if (blow == Blow::wrap) clip.event(0.5f, {owner, std::move(swap)});
    return clip;
}

Object& addPlayButton(Object& ui, const std::string& name, const std::string& icon, float x,
                      Picture face) {
    auto& button = ui.child(name)
                       .anchored(Anchor::bottom)
                       .at(x, 150)
                       .sized(230, 230)
                       .image(std::move(face))
                       .button();
    button.child("icon").sized(170, 170).image("rockpaper/" + icon);
    // Shows the child when no pick can be made: the round loop switches the buttons off while the
    // hands play.
    button.get<Button>()->unusableOpacity = 0.6f;
    return button;
}

}  // namespace

// Builds the controller almost last, since its setup takes the hands, sounds, UI and effect that
// it drives. The links that point back to it are set afterwards, and then the buttons and the idle
// hint are tied to the finished parts.
void buildRockPaperScene(Object& scene) {
    camera().size = 5;
    auto& room = scene.child("room").ordered(roomOrder).scaled(playScale);
    room.add<Backdrop>("rockpaper/room");
    scene.child("table").at(tableAt).sprite("rockpaper/table", tableOrder);
    auto& tarlo = addCastMember(scene, "tarlo", "sit");
    tarlo.object().at(opponentAt).scaled(opponentScale).ordered(opponentOrder);

    addTracker<RockPaperAnalyticsTracker>(scene.child("analytics"));

    auto& ui = scene.canvas("ui");
    auto& rock = addPlayButton(ui, "btnRock", "icon-rock", -280, "ui/button-coral");
    auto& paper = addPlayButton(ui, "btnPaper", "icon-paper", 0, "ui/button-yellow");
    auto& scissors = addPlayButton(ui, "btnScissors", "icon-scissors", 280, "ui/button-blue");
    auto& uiController = ui.add<RockPaperUIController>({.transBackGround = room,
                                                        .uiPlayButtons = {rock, paper, scissors},
                                                        .clpRock = "rockpaper/tap-rock",
                                                        .clpPaper = "rockpaper/tap-paper",
                                                        .clpSccissor = "rockpaper/tap-scissors",
                                                        .playScale = playScale});

    auto& sounds = scene.child("sounds");
    auto& audio = sounds.add<RockPaperAudio>({.clpStart1 = "rockpaper/intro-1",
                                              .clpStart2 = "rockpaper/intro-2",
                                              .clpStart3 = "rockpaper/intro-3",
                                              .clpRockPaper = "rockpaper/chant",
                                              .clpDrawGame = "rockpaper/draw",
                                              .clpWin = "rockpaper/win",
                                              .clpLoose = "rockpaper/lose",
                                              .clpRockWin = "rockpaper/rock",
                                              .clpPaperWin = "rockpaper/paper",
                                              .clpScissorWin = "rockpaper/scissors",
                                              .clpSFXRockWin = "rockpaper/thump",
                                              .clpSFXPaperWin = "rockpaper/wrap",
                                              .clpSFXScissorWin = "rockpaper/snip",
                                              .clpCheerUp = "fx/applause",
                                              .clpOhhhh = "rockpaper/aww"});

    // Order 8, over the hands' highest of 7.
    auto& confetti = scene.child("confetti").at(3, 5.6f).ordered(armsOrder + 3);
    auto& particles = confetti.add<Particles>(
        {.pictures = {"ui/confetti", "ui/confetti", "ui/star-white"},
         .colors = {Palette::yellow, Palette::coral, Palette::blue, Palette::green, Palette::white},
         .burst = 40,
         .rate = 30,
         .duration = 1.2f,
         .lifetime = {2, 3},
         .speed = {100, 320},
         .angle = {240, 300},
         .width = {24, 40},
         .spin = {-300, 300},
         .area = {900, 40},
         .gravity = {0, -60},
         .playOnEnable = false});
    auto& effect = confetti.add<RockPaperEffect>(std::vector<Handle<Particles>>{&particles});

    auto& hands = scene.child("hands");
    const Arm computer = addArm(hands, "computer-arm", computerShoulder, computerReach, false);
    const Arm child = addArm(hands, "child-arm", childShoulder, childReach, true);
    // Added before the hands' controller, whose OnCreated looks for an animator on this object.
    auto& animator = hands.add<Animator>();
    auto& handsController = hands.add<RockPaperHandsController>(RockPaperHandsController::Setup{});
    const auto beat = [&handsController] { handsController.CountAnimationCycle(); };
    const auto swap = [&handsController] { handsController.SwapHandWinSprite(); };
    // The reset and the endings pass on to idle by themselves, while swing loops until handReset
    // is triggered. Left is a win of the computer, right one of the child, and the names given to
    // `when` must match the states defined here.
    animator.state("idle", idle(computer, child))
        .state("swing", swing(computer, child, hands, beat))
        .state("reset", rest(computer, child), "idle")
        .state("leftWinRock", win(computer, child, Blow::thump, hands, swap), "idle")
        .state("leftWinPaper", win(computer, child, Blow::wrap, hands, swap), "idle")
        .state("leftWinScissor", win(computer, child, Blow::snip, hands, swap), "idle")
        .state("rightWinRock", win(child, computer, Blow::thump, hands, swap), "idle")
        .state("rightWinPaper", win(child, computer, Blow::wrap, hands, swap), "idle")
        .state("rightWinScissor", win(child, computer, Blow::snip, hands, swap), "idle")
        .when(AnimPar::handSwing, "swing")
        .when(AnimPar::handReset, "reset")
        .when(AnimPar::handIdel, "idle")
        .when(AnimPar::LeftWinRock, "leftWinRock")
        .when(AnimPar::LeftWinPaper, "leftWinPaper")
        .when(AnimPar::LeftWinScissors, "leftWinScissor")
        .when(AnimPar::RightWinRock, "rightWinRock")
        .when(AnimPar::RightWinPaper, "rightWinPaper")
        .when(AnimPar::RightWinScissors, "rightWinScissor");

    auto& player = *child.arm->get<RockPaperPlayer>();
    auto& controller =
        scene.child("game").add<RockPaperController>({.handController = handsController,
                                                      .playerAI = computer.arm->get<RockPaperAI>(),
                                                      .playerMain = player,
                                                      .uiController = uiController,
                                                      .rockPaperAudio = audio,
                                                      .rockPaperEffect = effect,
                                                      .opponent = tarlo});
    // The two controllers point at each other, so one link has to wait until both exist. Without
    // it the fourth swing would tell nobody, and the round loop would wait for ever.
    handsController.rockPaperController = controller;
    player.rockPaperController = controller;
    player.rockPaperUIController = uiController;
    const std::pair<Object*, HandType> choices[] = {
        {&rock, HandType::Rock}, {&paper, HandType::Paper}, {&scissors, HandType::Scissor}};
    for (const auto& [button, hand] : choices) {
        // The hand is copied into the callback, as `choices` ends with this function; `player`
        // refers to a component on the child's arm, not to a local.
        button->get<Button>()->onClick.add(
            *button, [&player, hand = hand] { player.SubmitPlayerAnswer(hand); });
        // Usable only once the intro's wait is over; an earlier press would count as the first
        // pick as soon as the loop asks.
        button->get<Button>()->setInteractable(false);
    }
    auto& hand = addTappingHand(ui, "hint-hand");
    ui.add<IdleHint>(IdleHint::Setup{.awaited =
                                         [&controller, &paper] {
                                             // The hint points at paper, the middle button, though
                                             // any of the three will do; an empty handle means
                                             // that no pick is awaited.
                                             return controller.awaitsPick() ? Handle<Object>(&paper)
                                                                            : Handle<Object>();
                                         },
                                     .remind = [&controller] { controller.remindToPick(); },
                                     .hand = &hand,
                                     .container = ui});
}

}  // namespace Nimbrook
