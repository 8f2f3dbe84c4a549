// Where arrow keys and the end of a keyboard move take the focus on a wall with gaps.
#include <gtest/gtest.h>

#include <set>

#include "ui/wall/wall_navigation.h"

namespace {

// Columns of 5, 2, 0 and 3 blocks, as a game leaves them: column 2 is empty, and the
// columns have gaps above their tops.
BlockShown Staircase() {
    // The table is static so the lambda can use it without a capture. It has four entries, so a k
    // outside columns 0 to 3 would read past it: the code under test may ask only about cells on
    // the wall.
    return [](Int16 k) {
        static const int heights[4] = {5, 2, 0, 3};
        // Rows count from 0 at the bottom, so column 3 with height 3 shows rows 0 to 2.
        return RowOf(k) < heights[ColumnOf(k)];
    };
}

struct StepCase {
    const char* what;
    // A dRow of 1 is up and a dCol of 1 is right.
    int fromCol, fromRow, dCol, dRow;
    int toCol, toRow;
};

TEST(WallNavigationTest, ArrowsStepToTheNearestBlockOnShowOrStayAtTheEdge) {
    // Left from (3, 2) passes column 2, which is empty, and column 1, whose top is row 1, and so
    // lands in column 0. A step with no target gives back its start, not -1.
    const StepCase cases[] = {
        {"up within a column", 0, 1, 0, 1, 0, 2},
        {"down within a column", 0, 4, 0, -1, 0, 3},
        {"up at the top of a column stays", 1, 1, 0, 1, 1, 1},
        {"down at row 0 stays", 3, 0, 0, -1, 3, 0},
        {"right over the empty column", 1, 0, 1, 0, 3, 0},
        {"left over the empty column", 3, 2, -1, 0, 0, 2},
        {"right with nothing on show in the row stays", 0, 4, 1, 0, 0, 4},
        {"left at column 0 stays", 0, 0, -1, 0, 0, 0},
        {"right at column 3 stays", 3, 1, 1, 0, 3, 1},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(
            NextBlockInDirection(BlockIndex(c.fromCol, c.fromRow), c.dCol, c.dRow, Staircase()),
            BlockIndex(c.toCol, c.toRow));
    }
}

TEST(WallNavigationTest, ArrowsReachEveryCellOfAFullWall) {
    const BlockShown all = [](Int16) { return true; };
    EXPECT_EQ(NextBlockInDirection(BlockIndex(2, 13), 0, 1, all), BlockIndex(2, 14));
    // A column holds 15 cells, so simply adding one to the index here would give the foot of
    // column 3.
    EXPECT_EQ(NextBlockInDirection(BlockIndex(2, 14), 0, 1, all), BlockIndex(2, 14));
    EXPECT_EQ(NextBlockInDirection(BlockIndex(2, 14), 1, 0, all), BlockIndex(3, 14));
}

struct NearestCase {
    const char* what;
    // The cell to start from, which need not hold a block.
    int col, row;
    int toCol, toRow;
};

TEST(WallNavigationTest, AfterAMoveTheFocusGoesToTheNearestBlockOnShow) {
    // From (1, 2) the top below and the neighbour at (0, 2) are both one cell away, and the column
    // wins; from (1, 4) the top is three rows down, so the neighbour wins.
    const NearestCase cases[] = {
        {"the cell itself when a block stands there", 1, 1, 1, 1},
        {"the new top of the column before the neighbour in the row", 1, 2, 1, 1},
        {"the neighbour in the row when the top is further", 1, 4, 0, 4},
        {"an emptied column: the neighbour on the left", 2, 0, 1, 0},
        {"the top of its column, one row down", 3, 3, 3, 2},
        {"ties go to the left", 2, 1, 1, 1},
    };
    for (const NearestCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(NearestShownBlock(BlockIndex(c.col, c.row), Staircase()),
                  BlockIndex(c.toCol, c.toRow));
    }
}

TEST(WallNavigationTest, NoNearestBlockOnAnEmptyWall) {
    // -1 is no cell's index, so a caller has to test for it before using the result.
    EXPECT_EQ(NearestShownBlock(BlockIndex(1, 1), [](Int16) { return false; }), -1);
}

}  // namespace
