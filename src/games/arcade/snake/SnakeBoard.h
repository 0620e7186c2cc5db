// The board of snakes and ladders: forty numbered cells in five rows of eight that wind up from the
// bottom right, the ladders and snakes laid over them, the two pawns at their start and the die's
// prompt. It is built on the interface, and frozen once its cells have come in.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/render/Renderer.h"
#include "platform/scene/Object.h"

namespace Nimbrook {

// One cell: its coloured ground that bounces, its number and the frame that glows while it can be
// reached.
class SquareController : public Component {
public:
    struct Setup {
        Handle<Object> bg;
        Handle<Object> border;
        Handle<Text> txtNumber;
    };

    explicit SquareController(Setup setup) : setup_(std::move(setup)) {}

    void setCellNumber(int cellNum);
    int getCellNumber() const { return cellNum_; }
    void bounce(float dur);
    void setHighlight(bool highlight, float dur, float delay);
    bool isHighlighted() const { return highlighted_; }

    void OnCreated() override;

private:
    std::string highlightId() const;

    Setup setup_;
    int cellNum_ = 0;
    Vec2 vecScale_{1};
    bool highlighted_ = false;
};

// A ladder, from its foot up to its top, or a snake, from its head down to its tail: `start` is
// the cell where a pawn takes it. Its outline blinks while it is taken.
class LadderController : public Component {
public:
    struct Setup {
        int start = 1;
        int end = 1;
        Handle<Object> outline;
    };

    explicit LadderController(Setup setup) : setup_(std::move(setup)) {}

    int start() const { return setup_.start; }
    int end() const { return setup_.end; }
    void startAnimation();
    void stopAnimation();

    void OnCreated() override { stopAnimation(); }

private:
    Setup setup_;
};

class GridGenerator : public Component {
public:
    enum class LadderType { ladder, snake };
    using OnGenerateCompleted = std::function<void()>;

    struct Setup {
        // One a cell, by number.
        std::vector<Color> listColors;
        // Each describes one cell; the generator adds its place and number.
        Template squarePref;
        Vec2 cellSize{172, 120};
        // Each describes a ladder or a snake, with its LadderController; the generator lays it
        // from its start cell to its end cell.
        std::vector<Template> listLaddersPrefs;
        Template pawnPref1, pawnPref2;
        // Where each pawn waits for its first move, in the board's units from where a pawn stands
        // on cell 1: a quarter of a cell to the right, the second also a cell and a fifth higher,
        // unless given.
        std::optional<Vec2> pawn1Start, pawn2Start;
        // How far below a cell's middle its pawn stands: a pawn taller than a cell then leaves the
        // number of the cell above readable.
        float pawnStandsLower = 0;
        Handle<Object> diceImage;
        int maxSquares = 40;
        int maxColsNum = 8;
    };
    static constexpr float completionDelay = 1.3f;

    explicit GridGenerator(Setup setup) : setup_(std::move(setup)) {}

    void init(OnGenerateCompleted generateCompleted);
    // The place of each cell's pawn on the board, by cell number less one.
    std::vector<Vec2> getListPositions() const;
    void showHideDiceImage(bool show);

    int maxSquares() const { return setup_.maxSquares; }
    Vec2 cellSize() const { return setup_.cellSize; }
    Vec2 gridScale() const { return gridScale_; }
    Vec2 pawnDefScale() const { return pawnDefScale_; }
    Handle<Object> getPlayer1() const { return pawn1_; }
    Handle<Object> getPlayer2() const { return pawn2_; }
    const std::vector<Handle<SquareController>>& getListCells() const { return listSquares_; }
    const std::vector<Handle<Object>>& getListRows() const { return listRows_; }
    // Each ladder or snake as (start cell, end cell), in the order of the templates.
    const std::vector<std::pair<int, int>>& getListLaddersStartCellIndex() const { return starts_; }
    LadderType getObstacleType(int indexInList) const { return ladderTypes_[indexInList]; }
    Handle<LadderController> getActiveLadderOrSnake(int indexInList) const {
        return ladders_[indexInList];
    }

    // The board's stretch for a screen of that height over width.
    static Vec2 scaleForShape(float heightOverWidth, Vec2 sceneScale);

    void OnCreated() override;

private:
    void manageAspectRatio();
    void addRow();
    void addSquare(int index, Object& row);
    void initGame();
    void addLadder(const Template& ladderPref, int ind);
    void setPlayers();
    Vec2 cellPosition(int index) const;

    Setup setup_;
    OnGenerateCompleted onGenerateCompleted_;
    int rowsCount_ = 0;
    std::vector<Handle<SquareController>> listSquares_;
    std::vector<Handle<Object>> listRows_;
    std::vector<std::pair<int, int>> starts_;
    std::vector<LadderType> ladderTypes_;
    std::vector<Handle<LadderController>> ladders_;
    Handle<Object> pawn1_, pawn2_;
    Vec2 gridScale_{1};
    Vec2 pawnDefScale_{1};
};

}  // namespace Nimbrook
