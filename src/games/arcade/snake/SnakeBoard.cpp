/*
 * Builds the board in two stages and animates its cells, ladders, snakes and pawns. init() fits
 * the board to the screen and lays the rows of cells at once; after a delay, initGame() adds the
 * ladders and snakes, then the pawns, calls back whoever asked for the board, and brings up the
 * die prompt. Placement of cells, obstacles and pawns rests on cellPosition(), which needs the row
 * count that init() sets. Endless glows and pulses run under tween ids, so that they can be
 * stopped before a new state begins.
 */
#include "games/arcade/snake/SnakeBoard.h"

#include "platform/Runtime.h"
#include "platform/base/Format.h"

namespace Nimbrook {

namespace {

constexpr float glowOpacity = 0.3f;
constexpr float glowIn = 0.1f;
constexpr float ladderIn = 0.17f;
constexpr float ladderStep = 0.075f;
constexpr float pawnIn = 0.43f;
// The second pawn has the shorter delay, so it pops up before the first.
constexpr float pawn2Delay = 0.13f;
constexpr float pawn1Delay = 0.26f;
constexpr float promptIn = 0.35f;
constexpr float promptPulse = 0.55f;
constexpr float promptSmall = 0.93f;
constexpr float blinkSeconds = 0.45f;
constexpr int blinkLegs = 15;
constexpr float blinkOut = 0.1f;
// Where the board sits when the screen stretches it.
constexpr float stretchedY = -17;
const std::string promptId = "showDiceImageAnimation";
const std::string blinkId = "animation";

}  // namespace

void SquareController::OnCreated() {
    // Kept so that bounce() returns to the scale the ground was built with, even if that is not 1.
    vecScale_ = setup_.bg->scale;
    setup_.border->opacity = 0;
}

void SquareController::setCellNumber(int cellNum) {
    cellNum_ = cellNum;
    setup_.txtNumber->text = inArabicDigits(cellNum);
}

std::string SquareController::highlightId() const {
    // The number keeps each cell's glow apart from the others, so setCellNumber() has to come
    // before any highlight.
    return fmt::format("hilightAnimation{}", cellNum_);
}

// Takes longer than `dur`: it waits half of it, grows by a tenth over another half and shrinks
// back in a quarter. With 0.4 s that is 0.2 + 0.2 + 0.1 = 0.5 s.
void SquareController::bounce(float dur) {
    const float half = dur * 0.5f;
    auto& ground = *setup_.bg;
    ground.scaleTo(vecScale_ * 1.1f, half)
        .delay(half)
        .ease(Ease::OutCubic)
        .onComplete(*this, [this, half] {
            setup_.bg->scaleTo(vecScale_, half * 0.5f).ease(Ease::InCubic);
        });
}

void SquareController::setHighlight(bool highlight, float dur, float delay) {
    // The glow loops forever, so it must be killed first, or it would go on against the new fade.
    Tweens::kill(highlightId());
    highlighted_ = highlight;
    auto& frame = *setup_.border;
    if (!highlight) {
        frame.fadeTo(0, dur).id(highlightId());
        return;
    }
    // A quick fade to 0.3 comes first, so the endless pulse swings between 0.3 and 1 and the frame
    // never goes dark while highlighted.
    frame.fadeTo(glowOpacity, glowIn).id(highlightId()).onComplete(*this, [this, dur, delay] {
        setup_.border->fadeTo(1, dur)
            .delay(delay)
            .loops(Tween::forever, Loop::yoyo)
            .id(highlightId());
    });
}

void LadderController::startAnimation() {
    setup_.outline->fadeTo(1, blinkSeconds)
        .loops(blinkLegs, Loop::yoyo)
        .id(blinkId)
        .onComplete(*this, [this] { stopAnimation(); });
}

void LadderController::stopAnimation() {
    Tweens::kill(blinkId);
    setup_.outline->fadeTo(0, blinkOut);
}

void GridGenerator::OnCreated() {
    if (setup_.diceImage) setup_.diceImage->scale = Vec2(0);
}

// The first two ratios must match exactly, and 0.421875 has to be tested before the general wide
// case, which would also catch it. A 2340x1080 screen gives about 0.46 and so {0.95, 0.91}; 16:9
// keeps the scene's scale. The scene's layout calls this too, so a change here also moves the die
// and resizes the room.
Vec2 GridGenerator::scaleForShape(float heightOverWidth, Vec2 sceneScale) {
    if (heightOverWidth == 0.75f) return {1, 1.18f};
    if (heightOverWidth == 0.421875f) return {0.91f, 0.81f};
    if (heightOverWidth < 0.5625f) return {0.95f, 0.91f};
    return sceneScale;
}

void GridGenerator::init(OnGenerateCompleted generateCompleted) {
    onGenerateCompleted_ = std::move(generateCompleted);
    listSquares_.clear();
    listRows_.clear();
    // Whole rows only: 40 squares in columns of 8 make 5 rows, and a remainder would be dropped.
    // The test avoids a division by zero.
    rowsCount_ = setup_.maxColsNum == 0 ? 0 : setup_.maxSquares / setup_.maxColsNum;
    Log::info("rowsCount = {}", rowsCount_);
    gridScale_ = object().scale;
    pawnDefScale_ = Vec2(1);
    manageAspectRatio();
    for (int row = 0; row < rowsCount_; ++row) addRow();
    after(completionDelay, "initGame", [this] { initGame(); });
}

void GridGenerator::manageAspectRatio() {
    const Vec2 screen = Screen::size();
    const float ratio = screen.y / screen.x;
    Log::info("h/w = {}", ratio);
    const Vec2 stretched = scaleForShape(ratio, object().scale);
    if (stretched != object().scale) {
        object().scale = stretched;
        object().localPosition.y = stretchedY;
    }
    gridScale_ = object().scale;
}

// Takes an index from 0 and gives the cell's middle, with the board's middle as origin. With 8
// columns, 5 rows and cells of 172x128, index 7 is in column 0 at (-602, -256) and index 8 in
// column 0 of the next row at (-602, -128), so the path turns straight upwards.
Vec2 GridGenerator::cellPosition(int index) const {
    const int row = index / setup_.maxColsNum;
    const int within = index % setup_.maxColsNum;
    // Rows 1, 3 and 5 run from the right, rows 2 and 4 from the left.
    const int column = row % 2 == 0 ? setup_.maxColsNum - 1 - within : within;
    const float middleColumn = static_cast<float>(setup_.maxColsNum - 1) / 2;
    const float middleRow = static_cast<float>(rowsCount_ - 1) / 2;
    return {(static_cast<float>(column) - middleColumn) * setup_.cellSize.x,
            (static_cast<float>(row) - middleRow) * setup_.cellSize.y};
}

void GridGenerator::addRow() {
    const int number = static_cast<int>(listRows_.size());
    auto& row = object().child(fmt::format("row-{}", number + 1));
    // The row carries the height and its cells only their x, so the two together give
    // cellPosition().
    row.localPosition = {0, cellPosition(number * setup_.maxColsNum).y};
    listRows_.emplace_back(row);
    for (int column = 0; column < setup_.maxColsNum; ++column) {
        addSquare(static_cast<int>(listSquares_.size()), row);
    }
}

void GridGenerator::addSquare(int index, Object& row) {
    auto& cell = row.instantiate(fmt::format("cell-{}", index + 1), setup_.squarePref);
    cell.localPosition = {cellPosition(index).x, 0};
    cell.size = setup_.cellSize;
    const auto square = cell.getInChildren<SquareController>(Search::includeInactive);
    if (const auto ground = cell.find("bg")) {
        if (const auto image = ground->get<Image>()) {
            image->color =
                setup_.listColors[static_cast<std::size_t>(index) % setup_.listColors.size()];
        }
    }
    square->setCellNumber(index + 1);
    listSquares_.push_back(square);
}

std::vector<Vec2> GridGenerator::getListPositions() const {
    std::vector<Vec2> positions;
    for (std::size_t index = 0; index < listSquares_.size(); ++index) {
        // Pawns are placed by their feet, so each position is lowered from the cell's middle
        // towards its bottom edge.
        positions.push_back(cellPosition(static_cast<int>(index)) -
                            Vec2(0, setup_.pawnStandsLower));
    }
    return positions;
}

void GridGenerator::initGame() {
    for (std::size_t index = 0; index < setup_.listLaddersPrefs.size(); ++index) {
        addLadder(setup_.listLaddersPrefs[index], static_cast<int>(index));
    }
    setPlayers();
    // Called once the ladders and pawns exist, so the callback can already use them.
    if (onGenerateCompleted_) onGenerateCompleted_();
    showHideDiceImage(true);
}

void GridGenerator::addLadder(const Template& ladderPref, int ind) {
    auto& ladder = object().instantiate(fmt::format("obstacle-{}", ind + 1), ladderPref);
    const auto controller = ladder.get<LadderController>();
    // Only the placement is clamped to the board; the pair stored in starts_ keeps the numbers as
    // given.
    const int start = std::clamp(controller->start(), 1, setup_.maxSquares);
    const int end = std::clamp(controller->end(), 1, setup_.maxSquares);
    // Anchored at its start cell, it reaches over to its end cell.
    const Vec2 from = cellPosition(start - 1);
    const Vec2 to = cellPosition(end - 1);
    const Vec2 along = to - from;
    ladder.localPosition = from;
    ladder.pivot = {0.5f, 0};
    ladder.size.y = glm::length(along);
    // The angle is measured from straight up, since the unrotated picture rises from its pivot at
    // the bottom. From 15 to 29 the way is (-344, 256): a length of about 429, turned about 53
    // degrees to the left.
    ladder.rotation = glm::degrees(std::atan2(-along.x, along.y));
    ladder.scale = Vec2(0);
    ladder.scaleTo(1, ladderIn).delay(static_cast<float>(ind) * ladderStep).ease(Ease::OutBack);
    // These three lists grow together, so one index finds the same obstacle in each. A start below
    // its end makes a ladder, anything else a snake.
    starts_.emplace_back(controller->start(), controller->end());
    ladderTypes_.push_back(controller->start() < controller->end() ? LadderType::ladder
                                                                   : LadderType::snake);
    ladders_.push_back(controller);
}

void GridGenerator::setPlayers() {
    // Needs at least one square, as front() on an empty list is undefined.
    const Vec2 first = getListPositions().front();
    const Vec2 cell = setup_.cellSize;
    auto& two = object().instantiate("pawn-2", setup_.pawnPref2);
    two.localPosition = first + setup_.pawn2Start.value_or(Vec2(cell.x / 4, cell.y * 1.2f));
    two.scale = Vec2(0);
    auto& one = object().instantiate("pawn-1", setup_.pawnPref1);
    one.localPosition = first + setup_.pawn1Start.value_or(Vec2(cell.x / 4, 0));
    one.scale = Vec2(0);
    pawn1_ = one;
    pawn2_ = two;
    // Roughly undoes the board's stretch, which the pawns inherit as its children: a height scale
    // of 1.18 gives 0.82, and their product is about 0.97. gridScale_ must therefore be settled
    // before this.
    pawnDefScale_ = Vec2(2) - gridScale_;
    two.scaleTo(pawnDefScale_, pawnIn).delay(pawn2Delay).ease(Ease::OutBack);
    one.scaleTo(pawnDefScale_, pawnIn).delay(pawn1Delay).ease(Ease::OutBack);
}

void GridGenerator::showHideDiceImage(bool show) {
    // Stops a pop-up or pulse still running, which would otherwise bring a hidden prompt back.
    Tweens::kill(promptId);
    if (!setup_.diceImage) return;
    auto& prompt = *setup_.diceImage;
    if (!show) {
        prompt.scale = Vec2(0);
        return;
    }
    prompt.scaleTo(1, promptIn).ease(Ease::OutBack).id(promptId).onComplete(*this, [this] {
        setup_.diceImage->scaleTo(Vec2(promptSmall, promptSmall), promptPulse)
            .loops(Tween::forever, Loop::yoyo)
            .id(promptId);
    });
}

}  // namespace Nimbrook
