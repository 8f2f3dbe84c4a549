/*
 * Sets up small boards by hand, runs the pair search and the pick handling on them, and reads the
 * outcome from the hint fields, the returned GameEnd and the calls a fake window records. A
 * block's index is 15 times its column plus its row, and tags t and -t are partners. When a second
 * pick completes a move, what remains on the board decides whether the game is stuck or cleared.
 */
#include "core/rules/check_board.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/fakes.h"
#include "tests/support/hand_made_board.h"

using ::testing::ElementsAre;

namespace {

// Cells are scanned up column 0, then up column 1 and so on; from each the look goes up, right,
// upper right and lower right, to the nearest partner, and other blocks between do not hinder it.
// With {7, 1} and {2, -1, -2} the 7 in row 0 has no partner, so the 1 at index 1 is next and meets
// the -1 in column 1, row 1: 15 + 1 = 16.
TEST(CheckBoard, HintPairIsTheFirstScanCellWithAPartnerAndItsFirstLook) {
    struct Case {
        const char* what;
        Int16 rows;
        std::vector<std::vector<Int16>> columns;
        Int16 hintFirst, hintSecond;
    } cases[] = {
        {"one pair in columns 0 and 3 of one row", 3, {{1}, {5}, {6}, {-1}}, 0, 45},
        {"partners in one column with blocks between", 7, {{1, 5, 6, -1}}, 0, 3},
        {"upward look before rightward", 3, {{1, 5, -1}, {-1}}, 0, 2},
        {"bottom cell without partner: column 0 goes on upward before column 1",
         3,
         {{7, 1}, {2, -1, -2}},
         1,
         16},
        {"only pair diagonal, lower left to upper right", 3, {{1, 5}, {6, -1}}, 0, 16},
        {"only pair diagonal, upper left to lower right", 3, {{5, 1}, {-1, 6}}, 1, 15},
        {"rightward look before the diagonals", 3, {{1}, {-1, -1}}, 0, 15},
        {"upper right before lower right", 3, {{9, 1}, {-1, 8, -1}}, 1, 17},
        {"nearest first upward", 7, {{1, 5, -1, -1}}, 0, 2},
        {"nearest first rightward", 3, {{1}, {5}, {-1}, {-1}}, 0, 30},
        {"an answer block scanned first finds its expression block", 3, {{-2, 3}, {-3, 2}}, 0, 16},
        {"top row in play finds its partner to the right", 3, {{4, 5, 1}, {6, 7, -1}}, 2, 17},
        {"column 3 looks upward only", 3, {{4}, {5}, {6}, {1, 7, -1}}, 45, 47},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestGame t;
        SetUpBoard(t.board, c.rows, c.columns);
        CheckBoard(t.game);
        EXPECT_EQ(t.board.hintFirst, c.hintFirst);
        EXPECT_EQ(t.board.hintSecond, c.hintSecond);
        // Finding a pair only fills in the hint fields; it must not touch the window.
        EXPECT_TRUE(t.window.calls.empty());
    }
}

TEST(FindPartner, BottomSentinelRowIsNoPartnerOfABlockTaggedZero) {
    // A block tagged 0 only exists on a board never dealt; the bottom sentinel row holds 0
    // too, and must not pass for a partner of a block in row 0.
    Board board;
    SetUpBoard(board, 3, {{0, 5, 6}, {7, 8}, {9}, {11}});
    // FindPartner takes its starting cell from the board, so the scan position is set by hand
    // here. A partner has the negated tag, and 0 negated is 0 again, which is how an empty
    // sentinel cell could match.
    board.scanCol = 0;
    board.scanRow = 0;
    board.hintSecond = -1;
    FindPartner(board);
    EXPECT_EQ(board.hintSecond, -1);
}

// 1/-1 stand two columns and one row apart, 2/-2 too, 3/-3 one column and two rows apart.
const std::vector<std::vector<Int16>> kStuck = {{1, 2}, {3}, {-2, -1, -3}};

TEST(CheckBoard, AStuckBoardIsToldAndItsClockLeftRunningForTheMessage) {
    TestGame t;
    SetUpBoard(t.board, 3, kStuck);
    t.window.timerInterval = 200;
    // Stale values show what a failed search writes: hintSecond becomes -1, the sign that there is
    // no pair, while hintFirst keeps its old value and so says nothing on its own.
    t.board.hintFirst = 12;
    t.board.hintSecond = 13;
    EXPECT_EQ(CheckBoard(t.game), GameEnd::Stuck);
    EXPECT_THAT(t.window.calls, ElementsAre());
    EXPECT_EQ(t.window.timerInterval, 200);  // the clock runs while the message is open
    EXPECT_EQ(t.board.hintFirst, 12);
    EXPECT_EQ(t.board.hintSecond, -1);
    EXPECT_EQ(t.board.moveCounter, 1);
}

TEST(CheckBoard, MoveThatLeavesNoPairIsReportedAfterTheRepaint) {
    TestGame t;
    // Indices 16 and 17 are the 5 and -5 in column 1; taking them leaves the tags of kStuck.
    SetUpBoard(t.board, 3, {{1, 2}, {3, 5, -5}, {-2, -1, -3}});
    PickBlock(t.game, 16);
    EXPECT_EQ(PickBlock(t.game, 17), GameEnd::Stuck);
    ASSERT_EQ(Picture(t.board)[1], "c1r0 . .");
    // Unlike a cleared board, a stuck one gives no "Timer 0": the clock still runs when the end is
    // returned.
    EXPECT_THAT(
        t.window.CallsWithRepaintsFolded(),
        ElementsAre("Italic 16 on", "Underline 0 off", "Italic 16 off", "ShowBoard", "Focus"));
    // The move raises the counter from 1 to 2, and being stuck does not reset it.
    EXPECT_EQ(t.board.moveCounter, 2);
}

struct ClearedBoard : TestGame {
    // The last pair, 1 and -1, in one row.
    ClearedBoard(Int16 level, Int32 elapsed) {
        // The rows grow with the level: 4 * level - 1 gives 3, 7, 11 and 15.
        SetUpBoard(board, static_cast<Int16>(4 * level - 1), {{1}, {-1}});
        // Differs from 1 so that the reset on clearing shows.
        board.moveCounter = 7;
        board.elapsedSeconds = elapsed;
        window.timerInterval = 200;
    }
};

// Whether the result is ranked is the session's to say, by the level and the game.
TEST(GameCleared, TheLastPairStopsTheClockAndLeavesTheGamesTimeAtEveryLevel) {
    for (Int16 level = 1; level <= 4; ++level) {
        SCOPED_TRACE(level);
        ClearedBoard t(level, 83);
        PickBlock(t.game, 0);
        EXPECT_EQ(PickBlock(t.game, 15), GameEnd::Cleared);
        EXPECT_THAT(t.window.CallsWithRepaintsFolded(),
                    ElementsAre("Italic 0 on", "Underline 0 off", "Italic 0 off", "ShowBoard",
                                "Timer 0", "Focus"));
        EXPECT_EQ(ResultSeconds(t.board), 83);
        EXPECT_EQ(t.board.moveCounter, 1);
        // The repaint hid the last two blocks.
        EXPECT_FALSE(t.window.blocks[0].visible);
        EXPECT_FALSE(t.window.blocks[15].visible);
    }
}

TEST(GameCleared, EachEndHasItsMessage) {
    const EndMessage stuck = MessageFor(GameEnd::Stuck);
    const EndMessage cleared = MessageFor(GameEnd::Cleared);
    EXPECT_EQ(stuck.text, u"もうできません");
    EXPECT_EQ(stuck.title, u"ダメ");
    EXPECT_EQ(cleared.text, u"おめでとう");
    EXPECT_EQ(cleared.title, u"いい");
}

// Elapsed seconds have 32 bits and the result 16, so the value is capped instead of wrapped: 32768
// would become -32768 in an Int16, and 90000 would become 24464.
TEST(GameCleared, ResultSecondsHoldTheElapsedTimeUpToTheLargest16BitValue) {
    struct Case {
        Int32 elapsed;
        Int16 result;
    } cases[] = {{0, 0}, {1, 1}, {3599, 3599}, {32767, 32767}, {32768, 32767}, {90000, 32767}};
    for (const Case& c : cases) {
        ClearedBoard t(3, c.elapsed);
        GameCleared(t.game);
        EXPECT_EQ(ResultSeconds(t.board), c.result) << c.elapsed;
    }
}

}  // namespace
