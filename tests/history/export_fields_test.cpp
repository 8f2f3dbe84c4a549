// The export's fields: quoted only when they must be, and a text a spreadsheet would take for a
// formula written so that it shows as a text, as Calc opens the file.
#include "history/history_export.h"

#include <gtest/gtest.h>

#include <optional>

#include "tests/history/history_fixtures.h"
#include "tests/support/calc_cells.h"

namespace {

// A field a spreadsheet would take for a formula is written as text behind an apostrophe;
// the game's own expressions, which only begin with a sign, are written as they are.
TEST(HistoryExport, FieldsAreQuotedOnlyWhenTheyMustBeAndNeverReadAsFormulas) {
    const struct {
        const char* value;
        const char* field;
    } cases[] = {
        {"3x+2x", "3x+2x"},
        {"", ""},
        {"a,b", "\"a,b\""},
        {"say \"x\"", "\"say \"\"x\"\"\""},
        {"two\nlines", "\"two\nlines\""},
        {"-5x-8x", "-5x-8x"},
        {"-12x÷(-3)", "-12x÷(-3)"},
        {"+3", "+3"},
        {" -x+1　", " -x+1　"},
        {"=1+1", "\"'=1+1\""},
        {"=HYPERLINK(\"http://x\",\"y\")", "\"'=HYPERLINK(\"\"http://x\"\",\"\"y\"\")\""},
        {"@SUM(1)", "\"'@SUM(1)\""},
        {"-2+3+cmd|' /C calc'!A0", "\"'-2+3+cmd|' /C calc'!A0\""},
        {"+x+SUM(1)", "\"'+x+SUM(1)\""},
        {"\t=1+1", "\"'\t=1+1\""},
        {"\r=1+1", "\"'\r=1+1\""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CsvField(QString::fromUtf8(c.value)), QString::fromUtf8(c.field)) << c.value;
}

// Rows crafted to run in a spreadsheet, written out and opened in Calc as a teacher would,
// formulas evaluated: each shows as its text, the game's expressions exactly as written and
// every other text behind the apostrophe that keeps it from being run (Calc 7.4 shows it).
TEST(HistoryExport, CraftedTextsShowInCalcAsTextsNeverRun) {
    const QStringList texts = {QStringLiteral("-5x-8x"),
                               QStringLiteral("-12x÷(-3)"),
                               QStringLiteral("=HYPERLINK(\"http://x\",\"y\")"),
                               QStringLiteral("=1+1"),
                               QStringLiteral("@SUM(1)"),
                               QStringLiteral("+2+cmd|' /C calc'!A0"),
                               QStringLiteral("-2+3+cmd|' /C calc'!A0"),
                               QStringLiteral("\t=1+1")};
    ScratchRecord scratch;
    HistoryDatabase db(scratch.Path());
    const GameRow game = Game(1, GameEnding::Cleared, 83);
    ASSERT_TRUE(db.WriteGame(game));
    for (const QString& text : texts)
        ASSERT_TRUE(db.WriteMistake(Mistake(game.game, text, "-5x", "7", "")));
    const QStringList paths = ExportPathsFor(scratch.Path(QStringLiteral("crafted.csv")));
    ASSERT_TRUE(ExportRecord(db, paths));
    QString whyNot;
    const std::optional<std::vector<QStringList>> cells = CalcCells(paths[1], whyNot);
    if (!cells)
        GTEST_SKIP() << whyNot.toStdString();
    ASSERT_EQ(cells->size(), static_cast<std::size_t>(texts.size()) + 1);
    for (int i = 0; i < texts.size(); ++i) {
        const QStringList& row = (*cells)[static_cast<std::size_t>(i) + 1];
        ASSERT_GE(row.size(), 4);
        const QString& text = texts[i];
        const QString shown = ReadAsFormula(text) ? QLatin1Char('\'') + text : text;
        EXPECT_EQ(row[2], shown) << text.toStdString();
        EXPECT_EQ(row[3], QStringLiteral("-5x"));
    }
}

}  // namespace
