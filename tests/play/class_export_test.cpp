// The class's table and race written out as CSV files for a spreadsheet.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

#include "play/classroom/class_export.h"
#include "tests/history/history_fixtures.h"
#include "tests/history/planted_files.h"
#include "tests/support/calc_cells.h"
#include "tests/support/pupil_files.h"

namespace {

// Hands the reading a set time and the tests' own owner check, so neither the day of the run nor
// the account running it decides what the export holds.
ClassReading ReadClass(const QString& folder) {
    ClassReadingAsk ask;
    ask.folder = folder;
    ask.now = ClassNow();
    ask.owner = OwnedByTester;
    return ReadClassFolder(ask);
}

// The class with baba's file under a login of the pupil's own choosing.
void WriteClassNamed(const QString& folder, const QString& babasLogin) {
    // The class has to be written first, as the rename needs baba.mojiclass to be there. A failed
    // ASSERT leaves only this helper, so the calling test runs on with the failure recorded.
    WriteClass(folder);
    ASSERT_TRUE(QFile::rename(QDir(folder).filePath(QStringLiteral("baba.mojiclass")),
                              QDir(folder).filePath(LegacyFileName(babasLogin))));
}

TEST(ClassExport, TheTableAndTheRaceReadBackAsShown) {
    QTemporaryDir folder;
    QTemporaryDir out;
    // A comma and double quotes are what CSV has to quote: the cell is wrapped in quotes and each
    // inner quote doubled, as "baba, ""jr""". Left bare, the comma would split the name over two
    // cells.
    WriteClassNamed(folder.path(), QStringLiteral("baba, \"jr\""));
    const QStringList paths =
        ClassExportPathsFor(out.filePath(SuggestedClassExportName(QDate(2026, 12, 25))));
    // One chosen name yields two paths, the table first and the race second; the checks below
    // index both.
    ASSERT_EQ(paths.size(), 2);
    EXPECT_TRUE(paths[0].endsWith(QStringLiteral("/moji-class-2026-12-25.csv")));
    EXPECT_TRUE(paths[1].endsWith(QStringLiteral("/moji-class-2026-12-25-race.csv")));
    ASSERT_TRUE(ExportClass(ReadClass(folder.path()), paths));

    // The byte order mark lets a spreadsheet take the file for UTF-8, which the Japanese headings
    // and cells need.
    bool bom = false;
    const std::vector<QStringList> table = ReadCsv(paths[0], &bom);
    EXPECT_TRUE(bom);
    // The heading row and three pupils.
    ASSERT_EQ(table.size(), 4u);
    EXPECT_EQ(table[0].size(), 16);
    EXPECT_EQ(table[0][0], QStringLiteral("名前"));
    const QStringList aoki = table[1];
    ASSERT_EQ(aoki.size(), 16);
    EXPECT_EQ(aoki[0], QStringLiteral("aoki"));
    EXPECT_EQ(table[2][0], QStringLiteral("baba, \"jr\""));
    EXPECT_EQ(aoki.mid(1, 4), (QStringList{"2", "1", "3", "100.0"}));
    EXPECT_EQ(aoki[7], QStringLiteral("2026-12-24 12:00"));
    EXPECT_EQ(aoki[8], QStringLiteral("75%"));   // like terms: 3 right of 4
    EXPECT_EQ(aoki[12], QStringLiteral("33%"));  // products: 1 right of 3
    // An empty cell keeps a kind never tried apart from one tried and always wrong, which would
    // read 0%. A null QString equals an empty one here.
    EXPECT_EQ(aoki[14], QString());              // quotients never tried
    EXPECT_EQ(table[3][4], QString());           // chiba: no pairs yet

    const std::vector<QStringList> race = ReadCsv(paths[1], &bom);
    EXPECT_TRUE(bom);
    ASSERT_EQ(race.size(), 4u);
    EXPECT_EQ(race[1].mid(0, 7),
              (QStringList{"4711", "baba, \"jr\"", "クリア", "90", "1", "2", "使った"}));
    EXPECT_EQ(race[3][2], QStringLiteral("行き詰まり"));
}

// The pupil's own export writes its files; the class's goes through the same writing.
TEST(ClassExport, AFolderAtTheRacesNameLeavesBothNamesAsTheyWere) {
    QTemporaryDir folder;
    QTemporaryDir out;
    WriteClass(folder.path());
    const QStringList paths = ClassExportPathsFor(out.filePath(QStringLiteral("class.csv")));
    WriteFileBytes(paths[0], "the earlier table");
    // A file cannot be put in place of a folder, so the race fails while the table alone could
    // have been written. Replacing the files one by one would have lost the earlier table by then.
    ASSERT_EQ(mkdir(QFile::encodeName(paths[1]).constData(), 0755), 0);
    const ClassExportOutcome outcome = ExportClass(ReadClass(folder.path()), paths);
    EXPECT_FALSE(outcome);
    EXPECT_EQ(outcome.failedPath, paths[1]);
    EXPECT_FALSE(outcome.reason.isEmpty());
    QFile table(paths[0]);
    ASSERT_TRUE(table.open(QIODevice::ReadOnly));
    EXPECT_EQ(table.readAll(), QByteArray("the earlier table"));
}

TEST(ClassExport, ALinkAtTheTablesNameIsReplacedNotFollowed) {
    QTemporaryDir folder;
    QTemporaryDir out;
    WriteClass(folder.path());
    const QStringList paths = ClassExportPathsFor(out.filePath(QStringLiteral("class.csv")));
    const QString victim = out.filePath(QStringLiteral("victim"));
    // Opening the table's path for writing would go through the link and overwrite the victim. The
    // checks need both halves: no link left at the name, and the victim's bytes unchanged.
    Plant(Planted::Link, paths[0], victim);
    ASSERT_TRUE(ExportClass(ReadClass(folder.path()), paths));
    EXPECT_FALSE(QFileInfo(paths[0]).isSymLink());
    QFile file(victim);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("the victim's own bytes"));
}

// A year group's files carry the class beside each name.
TEST(ClassExport, AYearGroupsFilesNameEachPupilsClass) {
    QTemporaryDir parent;
    QTemporaryDir out;
    const QString a = parent.filePath(QStringLiteral("7a"));
    const QString b = parent.filePath(QStringLiteral("7b"));
    ASSERT_TRUE(QDir().mkpath(a) && QDir().mkpath(b));
    WriteClass(a);
    WritePupilSegment(b, QStringLiteral("daigo"), BabaRows());
    ClassReadingAsk ask;
    // Several folders instead of one bring in the class column, named after each folder; it stands
    // second in the table and third in the race, pushing later cells along by one.
    ask.folders = {a, b};
    ask.now = ClassNow();
    ask.owner = OwnedByTester;
    const QStringList paths = ClassExportPathsFor(out.filePath(QStringLiteral("class.csv")));
    ASSERT_TRUE(ExportClass(ReadClassFolder(ask), paths));
    const std::vector<QStringList> table = ReadCsv(paths[0]);
    ASSERT_EQ(table.size(), 5u);
    EXPECT_EQ(table[0].mid(0, 3), (QStringList{"名前", "クラス", "ゲーム"}));
    EXPECT_EQ(table[1].mid(0, 3), (QStringList{"aoki", "7a", "2"}));
    EXPECT_EQ(table[4].mid(0, 3), (QStringList{"daigo", "7b", "4"}));
    const std::vector<QStringList> race = ReadCsv(paths[1]);
    // The heading, the three games of 7a and two more from daigo's rows.
    ASSERT_EQ(race.size(), 6u);
    EXPECT_EQ(race[1].mid(0, 3), (QStringList{"4711", "baba", "7a"}));
}

// Names a pupil chose to run in a spreadsheet, and one that turns the text around, open in
// Calc as texts: never a formula's result, the controls written out.
TEST(ClassExport, CraftedNamesShowInCalcAsTexts) {
    QTemporaryDir folder;
    QTemporaryDir out;
    const QString link = QStringLiteral("=HYPERLINK(\"http:x\",\"y\")");
    WriteClassNamed(folder.path(), link);
    // The login shown is taken from the file's name, so renaming the file is enough to plant a
    // name.
    ASSERT_TRUE(QFile::rename(folder.filePath(QStringLiteral("chiba.mojiclass")),
                              folder.filePath(QStringLiteral("-2+3+cmd|' calc'!A0.mojiclass"))));
    ASSERT_TRUE(QFile::rename(folder.filePath(QStringLiteral("aoki.mojiclass")),
                              folder.filePath(QStringLiteral("eve\u202Etxt.mojiclass"))));
    const QStringList paths = ClassExportPathsFor(out.filePath(QStringLiteral("class.csv")));
    ASSERT_TRUE(ExportClass(ReadClass(folder.path()), paths));
    QString whyNot;
    const std::optional<std::vector<QStringList>> cells = CalcCells(paths[0], whyNot);
    // Without Calc's cells the test is skipped, though the export itself has already been
    // asserted.
    if (!cells)
        GTEST_SKIP() << whyNot.toStdString();
    ASSERT_EQ(cells->size(), 4u);
    QStringList names;
    for (std::size_t i = 1; i < cells->size(); ++i)
        names << (*cells)[i][0];
    // Sorted so that the check does not hang on the order of the rows: both apostrophes come
    // before "e", and "-" before "=".
    names.sort();
    // The apostrophe goes before a leading "=" or "-"; the third name starts harmlessly and only
    // has its control spelled out.
    EXPECT_EQ(names, (QStringList{"'-2+3+cmd|' calc'!A0", "'" + link, "eve<U+202E>txt"}));
}

}  // namespace
