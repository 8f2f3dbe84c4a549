// The teacher's class window on hand-made pupils' files: its tables and colours, the race
// and its board, the reading again on the timer, the CSV files, the printout read back from
// PDF, and the item in スタート.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QMenu>
#include <QMessageBox>
#include <QPdfWriter>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTimer>

#include "play/classroom/class_table_texts.h"
#include "tests/history/planted_files.h"
#include "tests/support/pupil_files.h"
#include "tests/support/unprivileged_user.h"
#include "tests/ui/export/message_text.h"
#include "tests/ui/main_window/main_window_fixture.h"
#include "tests/ui/modal_answerer.h"
#include "ui/classroom/class_tables.h"
#include "ui/classroom/class_window.h"
#include "ui/printing/document_printer.h"

namespace {

// Prints into a PDF file, as the printing plugin does when the teacher chooses one.
class PdfPrinter : public DocumentPrinter {
  public:
    // The path is fixed for the printer's lifetime, so a second print replaces the first one's
    // file; a test must read the first before it prints again.
    explicit PdfPrinter(QString path) : path_(std::move(path)) {}
    PrintOutcome Print(QWidget*, QTextDocument& document, const QString& title) override {
        QPdfWriter writer(path_);
        writer.setTitle(title);
        // print() lays the document out in pages and ends its painting before it returns, so the
        // PDF can be read as soon as Print() is back.
        document.print(&writer);
        titles.push_back(title);
        return {PrintOutcome::Result::Printed, QString()};
    }
    // One entry for each call of Print(), so its size tells a test how often the window printed.
    std::vector<QString> titles;

  private:
    QString path_;
};

// Runs the pdftotext program on the file and returns its text in reading order, without the
// columns of the page. Tests that need the cells of a table row on one line use PdfRows() instead.
QString PdfText(const QString& path) {
    QProcess pdftotext;
    // The last argument, a lone dash, sends the text to standard output, and UTF-8 is asked for
    // because fromUtf8() decodes it below; the Japanese headings depend on the two agreeing.
    pdftotext.start(QStringLiteral("pdftotext"),
                    {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")});
    // Also false when the program could not be started, so a machine without pdftotext fails here
    // and not only at the texts looked for later.
    EXPECT_TRUE(pdftotext.waitForFinished(20000));
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

// The PDF's text as laid out on the page, one line a row, each run of blanks as one.
QStringList PdfRows(const QString& path) {
    QProcess pdftotext;
    // -layout keeps the cells of one table row on one line with blanks between them, which is what
    // lets a test compare a whole row as a single string.
    pdftotext.start(QStringLiteral("pdftotext"),
                    {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                     path, QStringLiteral("-")});
    EXPECT_TRUE(pdftotext.waitForFinished(20000));
    QStringList rows;
    // simplified() turns "3x+2x    5x    3" into "3x+2x 5x 3" and also takes off the form feed
    // pdftotext puts between pages, which would otherwise cling to the first row of the next page.
    for (const QString& line : QString::fromUtf8(pdftotext.readAllStandardOutput()).split('\n'))
        if (const QString row = line.simplified(); !row.isEmpty())
            rows << row;
    return rows;
}

// Whether `row` comes after the row `heading` in `rows`.
bool RowAfter(const QStringList& rows, const QString& heading, const QString& row) {
    const qsizetype at = rows.indexOf(heading);
    // With the heading at 4 and the row at 7, 7 > 4 holds; a missing row gives -1, which fails.
    // The test of `at` is needed because a missing heading gives -1 too, and the search would then
    // start at 0 and accept the row anywhere.
    return at >= 0 && rows.indexOf(row, at + 1) > at;
}

// Gives each test its own scratch folder with the class written into it, and helpers to open a
// window there and read its tables. GoogleTest makes a new fixture for each test, so files one
// test adds or removes are not seen by the next.
class ClassWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // A fatal failure in SetUp() keeps the test's body from running, so no test goes on
        // without its folder.
        ASSERT_TRUE(folder_.isValid());
        WriteClass(folder_.path());
    }
    // A window on the folders, its first reading shown whole.
    std::unique_ptr<ClassWindow> Open(DocumentPrinter* printer = nullptr,
                                      QStringList folders = {}) {
        // No folders given means the fixture's own. A printer passed in stays the caller's and has
        // to outlive the window; without one the print button is disabled.
        auto window = std::make_unique<ClassWindow>(
            folders.isEmpty() ? QStringList{folder_.path()} : folders, printer);
        // The clock and the owner's check and name are set before show(), so that the first
        // reading already works with them; the board the race is preset to depends on this clock.
        window->SetClock(ClassNow);
        window->SetOwnerCheck(OwnedByTester);
        window->SetOwnerName(TesterName);
        QSignalSpy shown(window.get(), &ClassWindow::ReadingShown);
        window->show();
        // ReadingShown can come for a reading that is not whole yet, so the loop waits again until
        // Read() holds. Ten seconds without a signal end it, and the expectation below then
        // reports the failure.
        while (!window->Read() && shown.wait(10000)) {
        }
        EXPECT_TRUE(window->Read());
        return window;
    }
    void WaitForTheNextReading(ClassWindow& w) {
        // The spy is made before Tick(), so a signal sent from within that call is counted as
        // well.
        QSignalSpy shown(&w, &ClassWindow::ReadingShown);
        w.Tick();
        while (!w.Reading().complete && shown.wait(10000)) {
        }
        // `complete` can still be true of the reading before, in which case the loop above never
        // waited. With no signal seen so far, one is waited for here, or the caller would look at
        // the old figures.
        if (shown.isEmpty()) {
            EXPECT_TRUE(shown.wait(10000));
        }
    }
    QTableWidget& Table(ClassWindow& w, const char* name) {
        // findChild() goes through all widgets below the window and compares object names, so
        // renaming a table in the window breaks the tests that look it up here.
        auto* table = w.findChild<QTableWidget*>(QLatin1String(name));
        EXPECT_NE(table, nullptr) << name;
        return *table;
    }
    QString Text(ClassWindow& w, const char* table, int row, int column) {
        // A cell without an item, or a row or column out of range, gives a null item; "(none)"
        // then shows up in the failed comparison in place of a crash.
        QTableWidgetItem* item = Table(w, table).item(row, column);
        return item != nullptr ? item->text() : QStringLiteral("(none)");
    }

    // Removed with its files when the fixture goes. A window from Open() is a local of the test's
    // body and so is gone before its folder.
    QTemporaryDir folder_;
};

// The columns of the kinds follow one another in the enum's order, so the enum's value is the
// offset from the first. The argument false belongs to a window on one folder, which has no class
// column.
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
    // 0.15 of the hue circle is 54 out of 360 degrees, and full green at 120 is about 0.33, so
    // this holds the stronger kind clear of the red end as well as above the weaker one.
    EXPECT_GT(strong.hueF(), 0.15);
    // A kind without a colour is told by its brush's style: the colour of an unset brush reads as
    // black, which has no place on the scale from red to green.
    EXPECT_EQ(pupils.item(0, KindColumn(ExpressionKind::Divide))->background().style(),
              Qt::NoBrush);
    EXPECT_EQ(ShareColour(0).hue(), 0);
    EXPECT_EQ(ShareColour(1).hue(), 120);

    EXPECT_EQ(Table(*w, "missed").rowCount(), 2);
    // The expression missed most stands first; the printout gives the same count for 3x+2x, with
    // 4x-x behind it at 1.
    EXPECT_EQ(Text(*w, "missed", 0, 2), QStringLiteral("3"));
    // Each kind of error has its row, also one with a count of 0, so the table's length follows
    // kPickErrors and not the class.
    EXPECT_EQ(Table(*w, "errors").rowCount(), static_cast<int>(kPickErrors.size()));
    EXPECT_FALSE(Table(*w, "skipped").isVisible());
    // Open() was called without a printer, and the window then has nothing to print with.
    EXPECT_FALSE(w->findChild<QPushButton*>(QStringLiteral("printButton"))->isEnabled());
}

TEST_F(ClassWindowTest, TheRaceStartsOnThePresetBoardAndFollowsTheBoardChosen) {
    auto w = Open();
    auto* board = w->findChild<QSpinBox*>(QStringLiteral("board"));
    EXPECT_EQ(board->value(), 4711);
    ASSERT_EQ(Table(*w, "race").rowCount(), 3);
    // Baba's 90 comes before aoki's 120, both cleared.
    EXPECT_EQ(Text(*w, "race", 0, 0), QStringLiteral("baba"));
    EXPECT_EQ(Text(*w, "race", 0, 5), QStringLiteral("使った"));

    // The race on any board comes from what was read: no reading waits.
    QSignalSpy race(w.get(), &ClassWindow::RaceShown);
    // The signal is counted right after setValue() with no event loop run between, so the race
    // must be worked out within the call.
    board->setValue(12);
    ASSERT_EQ(race.count(), 1);
    ASSERT_EQ(Table(*w, "race").rowCount(), 1);
    EXPECT_EQ(Text(*w, "race", 0, 2), QStringLiteral("200"));
    // The next reading keeps the teacher's board, however many boards are played since.
    WaitForTheNextReading(*w);
    EXPECT_EQ(board->value(), 12);
    // The box and the reading are checked apart: the box could keep 12 while the new race was
    // worked out for the preset board.
    EXPECT_EQ(w->Reading().race.board, 12);
    EXPECT_EQ(Table(*w, "race").rowCount(), 1);
}

// Preset by the window's clock: the board most pupils started in the hour before it, not the
// one a pupil gave up a moment ago; two hours on, the board started latest (aoki's game
// still in play).
TEST_F(ClassWindowTest, TheRaceIsPresetToTheBoardMostPupilsPlayedInTheLastHour) {
    // Makes a game that began the given number of minutes before ClassNow(): 20 minutes become
    // -1200 seconds. The start PupilGame() set is overwritten, since the preset goes by the start.
    const auto startedAgo = [](const QString& id, int minutes, GameEnding ending, int board) {
        GameRow g = PupilGame(id, 0, ending, 80, board);
        g.startedAt = ClassNow().addSecs(-60 * minutes);
        return g;
    };
    for (const QString& login : {QStringLiteral("daigo"), QStringLiteral("eda")}) {
        PupilRows rows;
        rows.games = {startedAgo(login + QStringLiteral("1"), 20, GameEnding::Cleared, 815)};
        WritePupilFile(folder_.filePath(login + QStringLiteral(".mojiclass")), rows);
    }
    PupilRows fuji;
    fuji.games = {startedAgo(QStringLiteral("f1"), 1, GameEnding::NewDeal, 999)};
    WritePupilFile(folder_.filePath(QStringLiteral("fuji.mojiclass")), fuji);
    auto w = Open();
    auto* board = w->findChild<QSpinBox*>(QStringLiteral("board"));
    // Board 815 has two pupils within the hour and 999 only one, though that one started later, 1
    // minute ago against 20.
    EXPECT_EQ(board->value(), 815);
    ASSERT_EQ(Table(*w, "race").rowCount(), 2);

    ClassWindow later(folder_.path(), nullptr);
    // Two hours on, the games on 815 are 140 minutes old and the one on 999 is 121, so neither
    // board counts for the last hour. Open() cannot be used here, as it sets the clock to
    // ClassNow().
    later.SetClock([] { return ClassNow().addSecs(2 * 3600); });
    later.SetOwnerCheck(OwnedByTester);
    QSignalSpy shown(&later, &ClassWindow::ReadingShown);
    later.show();
    while (!later.Read() && shown.wait(10000)) {
    }
    EXPECT_EQ(later.findChild<QSpinBox*>(QStringLiteral("board"))->value(), 4711);
}

TEST_F(ClassWindowTest, ReadsTheFolderAgainOnTheTimerAndShowsAGameThatArrives) {
    auto w = Open();
    EXPECT_TRUE(w->RereadTimer().isActive());
    EXPECT_EQ(w->RereadTimer().interval(), 5000);
    PupilRows chiba;
    chiba.games = {PupilGame(QStringLiteral("c1"), 0, GameEnding::Cleared, 61, 4711)};
    // The old file is taken away first, so the class keeps a single file for chiba, now with one
    // game.
    ASSERT_TRUE(QFile::remove(folder_.filePath(QStringLiteral("chiba.mojiclass"))));
    WritePupilFile(folder_.filePath(QStringLiteral("chiba.mojiclass")), chiba);
    QSignalSpy shown(w.get(), &ClassWindow::ReadingShown);
    // timeout is a private signal of QTimer and cannot be emitted from here, so it is invoked by
    // name; this starts the reading without waiting out the interval.
    ASSERT_TRUE(QMetaObject::invokeMethod(&w->RereadTimer(), "timeout"));
    ASSERT_TRUE(shown.wait(10000));
    ASSERT_TRUE(w->Reading().complete);
    ASSERT_EQ(Table(*w, "race").rowCount(), 4);
    EXPECT_EQ(Text(*w, "race", 0, 0), QStringLiteral("chiba"));
    // Row 2 is chiba, after aoki and baba, and with one folder column 1 holds the number of games.
    EXPECT_EQ(Text(*w, "pupils", 2, 1), QStringLiteral("1"));
    w->hide();
    // A hidden window stops reading the folder.
    EXPECT_FALSE(w->RereadTimer().isActive());
}

TEST_F(ClassWindowTest, AFileSkippedIsListedWithItsReason) {
    QFile planted(folder_.filePath(QStringLiteral("eda.mojiclass")));
    ASSERT_TRUE(planted.open(QIODevice::WriteOnly));
    planted.write("not a record at all, only some text standing in its place");
    // Closing writes the buffered text out, so the reading finds the whole file and not an empty
    // one.
    planted.close();
    auto w = Open();
    ASSERT_TRUE(Table(*w, "skipped").isVisible());
    ASSERT_EQ(Table(*w, "skipped").rowCount(), 1);
    EXPECT_EQ(Text(*w, "skipped", 0, 0), QStringLiteral("eda.mojiclass"));
    EXPECT_EQ(Text(*w, "skipped", 0, 1), PupilFileFaultText(PupilFileFault::NotSqlite));
    EXPECT_EQ(Table(*w, "pupils").rowCount(), 3);
}

TEST_F(ClassWindowTest, WritesTheTableAndTheRaceAndAsksOnceWhenANameIsTaken) {
    auto w = Open();
    QTemporaryDir out;
    const QString table = out.filePath(QStringLiteral("class.csv"));
    QString suggested;
    // Stands in for the file dialog, which would wait for a person. It keeps the name the window
    // suggests and answers with a path in the scratch folder.
    w->SetSaveFileChooser([&](const QString& s) {
        suggested = s;
        return table;
    });
    // Must exist before the click: the messages are modal, and the click would not return until
    // someone answered them.
    ModalAnswerer answerer;
    QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("exportButton")), Qt::LeftButton);
    // The date in the suggested name is that of the window's clock, not of the day the test runs.
    EXPECT_TRUE(suggested.endsWith(QStringLiteral("moji-class-2026-12-24.csv")));
    ASSERT_EQ(answerer.seen.size(), 1u);  // the note that both are written
    // The chooser gave only class.csv; the race's name is made from it by putting -race before the
    // ending.
    EXPECT_TRUE(QFile::exists(out.filePath(QStringLiteral("class-race.csv"))));
    QFile written(table);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // The UTF-8 byte order mark, by which spreadsheet programs recognise the encoding of the
    // Japanese text.
    EXPECT_TRUE(written.readAll().startsWith("\xEF\xBB\xBF"));

    // Both files exist from the first click, so the same path now leads to the question; clearing
    // the list makes the counts below those of the second click alone.
    answerer.seen.clear();
    QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("exportButton")), Qt::LeftButton);
    ASSERT_EQ(answerer.seen.size(), 2u);  // one question for both names, then the note
    EXPECT_TRUE(answerer.seen[0].text.contains(QStringLiteral("class.csv")));
    EXPECT_TRUE(answerer.seen[0].text.contains(QStringLiteral("class-race.csv")));
}

// Each message in the class window's words: one name taken, the files written, and a file
// that could not be written, which leaves both files as they were.
TEST_F(ClassWindowTest, TheExportSaysWhichFilesWereWrittenOrWhichFailed) {
    auto w = Open();
    QTemporaryDir out;
    const QString table = out.filePath(QStringLiteral("class.csv"));
    const QString race = out.filePath(QStringLiteral("class-race.csv"));
    const auto native = [](const QString& p) { return QDir::toNativeSeparators(p); };
    w->SetSaveFileChooser([&](const QString&) { return table; });
    auto* exportButton = w->findChild<QPushButton*>(QStringLiteral("exportButton"));
    {
        // Kept to this block, so that it is gone before the second answerer is made and only one
        // of them answers at a time.
        ModalAnswerer answerer;
        QTest::mouseClick(exportButton, Qt::LeftButton);
        ASSERT_EQ(answerer.seen.size(), 1u);
        EXPECT_EQ(answerer.seen[0].title, QStringLiteral("クラスの記録"));
        EXPECT_EQ(answerer.seen[0].icon, QMessageBox::Information);
        // Both paths go into one arg() call, which fills %1 and %2 together; a percent sign within
        // the first path cannot be taken for a placeholder.
        EXPECT_EQ(PlainMessage(answerer.seen[0].text),
                  QStringLiteral("次のファイルに書き出しました。\n%1\n%2")
                      .arg(native(table), native(race)));
    }
    ASSERT_TRUE(QFile::remove(race));
    // A folder under the race's name makes writing that file fail whatever rights the test runs
    // with; taking away write permission would not stop root.
    ASSERT_TRUE(QDir().mkdir(race));
    ModalAnswerer answerer;
    QTest::mouseClick(exportButton, Qt::LeftButton);
    ASSERT_EQ(answerer.seen.size(), 2u);
    // The question comes first and lists both names, since a folder counts as a name taken just as
    // the file does.
    EXPECT_EQ(PlainMessage(answerer.seen[0].text),
              QStringLiteral("次のファイルはもうあります。置き換えますか？\n%1\n%2")
                  .arg(native(table), native(race)));
    EXPECT_EQ(answerer.seen[1].icon, QMessageBox::Warning);
    // Only the race's path is named as failed, yet the message speaks for both files: the table is
    // not replaced when the race cannot be written.
    EXPECT_EQ(PlainMessage(answerer.seen[1].text),
              QStringLiteral("書き出せなかったファイル：\n%1\n同じ名前のフォルダーがあります。"
                             " どちらのファイルも前のままです。")
                  .arg(native(race)));
}

TEST_F(ClassWindowTest, PrintsTheClassTableWithEveryNameAsItIs) {
    // A file's name is the pupil's to choose, markup included.
    WritePupilFile(folder_.filePath(QStringLiteral("<b>eve&amp;.mojiclass")), BabaRows());
    QTemporaryDir out;
    PdfPrinter printer(out.filePath(QStringLiteral("class.pdf")));
    auto w = Open(&printer);
    auto* print = w->findChild<QPushButton*>(QStringLiteral("printButton"));
    ASSERT_TRUE(print->isEnabled());
    QTest::mouseClick(print, Qt::LeftButton);
    // One click prints once.
    ASSERT_EQ(printer.titles.size(), 1u);
    const QString text = PdfText(out.filePath(QStringLiteral("class.pdf")));
    EXPECT_TRUE(text.contains(QStringLiteral("クラスの記録"))) << text.toStdString();
    // The whole login, shown as it is, never as markup.
    EXPECT_TRUE(text.contains(QStringLiteral("<b>eve&amp;\n"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("aoki")));
    EXPECT_TRUE(text.contains(QStringLiteral("100.0")));
    // Aoki's share for one kind, which the window's table also shows as a colour, is printed as a
    // number.
    EXPECT_TRUE(text.contains(QStringLiteral("33%")));
    EXPECT_TRUE(text.contains(QStringLiteral("2026-12-24")));
}

// What the window shows below the table goes on paper too: the expressions missed most, the
// errors over the class and the race on the board shown, or a line where it has no games.
TEST_F(ClassWindowTest, PrintsTheMissedExpressionsTheErrorsAndTheRace) {
    QTemporaryDir out;
    const QString pdf = out.filePath(QStringLiteral("class.pdf"));
    // Both prints of this test go into this one file; the rows of the first are copied out before
    // the second replaces it.
    PdfPrinter printer(pdf);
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
    // Errors nobody made are printed with 0, as the window's table lists them.
    EXPECT_TRUE(has("クラスの誤り", "同類項 0")) << all.toStdString();
    const char* race = "同じ盤面での競争（盤面番号 4711）";
    EXPECT_TRUE(has(race, "baba クリア 90 1 2 使った 2026-12-23 12:00")) << all.toStdString();
    // Aoki's cell for the column where baba has 使った is empty; simplified() closes the gap, so the
    // date follows straight after the 0.
    EXPECT_TRUE(has(race, "aoki クリア 120 2 0 2026-12-23 12:00")) << all.toStdString();

    // No waiting is needed before the next print, because the race for the new board comes from
    // the figures already read.
    w->findChild<QSpinBox*>(QStringLiteral("board"))->setValue(999);
    QTest::mouseClick(print, Qt::LeftButton);
    EXPECT_TRUE(RowAfter(PdfRows(pdf), QStringLiteral("同じ盤面での競争（盤面番号 999）"),
                         QStringLiteral("この盤面のゲームはまだありません。")));
}

// The figures not read yet are never written out as an empty class: the teacher is told to
// wait, and nothing is written.
TEST_F(ClassWindowTest, TheExportBeforeTheFirstReadingHasEndedSaysSo) {
    // Made by hand because Open() returns only after the first reading is whole, and this test
    // needs the moment before.
    ClassWindow w(folder_.path(), nullptr);
    w.SetOwnerCheck(OwnedByTester);
    QTemporaryDir out;
    bool chosen = false;
    w.SetSaveFileChooser([&](const QString&) {
        chosen = true;
        return out.filePath(QStringLiteral("class.csv"));
    });
    w.show();
    ModalAnswerer answerer;
    QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("exportButton")), Qt::LeftButton);
    ASSERT_EQ(answerer.seen.size(), 1u);
    EXPECT_EQ(answerer.seen[0].icon, QMessageBox::Warning);
    EXPECT_TRUE(answerer.seen[0].text.contains(QStringLiteral("まだ読み終わっていません")));
    // The refusal comes before a file name is asked for, so the teacher does not choose one for
    // nothing.
    EXPECT_FALSE(chosen);
    EXPECT_FALSE(QFile::exists(out.filePath(QStringLiteral("class.csv"))));
}

// Long names are cut short in their cells, the whole in the tooltip; a name that would turn
// the text around shows its mark instead, in the window and on paper.
TEST_F(ClassWindowTest, LongAndTurningNamesStayInTheirCells) {
    const QString longLogin(240, QLatin1Char('w'));
    ASSERT_TRUE(QFile::copy(folder_.filePath(QStringLiteral("baba.mojiclass")),
                            folder_.filePath(LegacyFileName(longLogin))));
    ASSERT_TRUE(QFile::copy(folder_.filePath(QStringLiteral("baba.mojiclass")),
                            folder_.filePath(QStringLiteral("eve\u202Etxt.mojiclass"))));
    // On a file system that tells upper from lower case this is a second file beside the
    // .mojiclass ones; it goes to the skipped table, with its whole name in the tooltip.
    WriteFileBytes(folder_.filePath(longLogin + QStringLiteral(".MOJICLASS")), "x");
    QTemporaryDir out;
    PdfPrinter printer(out.filePath(QStringLiteral("class.pdf")));
    auto w = Open(&printer);
    QTableWidget& pupils = Table(*w, "pupils");
    // Three pupils of the class and the two copies made above.
    ASSERT_EQ(pupils.rowCount(), 5);
    QTableWidgetItem* cut = nullptr;
    for (int row = 0; row < pupils.rowCount(); ++row) {
        if (pupils.item(row, 0)->toolTip() == longLogin)
            cut = pupils.item(row, 0);
        EXPECT_FALSE(pupils.item(row, 0)->text().contains(QChar(0x202E)));
    }
    ASSERT_NE(cut, nullptr);
    // The login has 240 characters, so fewer than 60 with an ellipsis among them shows that it was
    // really cut.
    EXPECT_LT(cut->text().size(), 60);
    EXPECT_TRUE(cut->text().contains(QChar(0x2026)));
    EXPECT_EQ(Text(*w, "pupils", 0, 0), QStringLiteral("aoki"));
    // The names are in order, so eve follows aoki, baba and chiba at row 3. The right-to-left
    // override is written out as its code, which leaves the letters after it in their own order.
    EXPECT_EQ(Text(*w, "pupils", 3, 0), QStringLiteral("eve<U+202E>txt"));
    QTableWidget& skipped = Table(*w, "skipped");
    ASSERT_EQ(skipped.rowCount(), 1);
    EXPECT_EQ(skipped.item(0, 0)->toolTip(), longLogin + QStringLiteral(".MOJICLASS"));
    EXPECT_EQ(Text(*w, "skipped", 0, 1),
              QStringLiteral("tester が作ったファイルで、生徒の記録ではありません。"));
    // The reason stays in view beside the name cut short.
    EXPECT_LT(skipped.horizontalHeader()->sectionPosition(1), w->width() / 2);

    QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("printButton")), Qt::LeftButton);
    const QString text = PdfText(out.filePath(QStringLiteral("class.pdf")));
    EXPECT_TRUE(text.contains(QStringLiteral("eve<U+202E>txt"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("txe"))) << text.toStdString();
}

// A year group: a column for the class, a choice of one class or all, the race over the
// classes chosen.
TEST_F(ClassWindowTest, AYearGroupShowsEachClassAndAChoiceOfThem) {
    QTemporaryDir parent;
    const QString a = parent.filePath(QStringLiteral("7a"));
    const QString b = parent.filePath(QStringLiteral("7b"));
    ASSERT_TRUE(QDir().mkpath(a) && QDir().mkpath(b));
    WriteClass(a);
    WritePupilSegment(b, QStringLiteral("daigo"), BabaRows());
    auto w = Open(nullptr, {a, b});
    auto* choice = w->findChild<QComboBox*>(QStringLiteral("classChoice"));
    ASSERT_NE(choice, nullptr);
    EXPECT_TRUE(choice->isVisible());
    // The entry for all classes stands first, then one for each folder: index 0 is all, 1 is 7a
    // and 2 is 7b.
    EXPECT_EQ(choice->count(), 3);
    EXPECT_EQ(choice->itemText(2), QStringLiteral("7b"));
    QTableWidget& pupils = Table(*w, "pupils");
    ASSERT_EQ(pupils.rowCount(), 4);
    EXPECT_EQ(pupils.horizontalHeaderItem(1)->text(), QStringLiteral("クラス"));
    EXPECT_EQ(Text(*w, "pupils", 3, 0), QStringLiteral("daigo"));
    EXPECT_EQ(Text(*w, "pupils", 3, 1), QStringLiteral("7b"));
    // The race has a row for each game and not for each pupil: three from 7a and two from 7b,
    // where daigo is alone.
    EXPECT_EQ(Table(*w, "race").rowCount(), 5);
    // 7b alone.
    choice->setCurrentIndex(2);
    EXPECT_EQ(pupils.rowCount(), 1);
    EXPECT_EQ(Table(*w, "race").rowCount(), 2);
    // The reading counts folders from 0 and the choice has the entry for all in front, so entry 2
    // is folder 1.
    EXPECT_EQ(w->Reading().chosenFolder, 1);
    choice->setCurrentIndex(0);
    EXPECT_EQ(pupils.rowCount(), 4);
}

// One folder: no class column, no choice.
TEST_F(ClassWindowTest, OneFolderShowsNoClass) {
    auto w = Open();
    EXPECT_FALSE(w->findChild<QComboBox*>(QStringLiteral("classChoice"))->isVisible());
    // Column 1 holds the games here; in a year group the class takes that place and the columns
    // after it move along.
    EXPECT_EQ(Table(*w, "pupils").horizontalHeaderItem(1)->text(), QStringLiteral("ゲーム"));
}

// Adds nothing to the main window's fixture but a name of its own, under which GoogleTest groups
// the tests of the menu item.
class ClassRecordItemTest : public MainWindowTest {};

QAction* ClassItem(MainWindow& window) {
    return window.findChild<QAction*>(QStringLiteral("classRecord"));
}

TEST_F(ClassRecordItemTest, ComesAfterTheLearningRecordAndOpensTheClassWindow) {
    QAction* item = ClassItem(*mainWindow);
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->isVisible());
    const QList<QAction*> items = Menu("startMenu")->actions();
    // actions() lists hidden items too, so the place can be checked before a class folder is set.
    EXPECT_EQ(items.indexOf(item), items.indexOf(Action(QStringLiteral("learningRecord"))) + 1);
    // A folder that does not exist leaves the item hidden, so setting a path is not enough by
    // itself.
    mainWindow->SetClassFolder(QStringLiteral("/nonexistent/class"));
    EXPECT_FALSE(item->isVisible());
    QTemporaryDir folder;
    mainWindow->SetClassFolder(folder.path());
    EXPECT_TRUE(item->isVisible());
    Choose("startMenu", QStringLiteral("classRecord"));
    Choose("startMenu", QStringLiteral("classRecord"));  // brought to the front, not opened twice
    // The class window is a child of the main window, so a second one opened by mistake would be
    // found here.
    EXPECT_EQ(mainWindow->findChildren<ClassWindow*>().size(), 1);
}

// A pupil may make their file in the folder but not list it: no item for them.
TEST_F(ClassRecordItemTest, IsNotOfferedWhereTheFolderCannotBeListed) {
    // Root can list a folder whatever its permissions say, so this check means something only as
    // another user. The folder gives others the right to write and enter but not to read: a file
    // can be made in it or opened by its name, while its list of names stays closed.
    const PreparedFolder prepared = FolderPreparedByRoot([](const QString& path) {
        ASSERT_TRUE(QDir(path).mkdir(QStringLiteral("class")));
        QFile::setPermissions(path + QStringLiteral("/class"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                  QFile::WriteOther | QFile::ExeOther);
    });
    if (prepared.done)
        return;
    if (prepared.path.isEmpty())
        GTEST_SKIP() << "needs root, to run as a pupil";
    // The folder exists this time, so only the missing right to list it can keep the item hidden.
    mainWindow->SetClassFolder(prepared.path + QStringLiteral("/class"));
    EXPECT_FALSE(ClassItem(*mainWindow)->isVisible());
}

}  // namespace
