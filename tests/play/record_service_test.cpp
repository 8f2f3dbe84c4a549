// The learning record as the windows are given it: a reading of a record that cannot be
// read whole gives nothing of the part that could be read, only why; the export refused,
// before anything is written, while the record cannot be read; and erasing, which drops the
// rows still waiting to be written.
#include "play/record/record_service.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <chrono>
#include <functional>

#include "history/export/history_export.h"
#include "history/record/history_database.h"
#include "history/record/record_worker.h"
#include "tests/history/history_fixtures.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

namespace {

const QDate kToday(2026, 12, 24);

void WriteTwoGames(const QString& path) {
    HistoryDatabase db(path);
    ASSERT_TRUE(db.WriteGame(Game(1)));
    ASSERT_TRUE(db.WriteGame(Game(2)));
    ASSERT_TRUE(db.WriteMistake(Mistake("game-1", "3x+2x", "5x", "6x", "")));
}

void DropTable(const QString& path, const char* table) {
    HistoryDatabase db(path);
    ASSERT_TRUE(db.Open());
    ASSERT_TRUE(QSqlQuery(db.Connection()).exec(QStringLiteral("DROP TABLE %1").arg(table)));
}

// The figures come from the games and the mistakes; only the table by kind needs the pairs.
TEST(RecordService, AReadingThatFailsPartWayGivesNoFigures) {
    ScratchRecord scratch;
    WriteTwoGames(scratch.Path());
    RecordService record(scratch.Path());
    ASSERT_THAT(record.Read(kToday).figures.categories, SizeIs(1));
    DropTable(scratch.Path(), "pairs");
    RecordService broken(scratch.Path());
    const RecordReading reading = broken.Read(kToday);
    EXPECT_EQ(reading.problem.fault, RecordFault::Failed);
    EXPECT_THAT(reading.figures.categories, IsEmpty());
    EXPECT_THAT(reading.figures.wrong, IsEmpty());
    EXPECT_EQ(reading.standings.problem.fault, RecordFault::Failed);
}

struct ExportCase {
    const char* what;
    std::function<void(const QString& path)> make;
    RecordFault refusal;  // None: written
};

void PrintTo(const ExportCase& c, std::ostream* os) {
    *os << c.what;
}

const ExportCase kExports[] = {
    {"a record of two games", WriteTwoGames, RecordFault::None},
    {"a record not made yet", [](const QString&) {}, RecordFault::None},
    {"a folder in the record's place", [](const QString& path) { QDir().mkpath(path); },
     RecordFault::NotAFile},
    {"a record whose figures cannot be queried",
     [](const QString& path) {
         WriteTwoGames(path);
         DropTable(path, "mistakes");
     },
     RecordFault::Failed},
};

class RecordServiceExportTest : public testing::TestWithParam<ExportCase> {};

// Read first, as the statistics window does: the refusal is what the reading met, and the
// export itself writes nothing of a record so refused.
TEST_P(RecordServiceExportTest, WritesOnlyARecordThatCanBeRead) {
    const ExportCase& c = GetParam();
    ScratchRecord scratch;
    c.make(scratch.Path());
    RecordService record(scratch.Path());
    EXPECT_EQ(record.Read(kToday).problem.fault, c.refusal);
    EXPECT_EQ(record.ExportRefusal().fault, c.refusal);
    const QStringList paths = record.ExportPaths(scratch.Path("record.csv"));
    ASSERT_EQ(paths, ExportPathsFor(scratch.Path("record.csv")));
    const ExportOutcome outcome = record.Export(paths);
    EXPECT_EQ(outcome.readProblem.fault, c.refusal);
    EXPECT_EQ(static_cast<bool>(outcome), c.refusal == RecordFault::None);
    for (const QString& path : paths)
        EXPECT_EQ(QFileInfo::exists(path), c.refusal == RecordFault::None) << path.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Records, RecordServiceExportTest, testing::ValuesIn(kExports));

// A row held back by another game's hold on the file would otherwise be written after the
// erasing, with the next write.
TEST(RecordService, ErasingDropsTheRowsStillWaitingToBeWritten) {
    ScratchRecord scratch;
    WriteTwoGames(scratch.Path());
    RecordWorker worker(scratch.Path());
    RecordService record(worker);
    {
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "holder");
        other.setDatabaseName(scratch.Path());
        ASSERT_TRUE(other.open());
        QSqlQuery hold(other);
        ASSERT_TRUE(hold.exec(QStringLiteral("BEGIN IMMEDIATE")));
        worker.WriteGame(Game(3));
        ASSERT_TRUE(worker.WaitUntilWritten(std::chrono::seconds(5)));
        hold.exec(QStringLiteral("COMMIT"));
        other.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("holder"));
    EXPECT_FALSE(record.Erase());
    worker.WriteGame(Game(4));
    ASSERT_TRUE(worker.WaitUntilWritten(std::chrono::seconds(5)));
    EXPECT_THAT(HistoryDatabase(scratch.Path()).Games(), ElementsAre(Game(4)));
}

// What a window reads is what was played, the game just ended too: the reading follows the
// rows still on their way to the file.
TEST(RecordService, AReadingHoldsEveryRowWrittenBeforeIt) {
    ScratchRecord scratch;
    RecordWorker worker(scratch.Path());
    RecordService record(worker);
    for (int i = 1; i <= 20; ++i) {
        worker.WriteGameStart(Game(i));
        worker.WriteMistake(Mistake(Game(i).game, "3x+2x", "5x", "6x", ""));
        worker.WriteGame(Game(i));
    }
    const RecordReading reading = record.Read(kToday);
    ASSERT_FALSE(reading.problem);
    int games = 0;
    for (const CategoryFigures& category : reading.figures.categories)
        games += category.games;
    EXPECT_EQ(games, 20);
    EXPECT_THAT(record.Misses().expressions, SizeIs(1));
}

// A record that cannot be changed is said so, never taken for erased.
TEST(RecordService, AnErasingThatFailsSaysWhy) {
    ScratchRecord scratch;
    WriteTwoGames(scratch.Path());
    {
        HistoryDatabase db(scratch.Path());
        ASSERT_TRUE(db.Open());
        ASSERT_TRUE(QSqlQuery(db.Connection())
                        .exec(QStringLiteral("CREATE TRIGGER keep BEFORE DELETE ON games"
                                             " BEGIN SELECT RAISE(ABORT, 'kept'); END")));
    }
    RecordService record(scratch.Path());
    const RecordProblem failed = record.Erase();
    EXPECT_EQ(failed.fault, RecordFault::Failed);
    EXPECT_TRUE(record.ProblemText(failed).contains(QStringLiteral("kept")));
    EXPECT_THAT(HistoryDatabase(scratch.Path()).Games(), SizeIs(2));
}

}  // namespace
