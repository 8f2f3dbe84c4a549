// The proof that a position of the solver holds blocks that can never be taken, whatever is
// played, so that the search gives it up at once.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "generator/solver/solve_cells.h"
#include "generator/solver/solve_position.h"

namespace solver {

// A set of blocks that, as long as all of them stay, holds each of them too high or too far
// from every partner. Blocks only fall onto the blocks below them and columns only close up
// over emptied columns, so while the set stays, a block stands at least as high as the
// blocks of the set below it, and two columns at least as far apart as the columns of the
// set between them. Starting from every block, a block that could still meet a partner is
// let go; the blocks left are locked.
class LockedBlocks {
  public:
    // `inLine` gives for each cell the cells a partner may stand on to be taken with it; it
    // must outlive this object.
    explicit LockedBlocks(const CellTable& inLine);

    // Whether any block of `p` is locked; `cells` sorts the blocks of `p` by group.
    bool In(const Position& p, const GroupCells& cells) const {
        // With every block staying, only a partner in line with it now can be met.
        std::uint64_t locked = cells.all;
        for (std::uint64_t x = cells.all; x != 0; x &= x - 1) {
            const int a = LowestCell(x);
            if ((cells.PartnersOf(p.cells[static_cast<std::size_t>(a)]) &
                 inLine_[static_cast<std::size_t>(a)]) != 0)
                locked &= ~(std::uint64_t{1} << a);
        }
        for (bool changed = locked != 0; changed;) {
            changed = false;
            for (std::uint64_t x = locked; x != 0; x &= x - 1) {
                const int a = LowestCell(x);
                if (CanMeetPartner(p, a, cells, locked)) {
                    locked &= ~(std::uint64_t{1} << a);
                    changed = true;
                }
            }
        }
        return locked != 0;
    }

  private:
    bool CanMeetPartner(const Position& p, int a, const GroupCells& cells,
                        std::uint64_t locked) const {
        const int lowestA = Popcount(locked & below_[static_cast<std::size_t>(a)]);
        for (std::uint64_t y = cells.PartnersOf(p.cells[static_cast<std::size_t>(a)]); y != 0;
             y &= y - 1) {
            const int b = LowestCell(y);
            if (a / kHeight == b / kHeight)
                return true;
            const int lowestB = Popcount(locked & below_[static_cast<std::size_t>(b)]);
            const int gap = std::max({lowestA - b % kHeight, lowestB - a % kHeight, 0});
            if (gap == 0)
                return true;
            if (gap == 1 && (locked & between_[static_cast<std::size_t>(a / kHeight)]
                                              [static_cast<std::size_t>(b / kHeight)]) == 0)
                return true;
        }
        return false;
    }

    const CellTable& inLine_;
    CellTable below_;  // the cells below each cell in its column
    // For each two columns, the cells of the columns strictly between them.
    std::array<std::array<std::uint64_t, kColumns>, kColumns> between_;
};

}  // namespace solver
