#include "core/rules/undo_restart.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/rules/check_board.h"
#include "tests/core/move_cases.h"
#include "tests/support/fakes.h"
#include "tests/support/hand_made_board.h"

using ::testing::ElementsAre;

namespace {

TEST(UndoMove, GivesBackTheBoardBeforeTheMoveAndTheSamePairTakesItAgain) {
    for (const MoveCase& m : MoveCases()) {
        SCOPED_TRACE(m.name);
        TestGame t;
        SetUpBoard(t.board, m.rows, m.columns);
        const std::vector<std::string> before = Blocks(t.board);
        Board dealt = t.board;
        ASSERT_TRUE(FindHintPair(dealt));
        Press(t.game, m.first, m.second);
        const std::vector<std::string> after = Blocks(t.board);
        const Int16 hintFirst = t.board.hintFirst;
        const Int16 hintSecond = t.board.hintSecond;
        t.window.ClearCalls();

        UndoMove(t.game);
        EXPECT_EQ(Blocks(t.board), before);
        EXPECT_EQ(t.board.moveCounter, 1);
        EXPECT_EQ(t.board.undoStack[1][kFirstCloseUpSlot], 0);
        EXPECT_EQ(t.board.undoStack[1][kSecondCloseUpSlot], 0);
        // The board taken back to offers its own pair again.
        EXPECT_EQ(t.board.hintFirst, dealt.hintFirst);
        EXPECT_EQ(t.board.hintSecond, dealt.hintSecond);
        EXPECT_EQ(BlockIndex(t.board.firstCol, t.board.firstRow), m.entry[kFirstIndexSlot]);
        EXPECT_EQ(BlockIndex(t.board.secondCol, t.board.secondRow), m.entry[kSecondIndexSlot]);
        std::vector<std::string> calls = {"Italic " + std::to_string(m.first) + " off",
                                          "Underline " + std::to_string(hintFirst) + " off"};
        if (hintSecond != -1)
            calls.push_back("Underline " + std::to_string(hintSecond) + " off");
        calls.push_back("ShowBoard");
        EXPECT_EQ(t.window.CallsWithRepaintsFolded(), calls);
        for (int c = 0; c < 4; ++c)
            for (int r = 0; r < m.rows; ++r)
                EXPECT_EQ(t.window.blocks[BlockIndex(c, r)].visible, t.board.tagGrid[c][r] != EMPTY)
                    << c << "," << r;

        Press(t.game, m.first, m.second);
        EXPECT_EQ(Blocks(t.board), after);
        EXPECT_EQ(Entry(t.board, 1), m.entry);
    }
}

TEST(UndoMove, WithNoMoveToTakeBackDoesNothing) {
    TestGame t;
    SetUpBoard(t.board, 3, {{1, -1}});
    t.board.hintFirst = 3;
    t.board.hintSecond = 4;
    const Board before = t.board;
    UndoMove(t.game);
    EXPECT_TRUE(t.window.calls.empty());
    EXPECT_EQ(t.board.hintSecond, 4);
    EXPECT_EQ(t.board.moveCounter, 1);
    EXPECT_EQ(t.board.tagGrid, before.tagGrid);
    EXPECT_EQ(t.board.firstCol, before.firstCol);
}

TEST(UndoMove, MoveByMoveBackToTheDealtBoard) {
    TestGame t;
    SetUpBoard(t.board, 3, {{1, 2, -3}, {-1, -2, 3}, {4, -5, 6}, {-4, 5, -6}});
    const std::vector<std::string> dealt = Blocks(t.board);
    std::vector<std::vector<std::string>> boards = {dealt};
    // The last move empties columns 0 and 1 and closes both up.
    for (auto [a, b] : {std::pair{0, 15}, std::pair{30, 45}, std::pair{0, 15}, std::pair{0, 15}}) {
        Press(t.game, a, b);
        boards.push_back(Blocks(t.board));
    }
    ASSERT_EQ(t.board.moveCounter, 5);
    while (t.board.moveCounter > 1) {
        boards.pop_back();
        UndoMove(t.game);
        EXPECT_EQ(Blocks(t.board), boards.back()) << t.board.moveCounter;
    }
    EXPECT_EQ(Blocks(t.board), dealt);
}

// Undo puts blocks back into the cells it works on: a pending pick must not come to stand for
// the block put back there while its mark stays on the block the player had picked.
TEST(UndoMove, APendingPickIsWithdrawnRatherThanMovedToTheRestoredBlock) {
    TestGame t;
    SetUpBoard(t.board, 3, {{4, 1}, {-4, 2}, {-1, -2}});
    Press(t.game, 0, 15);   // 4 and -4
    PickBlock(t.game, 30);  // -1, waiting for its partner
    t.window.ClearCalls();
    UndoMove(t.game);
    EXPECT_EQ(t.window.calls[0], "Italic 30 off");
    EXPECT_EQ(t.board.pickCount, 0);
    EXPECT_FALSE(t.window.blocks[30].italic);
    // The -4 is a first pick now, not the partner of the 4 put back at (0, 0).
    const std::vector<std::string> dealt = Blocks(t.board);
    PickBlock(t.game, 15);
    EXPECT_EQ(t.board.pickCount, 1);
    EXPECT_TRUE(t.window.blocks[15].italic);
    EXPECT_EQ(t.board.moveCounter, 1);
    EXPECT_EQ(Blocks(t.board), dealt);
}

TEST(UndoMove, TakesBackSixtyMovesMadeBeforeTheFirstDeal) {
    TestGame t;
    // Pairs in one column (one of them in the row just above the rows in play), in one row
    // and on a diagonal.
    const std::pair<int, int> pairs[] = {{7, 0}, {48, 3}, {2, 17}, {16, 2}};
    for (int move = 0; move < 60; ++move)
        Press(t.game, pairs[move % 4].first, pairs[move % 4].second);
    ASSERT_EQ(t.board.moveCounter, 61);
    while (t.board.moveCounter > 1)
        UndoMove(t.game);
    for (Int16 tag : TagsInPlay(t.board))
        EXPECT_EQ(tag, 0);
}

// A full 3-row board, as a deal leaves it.
const std::vector<std::vector<Int16>> kFull = {{1, -1, 2}, {-2, 3, -3}, {4, -4, 5}, {-5, 6, -6}};

TEST(RestartBoard, PutsTheDealtBoardBackBlockByBlockAndRunsTheClock) {
    TestGame t;
    SetUpBoard(t.board, 3, kFull);
    const std::vector<std::string> dealt = Blocks(t.board);
    Press(t.game, 0, 1);
    Press(t.game, 30, 31);
    PickBlock(t.game, 30);  // left pending
    t.board.startSeconds = 1000;
    t.board.elapsedSeconds = 77;
    const Board before = t.board;
    ASSERT_NE(before.hintSecond, -1);
    t.window.ClearCalls();

    RestartBoard(t.game);
    EXPECT_EQ(Blocks(t.board), dealt);
    EXPECT_EQ(t.board.moveCounter, 1);
    UndoStack zero;
    EXPECT_EQ(t.board.undoStack, zero);
    std::vector<std::string> calls = {"Italic 30 off",
                                      "Underline " + std::to_string(before.hintFirst) + " off",
                                      "Underline " + std::to_string(before.hintSecond) + " off"};
    for (int c = 0; c < 4; ++c) {
        for (int r = 0; r < 3; ++r) {
            const std::string k = std::to_string(BlockIndex(c, r));
            const Int16 tag = kFull[c][r];
            calls.push_back("Show " + k);
            calls.push_back("Caption " + k + " " + Utf8(CellName(c, r)));
            calls.push_back("Bold " + k + (tag < 0 ? " on" : " off"));
        }
    }
    calls.push_back("Timer 200");
    EXPECT_EQ(t.window.calls, calls);
    // The pick that was pending is withdrawn, the hint marks are gone with the moves.
    EXPECT_EQ(t.board.pickCount, 0);
    EXPECT_FALSE(t.window.blocks[30].italic);
    // The dealt board's pair is found again, and サーチ offered on it.
    Board dealtBoard;
    SetUpBoard(dealtBoard, 3, kFull);
    ASSERT_TRUE(FindHintPair(dealtBoard));
    EXPECT_EQ(t.board.hintFirst, dealtBoard.hintFirst);
    EXPECT_EQ(t.board.hintSecond, dealtBoard.hintSecond);
    // What a restart leaves alone.
    EXPECT_EQ(t.board.startSeconds, 1000);
    EXPECT_EQ(t.board.elapsedSeconds, 77);
}

TEST(RestartBoard, TheDealtBoardPlaysLikeTheFirstTime) {
    TestGame t;
    SetUpBoard(t.board, 3, kFull);
    const std::vector<std::string> dealt = Blocks(t.board);
    Press(t.game, 0, 1);
    const std::vector<std::string> afterFirst = Blocks(t.board);
    Press(t.game, 0, 15);
    RestartBoard(t.game);
    Press(t.game, 0, 1);
    EXPECT_EQ(Blocks(t.board), afterFirst);
    EXPECT_EQ(t.board.moveCounter, 2);
    UndoMove(t.game);
    EXPECT_EQ(Blocks(t.board), dealt);
}

// Moves on the numbered blocks of the start-up board have no dealt board to go back to; a
// restart there would blank the blocks and run the clock from midnight.
TEST(RestartBoard, BeforeTheFirstDealDoesNothing) {
    TestGame t;
    Press(t.game, 0, 3);
    ASSERT_EQ(t.board.moveCounter, 2);
    PickBlock(t.game, 5);
    const Board before = t.board;
    t.window.ClearCalls();
    RestartBoard(t.game);
    EXPECT_TRUE(t.window.calls.empty());
    EXPECT_EQ(t.board.moveCounter, 2);
    EXPECT_EQ(t.board.pickCount, 1);
    EXPECT_EQ(t.board.tagGrid, before.tagGrid);
}

}  // namespace
