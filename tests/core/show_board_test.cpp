#include "core/board/show_board.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/core/move_cases.h"
#include "tests/support/fakes.h"
#include "tests/support/hand_made_board.h"

using ::testing::ElementsAre;

namespace {

TEST(ShowBoardOn, HidesEmptyCellsAndShowsBlocksWithTheirTextAnswersInBold) {
    Board board;
    SetUpBoard(board, 3, {{2, -2, 0}, {}, {}, {-1}});
    board.tagGrid[1][3] = 5;  // above the rows in play: never repainted
    RecordingWindow window;
    ShowBoardOn(board, window);
    EXPECT_THAT(window.calls, ElementsAre("Show 0", "Bold 0 off", "Caption 0 c0r0",    //
                                          "Show 1", "Bold 1 on", "Caption 1 c0r1",     //
                                          "Show 2", "Bold 2 on", "Caption 2 c0r2",     //
                                          "Hide 15", "Hide 16", "Hide 17",             //
                                          "Hide 30", "Hide 31", "Hide 32",             //
                                          "Show 45", "Bold 45 on", "Caption 45 c3r0",  //
                                          "Hide 46", "Hide 47"));
}

// What a window shows of the rows in play: for each block, whether it shows, and its
// text and bold when it does.
std::vector<std::string> Shown(const RecordingWindow& window, Int16 rows) {
    std::vector<std::string> shown;
    for (int c = 0; c <= 3; ++c)
        for (int r = 0; r < rows; ++r) {
            const FakeBlock& b = window.blocks[static_cast<std::size_t>(BlockIndex(c, r))];
            shown.push_back(b.visible ? Utf8(b.caption) + (b.bold ? " bold" : "") : ".");
        }
    return shown;
}

// A move repaints only what it changed; a window that showed the board before the move
// then shows the board after it exactly as a repaint of the whole board would.
TEST(ShowMoveOn, LeavesTheWindowShowingTheWholeBoardAfterEveryKindOfMove) {
    for (const MoveCase& m : MoveCases()) {
        SCOPED_TRACE(m.name);
        TestGame t;
        SetUpBoard(t.board, m.rows, m.columns);
        ShowBoardOn(t.board, t.window);
        Press(t.game, m.first, m.second);
        RecordingWindow whole;
        ShowBoardOn(t.board, whole);
        EXPECT_EQ(Shown(t.window, m.rows), Shown(whole, m.rows));
    }
}

TEST(ShowMoveOn, BeforeTheFirstDealRepaintsEveryBlockOverItsNumber) {
    TestGame t;  // every tag 0, no dealt board
    Press(t.game, BlockIndex(1, 0), BlockIndex(1, 2));
    for (int c = 0; c <= 3; ++c)
        for (int r = 0; r < t.board.rows; ++r)
            EXPECT_TRUE(t.window.blocks[static_cast<std::size_t>(BlockIndex(c, r))].bold)
                << c << "," << r;
}

}  // namespace
