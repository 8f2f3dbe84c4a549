// The class window's printout, read back from PDF: the class table with every name as it is,
// the expressions missed most, the errors and the race.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include "tests/ui/classroom/class_window_fixture.h"
#include "tests/ui/printing/pdf_printer.h"

namespace {

TEST_F(ClassWindowTest, PrintsTheClassTableWithEveryNameAsItIs) {
    // A file's name is the pupil's to choose, markup included.
    WritePupilFile(folder_.filePath(QStringLiteral("<b>eve&amp;.mojiclass")), BabaRows());
    PdfPrinter printer;
    auto w = Open(&printer);
    auto* print = w->findChild<QPushButton*>(QStringLiteral("printButton"));
    ASSERT_TRUE(print->isEnabled());
    QTest::mouseClick(print, Qt::LeftButton);
    ASSERT_EQ(printer.calls, 1);
    const QString text = PdfText(printer.Path());
    EXPECT_TRUE(text.contains(QStringLiteral("クラスの記録"))) << text.toStdString();
    // The whole login, shown as it is, never as markup.
    EXPECT_TRUE(text.contains(QStringLiteral("<b>eve&amp;\n"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("aoki")));
    EXPECT_TRUE(text.contains(QStringLiteral("100.0")));
    EXPECT_TRUE(text.contains(QStringLiteral("33%")));
    EXPECT_TRUE(text.contains(QStringLiteral("2026-12-24")));
}

// What the window shows below the table goes on paper too: the expressions missed most, the
// errors over the class and the race on the board shown, or a line where it has no games.
TEST_F(ClassWindowTest, PrintsTheMissedExpressionsTheErrorsAndTheRace) {
    PdfPrinter printer;
    const QString pdf = printer.Path();
    auto w = Open(&printer);
    auto* print = w->findChild<QPushButton*>(QStringLiteral("printButton"));
    QTest::mouseClick(print, Qt::LeftButton);
    const QStringList rows = PdfRows(pdf);
    const auto has = [&rows](const char* heading, const char* row) {
        return RowAfter(rows, QString::fromUtf8(heading), QString::fromUtf8(row));
    };
    const QString all = rows.join(QLatin1Char('\n'));
    EXPECT_TRUE(has("クラスでよく間違える式", "3x+2x 5x 3")) << all.toStdString();
    EXPECT_TRUE(has("クラスでよく間違える式", "4x-x 3x 1")) << all.toStdString();
    EXPECT_TRUE(has("クラスの誤り", "符号 2")) << all.toStdString();
    EXPECT_TRUE(has("クラスの誤り", "同類項 0")) << all.toStdString();
    const char* race = "同じ盤面での競争（盤面番号 4711）";
    EXPECT_TRUE(has(race, "baba クリア 90 1 2 使った 2026-12-23 12:00")) << all.toStdString();
    EXPECT_TRUE(has(race, "aoki クリア 120 2 0 2026-12-23 12:00")) << all.toStdString();

    w->findChild<QSpinBox*>(QStringLiteral("board"))->setValue(999);
    QTest::mouseClick(print, Qt::LeftButton);
    EXPECT_TRUE(RowAfter(PdfRows(pdf), QStringLiteral("同じ盤面での競争（盤面番号 999）"),
                         QStringLiteral("この盤面のゲームはまだありません。")));
}

}  // namespace
