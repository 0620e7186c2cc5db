// Snakes and ladders on a rug in a garden courtyard. At the start Vesko shows the two seats: one
// child with the die, or two children side by side. The board of forty cells fills the middle, two
// pawns with the players' faces race up it, and the die tumbles over it when the big die button is
// tapped, then lies beside its button while the child counts.
#include "analytics/Tracker.h"
#include "avatar/AvatarHeadController.h"
#include "core/motion/CastMember.h"
#include "core/sound/SceneMusic.h"
#include "core/tutorial/TutorialProps.h"
#include "games/arcade/kit/IdleHint.h"
#include "games/arcade/snake/SnakeAndLadderAnalyticsTracker.h"
#include "games/arcade/snake/SnakeAndLadderGame.h"
#include "games/arcade/snake/SnakeBoard.h"
#include "games/arcade/snake/SnakeDice.h"
#include "games/arcade/snake/SnakeFlow.h"
#include "games/arcade/snake/SnakeSounds.h"
#include "platform/Runtime.h"
#include "platform/base/Format.h"

namespace Nimbrook {

namespace {

constexpr int backdropOrder = -20;
// Above the board on the scene's canvas, below the header.
constexpr int diceOrder = sceneCanvasOrder + 500;
constexpr int popupOrder = sceneCanvasOrder + 600;

constexpr Vec2 cellSize{172, 128};
constexpr float cellInset = 8;
constexpr float frameMargin = 22;
constexpr Vec2 frameSize{cellSize.x * 8 + 2 * frameMargin, cellSize.y * 5 + 2 * frameMargin};
constexpr Vec2 boardAt{0, -17};
// What a child can use on a screen wider than 16:9: from under the header to just above the
// floor, with a strip at each side for the die and for the pawns that wait.
constexpr float usableTop = 360;
constexpr float usableBottom = -500;
constexpr float sideStrip = 250;
constexpr float sixteenByNine = 9.f / 16;
// A strip narrower than this leaves the waiting pawns below the board.
constexpr float pawnStrip = 140;
// The feet of pawns that wait below the board, on the canvas, and their room above the feet.
constexpr float floorY = -512;
constexpr float pawnGap = 12;
constexpr Vec2 dieButtonSize{140, 140};
constexpr float dieButtonLift = 76;
constexpr Vec2 pawnSize{88, 150};
constexpr float pawnRoom = 163;
// The face on the pawn's head, large enough to tell who is who across the board, set deep on its
// neck so that it stays within the pawn's own cell; and the shadow at its feet.
constexpr float pawnFaceScale = 0.34f;
constexpr float pawnFaceAt = 0.5f;
constexpr Vec2 pawnShadowSize{62, 19};
// The pawn's pivot, at its feet, as a share of its height, and the top of its face above them.
constexpr float pawnFeet = 0.12f;
constexpr float pawnTop = 1.05f;
// On a cell, the feet stand near its bottom edge, the head over its own number.
constexpr float pawnStandsLower = 0.52f * cellSize.y;
constexpr Vec2 wideParkSize{102, 150};
constexpr float ladderWidth = 78;
constexpr Vec2 diceAt{0, 0.3f};
// Once read, the die lies beside its button, off the board, this much smaller, with this gap.
constexpr float dieRestScale = 0.6f;
constexpr float dieRestGap = 24;
// Half the width of the die at rest on the canvas, seen from the tray's camera.
constexpr float dieRestHalf = 54;
constexpr Color numberInk = Color::rgb(0x321B41);
// The start: two seats on the rug, and Vesko beside them.
constexpr Vec2 seatSize{400, 440};
constexpr float seatY = -10;
constexpr float seatGap = 70;
constexpr Vec2 seatBadge{140, 164};
constexpr float hostScale = 0.9f;
constexpr float hostWidth = 400 * hostScale;
constexpr float hostGap = 10;
constexpr float hostFeet = -250;
constexpr float popupMargin = 40;

const std::vector<Color> palette = {
    Color::rgb(0xFFE08A), Color::rgb(0xBDEBFB), Color::rgb(0xC9F0C4), Color::rgb(0xFFC9D3),
    Color::rgb(0xE2D3F6), Color::rgb(0xFFD3B0), Color::rgb(0xB8E8E3), Color::rgb(0xFFF1C6),
};

// Ladders climb from their foot; snakes slide from their head. None touches the last cell.
const std::vector<BoardObstacle> standardBoard = {
    {3, 19, "snake/ladder"},        {8, 24, "snake/ladder"},       {15, 29, "snake/ladder"},
    {22, 36, "snake/ladder"},       {17, 4, "snake/snake-green"},  {27, 10, "snake/snake-orange"},
    {34, 18, "snake/snake-purple"}, {39, 25, "snake/snake-green"},
};

std::vector<Color> cellColors() {
    std::vector<Color> colors;
    for (int cell = 0; cell < 40; ++cell) colors.push_back(palette[(cell * 3) % palette.size()]);
    return colors;
}

void describeCell(Object& cell) {
    auto& ground = cell.child("bg").stretched({0, 0}, {1, 1}).image("snake/cell");
    ground.size = Vec2(-cellInset);
    auto& frame = cell.child("border").stretched({0, 0}, {1, 1}).image("snake/cell-glow");
    frame.size = Vec2(cellInset);
    auto& number = cell.child("number").at(0, 6).text("", 46, numberInk);
    cell.add<SquareController>(
        SquareController::Setup{.bg = ground, .border = frame, .txtNumber = number.get<Text>()});
}

Template describeObstacle(const BoardObstacle& obstacle) {
    return [obstacle](Object& holder) {
        holder.size = {ladderWidth, 0};
        auto& outline =
            holder.child("outline").stretched().image(fmt::format("{}-glow", obstacle.picture));
        outline.size = {28, 28};
        holder.child("picture").stretched().image(obstacle.picture);
        holder.add<LadderController>(LadderController::Setup{
            .start = obstacle.start, .end = obstacle.end, .outline = outline});
    };
}

Template describePawn(const char* body, Vec2 size) {
    return [body, size](Object& pawn) {
        pawn.sized(size.x, size.y).pivoted({0.5f, pawnFeet});
        pawn.child("shadow")
            .at(0, -size.y * 0.1f)
            .sized(pawnShadowSize.x, pawnShadowSize.y)
            .image("ui/shadow");
        pawn.child("body").stretched().image(body);
        auto& head = addAvatarHead(
            pawn.child("face").at(0, size.y * pawnFaceAt).scaled(pawnFaceScale), "head");
        pawn.add<PawnController>(Handle<AvatarHeadController>(&head));
    };
}

// Where the board and the die go on a screen of this shape.
struct BoardLayout {
    Vec2 roomAt{};
    float fit = 1;
    // Beside the board at the bottom left, or under its middle.
    bool dieAside = false;
    float stripWidth = 0;
    // Where the die lies once read, on the canvas from its middle: above its button in the strip,
    // or on the rug at the button's left, away from the pawns.
    Vec2 dieRest{};
};

BoardLayout layoutFor(Vec2 screen) {
    const float heightOverWidth = screen.y / screen.x;
    const float canvasWidth = canvasHeight / heightOverWidth;
    const Vec2 stretch = GridGenerator::scaleForShape(heightOverWidth, Vec2(1));
    const Vec2 frame = frameSize * stretch;
    BoardLayout layout;
    if (heightOverWidth < sixteenByNine) {
        layout.fit =
            std::min((usableTop - usableBottom) / frame.y, (canvasWidth - 2 * sideStrip) / frame.x);
        layout.dieAside = true;
    }
    // The room that the die's button takes under a board that has no strip beside it.
    const float pawnHeight = pawnRoom * (2 - stretch.y);
    const bool besideBoard = (canvasWidth - frame.x) / 2 >= pawnStrip || layout.dieAside;
    float middle = layout.dieAside ? (usableTop + usableBottom) / 2 : boardAt.y;
    if (!besideBoard) {
        // The board makes room below it for the button, clear of its cells.
        const float above = pawnHeight * pawnTop * stretch.y;
        layout.fit = std::min(1.f, (usableTop - floorY - pawnGap) / (frame.y + above));
        middle = usableTop - frame.y * layout.fit / 2;
    }
    layout.roomAt = {0, middle - boardAt.y * layout.fit};
    layout.stripWidth = (canvasWidth - frame.x * layout.fit) / 2;
    const float buttonHalf = dieButtonSize.x / 2;
    layout.dieRest =
        layout.dieAside
            ? Vec2(-canvasWidth / 2 + layout.stripWidth / 2,
                   -canvasHeight / 2 + dieButtonLift * 2 + buttonHalf + dieRestGap + dieRestHalf)
            : Vec2(-(buttonHalf + dieRestGap + dieRestHalf), -canvasHeight / 2 + dieButtonLift);
    return layout;
}

// A seat of the start: its pawns wear the heads of who plays, the child's first.
Object& addSeat(Object& popup, const char* name, Vec2 at, bool twoChildren) {
    auto& seat = popup.child(name)
                     .at(at)
                     .sized(seatSize.x, seatSize.y)
                     .image(twoChildren ? "snake/seat-two" : "snake/seat-one");
    // On the pawns' necks in the pictures: the child's own head, and a friend's.
    const std::vector<Vec2> heads =
        twoChildren ? std::vector<Vec2>{{-80, 46}, {80, 46}} : std::vector<Vec2>{{-20, 64}};
    const float headScale = twoChildren ? 0.42f : 0.5f;
    for (std::size_t child = 0; child < heads.size(); ++child) {
        auto& face =
            seat.child(fmt::format("face{}", child + 1)).at(heads[child]).scaled(headScale);
        addAvatarHead(face, "head").loadAvatar(false, child > 0, false);
    }
    seat.child("number").at(seatBadge).text(inArabicDigits(twoChildren ? 2 : 1), 64, numberInk);
    return seat;
}

void addModePopup(Object& ui, Handle<GameController> game, Handle<Object> grid) {
    auto& popup = ui.child("mode-popup").stretched().ordered(popupOrder);
    auto& dim = popup.child("bg").stretched().fill(Color::rgb(0x321B41)).faded(0.12f).touchable();
    // Vesko stands on the rug and points at the seats, the one-child seat first, as the app
    // reads from the right.
    const float canvasWidth = canvasHeight * Screen::aspect();
    const float groupWidth = hostWidth + hostGap + 2 * seatSize.x + seatGap;
    const float left = -std::min(groupWidth, canvasWidth - 2 * popupMargin) / 2;
    const float twoX = left + hostWidth + hostGap + seatSize.x / 2;
    const float oneX = twoX + seatSize.x + seatGap;
    auto& hostStand = popup.child("host").at(left + hostWidth / 2, hostFeet).scaled(hostScale);
    hostStand.child("shadow").at(0, 6).sized(300, 70).image("ui/shadow");
    auto& host = addCastMember(hostStand, "vesko", "point");
    auto& one = addSeat(popup, "btnOnePlayer", {oneX, seatY}, false);
    auto& two = addSeat(popup, "btnTwoPlayers", {twoX, seatY}, true);
    auto& chooser = popup.add<GameModeSelectionController>(
        GameModeSelectionController::Setup{.gameController = game,
                                           .btnSingleplayerMode = one,
                                           .btnMultiplayerMode = two,
                                           .bg = dim,
                                           .grid = grid,
                                           .scenery = {&hostStand},
                                           .host = &host});
    one.button(popup, [&chooser] { chooser.onSingleplayerModeSelected(); });
    two.button(popup, [&chooser] { chooser.onMulitplayerModeSelected(); });
}

}  // namespace

void buildSnakeAndLadderScene(Object& scene) {
    buildSnakeAndLadderScene(scene, standardBoard);
}

void buildSnakeAndLadderScene(Object& scene, const std::vector<BoardObstacle>& obstacles) {
    scene.child("garden").ordered(backdropOrder).add<Backdrop>("snake/garden");
    scene.child("music").add<SceneMusic>(SceneMusic::Setup{.clip = "snake/music"});
    addTracker<SnakeAndLadderAnalyticsTracker>(scene.child("analytics"));

    scene.child("SnakeAndLadderVoManager")
        .add<SnakeAndLadderVoManager>(SnakeAndLadderVoManager::Setup{
            .listVoGameModeMale = {"snake/mode-boy"},
            .listVoGameModeFemale = {"snake/mode-girl"},
            .listVoThrawDiceMale = {"snake/throw-boy"},
            .listVoThrawDiceFemale = {"snake/throw-girl"},
            .listVoMoveStepsMale = {"snake/move-1-boy", "snake/move-2-boy", "snake/move-3-boy",
                                    "snake/move-4-boy", "snake/move-5-boy", "snake/move-6-boy"},
            .listVoMoveStepsFemale = {"snake/move-1-girl", "snake/move-2-girl", "snake/move-3-girl",
                                      "snake/move-4-girl", "snake/move-5-girl",
                                      "snake/move-6-girl"},
            .listVoStepName = {"snake/count-1", "snake/count-2", "snake/count-3", "snake/count-4",
                               "snake/count-5", "snake/count-6"},
            .listVoLadderReachedMale = {"snake/ladder-boy"},
            .listVoLadderReachedFemale = {"snake/ladder-girl"},
            .listVoSnakeReachedMale = {"snake/snake-boy"},
            .listVoSnakeReachedFemale = {"snake/snake-girl"}});

    auto& tray = scene.child("dice").at(diceAt).ordered(diceOrder);
    std::array<Picture, 6> faces;
    // The faces by axis: +x, -x, +y, -y, +z, -z.
    const std::array<int, 6> numbers = {5, 3, 4, 2, 1, 6};
    for (std::size_t face = 0; face < faces.size(); ++face) {
        faces[face] = Picture(fmt::format("snake/die-{}", numbers[face]));
    }
    auto& cube = tray.add<TumblingCube>(TumblingCube::Setup{
        .faces = faces, .size = 1.3f, .trayHalf = {3.2f, 1.8f}, .cameraTilt = 32});
    const BoardLayout layout = layoutFor(Screen::size());
    const float canvasPerWorld = canvasHeight / (2 * camera().size);
    auto& dice = tray.add<Dice3dController>(Dice3dController::Setup{
        .cube = &cube, .restAt = layout.dieRest / canvasPerWorld, .restScale = dieRestScale});

    auto& ui = scene.canvas("ui");
    auto& room = ui.child("board-room").at(layout.roomAt).scaled(layout.fit);
    auto& board = room.child("board").at(boardAt);
    auto& frame = board.child("frame").sized(frameSize.x, frameSize.y).image("snake/board");
    auto& button = ui.child("btnDice");
    if (layout.dieAside) {
        button.anchored(Anchor::bottomLeft).at(layout.stripWidth / 2, dieButtonLift * 2);
    } else {
        button.anchored(Anchor::bottom).at(0, dieButtonLift);
    }
    button.sized(dieButtonSize.x, dieButtonSize.y).image("ui/button-yellow");
    // The die stays on the button, pale, while it cannot be thrown.
    button.child("resting").sized(100, 100).image("snake/die-prompt").faded(0.35f);
    auto& prompt = button.child("prompt").sized(100, 100).image("snake/die-prompt");

    std::vector<Template> ladders;
    for (const auto& obstacle : obstacles) ladders.push_back(describeObstacle(obstacle));
    board.add<GridGenerator>(
        GridGenerator::Setup{.listColors = cellColors(),
                             .squarePref = describeCell,
                             .cellSize = cellSize,
                             .listLaddersPrefs = ladders,
                             .pawnPref1 = describePawn("snake/pawn-coral", pawnSize),
                             .pawnPref2 = describePawn("snake/pawn-blue", wideParkSize),
                             .pawn1Start = Vec2(cellSize.x / 5, 0),
                             .pawn2Start = Vec2(-cellSize.x / 5, 0),
                             .pawnStandsLower = pawnStandsLower,
                             .diceImage = prompt});
    board.add<SnakeAndLadderSfxManager>(
        SnakeAndLadderSfxManager::Setup{.listSfxSlideUp = {"snake/slide-up"},
                                        .listSfxSlideDown = {"snake/slide-down"},
                                        .listSfxDiceToss = {"snake/dice-1", "snake/dice-2"},
                                        .listSfxPawnStep = {"fx/pop"},
                                        .listSfxWin = {"fx/win"}});
    auto& game = board.add<GameController>(GameController::Setup{.dice = &dice, .btnDice = button});
    button.button(button, [&game] { game.onThrowDice(); });
    auto& hand = addTappingHand(ui, "hint-hand");
    ui.add<IdleHint>(IdleHint::Setup{.awaited = [&game] { return game.awaitedMove(); },
                                     .remind = [&game] { game.remindOfMove(); },
                                     .hand = &hand,
                                     .container = ui});
    addModePopup(ui, &game, frame);
}

}  // namespace Nimbrook
