// Integer widths, board geometry and the tag values every part of the game shares.
#pragma once

#include <cstdint>

using Int16 = std::int16_t;
using Int32 = std::int32_t;

// Tag of a cell without a block; also the tag of every sentinel cell after a deal.
constexpr Int16 EMPTY = 100;

constexpr int kColumns = 4;      // columns in play, 0..3 from the left
constexpr int kMaxRows = 15;     // rows of the tallest board, 0..14 from the bottom
constexpr int kBlockCount = 60;  // block buttons 0..59

// Block index of cell (c, r): 15 per column at every level, whatever rows is.
constexpr Int16 BlockIndex(int c, int r) {
    return static_cast<Int16>(15 * c + r);
}
constexpr int ColumnOf(int k) {
    return k / 15;
}
constexpr int RowOf(int k) {
    return k % 15;
}
