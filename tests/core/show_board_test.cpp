#include "core/show_board.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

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

}  // namespace
