// The results window on the offscreen platform: what it shows, in a new file, a damaged one,
// one it cannot read and a practice level, and that a name is never read as markup.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>

#include <sys/stat.h>

#include "tests/ui/modal_answerer.h"
#include "tests/ui/results/results_window_fixture.h"

namespace {

// Opens the window on differently prepared ranking files and levels, and checks its labels, layout
// and colours and what is left on disk. A test that needs its own file or level sets it before
// opening, because the window takes both in at that point. Tests that must change nothing compare
// the file, and where it matters the personal times, before and after Back.
TEST_F(ResultsWindowTest, NewFileListOnly) {
    game_.level = 2;
    game_.form = 0;
    auto dialog = Open(0);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("結果一覧"));
    EXPECT_EQ(dialog->size(), QSize(272, 418));
    EXPECT_EQ(Text(*dialog, "levelLabel"), QStringLiteral("初級"));
    EXPECT_EQ(Text(*dialog, "formLabel"), QStringLiteral("-3x+2x"));
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(Row(*dialog, "place", k), QStringLiteral(" %1").arg(k + 1));
        // An empty place gives an empty string, not ten spaces, although its time still reads as
        // one hour.
        EXPECT_EQ(Row(*dialog, "name", k), QString());
        EXPECT_EQ(Row(*dialog, "time", k), QStringLiteral("1:00:00"));
    }
    // The first digit is full-width and has no leading space; the other two are ordinary digits
    // after a space.
    Three personalPlaces = {"１", " 2", " 3"};
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(Row(*dialog, "ownPlace", k), QString::fromUtf8(personalPlaces[k]));
        EXPECT_EQ(Row(*dialog, "ownTime", k), QStringLiteral("1:00:00"));
    }
    EXPECT_EQ(Text(*dialog, "resultTime"), QStringLiteral("0:00:00"));
    EXPECT_FALSE(NameEntryShown(*dialog));
    EXPECT_EQ(QFileInfo(Path()).size(), 0) << "loading creates an empty file";

    PressBack(*dialog);
    EXPECT_FALSE(dialog->HoldsRankingFile());
    EXPECT_EQ(QFileInfo(Path()).size(), 0) << "Back without a result writes nothing";
}

// Row 0 of each column sets the pattern and row k lies 30 * k pixels below it, so name_4 is at y =
// 80 + 120 = 200. At 15 twips to the pixel, the design size of 1692 × 372 comes to 112.8 × 24.8,
// rounded to 113 × 25.
TEST_F(ResultsWindowTest, RowsAreCopiesOfMemberZeroThirtyPixelsApart) {
    auto dialog = Open(0);
    for (auto [array, count] :
         {std::pair{"place", 5}, {"name", 5}, {"time", 5}, {"ownPlace", 3}, {"ownTime", 3}}) {
        QLabel* member0 = Find(*dialog, QStringLiteral("%1_0").arg(array));
        for (int k = 1; k < count; ++k) {
            QLabel* copy = Find(*dialog, QStringLiteral("%1_%2").arg(array).arg(k));
            EXPECT_EQ(copy->geometry(), member0->geometry().translated(0, 30 * k)) << array << k;
            EXPECT_EQ(copy->font(), member0->font()) << array << k;
            EXPECT_EQ(copy->alignment(), member0->alignment()) << array << k;
            EXPECT_FALSE(copy->isHidden()) << array << k;
        }
    }
    // Designed in twips: names(0) at 960, 1200; 1692 × 372.
    EXPECT_EQ(Find(*dialog, "name_0")->geometry(), QRect(64, 80, 113, 25));
    EXPECT_EQ(Find(*dialog, "title")->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_EQ(dialog->palette().color(QPalette::Window), QColor(128, 255, 128));
    EXPECT_EQ(Find<QLineEdit>(*dialog, "nameBox")->palette().color(QPalette::Base),
              QColor(128, 128, 255));
}

// A QLabel left on its default text format would guess that such a name is rich text and drop the
// tags. The name is tried by both routes: read from the file in row 0, and typed into the box in
// row 1, since 200 seconds places behind the stored 100.
TEST_F(ResultsWindowTest, NamesAreNeverReadAsMarkup) {
    QByteArray bytes = EmptyPlaces();
    bytes.replace(Entry(kCategory, 0) * 12, 12, Record("<b>x</b>", 100));
    WriteBytes(Path(), bytes);
    auto dialog = Open(200);
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(Find(*dialog, QStringLiteral("name_%1").arg(k))->textFormat(), Qt::PlainText);
    // The eight characters of the name are padded to ten, hence the two spaces.
    EXPECT_EQ(Row(*dialog, "name", 0), QStringLiteral("<b>x</b>  "));
    Find<QLineEdit>(*dialog, "nameBox")->setText(QStringLiteral("<i>y</i>"));
    EXPECT_EQ(Row(*dialog, "name", 1), QStringLiteral("<i>y</i>"));
}

TEST_F(ResultsWindowTest, PracticeLevelListsNothingAndTouchesNothing) {
    game_.level = 1;
    game_.form = 4;
    WriteBytes(Path(), FiveTimesFile());
    // A copy, because Bests() returns a reference to the live table and would otherwise be
    // compared with itself.
    PersonalBest before = Bests();
    auto dialog = Open(30);  // never sent by the game; must not reach any table either
    EXPECT_EQ(Text(*dialog, "levelLabel"), QStringLiteral("練習"));
    EXPECT_EQ(Text(*dialog, "formLabel"), QStringLiteral("すべて"));
    for (int k = 0; k < 5; ++k) {
        // Practice rows are blank even in the time column, unlike empty places of a ranked level,
        // which show 1:00:00.
        EXPECT_EQ(Row(*dialog, "name", k), QString());
        EXPECT_EQ(Row(*dialog, "time", k), QString());
    }
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(Row(*dialog, "ownTime", k), QString());
    EXPECT_FALSE(NameEntryShown(*dialog));
    EXPECT_FALSE(dialog->ResultPlaced());
    PressBack(*dialog);
    EXPECT_TRUE(Bests() == before);
    EXPECT_EQ(Hex(ReadBytes(Path())), Hex(FiveTimesFile()));
}

// Reading is never reported: a ranking that cannot be read opens as an empty list, at once.
TEST_F(ResultsWindowTest, AnUnusableRankingListsEmptyPlacesWithoutAWord) {
    // A named pipe stands where the ranking file should be. An ordinary blocking open for reading
    // would wait for a writer that never comes, so the test would hang rather than fail. It must
    // be made before the window opens, since mkfifo fails if the path already exists.
    ASSERT_EQ(mkfifo(QFile::encodeName(Path()).constData(), 0666), 0);
    // Set up before opening, so that a box raised while loading is recorded too.
    ModalAnswerer answerer;
    auto dialog = Open(0);
    dialog->show();
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(Row(*dialog, "time", k), QStringLiteral("1:00:00"));
    PressBack(*dialog);
    QCoreApplication::processEvents();  // what the closing left to the event loop
    EXPECT_TRUE(answerer.seen.empty());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "a box stands open";
}

}  // namespace
