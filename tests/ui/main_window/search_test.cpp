// Search from the expression-form button and the help menu: it underlines the remembered
// pair, found by the deal and after every move, and otherwise changes nothing.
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

// A pupil who cannot see a first pair asks at once: the button and the menu item both
// underline a pair that can be taken, and the game is then not ranked.
TEST_F(SearchTest, RightAfterADealTheButtonAndTheMenuUnderlineAPlayablePair) {
    for (const char* ask : {"formButton", "hint"}) {
        SCOPED_TRACE(ask);
        Renew();
        QTest::mouseClick(Button("startButton"), Qt::LeftButton);
        ASSERT_EQ(mainWindow->board().moveCounter, 1);
        EXPECT_TRUE(Offered("helpMenu", "hint"));
        EXPECT_EQ(Session().Unranked(), std::nullopt);
        if (std::string(ask) == "hint")
            Choose("helpMenu", QStringLiteral("hint"));
        else
            QTest::mouseClick(Button("formButton"), Qt::LeftButton);
        const std::vector<int> marked = Underlined(*this);
        ASSERT_EQ(marked.size(), 2u);
        const Board& board = mainWindow->board();
        EXPECT_EQ(board.tagGrid[ColumnOf(marked[0])][RowOf(marked[0])],
                  -board.tagGrid[ColumnOf(marked[1])][RowOf(marked[1])]);
        EXPECT_EQ(Session().Unranked(), UnrankedReason::Hint);
        EXPECT_EQ(Button("formButton")->text(), QStringLiteral("-3x+2x"));
        // The pair underlined is taken like any other.
        PressPair(marked[0], marked[1]);
        EXPECT_EQ(mainWindow->board().moveCounter, 2);
    }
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
