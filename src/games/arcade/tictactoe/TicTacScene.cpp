// Noughts and crosses in a tiled courtyard: the board stands in the middle, the child with the X
// badge on its left, the opponent with the O badge on its right. A panel asks first whether one
// child plays, or two.
#include "avatar/AvatarHeadController.h"
#include "core/tutorial/TutorialProps.h"
#include "games/arcade/kit/IdleHint.h"
#include "games/arcade/tictactoe/TicTacGame.h"
#include "games/arcade/tictactoe/TicTacGrid.h"
#include "games/arcade/tictactoe/TicTacRules.h"
#include "platform/Runtime.h"

namespace Nimbrook {

namespace {

// What every screen shape shows whole: the board and both players.
const Rect keptInView{{-7.4f, -5}, {7.4f, 5}};

// Drawing orders, from back to front. The grid lines take theirs from TicTacGridLineMask: after
// resetRanges, four of them get 2, 4, 6 and 8, between the board and the marks.
constexpr int backdropOrder = -20;
constexpr int avatarOrder = -10;
constexpr int boardOrder = -5;
constexpr int markOrder = 20;
constexpr int winLineOrder = 30;
constexpr int plateOrder = 35;
constexpr int finalOrder = 40;

// From centre to centre. The tap areas below are 0.1 smaller, so neighbours do not overlap and a
// tap falls on one cell at most.
constexpr float cellSize = 1.9f;
constexpr Vec2 cellArea{1.8f, 1.8f};
constexpr float lineLength = 5.72f;
// The length of a row, and of a diagonal, as the win line's scale.
constexpr float rowLength = 5.6f;
// The outer centres of a diagonal lie about 5.37 apart and those of a row 3.8, so the line runs
// past them by about 1.1 and 0.9 at each end.
constexpr float diagonalLength = 7.6f;
constexpr float lineThickness = 0.4f;

constexpr Vec2 playerAt{-5.4f, -4.3f};
constexpr Vec2 opponentAt{5.4f, -4.3f};
// The avatars grow to 1.2 of this when the game begins.
constexpr float seatScale = 0.6f;
// Over the avatar's head, in its own units.
constexpr Vec2 badgeAt{0, 7.1f};
constexpr float badgeScale = 0.9f;
constexpr Vec2 indicatorAt{0, -4.2f};
constexpr Vec2 ribbonAt{0, 2.55f};

constexpr Color captionColor = Color::rgb(0xFFF4DC);
constexpr Color ribbonInk = Color::rgb(0x321B41);

const Picture xMark = "tictac/x", oMark = "tictac/o", evenMark = "tictac/even";

// A cell's middle, with the centre cell at the origin and y pointing up: cell 0 gives (-1.9, 1.9),
// and cell 5, in row 1 and column 2, gives (1.9, 0).
Vec2 cellPlace(int index) {
    const int row = index / 3, column = index % 3;
    return {static_cast<float>(column - 1) * cellSize, static_cast<float>(1 - row) * cellSize};
}

// A grid line that a mask uncovers from its foot. Horizontal lines are vertical ones turned.
Handle<Object> addGridLine(Object& grid, int index, Vec2 foot, float rotation) {
    auto& holder = grid.child(fmt::format("line-{}", index)).at(foot).turned(rotation);
    // Pivoted at its bottom edge, the mask grows away from the foot only. Its own height is 5.72 /
    // 54, about 0.106, so fullMaskScale brings it to the line's length.
    auto& mask = holder.child("mask").pivoted({0.5f, 0}).sized(
        lineThickness, lineLength / TickTacGridAnimator::fullMaskScale);
    mask.scale.y = 0;
    auto& maskComponent = mask.add<Mask>();
    auto& line = holder.child("ink").sprite("tictac/line").maskedBy(&maskComponent);
    mask.add<TicTacGridLineMask>(TicTacGridLineMask::Setup{.targets = {line}});
    return mask;
}

std::vector<TicTacLineCell::LineCellPoint> lineCellPoints() {
    std::vector<TicTacLineCell::LineCellPoint> points;
    for (int row = 0; row < 3; ++row) {
        points.push_back({fmt::format("row-{}", row), {0, cellPlace(row * 3).y}, 90, rowLength});
    }
    for (int column = 0; column < 3; ++column) {
        points.push_back(
            {fmt::format("column-{}", column), {cellPlace(column).x, 0}, 0, rowLength});
    }
    // A positive turn is anticlockwise and leans the upright line to the left, from cell 0 to cell
    // 8. The next one runs from cell 6 to cell 2.
    points.push_back({"falling", {}, 45, diagonalLength});
    points.push_back({"rising", {}, -45, diagonalLength});
    return points;
}

Handle<AvatarHeadController> addPlayer(Object& scene, const std::string& name, Vec2 at,
                                       const Picture& mark) {
    auto& seat = scene.child(name).at(at).scaled(seatScale);
    seat.child("shadow").scaled(3.2f).sprite("ui/shadow", avatarOrder - 1);
    auto& avatar = addAvatar(seat, name + "-avatar");
    // Hidden until InitAvatar lets it grow; the shadow hangs on the seat and so does not wait for
    // that.
    avatar.object().ordered(avatarOrder).scale = Vec2(0);
    auto& badge = avatar.object()
                      .child("badge")
                      .at(badgeAt)
                      .scaled(badgeScale)
                      .sprite("tictac/badge", avatarOrder + 1);
    badge.child("mark").scaled(0.55f).sprite(mark, avatarOrder + 2);
    return &avatar;
}

Object& addStartPanel(Object& ui, Handle<TicTackToeGameController> controller) {
    // The height of 900 is that of panelAway, to which HideStartScreen sends the panel back;
    // ShowStartScreen brings it down to 0.
    auto& panel = ui.child("start-panel").at(0, 900).sized(1040, 560).image("ui/panel");
    auto& start = panel.add<TicTacStartScreen>(controller);
    auto& one = panel.child("btnOnePlayer").at(230, 0).sized(380, 380).image("ui/button-green");
    one.child("icon").sized(300, 300).image("tictac/one-player");
    one.button(panel, [&start] { start.BtnOnePlayer_OnClick(); });
    auto& two = panel.child("btnTwoPlayer").at(-230, 0).sized(380, 380).image("ui/button-blue");
    two.child("icon").sized(300, 300).image("tictac/two-players");
    two.button(panel, [&start] { start.BtnTwoPlayer_OnClick(); });
    return panel;
}

}  // namespace

// Builds the parts first and the controller after them, because its Setup takes handles to them.
// No round begins until the start panel reports a choice.
void buildTicTacScene(Object& scene) {
    camera().keepVisible(keptInView);
    scene.child("courtyard").ordered(backdropOrder).add<Backdrop>("tictac/courtyard");
    scene.child("board").sprite("tictac/board", boardOrder);

    auto& sounds = scene.child("sounds");
    auto& audio = sounds.add<TicTacAudio>(TicTacAudio::Setup{.clpGridDraw = "tictac/grid",
                                                             .clpXSound = "tictac/x",
                                                             .clpOSound = "tictac/o",
                                                             .clpReset = "tictac/reset",
                                                             .clpWin = "fx/win",
                                                             .clpLoose = "fx/lose",
                                                             .clpDraw = "tictac/draw",
                                                             .clpTaken = "fx/wrong"});

    const auto player = addPlayer(scene, "player", playerAt, xMark);
    const auto opponent = addPlayer(scene, "opponent", opponentAt, oMark);

    // Everything that fades when a round is won lies within the grid.
    auto& grid = scene.child("grid");
    std::vector<Handle<Object>> masks;
    for (int side = 0; side < 2; ++side) {
        // Halfway between two cell centres: -0.95 or 0.95.
        const float across = (side == 0 ? -0.5f : 0.5f) * cellSize;
        masks.push_back(addGridLine(grid, side, {across, -lineLength / 2}, 0));
        // Turned by -90 degrees, up becomes right, so a horizontal line is drawn from its left
        // end. The list's order is the one in which the lines appear: left, lower, right, upper.
        masks.push_back(addGridLine(grid, side + 2, {-lineLength / 2, across}, -90));
    }
    std::array<Handle<TicTacCell>, 9> cells;
    for (int index = 0; index < 9; ++index) {
        auto& cell =
            grid.child(fmt::format("cell-{}", index)).at(cellPlace(index)).collider(cellArea);
        // The mark is a child with a scale of its own, so shrinking it to 0 leaves the cell's tap
        // area whole. SetCell puts in the picture that the move calls for.
        auto& mark = cell.child("mark").sprite(xMark, markOrder);
        mark.scale = Vec2(0);
        cells[index] = &cell.add<TicTacCell>(Handle<Object>(mark));
    }
    auto& winLine = grid.child("win-line").sprite("tictac/win-line", winLineOrder);
    winLine.scale.y = 0;
    auto& lineCell = grid.add<TicTacLineCell>(
        TicTacLineCell::Setup{.transLine = winLine, .arrLineCells = lineCellPoints()});

    // Outside the grid, so that HideAllGridElements does not fade it along with the other marks.
    auto& finalMark = scene.child("final-mark").sprite(xMark, finalOrder).faded(0);
    finalMark.scale = Vec2(0);
    auto& ribbon = scene.child("winner").at(ribbonAt).sprite("tictac/ribbon", finalOrder).faded(0);
    ribbon.child("caption").at(0, 0.08f).text("الرَّابِحُ", 64, ribbonInk).ordered(finalOrder + 1);
    // Added after the lines, the cells and the win line, so that they exist when its OnCreated
    // gathers the grid's sprites.
    auto& animator = grid.add<TickTacGridAnimator>(
        TickTacGridAnimator::Setup{.spXImage = xMark,
                                   .spOImage = oMark,
                                   .txtWinner = ribbon,
                                   .spFinalItem = finalMark.get<Sprite>(),
                                   .transFinalItem = finalMark,
                                   .arrTransGridMask = masks,
                                   .lineCell = &lineCell});

    // Inactive, like the reset button, until InitGame shows both through shownAtStart;
    // gameUpdateIndicator then sets the caption and the picture.
    auto& plate =
        scene.child("indicator").at(indicatorAt).sprite("tictac/plate", plateOrder).inactive();
    auto& turnMark =
        plate.child("turn-mark").at(-1.9f, -0.04f).scaled(0.42f).sprite(xMark, plateOrder + 1);
    auto& caption = plate.child("turn-caption")
                        .at(0.45f, 0.02f)
                        .text("", 52, captionColor)
                        .ordered(plateOrder + 1);

    // Below the header's buttons, clear of the opponent on every screen.
    auto& ui = scene.canvas("ui");
    auto& reset = ui.child("btnReset")
                      .anchored(Anchor::topRight)
                      .at(-150, -300)
                      .sized(190, 190)
                      .image("ui/button-orange")
                      .inactive();
    reset.child("icon").sized(120, 120).image("ui/replay");

    // A cell's position in the array is its index on the board, and the sprites must stay in the
    // order X, O, even, since the controller picks them by number. No levelAI is given, so it is
    // 5.
    auto& controller = scene.child("game").add<TicTackToeGameController>(
        TicTackToeGameController::Setup{.gridcells = cells,
                                        .gridAnimator = &animator,
                                        .ticTacAudio = &audio,
                                        .avatarHeadPlayer = player,
                                        .avatarHeadAI = opponent,
                                        .sprites = {xMark, oMark, evenMark},
                                        .imageIndicator = turnMark.get<Sprite>(),
                                        .textIndicator = caption.get<Text>(),
                                        .shownAtStart = {plate, reset}});
    reset.button(reset, [&controller] { controller.BtnReset_OnClick(); });
    auto& hand = addTappingHand(scene, "hint-hand");
    // The awaited move is empty before the first round, after a round has ended and while the
    // computer is to move.
    scene.child("hint").add<IdleHint>(
        IdleHint::Setup{.awaited = [&controller] { return controller.awaitedMove(); },
                        .remind = [&controller] { controller.remindOfTurn(); },
                        .hand = &hand,
                        .container = scene});
    addStartPanel(ui, &controller);
}

}  // namespace Nimbrook
