// The cells of the solver's own board, column by column in strips of 16 rows, and the sets of
// them, one bit a cell, that the units of the solver share. For the solver alone.
#pragma once

#include <array>
#include <cstdint>

#include "core/board/types.h"

namespace solver {

// Rows 0..14 and an always empty row 15, into which the top row in play falls.
constexpr int kHeight = 16;
constexpr int kCellCount = (kColumns + 1) * kHeight;

// A block's group, numbered from 1, signed as its tag; 0 is a cell without a block.
using Code = std::int8_t;

constexpr int CellOf(int c, int r) {
    return c * kHeight + r;
}

// A group has at least one block, so a board in play has at most this many.
constexpr int kMaxGroups = kColumns * kMaxRows;

// For each cell in play, a set of cells.
using CellTable = std::array<std::uint64_t, kColumns * kHeight>;

inline int LowestCell(std::uint64_t cells) {
    return __builtin_ctzll(cells);
}

inline int Popcount(std::uint64_t cells) {
    return __builtin_popcountll(cells);
}

}  // namespace solver
