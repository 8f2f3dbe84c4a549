// A learning record that cannot be read, in each way a player's machine has it: the statistics
// window says so with the reason, in lines that fit it, and refuses the export and the erasing.
#include <gmock/gmock.h>

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QSqlQuery>
#include <QTableWidget>
#include <QTemporaryDir>

#include <unistd.h>

#include <functional>
#include <optional>
#include <ostream>

#include "history/history_schema.h"
#include "tests/history/planted_files.h"
#include "tests/ui/language/language_fixture.h"
#include "tests/ui/record/statistics_fixture.h"

using ::testing::ElementsAre;
using ::testing::SizeIs;

namespace {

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

}  // namespace
