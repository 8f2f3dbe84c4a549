// Erasing the learning record from the statistics window: asked first with Cancel the
// default, the headings left as they were, and a failure said with the record kept.
#include <gmock/gmock.h>

#include <QHeaderView>
#include <QPushButton>
#include <QSqlQuery>

#include "tests/ui/record/statistics_fixture.h"

using ::testing::ElementsAre;
using ::testing::SizeIs;

namespace {

TEST_F(StatisticsWindowTest, ClearAsksFirstAndCancelKeepsTheRecord) {
    auto w = Open();
    auto* clear = w->findChild<QPushButton*>(QStringLiteral("clearButton"));
    {
        // The texts are read straight after the click, so the question is asked and answered while
        // the click is still being handled; the answerer must exist before it.
        BoxAnswerer cancel(QMessageBox::Cancel);
        QTest::mouseClick(clear, Qt::LeftButton);
        ASSERT_THAT(cancel.texts, ElementsAre(QStringLiteral("学習の記録をすべて消去しますか？")));
        EXPECT_THAT(cancel.defaults, ElementsAre(QMessageBox::Cancel));
    }
    // Counted through a new connection to the file, so this tells what is stored and not what the
    // window shows.
    EXPECT_THAT(HistoryDatabase(Path()).Games(), SizeIs(6));
    {
        BoxAnswerer ok(QMessageBox::Ok);
        QTest::mouseClick(clear, Qt::LeftButton);
    }
    EXPECT_THAT(HistoryDatabase(Path()).Games(), SizeIs(0));
    EXPECT_THAT(HistoryDatabase(Path()).Mistakes(), SizeIs(0));
    // The same window is still open, so the click itself must have emptied the tables.
    EXPECT_EQ(w->findChild<QTableWidget*>(QStringLiteral("figuresTable"))->rowCount(), 0);
    EXPECT_EQ(w->findChild<QTableWidget*>(QStringLiteral("wrongTable"))->rowCount(), 0);
    // isHidden() reads the label's own flag, so the check does not depend on its parents being on
    // screen.
    EXPECT_FALSE(w->findChild<QLabel*>(QStringLiteral("emptyNote"))->isHidden());
}

// Erasing the record leaves the tables' headings as they were, bold, though no row is left
// to be chosen.
TEST_F(StatisticsWindowTest, TheHeadingsStayBoldAfterClear) {
    auto w = Open();
    std::vector<QHeaderView*> headers;
    std::vector<QImage> before;
    for (const char* name : {"figuresTable", "wrongTable"}) {
        headers.push_back(w->findChild<QTableWidget*>(QLatin1String(name))->horizontalHeader());
        before.push_back(headers.back()->grab().toImage());
    }
    {
        BoxAnswerer ok(QMessageBox::Ok);
        QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("clearButton")),
                          Qt::LeftButton);
    }
    // Headings over tables that still had rows would prove nothing.
    ASSERT_EQ(w->findChild<QTableWidget*>(QStringLiteral("figuresTable"))->rowCount(), 0);
    for (std::size_t i = 0; i < headers.size(); ++i) {
        // The pictures alone would also match if the headings had not been bold before.
        EXPECT_TRUE(headers[i]->font().bold()) << i;
        EXPECT_TRUE(headers[i]->grab().toImage() == before[i]) << i;
    }
}

TEST_F(StatisticsWindowTest, AFailedClearIsSaidAndTheRecordStays) {
    {
        HistoryDatabase db(Path());
        ASSERT_TRUE(db.Open());
        // The trigger is stored in the database file, so it also binds the connection that clears
        // the record. It fires for a row about to be deleted from games, and ABORT fails that
        // DELETE with the message 'kept'.
        ASSERT_TRUE(QSqlQuery(db.Connection())
                        .exec(QStringLiteral("CREATE TRIGGER keep BEFORE DELETE ON games"
                                             " BEGIN SELECT RAISE(ABORT, 'kept'); END")));
    }
    auto w = Open();
    {
        BoxAnswerer ok(QMessageBox::Ok);
        QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("clearButton")),
                          Qt::LeftButton);
        // The question comes first and the failure second; the assertion also guards the index
        // below.
        ASSERT_THAT(ok.texts, SizeIs(2));
        EXPECT_TRUE(ok.texts[1].startsWith(QStringLiteral("学習の記録を消去できませんでした。")))
            << ok.texts[1].toStdString();
        // The trigger's own message must reach the player as the reason.
        EXPECT_TRUE(ok.texts[1].contains(QStringLiteral("kept"))) << ok.texts[1].toStdString();
    }
    EXPECT_THAT(HistoryDatabase(Path()).Games(), SizeIs(6));
    // No trigger guards the mistakes, so their four rows show that a failed clear removes nothing
    // at all.
    EXPECT_THAT(HistoryDatabase(Path()).Mistakes(), SizeIs(4));
    EXPECT_EQ(w->findChild<QTableWidget*>(QStringLiteral("figuresTable"))->rowCount(), 2);
}

}  // namespace
