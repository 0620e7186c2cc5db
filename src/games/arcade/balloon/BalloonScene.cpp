// A park on a feast day: a balloon of a random shape and colour is tied to a present in the middle,
// and the child's avatar stands beside it to watch it grow with each breath and cheer when it
// bursts.
#include "avatar/AvatarHeadController.h"
#include "core/Look.h"
#include "core/motion/Liveliness.h"
#include "games/arcade/balloon/BalloonGame.h"
#include "games/arcade/balloon/BalloonParts.h"
#include "platform/Runtime.h"
#include "platform/scene/ShapeLayout.h"

namespace Nimbrook {

namespace {

// The balloon at its largest, the present and the avatar, on every screen shape: at 4:3 too the
// screen is ten units high, so that the balloon keeps its size beside the child.
const Rect keptInView{{-6.6f, -5}, {6.6f, 5}};

constexpr int backdropOrder = -20;
constexpr int feastOrder = -12;
constexpr int avatarOrder = -10;
constexpr int standOrder = -5;
constexpr int balloonOrder = 5;
constexpr int burstOrder = 10;

// Where the balloon's knot is tied, at the top of the present's string.
constexpr Vec2 knotAt{0.6f, -1.55f};
constexpr Vec2 avatarAt{-4.4f, -4.3f};
constexpr float avatarScale = 0.72f;
// The feast around them, kept near the sides that a screen shows: the seller's cart above the
// new-balloon button, a picnic on the grass, kites over the hills.
constexpr float cartFromSide = 2;
constexpr float cartY = -2.4f;
constexpr float cartScale = 0.9f;
constexpr Vec2 picnicAt{-2.2f, -4.2f};
struct Kite {
    Vec2 at;
    float width, sway, seconds;
};
constexpr std::array kites{Kite{{-2.7f, 1.3f}, 1.1f, 6, 5}, Kite{{-5.1f, 2.1f}, 0.75f, 8, 4}};

// The drawn colours, with the shade of their shreds.
std::vector<BallonMicController::Setup::Colour> balloonColours() {
    const std::pair<const char*, Color> colours[] = {
        {"coral", Palette::coral},   {"blue", Palette::blue},     {"green", Palette::green},
        {"yellow", Palette::yellow}, {"purple", Palette::purple}, {"pink", Palette::pink},
    };
    std::vector<BallonMicController::Setup::Colour> drawn;
    for (const auto& [name, shreds] : colours) {
        drawn.push_back({.shapes = {Picture(fmt::format("balloon/round-{}", name)),
                                    Picture(fmt::format("balloon/heart-{}", name)),
                                    Picture(fmt::format("balloon/long-{}", name))},
                         .knot = Picture(fmt::format("balloon/knot-{}", name)),
                         .shreds = shreds});
    }
    return drawn;
}

Particles::Setup burst() {
    return {.pictures = {"balloon/bit"},
            .burst = 26,
            .lifetime = {0.6f, 1.1f},
            .speed = {350, 800},
            .width = {30, 60},
            .spin = {-400, 400},
            .area = {2, 2},
            .gravity = {0, -900},
            .drag = 1.2f,
            .playOnEnable = false};
}

}  // namespace

void buildBalloonScene(Object& scene) {
    camera().keepVisible(keptInView);
    scene.child("park").ordered(backdropOrder).add<Backdrop>("balloon/park");

    auto& watcher = addAvatar(scene.child("child").at(avatarAt).scaled(avatarScale), "avatar");
    watcher.object().ordered(avatarOrder);
    watcher.loadAvatar(true, false, false);

    auto& cart =
        scene.child("cart").at(0, cartY).scaled(cartScale).sprite("balloon/cart", feastOrder);
    layOutByShape(cart, [&cart] {
        const float halfWidth = std::max(keptInView.max.x, keptInView.max.y * Screen::aspect());
        cart.localPosition.x = halfWidth - cartFromSide;
    });
    scene.child("picnic").at(picnicAt).sprite("balloon/picnic", feastOrder);
    for (const auto& kite : kites) {
        auto& flier = scene.child("kite").at(kite.at).ordered(feastOrder);
        Liveliness::sway(flier.child("picture").scaled(kite.width).sprite("prop/kite", feastOrder),
                         kite.sway, kite.seconds);
    }

    scene.child("stand").at(knotAt).sprite("balloon/stand", standOrder);
    auto& balloon = scene.child("balloon").at(knotAt);
    auto& body = balloon.child("body").sprite("balloon/round-coral", balloonOrder);
    auto& knot = balloon.child("knot").sprite("balloon/knot-coral", balloonOrder + 1);
    // The burst stays where the balloon was, at its middle when full.
    auto& pieces = scene.child("burst").at(knotAt + Vec2(0, 2.6f)).ordered(burstOrder);
    auto& particles = pieces.add<Particles>(burst());

    auto& sounds = scene.child("sounds").add<BallonAudio>(
        BallonAudio::Setup{.clpPop = "balloon/pop",
                           .clpFillStart = "balloon/fill-start",
                           .clpFillAir = "balloon/fill-air"});
    auto& microphone = scene.child("microphone").add<MicInputLoudness>(MicInputLoudness::Setup{});

    auto& ui = scene.canvas("ui");
    auto& button = ui.child("btnNewBalloon")
                       .anchored(Anchor::bottomRight)
                       .at(-190, 180)
                       .sized(220, 220)
                       .image("ui/button-green");
    button.child("icon").sized(110, 150).image("balloon/icon");

    auto& controller = scene.child("game").add<BallonMicController>(
        BallonMicController::Setup{.tranBallonTop = balloon,
                                   .micInput = &microphone,
                                   .explosionParticles = &particles,
                                   .ballonAudio = &sounds,
                                   .colours = balloonColours(),
                                   .spRndBalloon = body.get<Sprite>(),
                                   .spRndBalloonBottom = knot.get<Sprite>(),
                                   .watcher = &watcher,
                                   .newBalloonButton = button});
    button.button(button, [&controller] { controller.BtnResetGame_OnClick(); });
}

}  // namespace Nimbrook
