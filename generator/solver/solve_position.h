// A position of the solver: the board coded by group, a move on it with the fall and the
// close-up of emptied columns as in play, and the cells of each group.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <utility>

#include "core/board/board.h"
#include "generator/solver/solve_cells.h"

namespace solver {

struct Position {
    std::array<Code, kCellCount> cells{};  // column * kHeight + row; column 4 stays empty
    int blocks = 0;
};

struct Move {
    std::uint8_t first;  // cells
    std::uint8_t second;
    int score;
};

// The blocks above (c, r) come down by one, as in play.
inline void Fall(Position& p, int c, int r, int rows) {
    Code* column = &p.cells[static_cast<std::size_t>(CellOf(c, 0))];
    for (int i = r; i <= rows - 1; ++i)
        column[i] = column[i + 1];
}

// Emptied columns close up from the right, at most two shifts a move, as in play.
inline void CloseUp(Position& p) {
    int slots = 2;
    for (int i = 0; i <= 2; ++i) {
        while (p.cells[static_cast<std::size_t>(CellOf(i, 0))] == 0 && slots > 0) {
            --slots;
            std::memmove(&p.cells[static_cast<std::size_t>(CellOf(i, 0))],
                         &p.cells[static_cast<std::size_t>(CellOf(i + 1, 0))],
                         static_cast<std::size_t>((kColumns - i) * kHeight));
        }
    }
}

inline Position Apply(const Position& p, const Move& m, int rows) {
    Position next = p;
    int upper = m.first;
    int lower = m.second;
    // Within one column the upper block goes first, so that its fall leaves the lower one.
    if (upper / kHeight == lower / kHeight && upper < lower)
        std::swap(upper, lower);
    next.cells[static_cast<std::size_t>(upper)] = 0;
    next.cells[static_cast<std::size_t>(lower)] = 0;
    Fall(next, upper / kHeight, upper % kHeight, rows);
    Fall(next, lower / kHeight, lower % kHeight, rows);
    CloseUp(next);
    next.blocks -= 2;
    return next;
}

// The cells of each group's expression blocks and answer blocks, one bit a cell.
struct GroupCells {
    std::array<std::uint64_t, kMaxGroups + 1> plus;
    std::array<std::uint64_t, kMaxGroups + 1> minus;
    std::uint64_t all = 0;
    std::uint64_t PartnersOf(Code code) const {
        return code > 0 ? minus[static_cast<std::size_t>(code)]
                        : plus[static_cast<std::size_t>(-code)];
    }
};

// Only the entries of groups 0..groups are filled.
inline void SortByGroup(const Position& p, int groups, GroupCells& g) {
    std::fill_n(g.plus.begin(), groups + 1, 0);
    std::fill_n(g.minus.begin(), groups + 1, 0);
    for (int cell = 0; cell < kColumns * kHeight; ++cell) {
        const Code code = p.cells[static_cast<std::size_t>(cell)];
        const std::uint64_t bit = std::uint64_t{1} << cell;
        if (code > 0)
            g.plus[static_cast<std::size_t>(code)] |= bit;
        else if (code < 0)
            g.minus[static_cast<std::size_t>(-code)] |= bit;
        if (code != 0)
            g.all |= bit;
    }
}

// Groups numbered 1.. in the order their tags first appear; the sign follows the tag.
struct CodedBoard {
    Position start;
    int groups = 0;
};

// From the tags of the cells in play, columns 0..3 and rows 0..rows-1.
CodedBoard CodeBoard(const TagGrid& tagGrid, int rows);

// The block index of a cell in play.
Int16 BlockAt(int cell);

}  // namespace solver
