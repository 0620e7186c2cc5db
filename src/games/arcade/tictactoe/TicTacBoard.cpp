/*
 * Keeps the marks of a tic-tac-toe board with a sum for each line, and from these finds the winner
 * and the computer's move. Setting a cell leaves the sums as they were, so cellSumsUpdate must run
 * before a winner, a win or a block is asked for. The move methods only suggest a cell; the caller
 * places the mark.
 */
#include "games/arcade/tictactoe/TicTacBoard.h"

#include <cstdlib>

#include "platform/base/Log.h"
#include "platform/base/Random.h"

namespace Nimbrook {

// Whether the cell is already taken is not checked, so a valid call overwrites the old mark. A
// rejected call changes nothing.
bool TicTacBoard::cellSetValue(int index, int value) {
    if (index < 0 || index >= static_cast<int>(cells_.size())) {
        Log::info("Invalid index parameter for setCellValue({}, {})", index, value);
        return false;
    }
    // Only -1, 0 and 1 pass. This keeps every sum between -3 and 3, with the ends reached by three
    // equal marks alone.
    if (std::abs(value) >= 2) {
        Log::info("Invalid value parameter for setCellValue({}, {})", index, value);
        return false;
    }
    cells_[index] = value;
    return true;
}

// Resets the sums too, so no update is needed afterwards.
void TicTacBoard::clear() {
    cells_.fill(empty);
    sums_.fill(0);
}

void TicTacBoard::cellSumsUpdate() {
    for (std::size_t line = 0; line < mapCellToSum.size(); ++line) {
        const auto& [a, b, c] = mapCellToSum[line];
        sums_[line] = cells_[a] + cells_[b] + cells_[c];
    }
}

int TicTacBoard::cellEmptyCount() const {
    int count = 0;
    for (const int cell : cells_) count += cell == empty ? 1 : 0;
    return count;
}

int TicTacBoard::winnerOfLines() const {
    // No board holds full lines of both marks, so the first one decides. A loop that kept the last
    // match was vectorised by GCC 12 at -O2 into a maximum, which read three O as nobody's.
    const auto line = firstFullLine();
    if (!line) return 0;
    // The sign names the winner, as a full line is either 3 or -3.
    return sums_[static_cast<std::size_t>(*line)] > 0 ? x : o;
}

std::optional<int> TicTacBoard::firstFullLine() const {
    for (std::size_t line = 0; line < sums_.size(); ++line) {
        if (std::abs(sums_[line]) == 3) return static_cast<int>(line);
    }
    return std::nullopt;
}

std::optional<int> TicTacBoard::lineSummingTo(int total) const {
    for (std::size_t line = 0; line < sums_.size(); ++line) {
        if (sums_[line] == total) return static_cast<int>(line);
    }
    return std::nullopt;
}

std::optional<int> TicTacBoard::firstEmptyIn(int line) const {
    for (const int cell : mapCellToSum[line]) {
        if (cells_[cell] == empty) return cell;
    }
    return std::nullopt;
}

std::vector<int> TicTacBoard::emptyCells(std::span<const int> among) const {
    std::vector<int> found;
    for (const int cell : among) {
        if (cells_[cell] == empty) found.push_back(cell);
    }
    return found;
}

// Two own marks and a gap are the one way to reach 2 * side: for side -1 that is -2. The side must
// be 1 or -1.
std::optional<int> TicTacBoard::winningMove(int side) const {
    const auto line = lineSummingTo(2 * side);
    if (!line) return std::nullopt;
    const auto& [a, b, c] = mapCellToSum[*line];
    Log::info("We found winning turn in line ({}, {}, {})", a, b, c);
    return firstEmptyIn(*line);
}

// Searches on when a matching line has no empty cell, which can happen if the sums are out of
// date.
std::optional<int> TicTacBoard::blockingMove(int side) const {
    for (int line = 0; line < static_cast<int>(sums_.size()); ++line) {
        if (sums_[line] != -2 * side) continue;
        const auto& [a, b, c] = mapCellToSum[line];
        if (const auto cell = firstEmptyIn(line)) {
            Log::info("We found blocking turn in ({}, {}, {}) line", a, b, c);
            return cell;
        }
        Log::info("We found blocking line ({}, {}, {}) but cannot make defense move!", a, b, c);
    }
    return std::nullopt;
}

std::optional<int> TicTacBoard::centreMove() const {
    if (cells_[centreCell] != empty) return std::nullopt;
    Log::info("We took center cell");
    return centreCell;
}

std::optional<int> TicTacBoard::cornerMove() const {
    const auto corners = emptyCells(cornerCells);
    if (corners.empty()) return std::nullopt;
    const int cell = Random::pick(corners);
    Log::info("We found empty corner at {} cell", cell);
    return cell;
}

std::optional<int> TicTacBoard::randomMove() const {
    Log::info("Trun Random");
    static constexpr std::array<int, 9> all = {0, 1, 2, 3, 4, 5, 6, 7, 8};
    const auto cells = emptyCells(all);
    if (cells.empty()) return std::nullopt;
    const int cell = Random::pick(cells);
    Log::info("We made random turn at {} cell", cell);
    return cell;
}

// Level 1 plays at random, 2 tries the centre first, 3 adds the corners, 4 takes a win before all
// that, and 5 also blocks.
std::optional<int> TicTacBoard::computerMove(int level, int side) const {
    if (level <= 0) return std::nullopt;
    // Any level above the strongest plays at random, as the weakest does.
    const bool known = level <= 5;
    using Try = std::optional<int> (TicTacBoard::*)() const;
    // A win comes before a block, since it ends the game at once.
    const std::optional<int> win = known && level >= 4 ? winningMove(side) : std::nullopt;
    if (win) return win;
    const std::optional<int> block = level == 5 ? blockingMove(side) : std::nullopt;
    if (block) return block;
    std::vector<Try> tries;
    if (known && level >= 2) tries.push_back(&TicTacBoard::centreMove);
    if (known && level >= 3) tries.push_back(&TicTacBoard::cornerMove);
    // The last resort finds a cell as long as one is empty, so from level 1 up no move means a
    // full board.
    tries.push_back(&TicTacBoard::randomMove);
    for (const auto attempt : tries) {
        if (const auto cell = (this->*attempt)()) return cell;
    }
    return std::nullopt;
}

}  // namespace Nimbrook
