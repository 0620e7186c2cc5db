// The nine values of a noughts-and-crosses board, the sums of its eight lines, and the moves that
// the computer may look for. It knows nothing of pictures or turns.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

namespace Nimbrook {

// Which three cells, counted row by row from the top left, make each line. A line's number also
// says where its win line is drawn.
inline constexpr std::array<std::array<int, 3>, 8> mapCellToSum = {{
    {0, 1, 2},
    {3, 4, 5},
    {6, 7, 8},
    {0, 3, 6},
    {1, 4, 7},
    {2, 5, 8},
    {0, 4, 8},
    {6, 4, 2},
}};
inline constexpr std::array<int, 4> cornerCells = {0, 2, 6, 8};
inline constexpr int centreCell = 4;

class TicTacBoard {
public:
    static constexpr int empty = 0, x = 1, o = -1;

    // False, and the board as it was, for an index outside 0..8 or a value other than -1, 0, 1.
    bool cellSetValue(int index, int value);
    int at(int index) const { return cells_[index]; }
    void clear();

    // Recomputes the lines' sums from the cells.
    void cellSumsUpdate();
    int sum(int line) const { return sums_[line]; }
    int cellEmptyCount() const;
    // 1 when some line holds three X, -1 for three O, else 0.
    int winnerOfLines() const;
    // The first line, in table order, that holds three of a kind.
    std::optional<int> firstFullLine() const;

    // The cell where the computer puts the mark of `side` (1 or -1), trying in turn, as far as its
    // level goes: a win, a block, the centre, a corner, anywhere. None on a full board or at level
    // 0 and below. Corners and the last resort are drawn at random.
    std::optional<int> computerMove(int level, int side) const;

    // The tries: completing a line of two of `side`, filling the first empty cell of a line of two
    // of the other side's.
    std::optional<int> winningMove(int side) const;
    std::optional<int> blockingMove(int side) const;
    std::optional<int> centreMove() const;
    std::optional<int> cornerMove() const;
    std::optional<int> randomMove() const;

private:
    std::optional<int> lineSummingTo(int total) const;
    std::optional<int> firstEmptyIn(int line) const;
    std::vector<int> emptyCells(std::span<const int> among) const;

    std::array<int, 9> cells_{};
    std::array<int, 8> sums_{};
};

}  // namespace Nimbrook
