#include "core/rules/marks.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/rules/undo_restart.h"
#include "tests/support/fakes.h"
#include "tests/support/hand_made_board.h"

using ::testing::ElementsAre;

namespace {

struct Offered {
    bool restart, undo, hint;
    bool operator==(const Offered& o) const {
        return restart == o.restart && undo == o.undo && hint == o.hint;
    }
};

std::ostream& operator<<(std::ostream& out, const Offered& o) {
    return out << "{restart " << o.restart << ", undo " << o.undo << ", hint " << o.hint << "}";
}

Offered Menus(const Board& board) {
    return {CanRestart(board), CanUndo(board), CanShowHintPair(board)};
}

TEST(HintPair, OffersFollowTheGameFromDealToRestart) {
    TestGame t;
    SetUpBoard(t.board, 3, {{1, -1, 2}, {-2, 3, -3}, {4, -4, 5}, {-5, 6, -6}});
    t.board.hintFirst = 4;
    t.board.hintSecond = 5;  // stale values left from an earlier game
    EXPECT_EQ(Menus(t.board), (Offered{false, false, false}));
    EXPECT_FALSE(ShowHintPair(t.game));
    EXPECT_TRUE(t.window.calls.empty());

    Press(t.game, 0, 1);
    Press(t.game, 30, 31);
    EXPECT_EQ(Menus(t.board), (Offered{true, true, true}));
    t.window.ClearCalls();
    EXPECT_TRUE(ShowHintPair(t.game));
    const Int16 first = t.board.hintFirst;
    const Int16 second = t.board.hintSecond;
    EXPECT_THAT(t.window.calls, ElementsAre("Underline " + std::to_string(first) + " on",
                                            "Underline " + std::to_string(second) + " on"));

    UndoMove(t.game);
    EXPECT_EQ(Menus(t.board), (Offered{true, true, false}));
    EXPECT_FALSE(t.window.blocks[first].underline);
    EXPECT_FALSE(t.window.blocks[second].underline);
    t.window.ClearCalls();
    EXPECT_FALSE(ShowHintPair(t.game));
    EXPECT_TRUE(t.window.calls.empty());

    RestartBoard(t.game);
    EXPECT_EQ(Menus(t.board), (Offered{false, false, false}));
}

TEST(HintPair, BeforeTheFirstDealMovesCanBeUndoneButThereIsNothingToRestart) {
    TestGame t;
    EXPECT_EQ(Menus(t.board), (Offered{false, false, false}));
    Press(t.game, 0, 3);
    EXPECT_EQ(Menus(t.board), (Offered{false, true, true}));
}

TEST(HintPair, TheUnderlinedPairIsOneThatCanBeTaken) {
    TestGame t;
    SetUpBoard(t.board, 3, {{1, -1, 2}, {-2, 3, -3}, {4, -4, 5}, {-5, 6, -6}});
    Press(t.game, 0, 1);
    ShowHintPair(t.game);
    const std::vector<Int16> before = TagsInPlay(t.board);
    Press(t.game, t.board.hintFirst, t.board.hintSecond);
    EXPECT_EQ(t.board.moveCounter, 3);
    EXPECT_NE(TagsInPlay(t.board), before);
}

TEST(HintPair, StuckBoardOffersRestartAndUndoButNoHint) {
    TestGame t;
    SetUpBoard(t.board, 3, {{1, 2}, {3, 5, -5}, {-2, -1, -3}});
    Press(t.game, 16, 17);
    ASSERT_EQ(t.window.timerInterval, 0);
    EXPECT_EQ(Menus(t.board), (Offered{true, true, false}));
    t.window.ClearCalls();
    EXPECT_FALSE(ShowHintPair(t.game));
    EXPECT_TRUE(t.window.calls.empty());
    // Undo does not start the stopped clock again; a restart does.
    UndoMove(t.game);
    EXPECT_EQ(t.window.timerInterval, 0);
    RestartBoard(t.game);
    EXPECT_EQ(t.window.timerInterval, 200);
}

}  // namespace
