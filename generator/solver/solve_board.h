// Whether a board can be cleared: a depth-first search over the pairs the rules allow, with
// the fall and close-up of every move, that returns an order of moves that clears it.
#pragma once

#include <utility>
#include <vector>

#include "core/board/board.h"

enum class Solvability { kClearable, kNotClearable, kUnknown };

// One move as the player makes it: the block indices of the two presses.
using ClearingOrder = std::vector<std::pair<Int16, Int16>>;

struct SolveResult {
    Solvability answer = Solvability::kUnknown;
    ClearingOrder moves;  // filled only when the board is clearable
    long positions = 0;   // positions examined
};

// Settles all but about 0.5 % of dealt 15-row boards, each in about a second at most; a
// tenth of it leaves about 1.5 % unsettled.
constexpr long kDefaultPositionBudget = 500000;

// Searches from the tags of the cells in play (columns 0..3, rows 0..rows-1) of `tagGrid`;
// the blocks of each column stand together from row 0 up, as play leaves them. Positions
// are told apart by a 64-bit hash. When more than `positionBudget` positions would be
// examined the answer is kUnknown.
SolveResult SolveBoard(const TagGrid& tagGrid, Int16 rows,
                       long positionBudget = kDefaultPositionBudget);
