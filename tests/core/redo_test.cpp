#include "core/rules/redo.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/core/move_cases.h"
#include "tests/support/fakes.h"
#include "tests/support/hand_made_board.h"

namespace {

bool Called(const std::vector<std::string>& calls, const std::string& call) {
    return std::find(calls.begin(), calls.end(), call) != calls.end();
}

// A hand-made board of 7 rows on which the pair first / second was taken and taken back.
struct OneMoveUndone {
    TestGame t;
    RedoList redo;

    OneMoveUndone(const std::vector<std::vector<Int16>>& columns, int first, int second) {
        SetUpBoard(t.board, 7, columns);
        t.window.timerInterval = 200;  // the clock of a running game
        Press(t.game, first, second);
        redo.TakeBack(t.game);
    }
};

// Falls and close-ups of every kind, the two columns closed up by one move among them.
TEST(RedoMove, PlaysTheMoveTakenBackAgainExactlyAsItWasFirstPlayed) {
    for (const MoveCase& m : MoveCases()) {
        SCOPED_TRACE(m.name);
        TestGame t;
        RedoList redo;
        SetUpBoard(t.board, m.rows, m.columns);
        Press(t.game, m.first, m.second);
        const Board played = t.board;
        redo.TakeBack(t.game);
        ASSERT_TRUE(redo.CanRedo());
        t.window.ClearCalls();

        redo.RedoMove(t.game);
        EXPECT_EQ(Picture(t.board), m.after);
        EXPECT_EQ(Entry(t.board, 1), m.entry);
        EXPECT_EQ(Utf8(t.board.undoTexts[1][0]), m.entryTexts[0]);
        EXPECT_EQ(Utf8(t.board.undoTexts[1][1]), m.entryTexts[1]);
        EXPECT_EQ(t.board.moveCounter, 2);
        EXPECT_EQ(t.board.hintFirst, played.hintFirst);
        EXPECT_EQ(t.board.hintSecond, played.hintSecond);
        // Repainted and looked at as after any move, then the focus as after a move.
        ASSERT_FALSE(t.window.calls.empty());
        EXPECT_TRUE(Called(t.window.CallsWithRepaintsFolded(), "ShowBoard"));
        EXPECT_EQ(t.window.calls.back(), "Focus");
        EXPECT_FALSE(redo.CanRedo());
    }
}

// Three moves on a board of 4 columns: taken back one by one, played again newest undone
// first, and nothing more once the list is used up.
TEST(RedoMove, PlaysTheMovesBackInTheOrderOppositeToTheirUndoing) {
    TestGame t;
    RedoList redo;
    SetUpBoard(t.board, 7, {{1, 2, 3}, {-1, -2, -3}, {4}, {-4}});
    std::vector<std::vector<std::string>> boards = {Blocks(t.board)};
    for (auto [a, b] : {std::pair{0, 15}, std::pair{30, 45}, std::pair{0, 15}}) {
        Press(t.game, a, b);
        boards.push_back(Blocks(t.board));
    }
    redo.TakeBack(t.game);
    redo.TakeBack(t.game);
    EXPECT_EQ(Blocks(t.board), boards[1]);
    redo.RedoMove(t.game);
    EXPECT_EQ(Blocks(t.board), boards[2]);
    redo.TakeBack(t.game);
    redo.TakeBack(t.game);
    EXPECT_EQ(Blocks(t.board), boards[0]);
    for (std::size_t i = 1; i <= 3; ++i) {
        ASSERT_TRUE(redo.CanRedo());
        redo.RedoMove(t.game);
        EXPECT_EQ(Blocks(t.board), boards[i]) << "redo " << i;
    }
    EXPECT_FALSE(redo.CanRedo());
    redo.RedoMove(t.game);
    EXPECT_EQ(Blocks(t.board), boards[3]);
    EXPECT_EQ(t.board.moveCounter, 4);
}

// The pick would stand for a block that the move takes away or moves.
TEST(RedoMove, WithdrawsAPendingPickFirst) {
    OneMoveUndone g({{1, 2}, {-1, -2}}, 0, 15);
    auto& [t, redo] = g;
    PickBlock(t.game, 1);
    ASSERT_TRUE(t.window.blocks[1].italic);
    redo.RedoMove(t.game);
    EXPECT_EQ(t.board.pickCount, 0);
    EXPECT_FALSE(t.window.blocks[1].italic);
    EXPECT_EQ(t.board.moveCounter, 2);
}

TEST(RedoMove, AMoveThatLeftTheBoardStuckIsAnnouncedAgain) {
    OneMoveUndone g({{5, 1, -3}, {-5, 2, -4}, {3, -1}, {4, -2}}, 0, 15);
    auto& [t, redo] = g;
    EXPECT_EQ(redo.RedoMove(t.game), GameEnd::Stuck);
}

// Whoever forgot to forget the list, two blocks no longer where the move found them are
// not conjured back.
TEST(RedoMove, PlaysNothingOnABoardThatMovedOnUnderTheList) {
    OneMoveUndone g({{1, 2}, {-1, -2}}, 0, 15);
    auto& [t, redo] = g;
    Press(t.game, 1, 16);  // 2 / -2 instead: 1 / -1 fall into row 0
    Press(t.game, 0, 15);
    const std::vector<std::string> empty = Blocks(t.board);
    ASSERT_EQ(t.board.moveCounter, 1);  // cleared
    redo.RedoMove(t.game);
    EXPECT_EQ(Blocks(t.board), empty);
    EXPECT_FALSE(redo.CanRedo());
}

TEST(RedoList, ForgetLeavesNothingToRedoAndUndoWithNoMoveKeepsNothing) {
    TestGame t;
    RedoList redo;
    SetUpBoard(t.board, 7, {{1, 2}, {-1, -2}});
    redo.TakeBack(t.game);
    EXPECT_FALSE(redo.CanRedo());
    Press(t.game, 0, 15);
    redo.TakeBack(t.game);
    redo.Forget();
    EXPECT_FALSE(redo.CanRedo());
}

}  // namespace
