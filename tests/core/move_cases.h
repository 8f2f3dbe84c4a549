// Moves on small hand-made boards whose falls and close-ups are worked out by hand: what
// the board and the undo entry look like after each. Shared by the move and undo tests.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/board/types.h"

// Blocks are numbered 15 to a column whatever the rows in play, so press 31 means row 1 of column
// 2.
struct MoveCase {
    const char* name;
    Int16 rows;
    std::vector<std::vector<Int16>> columns;  // tags from row 0 up
    int first, second;                        // the two presses
    // Index and tag of one block, index and tag of the other, then the columns closed up. Two
    // blocks of one column go in upper first, so presses 1, 3 and presses 3, 1 both write 3, -1,
    // 1, 1. Each of the last two slots holds one more than the number of a closed column, or 0 for
    // none.
    std::array<Int16, 6> entry;               // the undo entry written
    // In the order of the entry, not of the presses.
    std::array<const char*, 2> entryTexts;
    // One string a column; c0r2 is the block set up at column 0, row 2, wherever it stands now,
    // and a dot is an empty cell.
    std::vector<std::string> after;  // Picture() of the board after the move
};

inline const std::vector<MoveCase>& MoveCases() {
    // The second close-up slot counts from the board as the first close-up left it. With columns 0
    // and 2 emptied, closing column 0 writes 1 and brings the empty column 2 to place 1, so the
    // second slot gets 2. With columns 0 and 1 emptied, both slots read 1.
    static const std::vector<MoveCase> cases = {
        {"LowerThenUpperInOneColumn",
         7,
         {{2, 1, 3, -1, -3, 4, -2}, {-4}, {5}, {-5}},
         1,
         3,
         {3, -1, 1, 1, 0, 0},
         {"c0r3", "c0r1"},
         {"c0r0 c0r2 c0r4 c0r5 c0r6 . .", "c1r0 . . . . . .", "c2r0 . . . . . .",
          "c3r0 . . . . . ."}},
        {"UpperThenLowerInOneColumn",
         7,
         {{2, 1, 3, -1, -3, 4, -2}, {-4}, {5}, {-5}},
         3,
         1,
         {3, -1, 1, 1, 0, 0},
         {"c0r3", "c0r1"},
         {"c0r0 c0r2 c0r4 c0r5 c0r6 . .", "c1r0 . . . . . .", "c2r0 . . . . . .",
          "c3r0 . . . . . ."}},
        {"LastBlocksOfColumnsZeroAndOne",
         3,
         {{1}, {-1}, {2, -3}, {-2, 3}},
         0,
         15,
         {0, 1, 15, -1, 1, 1},
         {"c0r0", "c1r0"},
         {"c2r0 c2r1 .", "c3r0 c3r1 .", ". . .", ". . ."}},
        {"ColumnTwoEmptiedWithColumnThreeEmpty",
         3,
         {{1, 2}, {-2}, {-1}},
         0,
         30,
         {0, 1, 30, -1, 3, 3},
         {"c0r0", "c2r0"},
         {"c0r1 . .", "c1r0 . .", ". . .", ". . ."}},
        {"OnlyColumnThreeEmptied",
         3,
         {{1, -1}, {2}, {-2, 3}, {-3}},
         31,
         45,
         {31, 3, 45, -3, 0, 0},
         {"c2r1", "c3r0"},
         {"c0r0 c0r1 .", "c1r0 . .", "c2r0 . .", ". . ."}},
        {"ColumnTwoAlreadyEmptyIsShiftedOntoItselfTwice",
         3,
         {{1, 2, 3}, {-1, -2, -3}},
         0,
         15,
         {0, 1, 15, -1, 3, 3},
         {"c0r0", "c1r0"},
         {"c0r1 c0r2 .", "c1r1 c1r2 .", ". . .", ". . ."}},
        {"ColumnsZeroAndTwoEmptied",
         3,
         {{1}, {2, -2}, {-1}, {3, -3}},
         0,
         30,
         {0, 1, 30, -1, 1, 2},
         {"c0r0", "c2r0"},
         {"c1r0 c1r1 .", "c3r0 c3r1 .", ". . .", ". . ."}},
        {"DiagonalWithBothColumnsFalling",
         3,
         {{4, 1, -4}, {-1, 5, -5}, {6}, {-6}},
         1,
         15,
         {1, 1, 15, -1, 0, 0},
         {"c0r1", "c1r0"},
         {"c0r0 c0r2 .", "c1r1 c1r2 .", "c2r0 . .", "c3r0 . ."}},
        {"FifteenRowsTopRowTakesTheRowAboveThePlay",
         15,
         {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, -1}, {-2}, {-3}, {-4}},
         0,
         14,
         {14, -1, 0, 1, 0, 0},
         {"c0r14", "c0r0"},
         {"c0r1 c0r2 c0r3 c0r4 c0r5 c0r6 c0r7 c0r8 c0r9 c0r10 c0r11 c0r12 c0r13 . .",
          "c1r0 . . . . . . . . . . . . . .", "c2r0 . . . . . . . . . . . . . .",
          "c3r0 . . . . . . . . . . . . . ."}},
    };
    return cases;
}
