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

const QString kTitle = QStringLiteral("Velmora　文字の式(Orvane)");

class FakeReviewSource : public ReviewSource {
  public:
    DueToday due;
    DueToday Due() override { return due; }
};

class ReviewTest : public Form1Test {
  public:
    void SetUp() override {
        Form1Test::SetUp();
        form->Session().SetReviewSource(&source);
    }
    QMessageBox* Notice() const {
        return form->findChild<QMessageBox*>(QStringLiteral("nothingToReviewNotice"));
    }

    FakeReviewSource source;
};

TEST_F(ReviewTest, ADueKindDealsAReviewBoardThatIsNotRanked) {
    source.due.kinds = {{ExpressionKind::DivideNeg, 2, PickError::Sign}};
    QTest::mouseClick(Button("Command1"), Qt::LeftButton);
    ASSERT_NE(module1.boardNumber, 0);
    Choose("m1", QStringLiteral("m1h"));
    EXPECT_EQ(form->windowTitle(), kTitle + QStringLiteral("　復習"));
    EXPECT_EQ(module1.boardNumber, 0);
    EXPECT_TRUE(form->Session().ReviewGame());
    EXPECT_EQ(Notice(), nullptr);

    QString note;
    ModalAnswerer answerer;
    answerer.whileOpen = [&](QWidget& modal) {
        if (auto* label = modal.findChild<QLabel*>(QStringLiteral("Label6")))
            note = label->isVisible() ? label->text() : QString();
    };
    const std::optional<Moves> moves = ClearingMoves(form->board(), module1, 2000000);
    ASSERT_TRUE(moves.has_value());
    for (const auto& [a, b] : *moves)
        PressPair(a, b);
    ASSERT_THAT(answerer.seen, SizeIs(2));  // the congratulation, then the results
    EXPECT_EQ(note, ReviewNotRankedNote());
    EXPECT_EQ(module1.personalBest[Category(2, 0)][0], 3600);

    QTest::mouseClick(Button("Command1"), Qt::LeftButton);
    EXPECT_EQ(form->windowTitle(), kTitle + QStringLiteral("　No.%1").arg(module1.boardNumber))
        << "a plain deal names its number again";
}

TEST_F(ReviewTest, NothingDueDealsNothingAndSaysSoWithoutStoppingTheGame) {
    QTest::mouseClick(Button("Command1"), Qt::LeftButton);
    const QString title = form->windowTitle();
    const Board before = form->board();
    Choose("m1", QStringLiteral("m1h"));
    ASSERT_NE(Notice(), nullptr);
    EXPECT_TRUE(Notice()->isVisible());
    EXPECT_EQ(Notice()->text(), QStringLiteral("今は復習する式がありません。"));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(form->windowTitle(), title);
    EXPECT_EQ(form->board().tagGrid, before.tagGrid);
    EXPECT_EQ(form->board().textGrid, before.textGrid);
    EXPECT_FALSE(form->Session().ReviewGame());
}

TEST_F(ReviewTest, ARecordThatCannotBeReadIsSaidWithItsReason) {
    source.due = {{{ExpressionKind::Like, 0, std::nullopt}}, QStringLiteral("The file is locked.")};
    Choose("m1", QStringLiteral("m1h"));
    auto* notice = form->findChild<QMessageBox*>(QStringLiteral("reviewNotReadNotice"));
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->text().endsWith(QStringLiteral("The file is locked.")));
    EXPECT_FALSE(HasDealtBoard(form->board()));
}

TEST_F(ReviewTest, CtrlShiftNReviewsOnlyWhileNotPaused) {
    source.due.kinds = {{ExpressionKind::Times, 0, PickError::Operation}};
    QTest::mouseClick(Button("Command1"), Qt::LeftButton);
    QApplication::setActiveWindow(form.get());
    Choose("m1", QStringLiteral("m1g"));
    ASSERT_TRUE(form->Session().Paused());
    EXPECT_FALSE(Offered("m1", "m1h"));
    QTest::keyClick(form.get(), Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_FALSE(form->Session().ReviewGame());
    Choose("m1", QStringLiteral("m1g"));
    QTest::keyClick(form.get(), Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(form->Session().ReviewGame());
    EXPECT_TRUE(form->windowTitle().endsWith(QStringLiteral("　復習")));
}

}  // namespace
