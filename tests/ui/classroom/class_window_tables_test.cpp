// The class window's tables on a class of hand-made files: each pupil with the kinds coloured
// by right picks, the files left out with their reason, names too long or turning the text
// around, and the reading again on the timer.
#include <gtest/gtest.h>

#include <QFile>
#include <QHeaderView>
#include <QMetaObject>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include "play/classroom/class_table_texts.h"
#include "tests/history/planted_files.h"
#include "tests/ui/classroom/class_window_fixture.h"
#include "tests/ui/printing/pdf_printer.h"
#include "ui/classroom/class_tables.h"

namespace {

// Reads the cells of the class window's tables back after real readings of files on disk. Each
// test puts its files into the fixture's scratch folder before Open(), which returns once the
// first reading is whole; a file changed after that needs another reading, which the timer test
// starts by hand. The colour test finds a kind's column by adding the enum's value to
// FirstKindColumn(false), so the kind columns must stand in the enum's order. The test of long
// names goes on to print, to compare the paper with the screen.
int KindColumn(ExpressionKind kind) {
    return FirstKindColumn(false) + static_cast<int>(kind);
}

TEST_F(ClassWindowTest, ShowsEachPupilAndColoursTheKindsByRightPicks) {
    auto w = Open();
    QTableWidget& pupils = Table(*w, "pupils");
    ASSERT_EQ(pupils.rowCount(), 3);
    EXPECT_EQ(Text(*w, "pupils", 0, 0), QStringLiteral("aoki"));
    EXPECT_EQ(Text(*w, "pupils", 0, 4), QStringLiteral("100.0"));
    const QColor weak = pupils.item(0, KindColumn(ExpressionKind::Times))->background().color();
    const QColor strong = pupils.item(0, KindColumn(ExpressionKind::Like))->background().color();
    // Hue runs from red (0) to green (120): 33% right lies nearer red than 75% right.
    EXPECT_LT(weak.hueF(), strong.hueF());
    // hueF() spans the whole circle from 0 to 1, so 0.15 is a hue of 54 out of 360; the 75% cell
    // must lie beyond it, on the way to 120.
    EXPECT_GT(strong.hueF(), 0.15);
    // The brush's style is compared, not its colour: an unset brush still reports black as its
    // colour.
    EXPECT_EQ(pupils.item(0, KindColumn(ExpressionKind::Divide))->background().style(),
              Qt::NoBrush);
    EXPECT_EQ(ShareColour(0).hue(), 0);
    EXPECT_EQ(ShareColour(1).hue(), 120);

    EXPECT_EQ(Table(*w, "missed").rowCount(), 2);
    EXPECT_EQ(Text(*w, "missed", 0, 2), QStringLiteral("3"));
    EXPECT_EQ(Table(*w, "errors").rowCount(), static_cast<int>(kPickErrors.size()));
    EXPECT_FALSE(Table(*w, "skipped").isVisible());
    EXPECT_FALSE(w->findChild<QPushButton*>(QStringLiteral("printButton"))->isEnabled());
}

TEST_F(ClassWindowTest, ReadsTheFolderAgainOnTheTimerAndShowsAGameThatArrives) {
    auto w = Open();
    EXPECT_TRUE(w->RereadTimer().isActive());
    EXPECT_EQ(w->RereadTimer().interval(), 5000);
    PupilRows chiba;
    chiba.games = {PupilGame(QStringLiteral("c1"), 0, GameEnding::Cleared, 61, 4711)};
    ASSERT_TRUE(QFile::remove(folder_.filePath(QStringLiteral("chiba.mojiclass"))));
    WritePupilFile(folder_.filePath(QStringLiteral("chiba.mojiclass")), chiba);
    QSignalSpy shown(w.get(), &ClassWindow::ReadingShown);
    // Sends the timer's signal by name, since timeout is private to QTimer; the test need not sit
    // out the 5000 ms.
    ASSERT_TRUE(QMetaObject::invokeMethod(&w->RereadTimer(), "timeout"));
    ASSERT_TRUE(shown.wait(10000));
    ASSERT_TRUE(w->Reading().complete);
    ASSERT_EQ(Table(*w, "race").rowCount(), 4);
    // Chiba's 61 comes ahead of the 90 that led the race before, so the new game takes row 0 and
    // the race grows from 3 rows to 4.
    EXPECT_EQ(Text(*w, "race", 0, 0), QStringLiteral("chiba"));
    EXPECT_EQ(Text(*w, "pupils", 2, 1), QStringLiteral("1"));
    w->hide();
    EXPECT_FALSE(w->RereadTimer().isActive());
}

TEST_F(ClassWindowTest, AFileSkippedIsListedWithItsReason) {
    QFile planted(folder_.filePath(QStringLiteral("eda.mojiclass")));
    ASSERT_TRUE(planted.open(QIODevice::WriteOnly));
    planted.write("not a record at all, only some text standing in its place");
    planted.close();
    auto w = Open();
    ASSERT_TRUE(Table(*w, "skipped").isVisible());
    ASSERT_EQ(Table(*w, "skipped").rowCount(), 1);
    EXPECT_EQ(Text(*w, "skipped", 0, 0), QStringLiteral("eda.mojiclass"));
    // An SQLite file begins with a fixed 16-byte header, which this text lacks, so the reason
    // expected is NotSqlite.
    EXPECT_EQ(Text(*w, "skipped", 0, 1), PupilFileFaultText(PupilFileFault::NotSqlite));
    EXPECT_EQ(Table(*w, "pupils").rowCount(), 3);
}

// Long names are cut short in their cells, the whole in the tooltip; a name that would turn
// the text around shows its mark instead, in the window and on paper.
TEST_F(ClassWindowTest, LongAndTurningNamesStayInTheirCells) {
    // With its ending of ten characters the name comes to 250, still within the 255 bytes Linux
    // file systems commonly allow for one name.
    const QString longLogin(240, QLatin1Char('w'));
    ASSERT_TRUE(QFile::copy(folder_.filePath(QStringLiteral("baba.mojiclass")),
                            folder_.filePath(LegacyFileName(longLogin))));
    ASSERT_TRUE(QFile::copy(folder_.filePath(QStringLiteral("baba.mojiclass")),
                            folder_.filePath(QStringLiteral("eve\u202Etxt.mojiclass"))));
    WriteFileBytes(folder_.filePath(longLogin + QStringLiteral(".MOJICLASS")), "x");
    PdfPrinter printer;
    auto w = Open(&printer);
    QTableWidget& pupils = Table(*w, "pupils");
    // The three pupils of the class and the two copies of baba's file; the .MOJICLASS file is
    // counted among the skipped ones instead.
    ASSERT_EQ(pupils.rowCount(), 5);
    QTableWidgetItem* cut = nullptr;
    for (int row = 0; row < pupils.rowCount(); ++row) {
        // The long login is looked for by its tooltip, because the cell's own text no longer holds
        // it whole.
        if (pupils.item(row, 0)->toolTip() == longLogin)
            cut = pupils.item(row, 0);
        EXPECT_FALSE(pupils.item(row, 0)->text().contains(QChar(0x202E)));
    }
    ASSERT_NE(cut, nullptr);
    EXPECT_LT(cut->text().size(), 60);
    EXPECT_TRUE(cut->text().contains(QChar(0x2026)));
    EXPECT_EQ(Text(*w, "pupils", 0, 0), QStringLiteral("aoki"));
    EXPECT_EQ(Text(*w, "pupils", 3, 0), QStringLiteral("eve<U+202E>txt"));
    QTableWidget& skipped = Table(*w, "skipped");
    ASSERT_EQ(skipped.rowCount(), 1);
    EXPECT_EQ(skipped.item(0, 0)->toolTip(), longLogin + QStringLiteral(".MOJICLASS"));
    EXPECT_EQ(Text(*w, "skipped", 0, 1),
              QStringLiteral("tester が作ったファイルで、生徒の記録ではありません。"));
    // The reason stays in view beside the name cut short.
    EXPECT_LT(skipped.horizontalHeader()->sectionPosition(1), w->width() / 2);

    QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("printButton")), Qt::LeftButton);
    const QString text = PdfText(printer.Path());
    EXPECT_TRUE(text.contains(QStringLiteral("eve<U+202E>txt"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("txe"))) << text.toStdString();
}

}  // namespace
