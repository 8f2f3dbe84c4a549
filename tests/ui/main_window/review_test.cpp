// 復習 on the real window: with something due it deals a review board named in the title,
// whose results window, once it is cleared, says why it is not ranked; with nothing due a
// notice says so, which stops nothing, and no board is dealt; the key Ctrl+Shift+N.
#include <QLabel>
#include <QMessageBox>

#include "tests/support/clearing_moves.h"
#include "tests/ui/main_window/main_window_fixture.h"
#include "tests/ui/modal_answerer.h"
#include "ui/wall/board_number_view.h"

using ::testing::SizeIs;

namespace {

// The caption common to the tests here. A deal adds a full-width space and a suffix to it: 復習 for
// a review board, or No. and the board number for a plain one.
const QString kTitle = QStringLiteral("Velmora　文字の式(Orvane)");

// Due() hands back whatever the public field holds at the time of the call, so a test sets `due`
// before it asks for a review. Left untouched, it stands for nothing due.
class FakeReviewSource : public ReviewSource {
  public:
    DueToday due;
    DueToday Due() override { return due; }
};

class ReviewTest : public MainWindowTest {
  public:
    void SetUp() override {
        MainWindowTest::SetUp();
        mainWindow->Session().SetReviewSource(&source);
    }
    // Null when no such box is among the window's children, which is how a test sees that no
    // notice was raised.
    QMessageBox* Notice() const {
        return mainWindow->findChild<QMessageBox*>(QStringLiteral("nothingToReviewNotice"));
    }

    FakeReviewSource source;
};

TEST_F(ReviewTest, ADueKindDealsAReviewBoardThatIsNotRanked) {
    source.due.kinds = {{ExpressionKind::DivideNeg, 2, PickError::Sign}};
    QTest::mouseClick(Button("startButton"), Qt::LeftButton);
    // The plain deal comes first so that the number is known to be non-zero; the 0 expected after
    // the review is then a real change.
    ASSERT_NE(Session().BoardNumber(), 0);
    Choose("startMenu", QStringLiteral("review"));
    EXPECT_EQ(mainWindow->windowTitle(), kTitle + QStringLiteral("　復習"));
    EXPECT_EQ(Session().BoardNumber(), 0);
    EXPECT_TRUE(mainWindow->Session().ReviewGame());
    EXPECT_EQ(Notice(), nullptr);

    QString note;
    ModalAnswerer answerer;
    // Runs for each modal that opens. One without the label leaves `note` as it was, and a label
    // that is present but hidden gives an empty text, which fails the comparison below.
    answerer.whileOpen = [&](QWidget& modal) {
        if (auto* label = modal.findChild<QLabel*>(QStringLiteral("namePrompt")))
            note = label->isVisible() ? label->text() : QString();
    };
    // The whole sequence is worked out on the board as dealt and must be played in order, because
    // taking a pair lets other blocks fall into its cells.
    const std::optional<Moves> moves = ClearingMoves(mainWindow->board(), 2000000);
    ASSERT_TRUE(moves.has_value());
    for (const auto& [a, b] : *moves)
        PressPair(a, b);
    ASSERT_THAT(answerer.seen, SizeIs(2));  // the congratulation, then the results
    EXPECT_EQ(note, ReviewNotRankedNote());
    // Level 2 and form 0 are in force by default. A ranked game would have put its own time at the
    // head of this list, so 3600 shows that none was entered.
    EXPECT_EQ(mainWindow->Results().PersonalBests()[Category(2, 0)][0], 3600);

    QTest::mouseClick(Button("startButton"), Qt::LeftButton);
    EXPECT_EQ(mainWindow->windowTitle(),
              kTitle + QStringLiteral("　No.%1").arg(Session().BoardNumber()))
        << "a plain deal names its number again";
}

TEST_F(ReviewTest, NothingDueDealsNothingAndSaysSoWithoutStoppingTheGame) {
    QTest::mouseClick(Button("startButton"), Qt::LeftButton);
    const QString title = mainWindow->windowTitle();
    const Board before = mainWindow->board();
    Choose("startMenu", QStringLiteral("review"));
    ASSERT_NE(Notice(), nullptr);
    EXPECT_TRUE(Notice()->isVisible());
    EXPECT_EQ(Notice()->text(), QStringLiteral("今は復習する式がありません。"));
    // The notice is on screen yet no modal is active, so the game under it can go on.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(mainWindow->windowTitle(), title);
    EXPECT_EQ(mainWindow->board().tagGrid, before.tagGrid);
    EXPECT_EQ(mainWindow->board().textGrid, before.textGrid);
    EXPECT_FALSE(mainWindow->Session().ReviewGame());
}

TEST_F(ReviewTest, ARecordThatCannotBeReadIsSaidWithItsReason) {
    // A kind is due as well as the reason being set: the failed read must win, with no board
    // dealt.
    source.due = {{{ExpressionKind::Like, 0, std::nullopt}}, QStringLiteral("The file is locked.")};
    Choose("startMenu", QStringLiteral("review"));
    auto* notice = mainWindow->findChild<QMessageBox*>(QStringLiteral("reviewNotReadNotice"));
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->text().endsWith(QStringLiteral("The file is locked.")));
    EXPECT_FALSE(HasDealtBoard(mainWindow->board()));
}

TEST_F(ReviewTest, CtrlShiftNReviewsOnlyWhileNotPaused) {
    source.due.kinds = {{ExpressionKind::Times, 0, PickError::Operation}};
    QTest::mouseClick(Button("startButton"), Qt::LeftButton);
    // Qt delivers shortcuts only to the active window, so without this the key could seem ignored
    // for the wrong reason.
    QApplication::setActiveWindow(mainWindow.get());
    Choose("startMenu", QStringLiteral("pause"));
    ASSERT_TRUE(mainWindow->Session().Paused());
    EXPECT_FALSE(Offered("startMenu", "review"));
    QTest::keyClick(mainWindow.get(), Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_FALSE(mainWindow->Session().ReviewGame());
    Choose("startMenu", QStringLiteral("pause"));
    QTest::keyClick(mainWindow.get(), Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(mainWindow->Session().ReviewGame());
    EXPECT_TRUE(mainWindow->windowTitle().endsWith(QStringLiteral("　復習")));
}

}  // namespace
