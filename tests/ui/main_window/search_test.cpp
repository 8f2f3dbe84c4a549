// Search from the expression-form button and the help menu: it underlines the remembered
// pair once a move has found one, and otherwise changes nothing.
#include "tests/ui/main_window/main_window_fixture.h"
#include "tests/ui/modal_answerer.h"

namespace {

using SearchTest = MainWindowTest;

std::vector<int> Underlined(MainWindowTest& t) {
    std::vector<int> marked;
    for (int k = 0; k < 60; ++k)
        if (t.Block(k)->font().underline())
            marked.push_back(k);
    return marked;
}

TEST_F(SearchTest, RightAfterADealTheFormButtonFindsNothing) {
    QTest::mouseClick(Button("startButton"), Qt::LeftButton);
    QTest::mouseClick(Button("formButton"), Qt::LeftButton);
    EXPECT_THAT(Underlined(*this), ::testing::IsEmpty());
    EXPECT_EQ(Session().Unranked(), std::nullopt);
    EXPECT_EQ(Button("formButton")->text(), QStringLiteral("-3x+2x"));
}

TEST_F(SearchTest, AfterAMoveTheFormButtonUnderlinesAPlayablePairUntilTheNextPick) {
    // After 1 / -1 go, pairs are left in rows 0 and 1.
    LayBoard(7, {{1, -1, 3}, {2, 4}, {-3, -4}, {-2}});
    PressPair(0, 1);
    QTest::mouseClick(Button("formButton"), Qt::LeftButton);
    EXPECT_EQ(Session().Unranked(), UnrankedReason::Hint);
    const std::vector<int> marked = Underlined(*this);
    ASSERT_EQ(marked.size(), 2u);
    const Board& board = mainWindow->board();
    EXPECT_EQ(board.tagGrid[ColumnOf(marked[0])][RowOf(marked[0])] +
                  board.tagGrid[ColumnOf(marked[1])][RowOf(marked[1])],
              0);
    // Any second press clears the marks, even one that is withdrawn.
    PressPair(marked[0], marked[0]);
    EXPECT_THAT(Underlined(*this), ::testing::IsEmpty());
    // The menu item marks the same pair again; a restart keeps the game marked as helped.
    Choose("helpMenu", QStringLiteral("hint"));
    EXPECT_EQ(Underlined(*this), marked);
    Choose("startMenu", QStringLiteral("restart"));
    EXPECT_EQ(Session().Unranked(), UnrankedReason::Hint);
}

TEST_F(SearchTest, OnAStuckBoardTheFormButtonChangesNothing) {
    ModalAnswerer answerer;
    LayBoard(7, kStuckAfterOneMove);
    PressPair(kStuckMoveFirst, kStuckMoveSecond);
    ASSERT_EQ(answerer.seen.size(), 1u);
    QTest::mouseClick(Button("formButton"), Qt::LeftButton);
    EXPECT_THAT(Underlined(*this), ::testing::IsEmpty());
    EXPECT_EQ(Session().Unranked(), std::nullopt);
}

}  // namespace
