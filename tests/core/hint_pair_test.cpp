#include "core/rules/marks.h"

#include <algorithm>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/rules/check_board.h"
#include "core/rules/undo_restart.h"
#include "tests/support/fakes.h"
#include "tests/support/hand_made_board.h"

using ::testing::ElementsAreArray;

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

std::vector<std::string> Underlined(const Board& board) {
    return {"Underline " + std::to_string(board.hintFirst) + " on",
            "Underline " + std::to_string(board.hintSecond) + " on"};
}

// サーチ is offered from the deal on, after every move that leaves a pair, after every undo
// (the board taken back to has a pair: at least the one taken back) and after a restart.
TEST(HintPair, OffersFollowTheGameFromDealToRestart) {
    TestGame t;
    SetUpBoard(t.board, 3, {{1, -1, 2}, {-2, 3, -3}, {4, -4, 5}, {-5, 6, -6}});
    ASSERT_TRUE(FindHintPair(t.board));  // as the deal finds it
    const Board dealt = t.board;
    EXPECT_EQ(Menus(t.board), (Offered{false, false, true}));
    EXPECT_TRUE(ShowHintPair(t.game));
    EXPECT_THAT(t.window.calls, ElementsAreArray(Underlined(dealt)));
    EXPECT_EQ(dealt.hintFirst, 0);
    EXPECT_EQ(dealt.hintSecond, 1);

    Press(t.game, 0, 1);
    const Board afterFirst = t.board;
    Press(t.game, 30, 31);
    EXPECT_EQ(Menus(t.board), (Offered{true, true, true}));
    t.window.ClearCalls();
    EXPECT_TRUE(ShowHintPair(t.game));
    const Int16 first = t.board.hintFirst;
    const Int16 second = t.board.hintSecond;
    EXPECT_THAT(t.window.calls, ElementsAreArray(Underlined(t.board)));

    UndoMove(t.game);
    EXPECT_EQ(Menus(t.board), (Offered{true, true, true}));
    EXPECT_FALSE(t.window.blocks[first].underline);
    EXPECT_FALSE(t.window.blocks[second].underline);
    EXPECT_EQ(t.board.hintFirst, afterFirst.hintFirst);
    EXPECT_EQ(t.board.hintSecond, afterFirst.hintSecond);
    t.window.ClearCalls();
    EXPECT_TRUE(ShowHintPair(t.game));
    EXPECT_THAT(t.window.calls, ElementsAreArray(Underlined(afterFirst)));

    UndoMove(t.game);  // back to the dealt board: no move left, the dealt pair again
    EXPECT_EQ(Menus(t.board), (Offered{false, false, true}));
    EXPECT_EQ(t.board.hintSecond, dealt.hintSecond);

    Press(t.game, 0, 1);
    RestartBoard(t.game);
    EXPECT_EQ(Menus(t.board), (Offered{false, false, true}));
    EXPECT_EQ(t.board.hintFirst, dealt.hintFirst);
    EXPECT_EQ(t.board.hintSecond, dealt.hintSecond);
}

// The last pair taken leaves nothing to show, and the pair found before it is not offered.
TEST(HintPair, AClearedBoardOffersNoHint) {
    TestGame t;
    SetUpBoard(t.board, 3, {{1, -1}});
    ASSERT_TRUE(FindHintPair(t.board));
    ASSERT_EQ(Press(t.game, 0, 1), GameEnd::Cleared);
    EXPECT_EQ(Menus(t.board), (Offered{false, false, false}));
    t.window.ClearCalls();
    EXPECT_FALSE(ShowHintPair(t.game));
    EXPECT_TRUE(t.window.calls.empty());
}

// The numbered blocks stand for nothing: a hint only after a move on them, none after undo.
TEST(HintPair, BeforeTheFirstDealMovesCanBeUndoneButThereIsNothingToRestart) {
    TestGame t;
    EXPECT_EQ(Menus(t.board), (Offered{false, false, false}));
    Press(t.game, 0, 3);
    EXPECT_EQ(Menus(t.board), (Offered{false, true, true}));
    Press(t.game, 0, 3);
    UndoMove(t.game);
    EXPECT_EQ(Menus(t.board), (Offered{false, true, false}));
    UndoMove(t.game);
    EXPECT_EQ(Menus(t.board), (Offered{false, false, false}));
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

// Taken back out of a stuck board, the game offers the pair taken back.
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
    EXPECT_EQ(Menus(t.board), (Offered{false, false, true}));
    EXPECT_EQ(std::minmax(t.board.hintFirst, t.board.hintSecond), std::minmax<Int16>(16, 17));
    Press(t.game, 16, 17);
    RestartBoard(t.game);
    EXPECT_EQ(t.window.timerInterval, 200);
}

}  // namespace
