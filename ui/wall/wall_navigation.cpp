/*
 * Searches the grid of blocks cell by cell, asking the caller's `shown` about each candidate and
 * keeping no state between calls.
 */
#include "ui/wall/wall_navigation.h"

#include <cstdlib>
#include <tuple>

Int16 NextBlockInDirection(Int16 k, int dCol, int dRow, const BlockShown& shown) {
    int c = ColumnOf(k) + dCol;
    int r = RowOf(k) + dRow;
    // With both steps 0 the loop would never leave a hidden k, so one must be non-zero.
    for (; c >= 0 && c < kColumns && r >= 0 && r < kMaxRows; c += dCol, r += dRow) {
        if (shown(BlockIndex(c, r)))
            return BlockIndex(c, r);
    }
    return k;
}

Int16 NearestShownBlock(Int16 k, const BlockShown& shown) {
    Int16 best = -1;
    std::tuple<int, int> bestKey;
    for (int j = 0; j < kBlockCount; ++j) {
        const auto candidate = static_cast<Int16>(j);
        if (!shown(candidate))
            continue;
        const int dc = std::abs(ColumnOf(j) - ColumnOf(k));
        const int dr = std::abs(RowOf(j) - RowOf(k));
        // Candidates come in index order, so the first of equal keys keeps its place.
        const std::tuple<int, int> key{dc + dr, dc};
        // Column distance breaks equal sums: {3, 1} beats {3, 2}. The first shown block is taken
        // whatever its key.
        if (best < 0 || key < bestKey) {
            best = candidate;
            bestKey = key;
        }
    }
    return best;
}
