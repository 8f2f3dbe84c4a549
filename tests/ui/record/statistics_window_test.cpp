// The statistics window on a small hand-made record: the figures of each level and form,
// the chart of the chosen row, the expressions most often wrong, the export with its
// question about names already taken and its failures, the erasing; and a record that
// cannot be read, said so in the window, refused for the export and the erasing.
#include <gmock/gmock.h>

#include <QAbstractButton>
#include <QChart>
#include <QChartView>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QMessageBox>
#include <QPointer>
#include <QScatterSeries>
#include <QSqlQuery>
#include <QTableWidget>
#include <QTemporaryDir>

#include <algorithm>
#include <optional>

#include "history/history_database.h"
#include "history/history_schema.h"
#include "tests/history/history_fixtures.h"
#include "tests/history/planted_files.h"
#include "tests/ui/export/message_text.h"
#include "tests/ui/language/language_fixture.h"
#include "tests/ui/modal_answerer.h"
#include "tests/ui/record/record_fixture.h"
#include "tests/ui/record/statistics_on_file.h"
#include "ui/record/statistics_window.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

namespace {

// Presses `answer` on each modal message box, remembering its text.
class BoxAnswerer : public QObject {
  public:
    explicit BoxAnswerer(QMessageBox::StandardButton answer) {
        connect(&poll_, &QTimer::timeout, this, [this, answer] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr)
                return;
            texts.push_back(box->text());
            defaults.push_back(box->standardButton(box->defaultButton()));
            // A box without the answer (a message where a question was expected) is
            // closed, so that the test reports what it said.
            if (QAbstractButton* button = box->button(answer))
                button->click();
            else
                box->reject();
        });
        poll_.start(5);
    }
    std::vector<QString> texts;
    std::vector<QMessageBox::StandardButton> defaults;

  private:
    QTimer poll_;
};

GameRow At(int n, int level, int form, GameEnding ending, int seconds) {
    GameRow g = Game(n, ending, seconds);
    g.level = level;
    g.form = form;
    return g;
}

class StatisticsWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        HistoryDatabase db(Path());
        for (const GameRow& g :
             {At(1, 2, 0, GameEnding::Cleared, 100), At(2, 2, 0, GameEnding::Cleared, 80),
              At(3, 2, 0, GameEnding::Stuck, 30), At(4, 2, 0, GameEnding::Cleared, 3725),
              At(5, 4, 3, GameEnding::Cleared, 200), At(6, 4, 3, GameEnding::Cleared, 150)})
            ASSERT_TRUE(db.WriteGame(g));
        for (int i = 0; i < 3; ++i)
            ASSERT_TRUE(db.WriteMistake(Mistake("game-1", "3x+2x", "5x", "6x", "")));
        ASSERT_TRUE(db.WriteMistake(Mistake("game-1", "2x×3", "6x", "5x", "")));
    }
    QString Path() const { return dir_.filePath("history.sqlite"); }
    std::unique_ptr<StatisticsWindow> Open(int level = 2, int form = 0) {
        auto window = std::make_unique<StatisticsWindowOnFile>(Path(), level, form);
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        return window;
    }
    static QStringList Row(StatisticsWindow& w, const char* table, int row) {
        auto* t = w.findChild<QTableWidget*>(QLatin1String(table));
        QStringList cells;
        for (int c = 0; c < t->columnCount(); ++c)
            cells << t->item(row, c)->text();
        return cells;
    }
    static std::vector<QPointF> ChartPoints(StatisticsWindow& w) {
        QChart* chart = w.findChild<QChartView*>(QStringLiteral("clearChart"))->chart();
        for (QAbstractSeries* s : chart->series()) {
            if (s->type() == QAbstractSeries::SeriesTypeLine) {
                const QList<QPointF> points = static_cast<QLineSeries*>(s)->points();
                return {points.begin(), points.end()};
            }
        }
        return {};
    }
    static QString Heading(StatisticsWindow& w) {
        return w.findChild<QLabel*>(QStringLiteral("chartHeading"))->text();
    }

    QTemporaryDir dir_;
};

TEST_F(StatisticsWindowTest, ShowsTheFiguresOfEachLevelAndForm) {
    auto w = Open();
    auto* table = w->findChild<QTableWidget*>(QStringLiteral("figuresTable"));
    ASSERT_EQ(table->rowCount(), 2);
    EXPECT_EQ(Row(*w, "figuresTable", 0),
              (QStringList{"初級", "-3x+2x", "4", "3", "0:01:20", "0:01:40", "1", "2"}));
    EXPECT_EQ(Row(*w, "figuresTable", 1),
              (QStringList{"上級", "12x÷3", "2", "2", "0:02:30", "0:02:55", "2", "2"}));
    EXPECT_EQ(Row(*w, "wrongTable", 0), (QStringList{"3x+2x", "5x", "3", "その他"}));
    EXPECT_EQ(Row(*w, "wrongTable", 1), (QStringList{"2x×3", "6x", "1", "その他"}));
    EXPECT_TRUE(w->findChild<QLabel*>(QStringLiteral("emptyNote"))->isHidden());
}

TEST_F(StatisticsWindowTest, TheChartFollowsTheChosenRow) {
    auto w = Open(4, 3);
    EXPECT_EQ(Heading(*w), QStringLiteral("上級・12x÷3 の最近のクリア時間（秒）"));
    EXPECT_THAT(ChartPoints(*w), ElementsAre(QPointF(1, 200), QPointF(2, 150)));
    w->findChild<QTableWidget*>(QStringLiteral("figuresTable"))->selectRow(0);
    EXPECT_EQ(Heading(*w), QStringLiteral("初級・-3x+2x の最近のクリア時間（秒）"));
    EXPECT_THAT(ChartPoints(*w), ElementsAre(QPointF(1, 100), QPointF(2, 80), QPointF(3, 3725)));
}

// Review boards mix the forms whatever form was chosen when they were dealt: they have a row
// of their level's own, with its own chart, and leave the form's figures as they were.
TEST_F(StatisticsWindowTest, ReviewBoardsHaveARowOfTheirLevelsOwnWithItsChart) {
    {
        HistoryDatabase db(Path());
        for (int n : {7, 8}) {
            GameRow review = At(n, 2, 0, GameEnding::Cleared, n == 7 ? 26 : 40);
            review.mode = GameMode::Review;
            ASSERT_TRUE(db.WriteGame(review));
        }
    }
    for (Language language : {Language::Japanese, Language::English}) {
        SCOPED_TRACE(LanguageCode(language));
        ScopedLanguage shown(language);
        auto w = Open();
        auto* table = w->findChild<QTableWidget*>(QStringLiteral("figuresTable"));
        ASSERT_EQ(table->rowCount(), 3);
        const bool japanese = language == Language::Japanese;
        const QString beginner = japanese ? QStringLiteral("初級") : QStringLiteral("Easy");
        const QString review = japanese ? QStringLiteral("復習") : QStringLiteral("Review");
        EXPECT_EQ(Row(*w, "figuresTable", 0),
                  (QStringList{beginner, "-3x+2x", "4", "3", "0:01:20", "0:01:40", "1", "2"}))
            << "the form's figures count its own games alone";
        EXPECT_EQ(Row(*w, "figuresTable", 1),
                  (QStringList{beginner, review, "2", "2", "0:00:26", "0:00:33", "2", "2"}));
        EXPECT_EQ(table->currentRow(), 0) << "the form chosen, not its review boards";
        EXPECT_THAT(ChartPoints(*w),
                    ElementsAre(QPointF(1, 100), QPointF(2, 80), QPointF(3, 3725)));
        table->selectRow(1);
        EXPECT_EQ(Heading(*w), japanese
                                   ? QStringLiteral("初級・復習 の最近のクリア時間（秒）")
                                   : QStringLiteral("Latest clear times, Easy · Review (seconds)"));
        EXPECT_THAT(ChartPoints(*w), ElementsAre(QPointF(1, 26), QPointF(2, 40)));
    }
}

// Every change of row and every reading again makes a new chart; the one it replaces goes.
TEST_F(StatisticsWindowTest, TenRowChangesAndReloadsLeaveOneChartAlive) {
    auto w = Open();
    auto* view = w->findChild<QChartView*>(QStringLiteral("clearChart"));
    auto* table = w->findChild<QTableWidget*>(QStringLiteral("figuresTable"));
    std::vector<QPointer<QChart>> shown{view->chart()};
    for (int i = 0; i < 10; ++i) {
        table->selectRow((i + 1) % 2);
        shown.emplace_back(view->chart());
    }
    for (int i = 0; i < 10; ++i) {
        w->Reload();
        shown.emplace_back(view->chart());
    }
    EXPECT_EQ(std::count_if(shown.begin(), shown.end(),
                            [](const QPointer<QChart>& c) { return !c.isNull(); }),
              1);
    EXPECT_EQ(shown.back(), view->chart());
}

// A row with one clear shows its point marked and well inside the plot, off the axes; a row
// with no clear says so instead of showing an empty chart.
TEST_F(StatisticsWindowTest, TheChartShowsASingleClearAndSaysWhenThereIsNone) {
    {
        HistoryDatabase db(Path());
        ASSERT_TRUE(db.WriteGame(At(7, 1, 1, GameEnding::Cleared, 45)));
        ASSERT_TRUE(db.WriteGame(At(8, 3, 2, GameEnding::Stuck, 60)));
    }
    auto w = Open(1, 1);
    QChart* chart = w->findChild<QChartView*>(QStringLiteral("clearChart"))->chart();
    QCoreApplication::processEvents();
    ASSERT_THAT(ChartPoints(*w), ElementsAre(QPointF(1, 45)));
    QScatterSeries* marks = nullptr;
    for (QAbstractSeries* s : chart->series())
        if (s->type() == QAbstractSeries::SeriesTypeScatter)
            marks = static_cast<QScatterSeries*>(s);
    ASSERT_NE(marks, nullptr);
    ASSERT_THAT(marks->points(), ElementsAre(QPointF(1, 45)));
    const QPointF at = chart->mapToPosition(QPointF(1, 45), marks);
    const QRectF plot = chart->plotArea();
    const double room = marks->markerSize();
    EXPECT_GE(room, 9);
    EXPECT_GE(at.x() - plot.left(), room);
    EXPECT_GE(plot.right() - at.x(), room);
    EXPECT_GE(at.y() - plot.top(), room);
    EXPECT_GE(plot.bottom() - at.y(), room);
    EXPECT_EQ(chart->title(), QString());

    auto* table = w->findChild<QTableWidget*>(QStringLiteral("figuresTable"));
    for (int row = 0; row < table->rowCount(); ++row)
        if (Row(*w, "figuresTable", row).at(3) == QStringLiteral("0"))
            table->selectRow(row);
    EXPECT_EQ(Heading(*w), QStringLiteral("中級・2x×3 の最近のクリア時間（秒）"));
    EXPECT_THAT(ChartPoints(*w), IsEmpty());
    EXPECT_EQ(w->findChild<QChartView*>(QStringLiteral("clearChart"))->chart()->title(),
              QStringLiteral("まだクリアしていません"));
}

TEST_F(StatisticsWindowTest, ExportWritesBothFilesWhereThePlayerChose) {
    auto w = Open();
    QString suggested;
    const QString chosen = dir_.filePath("class 3/record.csv");
    QDir().mkpath(QFileInfo(chosen).path());
    w->SetSaveFileChooser([&](const QString& s) {
        suggested = s;
        return chosen;
    });
    {
        BoxAnswerer ok(QMessageBox::Ok);
        QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("exportButton")),
                          Qt::LeftButton);
        ASSERT_THAT(ok.texts, SizeIs(1));
    }
    EXPECT_EQ(QFileInfo(suggested).fileName(),
              QStringLiteral("moji-record-%1.csv").arg(QDate::currentDate().toString(Qt::ISODate)));
    EXPECT_THAT(ReadCsv(chosen), SizeIs(7));
    EXPECT_THAT(ReadCsv(dir_.filePath("class 3/record-mistakes.csv")), SizeIs(5));

    w->SetSaveFileChooser([](const QString&) { return QString(); });  // the player cancelled
    BoxAnswerer none(QMessageBox::Ok);
    QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("exportButton")), Qt::LeftButton);
    EXPECT_THAT(none.texts, SizeIs(0));
}

TEST_F(StatisticsWindowTest, ClearAsksFirstAndCancelKeepsTheRecord) {
    auto w = Open();
    auto* clear = w->findChild<QPushButton*>(QStringLiteral("clearButton"));
    {
        BoxAnswerer cancel(QMessageBox::Cancel);
        QTest::mouseClick(clear, Qt::LeftButton);
        ASSERT_THAT(cancel.texts, ElementsAre(QStringLiteral("学習の記録をすべて消去しますか？")));
        EXPECT_THAT(cancel.defaults, ElementsAre(QMessageBox::Cancel));
    }
    EXPECT_THAT(HistoryDatabase(Path()).Games(), SizeIs(6));
    {
        BoxAnswerer ok(QMessageBox::Ok);
        QTest::mouseClick(clear, Qt::LeftButton);
    }
    EXPECT_THAT(HistoryDatabase(Path()).Games(), SizeIs(0));
    EXPECT_THAT(HistoryDatabase(Path()).Mistakes(), SizeIs(0));
    EXPECT_EQ(w->findChild<QTableWidget*>(QStringLiteral("figuresTable"))->rowCount(), 0);
    EXPECT_EQ(w->findChild<QTableWidget*>(QStringLiteral("wrongTable"))->rowCount(), 0);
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
    ASSERT_EQ(w->findChild<QTableWidget*>(QStringLiteral("figuresTable"))->rowCount(), 0);
    for (std::size_t i = 0; i < headers.size(); ++i) {
        EXPECT_TRUE(headers[i]->font().bold()) << i;
        EXPECT_TRUE(headers[i]->grab().toImage() == before[i]) << i;
    }
}

// Whichever of the two names is taken, the player is asked once, about each name taken;
// Cancel leaves both files as they were.
TEST_F(StatisticsWindowTest, ExportAsksOnceAboutEitherNameAlreadyTaken) {
    auto w = Open();
    const QString games = dir_.filePath("record.csv");
    const QString mistakes = dir_.filePath("record-mistakes.csv");
    w->SetSaveFileChooser([&](const QString&) { return games; });
    auto* exportButton = w->findChild<QPushButton*>(QStringLiteral("exportButton"));
    WriteFileBytes(mistakes, "last week's mistakes");
    {
        BoxAnswerer cancel(QMessageBox::Cancel);
        QTest::mouseClick(exportButton, Qt::LeftButton);
        EXPECT_THAT(
            cancel.texts,
            ElementsAre(QStringLiteral("record-mistakes.csv はもうあります。置き換えますか？")));
        EXPECT_THAT(cancel.defaults, ElementsAre(QMessageBox::Cancel));
    }
    EXPECT_FALSE(QFileInfo::exists(games));
    EXPECT_EQ(ReadCsv(mistakes), (std::vector<QStringList>{{"last week's mistakes"}}));
    WriteFileBytes(games, "last week's games");
    {
        BoxAnswerer ok(QMessageBox::Ok);
        QTest::mouseClick(exportButton, Qt::LeftButton);
        ASSERT_THAT(ok.texts, SizeIs(2));
        EXPECT_EQ(
            ok.texts[0],
            QStringLiteral("record.csv と record-mistakes.csv はもうあります。置き換えますか？"));
    }
    EXPECT_THAT(ReadCsv(games), SizeIs(7));
    EXPECT_THAT(ReadCsv(mistakes), SizeIs(5));
}

// The pairs' file is asked about as the other two are: alone, and in the one question that
// lists every name taken; the message after names all three files.
TEST_F(StatisticsWindowTest, ExportAsksOnceAboutEveryNameOfTheThreeFiles) {
    auto w = Open();
    const QString games = dir_.filePath("record.csv");
    const QString mistakes = dir_.filePath("record-mistakes.csv");
    const QString pairs = dir_.filePath("record-pairs.csv");
    w->SetSaveFileChooser([&](const QString&) { return games; });
    auto* exportButton = w->findChild<QPushButton*>(QStringLiteral("exportButton"));
    WriteFileBytes(pairs, "last week's pairs");
    {
        BoxAnswerer cancel(QMessageBox::Cancel);
        QTest::mouseClick(exportButton, Qt::LeftButton);
        EXPECT_THAT(
            cancel.texts,
            ElementsAre(QStringLiteral("record-pairs.csv はもうあります。置き換えますか？")));
    }
    EXPECT_FALSE(QFileInfo::exists(games));
    EXPECT_FALSE(QFileInfo::exists(mistakes));
    EXPECT_EQ(ReadCsv(pairs), (std::vector<QStringList>{{"last week's pairs"}}));

    WriteFileBytes(mistakes, "last week's mistakes");
    {
        BoxAnswerer cancel(QMessageBox::Cancel);
        QTest::mouseClick(exportButton, Qt::LeftButton);
        EXPECT_THAT(cancel.texts, ElementsAre(QStringLiteral(
                                      "record-mistakes.csv と record-pairs.csv はもうあります。"
                                      "置き換えますか？")));
    }
    WriteFileBytes(games, "last week's games");
    {
        BoxAnswerer ok(QMessageBox::Ok);
        QTest::mouseClick(exportButton, Qt::LeftButton);
        ASSERT_THAT(ok.texts, SizeIs(2));
        EXPECT_EQ(ok.texts[0], QStringLiteral("record.csv、record-mistakes.csv と record-pairs.csv"
                                              " はもうあります。置き換えますか？"));
        const auto native = [](const QString& p) { return QDir::toNativeSeparators(p); };
        EXPECT_EQ(PlainMessage(ok.texts[1]),
                  QStringLiteral("次のファイルに書き出しました。\n%1\n%2\n%3")
                      .arg(native(games), native(mistakes), native(pairs)));
    }
    EXPECT_THAT(ReadCsv(games), SizeIs(7));
    EXPECT_THAT(ReadCsv(mistakes), SizeIs(5));
    EXPECT_NE(ReadCsv(pairs), (std::vector<QStringList>{{"last week's pairs"}}));
}

// The message names the file that could not be written, and says why.
TEST_F(StatisticsWindowTest, AnExportThatFailsSaysWhichFileAndWhy) {
    auto w = Open();
    const QString games = dir_.filePath("record.csv");
    const QString mistakes = dir_.filePath("record-mistakes.csv");
    ASSERT_TRUE(QDir().mkpath(mistakes));
    w->SetSaveFileChooser([&](const QString&) { return games; });
    BoxAnswerer ok(QMessageBox::Ok);
    QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("exportButton")), Qt::LeftButton);
    ASSERT_THAT(ok.texts, SizeIs(2));  // the question about the name taken, then the failure
    EXPECT_EQ(PlainMessage(ok.texts[1]),
              QStringLiteral("書き出せなかったファイル：\n%1\n同じ名前のフォルダーがあります。"
                             " どのファイルも前のままです。")
                  .arg(QDir::toNativeSeparators(mistakes)));
    EXPECT_FALSE(QFileInfo::exists(games));
}

TEST_F(StatisticsWindowTest, AFailedClearIsSaidAndTheRecordStays) {
    {
        HistoryDatabase db(Path());
        ASSERT_TRUE(db.Open());
        ASSERT_TRUE(QSqlQuery(db.Connection())
                        .exec(QStringLiteral("CREATE TRIGGER keep BEFORE DELETE ON games"
                                             " BEGIN SELECT RAISE(ABORT, 'kept'); END")));
    }
    auto w = Open();
    {
        BoxAnswerer ok(QMessageBox::Ok);
        QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("clearButton")),
                          Qt::LeftButton);
        ASSERT_THAT(ok.texts, SizeIs(2));
        EXPECT_TRUE(ok.texts[1].startsWith(QStringLiteral("学習の記録を消去できませんでした。")))
            << ok.texts[1].toStdString();
        EXPECT_TRUE(ok.texts[1].contains(QStringLiteral("kept"))) << ok.texts[1].toStdString();
    }
    EXPECT_THAT(HistoryDatabase(Path()).Games(), SizeIs(6));
    EXPECT_THAT(HistoryDatabase(Path()).Mistakes(), SizeIs(4));
    EXPECT_EQ(w->findChild<QTableWidget*>(QStringLiteral("figuresTable"))->rowCount(), 2);
}

// A record that cannot be read, in each way a player's machine has it.
struct UnreadableCase {
    const char* what;
    std::function<void(const QString& path)> make;
    RecordFault fault;
};

void PrintTo(const UnreadableCase& c, std::ostream* os) {
    *os << c.what;
}

const UnreadableCase kUnreadable[] = {
    {"a folder in its place", [](const QString& path) { Plant(Planted::Folder, path, QString()); },
     RecordFault::NotAFile},
    {"a pipe in its place", [](const QString& path) { Plant(Planted::Pipe, path, QString()); },
     RecordFault::NotAFile},
    {"another user's record",
     [](const QString& path) {
         { HistoryDatabase(path).WriteGame(Game(1)); }
         ASSERT_EQ(lchown(QFile::encodeName(path).constData(), kOtherUser, kOtherUser), 0);
     },
     RecordFault::OtherUsersFile},
    {"a record of a newer program",
     [](const QString& path) {
         { HistoryDatabase(path).WriteGame(Game(1)); }
         HistoryDatabase db(path);
         ASSERT_TRUE(db.Open(false));
         ASSERT_TRUE(
             QSqlQuery(db.Connection())
                 .exec(QStringLiteral("PRAGMA user_version = %1").arg(CurrentSchemaVersion() + 1)));
     },
     RecordFault::NewerProgram},
    {"a record whose figures cannot be queried",
     [](const QString& path) {
         HistoryDatabase db(path);
         ASSERT_TRUE(db.WriteGame(Game(1)));
         ASSERT_TRUE(QSqlQuery(db.Connection()).exec(QStringLiteral("DROP TABLE mistakes")));
     },
     RecordFault::Failed},
};

class UnreadableRecordTest : public testing::TestWithParam<UnreadableCase> {};

// The window says so with the reason instead of showing an empty record, the export refuses
// before a file is chosen, and erasing it is said to have failed.
TEST_P(UnreadableRecordTest, TheWindowSaysSoAndRefusesExportAndClear) {
    const UnreadableCase& c = GetParam();
    if (c.fault == RecordFault::OtherUsersFile && geteuid() != 0)
        GTEST_SKIP() << "only root can give a file to another user";
    QTemporaryDir dir;
    const QString path = dir.filePath("history.sqlite");
    c.make(path);
    StatisticsWindowOnFile w{path, 2, 0};
    w.show();
    EXPECT_EQ(w.ReadProblem().fault, c.fault);
    auto* note = w.findChild<QLabel*>(QStringLiteral("problemNote"));
    EXPECT_FALSE(note->isHidden());
    EXPECT_EQ(note->text(),
              QStringLiteral("学習の記録を読めません。") + RecordProblemText(w.ReadProblem()));
    EXPECT_TRUE(w.findChild<QLabel*>(QStringLiteral("emptyNote"))->isHidden());
    EXPECT_EQ(w.findChild<QTableWidget*>(QStringLiteral("figuresTable"))->rowCount(), 0);

    bool chosen = false;
    w.SetSaveFileChooser([&](const QString&) {
        chosen = true;
        return dir.filePath("record.csv");
    });
    {
        BoxAnswerer ok(QMessageBox::Ok);
        QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("exportButton")),
                          Qt::LeftButton);
        EXPECT_THAT(ok.texts,
                    ElementsAre(QStringLiteral("学習の記録を読めないので、書き出せません。") +
                                RecordProblemText(w.ReadProblem())));
    }
    EXPECT_FALSE(chosen);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("record.csv")));
    if (c.fault == RecordFault::Failed)
        return;  // emptying such a record works
    BoxAnswerer ok(QMessageBox::Ok);
    QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("clearButton")), Qt::LeftButton);
    ASSERT_THAT(ok.texts, SizeIs(2));
    EXPECT_EQ(ok.texts[1], QStringLiteral("学習の記録を消去できませんでした。") +
                               RecordProblemText(w.ReadProblem()));
}

INSTANTIATE_TEST_SUITE_P(Records, UnreadableRecordTest, testing::ValuesIn(kUnreadable));

class UnreadableRecordLanguageTest : public testing::TestWithParam<Language> {};

// The reason names the file by its whole path, which may be long: the note breaks it into
// lines within the window in either language.
TEST_P(UnreadableRecordLanguageTest, TheReasonFitsTheWindow) {
    std::optional<ScopedLanguage> language;
    language.emplace(GetParam());
    QTemporaryDir dir;
    const QString folder = dir.filePath(QString(120, QLatin1Char('d')));
    ASSERT_TRUE(QDir().mkpath(folder + "/history.sqlite"));
    StatisticsWindowOnFile w{folder + "/history.sqlite", 2, 0};
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    auto* note = w.findChild<QLabel*>(QStringLiteral("problemNote"));
    EXPECT_TRUE(note->text().startsWith(
        InLanguage(GetParam(), "学習の記録を読めません。", "The learning record cannot be read.")));
    EXPECT_LE(note->geometry().right(), w.width());
    EXPECT_GE(note->height(), note->heightForWidth(note->width()));
}

INSTANTIATE_TEST_SUITE_P(Languages, UnreadableRecordLanguageTest,
                         testing::Values(Language::Japanese, Language::English),
                         [](const auto& info) { return LanguageCode(info.param); });

TEST(StatisticsWindowWithoutRecord, ShowsThatThereIsNothingYet) {
    StatisticsWindowOnFile w{QString(), 2, 0};
    w.show();
    EXPECT_FALSE(w.findChild<QLabel*>(QStringLiteral("emptyNote"))->isHidden());
    EXPECT_EQ(w.findChild<QTableWidget*>(QStringLiteral("figuresTable"))->rowCount(), 0);
}

const QString kBuiltPlugin = QStringLiteral(MOJI_STATISTICS_PLUGIN);

// The game's windows over the statistics plugin the build made.
class StatisticsMenuTest : public RecordTest {
  public:
    void SetUp() override {
        RecordTest::SetUp();
        mainWindow->SetStatisticsPluginFolder(QFileInfo(kBuiltPlugin).path());
    }
    StatisticsWindow* Statistics() const {
        return qobject_cast<StatisticsWindow*>(mainWindow->Statistics());
    }
};

// The menu item and Ctrl+R open one window beside the game, showing the games played.
TEST_F(StatisticsMenuTest, TheMenuItemAndCtrlROpenTheWindowWithTheGamesPlayed) {
    DealAndLay(7, {{1, -1, 2}, {-2}});
    PressPair(BlockIndex(0, 0), BlockIndex(0, 1));
    QTest::mouseClick(Button("startButton"), Qt::LeftButton);
    QTest::keyClick(mainWindow.get(), Qt::Key_R, Qt::ControlModifier);
    StatisticsWindow* w = Statistics();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    ASSERT_THAT(w->Figures().categories, SizeIs(1));
    EXPECT_EQ(w->Figures().categories[0].games, 1);
    PressPair(BlockIndex(0, 0), BlockIndex(0, 1));
    QTest::mouseClick(Button("startButton"), Qt::LeftButton);
    Choose("startMenu", QStringLiteral("learningRecord"));
    EXPECT_EQ(Statistics(), w);  // brought to the front, not made again
    EXPECT_EQ(w->Figures().categories[0].games, 2);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// A plugin that is missing, or a file in its place that is none, is said so in a message
// naming the file; the game goes on, and the window opens once the plugin is there.
TEST_F(StatisticsMenuTest, APluginThatCannotBeLoadedIsSaidSo) {
    const struct {
        const char* what;
        QByteArray bytes;  // none: no file at all
    } cases[] = {{"no plugin", QByteArray()}, {"a file that is no plugin", "not a library"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir folder;
        if (!c.bytes.isNull())
            WriteFileBytes(folder.filePath(QFileInfo(kBuiltPlugin).fileName()), c.bytes);
        mainWindow->SetStatisticsPluginFolder(folder.path());
        ModalAnswerer answerer;
        Choose("startMenu", QStringLiteral("learningRecord"));
        ASSERT_THAT(answerer.seen, SizeIs(1));
        EXPECT_EQ(answerer.seen[0].title, QStringLiteral("学習の記録"));
        EXPECT_TRUE(
            answerer.seen[0].text.startsWith(QStringLiteral("学習の記録の画面を開けません。")))
            << answerer.seen[0].text.toStdString();
        EXPECT_TRUE(answerer.seen[0].text.contains(
            QDir::toNativeSeparators(folder.filePath(QFileInfo(kBuiltPlugin).fileName()))));
        EXPECT_EQ(mainWindow->Statistics(), nullptr);
    }
    mainWindow->SetStatisticsPluginFolder(QFileInfo(kBuiltPlugin).path());
    Choose("startMenu", QStringLiteral("learningRecord"));
    ASSERT_NE(Statistics(), nullptr);
    EXPECT_TRUE(Statistics()->isVisible());
}

}  // namespace
