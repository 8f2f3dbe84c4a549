// 復習 over the window's own learning record: nothing is due before a mistake; a mistake of
// a plain game makes its kind due, and the review board dealt then has it in half its
// groups and is recorded as a review game.
#include <QMessageBox>

#include "core/algebra/expression_kind.h"
#include "generator/deal/review_deal.h"
#include "tests/ui/record/record_fixture.h"

namespace {

class RecordedReviewTest : public RecordTest {
  public:
    QMessageBox* Notice() const {
        return mainWindow->findChild<QMessageBox*>(QStringLiteral("nothingToReviewNotice"));
    }
    // An expression block and the answer of another group, in cells of their own.
    std::pair<Int16, Int16> WrongPick() const {
        const Board& b = mainWindow->board();
        for (Int16 e = 0; e < kBlockCount; ++e)
            for (Int16 a = 0; a < kBlockCount; ++a) {
                const Int16 te = b.tagGrid[ColumnOf(e)][RowOf(e)];
                const Int16 ta = b.tagGrid[ColumnOf(a)][RowOf(a)];
                if (RowOf(e) < b.rows && RowOf(a) < b.rows && te > 0 && te <= kMaxRows && ta < 0 &&
                    ta != -te)
                    return {e, a};
            }
        return {0, 0};
    }
    int GroupsOf(ExpressionKind kind) const {
        int n = 0;
        for (int j = 1; j <= mainWindow->board().rows; ++j)
            n += KindOf(GroupNumbers(mainWindow->board(), j)) == kind ? 1 : 0;
        return n;
    }
};

TEST_F(RecordedReviewTest, AMistakeMakesItsKindDueForTheReviewBoard) {
    Choose("startMenu", QStringLiteral("review"));
    ASSERT_NE(Notice(), nullptr) << "nothing was missed yet";
    Notice()->close();

    QTest::mouseClick(Button("startButton"), Qt::LeftButton);
    const auto [expression, answer] = WrongPick();
    const Int16 tag = mainWindow->board().tagGrid[ColumnOf(expression)][RowOf(expression)];
    const ExpressionKind missed = KindOf(GroupNumbers(mainWindow->board(), tag));
    PressPair(expression, answer);
    ASSERT_EQ(Mistakes().size(), 1u);

    Choose("startMenu", QStringLiteral("review"));
    EXPECT_TRUE(mainWindow->windowTitle().endsWith(QStringLiteral("　復習")));
    EXPECT_GE(GroupsOf(missed), DueGroupCount(mainWindow->board().rows));
    const std::vector<GameRow> games = Games();
    ASSERT_EQ(games.size(), 2u);
    EXPECT_EQ(games[0].mode, GameMode::Normal);
    EXPECT_EQ(games[1].mode, GameMode::Review);
    EXPECT_EQ(games[1].boardNumber, 0);
}

}  // namespace
