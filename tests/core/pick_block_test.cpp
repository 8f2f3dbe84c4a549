/*
 * Presses pairs of blocks on small boards and checks what becomes of the board, the undo entry,
 * the hint pair and the calls the window records. A test fills the board of a TestGame, sends two
 * presses through the game and reads the outcome from the move counter: it starts at 1, goes to 2
 * when the pair is taken and stays when the pick is withdrawn. Either way no pick is left pending.
 * The last tests skip the setup and play on a board that was never dealt.
 */
#include "core/rules/pick_block.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/algebra/number_text.h"
#include "tests/core/move_cases.h"
#include "tests/support/fakes.h"
#include "tests/support/hand_made_board.h"

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

namespace {

struct Cell {
    int c, r;
    int k() const { return BlockIndex(c, r); }
};

// A full 7-row board of blocks that pair with nothing but the two named cells, +1 and -1.
void SetUpLonePair(Board& board, Cell plus, Cell minus) {
    // The fillers run from 10 to 37 without a repeat. All are positive, so no two of them add up
    // to 0, and none cancels the 1 or the -1.
    std::vector<std::vector<Int16>> columns(4, std::vector<Int16>(7));
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 7; ++r)
            columns[c][r] = static_cast<Int16>(10 + 7 * c + r);
    // Set after the fill, since they replace two of the fillers. The two cells must differ, or the
    // -1 would overwrite the 1.
    columns[plus.c][plus.r] = 1;
    columns[minus.c][minus.r] = -1;
    SetUpBoard(board, 7, columns);
}

// Blocks pair in one column, in one row, or one column and one row apart. The board is full, so
// (0, 0) with (0, 5) also shows that the four blocks between them do not stand in the way.
TEST(PositionRule, SameColumnOrRowAtAnyDistanceOrDiagonalNeighbours) {
    struct Case {
        const char* what;
        Cell a, b;
        bool pairs;
    } cases[] = {
        {"same column, far apart", {0, 0}, {0, 5}, true},
        {"same column, neighbours", {2, 3}, {2, 4}, true},
        {"same column, top and bottom", {3, 0}, {3, 6}, true},
        {"same row, columns 0 and 3", {0, 3}, {3, 3}, true},
        {"same row, neighbours", {1, 6}, {2, 6}, true},
        {"diagonal up right", {1, 3}, {2, 4}, true},
        {"diagonal down right", {1, 3}, {2, 2}, true},
        {"diagonal up left", {1, 3}, {0, 4}, true},
        {"diagonal down left", {1, 3}, {0, 2}, true},
        {"two columns and one row apart", {0, 0}, {2, 1}, false},
        {"one column and two rows apart", {1, 1}, {2, 3}, false},
        {"diagonal two cells away", {0, 0}, {2, 2}, false},
        {"far apart, no line", {0, 6}, {3, 0}, false},
    };
    for (const Case& c : cases) {
        // The rule must not depend on which of the two is pressed first.
        for (bool plusFirst : {true, false}) {
            TestGame t;
            SetUpLonePair(t.board, c.a, c.b);
            std::vector<Int16> before = TagsInPlay(t.board);
            if (plusFirst)
                Press(t.game, c.a.k(), c.b.k());
            else
                Press(t.game, c.b.k(), c.a.k());
            SCOPED_TRACE(std::string(c.what) + (plusFirst ? ", +1 first" : ", -1 first"));
            EXPECT_EQ(t.board.moveCounter, c.pairs ? 2 : 1);
            // The tags catch what the counter alone would miss: a withdrawn pick that still moved
            // blocks, or a counted move that took none.
            EXPECT_EQ(TagsInPlay(t.board) == before, !c.pairs);
            EXPECT_EQ(t.board.pickCount, 0);
        }
    }
}

TEST(TagRule, OnlyTagsAddingUpToZeroPair) {
    struct Case {
        Int16 a, b;
        bool pairs;
    } cases[] = {{3, -3, true},  {-3, 3, true},   {3, 3, false},
                 {3, -2, false}, {-3, -3, false}, {EMPTY, EMPTY, false}};
    for (const Case& c : cases) {
        TestGame t;
        // The two blocks are neighbours in one column, so their position always allows the pair
        // and the tags alone decide.
        SetUpBoard(t.board, 3, {{c.a, c.b, 7}, {-7}});
        Press(t.game, 0, 1);
        EXPECT_EQ(t.board.moveCounter, c.pairs ? 2 : 1) << c.a << " with " << c.b;
    }
}

TEST(PickBlock, MovesFallAndCloseUpAsWorkedOutByHand) {
    for (const MoveCase& m : MoveCases()) {
        SCOPED_TRACE(m.name);
        TestGame t;
        SetUpBoard(t.board, m.rows, m.columns);
        // The two blocks taken add up to 0 and leave two EMPTY cells behind, which is where the
        // 200 below comes from. A block lost or doubled by a fall would change the sum by its own
        // tag as well.
        const int sumBefore = TagSum(t.board);
        Press(t.game, m.first, m.second);
        EXPECT_THAT(Picture(t.board), ElementsAreArray(m.after));
        // The entry of a move is written at the counter's value before the move, so the first one
        // is at 1.
        EXPECT_EQ(Entry(t.board, 1), m.entry);
        EXPECT_EQ(Utf8(t.board.undoTexts[1][0]), m.entryTexts[0]);
        EXPECT_EQ(Utf8(t.board.undoTexts[1][1]), m.entryTexts[1]);
        EXPECT_EQ(TagSum(t.board), sumBefore + 200);
        EXPECT_EQ(t.board.moveCounter, 2);
        // The sentinels are still what the next fall and close-up rely on.
        for (int r = 0; r <= 15; ++r)
            EXPECT_EQ(t.board.tagGrid[4][r], EMPTY);
        // Row -1 lies below each column and must keep its 0, just as column 4, right of the board,
        // must stay EMPTY; no move may write to either.
        for (int c = 0; c <= 4; ++c)
            EXPECT_EQ(t.board.tagGrid[c][-1], 0);
    }
}

TEST(PickBlock, MoveMarksRepaintsChecksAndFocusesInThatOrder) {
    TestGame t;
    SetUpBoard(t.board, 7, {{2, 1, 3, -1, -3, 4, -2}, {-4}});
    // Set by hand so that the marks taken off can be told apart from the pair found after the
    // move.
    t.board.hintFirst = 20;
    t.board.hintSecond = 22;
    Press(t.game, 1, 3);
    EXPECT_THAT(t.window.CallsWithRepaintsFolded(),
                ElementsAre("Italic 1 on", "Underline 20 off", "Underline 22 off", "Italic 1 off",
                            "ShowBoard", "Focus"));
    // The board after the move was examined: 2 at the bottom finds -2 above it.
    EXPECT_EQ(t.board.hintFirst, 0);
    // Column 0 fell to 2, 3, -3, 4, -2, which puts the -2 at row 4. The 3 and -3 are a pair too,
    // but the 2 below them comes first.
    EXPECT_EQ(t.board.hintSecond, 4);
    // The repaint hid the two cells that became EMPTY at the top of column 0.
    EXPECT_FALSE(t.window.blocks[5].visible);
    // Seven blocks less two leave rows 0 to 4 filled, so 5 and 6 are hidden.
    EXPECT_FALSE(t.window.blocks[6].visible);
    EXPECT_EQ(Utf8(t.window.blocks[1].caption), "c0r2");
}

// The underlines go but hintFirst and hintSecond stay, so the pair can still be shown again on the
// unchanged board.
TEST(PickBlock, WithdrawnPickClearsBothMarksAndKeepsTheHintPair) {
    struct Case {
        const char* what;
        int first, second;
    } cases[] = {{"same block twice", 0, 0}, {"no partner", 0, 1}, {"partner out of line", 0, 17}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestGame t;
        // Partners 1/-1 at (0,0) and (1,2); 2 and 3 above the 1 pair with nothing near.
        SetUpBoard(t.board, 3, {{1, 2, 3}, {-2, -3, -1}});
        t.board.hintFirst = 0;
        t.board.hintSecond = 1;
        const Board before = t.board;
        Press(t.game, c.first, c.second);
        // The second block is never set in italics, so there is no mark of it to take off.
        std::vector<std::string> expected = {"Italic " + std::to_string(c.first) + " on",
                                             "Underline 0 off", "Underline 1 off",
                                             "Italic " + std::to_string(c.first) + " off"};
        EXPECT_EQ(t.window.calls, expected);
        EXPECT_EQ(TagsInPlay(t.board), TagsInPlay(before));
        EXPECT_EQ(t.board.moveCounter, 1);
        EXPECT_EQ(t.board.undoStack, before.undoStack);
        EXPECT_EQ(t.board.hintFirst, 0);
        EXPECT_EQ(t.board.hintSecond, 1);
        // The second block did not become a new first pick.
        t.window.ClearCalls();
        // Had 17 been kept as a first pick, this press would be a second one and would take off
        // the underlines too.
        PickBlock(t.game, 17);
        EXPECT_THAT(t.window.calls, ElementsAre("Italic 17 on"));
        EXPECT_EQ(t.board.firstIndex, 17);
    }
}

// A hintSecond of -1 means there is no second block to unmark, and it must not reach the window as
// a block number. The first one is unmarked all the same.
TEST(PickBlock, NoHintMarkToClearOnTheSecondBlockWithoutAHintPair) {
    TestGame t;
    SetUpBoard(t.board, 3, {{1, 2}});
    t.board.hintFirst = 7;
    t.board.hintSecond = -1;
    Press(t.game, 0, 1);
    EXPECT_THAT(t.window.calls, ElementsAre("Italic 0 on", "Underline 7 off", "Italic 0 off"));
}

// Blocks run from 0 to 59, four columns of 15. A press out of range must not even start a pick, or
// the next press would be taken as its partner.
TEST(PickBlock, PressesOutsideTheBoardAreIgnored) {
    // Row 8 lies above the row just over the 7 rows in play.
    for (int k : {-1, 60, 200, 8, 14, 59}) {
        TestGame t;
        SetUpBoard(t.board, 7, {{1, -1}});
        PickBlock(t.game, static_cast<Int16>(k));
        EXPECT_TRUE(t.window.calls.empty()) << k;
        EXPECT_EQ(t.board.pickCount, 0) << k;
        EXPECT_EQ(t.board.firstIndex, 0) << k;
    }
}

// Before the first deal every tag is 0, so any two blocks in line pair and nothing ever
// becomes EMPTY.
TEST(PickBlockBeforeTheFirstDeal, BlocksInLinePairAndTheBoardNeverEmpties) {
    TestGame t;
    // Captions that the repaint does not write itself, to tell the blocks it touched from those it
    // left.
    for (int k = 0; k < 60; ++k)
        t.window.blocks[k].caption = NumberText(k);
    Press(t.game, 0, 45);
    EXPECT_EQ(t.board.moveCounter, 2);
    EXPECT_THAT(
        t.window.CallsWithRepaintsFolded(),
        ElementsAre("Italic 0 on", "Underline 0 off", "Italic 0 off", "ShowBoard", "Focus"));
    // With every tag 0, the first two neighbours in column 0 already add up to 0.
    EXPECT_EQ(t.board.hintFirst, 0);
    EXPECT_EQ(t.board.hintSecond, 1);
    // The repaint shows the rows in play as empty bold blocks and leaves the rows above.
    EXPECT_TRUE(t.window.blocks[6].bold);
    EXPECT_TRUE(t.window.blocks[6].caption.empty());
    EXPECT_FALSE(t.window.blocks[7].bold);
    EXPECT_EQ(Utf8(t.window.blocks[7].caption), " 7");
    for (Int16 tag : TagsInPlay(t.board))
        EXPECT_EQ(tag, 0);
}

// Rows 0 to 6 are in play and 7 is row 7 of column 0, so the press is accepted one row higher than
// the board shows.
TEST(PickBlockBeforeTheFirstDeal, TheRowJustAboveTheRowsInPlayStillPairs) {
    TestGame t;
    Press(t.game, 7, 2);
    EXPECT_EQ(t.board.moveCounter, 2);
    EXPECT_EQ(t.board.undoStack[1][kFirstIndexSlot], 7);
    EXPECT_EQ(t.board.undoStack[1][kSecondIndexSlot], 2);
}

TEST(PickBlockBeforeTheFirstDeal, SixtyMovesFillTheUndoStackAndTheNextIsWithdrawn) {
    TestGame t;
    // Odd moves press 16 and 1, side by side in row 1; even moves press 0 and 1 in column 0. Move
    // 60 is even, so its entry has the upper block, 1, first.
    for (int move = 1; move <= 60; ++move)
        Press(t.game, move % 2 == 0 ? 0 : 16, 1);
    ASSERT_EQ(t.board.moveCounter, 61);
    EXPECT_EQ(t.board.undoStack[60][kFirstIndexSlot], 1);
    EXPECT_EQ(t.board.undoStack[60][kSecondIndexSlot], 0);

    const Board before = t.board;
    t.window.ClearCalls();
    t.board.hintSecond = 5;
    // 30 and 31 are neighbours with tags of 0, a pair that would be taken if the stack had room.
    // It is withdrawn like any other pick, and entry 60 is not overwritten.
    Press(t.game, 30, 31);
    EXPECT_THAT(t.window.calls,
                ElementsAre("Italic 30 on", "Underline 0 off", "Underline 5 off", "Italic 30 off"));
    EXPECT_EQ(t.board.moveCounter, 61);
    EXPECT_EQ(t.board.pickCount, 0);
    EXPECT_EQ(t.board.undoStack, before.undoStack);
    EXPECT_EQ(t.board.undoTexts, before.undoTexts);
}

}  // namespace
