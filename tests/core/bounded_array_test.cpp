/*
 * Checks that indexing a board's arrays is tested in both dimensions and ends the program when an
 * index leaves its range, and that a fresh board starts from known values. The arrays need not
 * begin at 0: row -1 is a real row of tagGrid.
 */
#include "core/board/board.h"

#include <gtest/gtest.h>

TEST(BoundedArrayDeathTest, AnIndexOutsideItsBoundsStopsTheProgram) {
    Board board;
    EXPECT_DEATH(board.tagGrid[5][0] = 1, "index 5 outside its bounds 0..4");
    EXPECT_DEATH(board.tagGrid[0][-2] = 1, "index -2 outside its bounds -1..15");
    EXPECT_DEATH(board.textGrid[0][16] = u"x", "index 16 outside its bounds 0..15");
    EXPECT_DEATH(board.undoStack[61][0] = 1, "index 61 outside");
    EXPECT_DEATH(board.groupSum[16] = 1, "index 16 outside");
}

TEST(BoundedArray, RealLowerBoundsHoldTheirOwnCells) {
    Board board;
    board.tagGrid[0][-1] = 7;
    board.tagGrid[4][15] = 9;
    EXPECT_EQ(board.tagGrid[0][-1], 7);
    EXPECT_EQ(board.tagGrid[0][0], 0);
    EXPECT_EQ(board.tagGrid[4][15], 9);
    EXPECT_EQ(board.tagGrid[4][14], 0);
}

TEST(Board, FreshBoardHoldsTheStartUpState) {
    Board board;
    EXPECT_EQ(board.rows, 7);
    EXPECT_EQ(board.moveCounter, 1);
    EXPECT_EQ(board.hintSecond, -1);
    EXPECT_EQ(board.hintFirst, 0);
    EXPECT_EQ(board.pickCount, 0);
    // Starts at -1 because the row below row 0 belongs to the grid and must be zero too.
    for (int c = 0; c <= 4; ++c)
        for (int r = -1; r <= 15; ++r)
            EXPECT_EQ(board.tagGrid[c][r], 0);
    EXPECT_TRUE(board.textGrid[3][15].empty());
}
