/*
 * Carries a board into the solver's coding, where tags become small signed group numbers, and
 * carries solver cells back out as block indices.
 */
#include "generator/solver/solve_position.h"

#include <cstdlib>
#include <vector>

namespace solver {

CodedBoard CodeBoard(const TagGrid& tagGrid, int rows) {
    CodedBoard coded;
    std::vector<int> magnitudes;
    for (int c = 0; c <= kColumns - 1; ++c) {
        for (int r = 0; r <= rows - 1; ++r) {
            const Int16 tag = tagGrid[c][r];
            if (tag == EMPTY)
                continue;
            const int magnitude = std::abs(tag);
            auto at = std::find(magnitudes.begin(), magnitudes.end(), magnitude);
            // Inserting may move the vector's storage, so the iterator is taken anew from insert.
            if (at == magnitudes.end())
                at = magnitudes.insert(at, magnitude);
            // Tags 7, -3, -7 become 1, -2, -1; counting from 1 keeps 0 for an empty cell.
            const int group = static_cast<int>(at - magnitudes.begin()) + 1;
            coded.start.cells[static_cast<std::size_t>(CellOf(c, r))] =
                static_cast<Code>(tag > 0 ? group : -group);
            ++coded.start.blocks;
        }
    }
    coded.groups = static_cast<int>(magnitudes.size());
    return coded;
}

Int16 BlockAt(int cell) {
    return BlockIndex(cell / kHeight, cell % kHeight);
}

}  // namespace solver
