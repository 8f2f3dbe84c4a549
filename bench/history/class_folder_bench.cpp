// A class folder of thirty pupils' files of 1,000 games each, read whole and shown in the
// class window, and one board's race read alone. Medians of repeated runs.
#include <benchmark/benchmark.h>

#include <QDateTime>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>

#include <unistd.h>

#include "bench/qt_benchmark_main.h"
#include "classroom/teacher/class_folder_reads.h"
#include "history/history_rows.h"
#include "history/history_schema.h"
#include "ui/classroom/class_window.h"

namespace {

constexpr int kPupils = 30;
constexpr int kGames = 1000;
constexpr int kPairsPerGame = 30;
constexpr int kMistakesPerGame = 3;

void Exec(QSqlQuery& q, const QVariantList& values) {
    for (int i = 0; i < values.size(); ++i)
        q.bindValue(i, values[i]);
    q.exec();
}

// Written in one transaction a file, straight through SQL: the game's own writes take one
// transaction a row, far too slow to make a million rows.
void WritePupil(const QString& path, int pupil) {
    const QString name = QStringLiteral("bench-%1").arg(pupil);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        db.open();
        MigrateSchema(db);
        db.transaction();
        QSqlQuery game(db), mistake(db), pair(db);
        game.prepare(QStringLiteral(
            "INSERT INTO games (game, started_at, level, form, clearable_only, seconds, ending,"
            " search_used, undos, restarts, moves, ranked, board_number) VALUES"
            " (?, ?, 2, 0, 0, ?, ?, 0, 1, 0, 30, 0, ?)"));
        mistake.prepare(QStringLiteral(
            "INSERT INTO mistakes (game, move, first_text, first_answer, second_text,"
            " second_answer, reason, error, kind, at) VALUES (?, 1, ?, ?, '7', '', 'tags', ?, ?, "
            "?)"));
        pair.prepare(
            QStringLiteral("INSERT INTO pairs (game, move, expression, answer, kind, seconds, at)"
                           " VALUES (?, ?, '2x+x', '3x', ?, 2.0, ?)"));
        const QDateTime start = QDateTime::currentDateTime().addDays(-60);
        for (int g = 0; g < kGames; ++g) {
            const QString id = QStringLiteral("p%1-g%2").arg(pupil).arg(g);
            const QString at = start.addSecs(3600LL * g + pupil).toString(Qt::ISODate);
            Exec(game, {id, at, 60 + (g * 7 + pupil) % 300, g % 3 ? "cleared" : "stuck",
                        g % 10 == 0 ? 4000 + g / 10 : 0});
            for (int m = 0; m < kMistakesPerGame; ++m)
                Exec(mistake,
                     {id, QStringLiteral("%1x+x").arg((g + m) % 40),
                      QStringLiteral("%1x").arg((g + m) % 40 + 1),
                      ErrorCodeText(kPickErrors[static_cast<std::size_t>(m)]),
                      KindCodeText(kExpressionKinds[static_cast<std::size_t>(g % 8)]), at});
            for (int p = 0; p < kPairsPerGame; ++p)
                Exec(pair, {id, p + 1,
                            KindCodeText(kExpressionKinds[static_cast<std::size_t>(p % 8)]), at});
        }
        db.commit();
        QSqlQuery(db).exec(QStringLiteral("PRAGMA journal_mode = DELETE"));
    }
    QSqlDatabase::removeDatabase(name);
}

const QTemporaryDir& ClassFolder() {
    static QTemporaryDir dir;
    static const bool made = [] {
        for (int p = 0; p < kPupils; ++p)
            WritePupil(dir.filePath(QStringLiteral("pupil%1.mojiclass").arg(p)), p);
        return true;
    }();
    (void)made;
    return dir;
}

ClassReadingAsk Ask(int board = 0) {
    ClassReadingAsk ask;
    ask.folder = ClassFolder().path();
    ask.board = board;
    ask.now = QDateTime::currentDateTime();
    ask.owner = [](uid_t uid, const QString&) { return uid == geteuid(); };
    return ask;
}

void BM_ReadClassFolder(benchmark::State& state) {
    const ClassReadingAsk ask = Ask();
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadClassFolder(ask));
}
BENCHMARK(BM_ReadClassFolder)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

void BM_ReadClassRace(benchmark::State& state) {
    const ClassReadingAsk ask = Ask(4050);
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadClassRace(ask));
}
BENCHMARK(BM_ReadClassRace)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();

// From the reading's start to the tables filled, through the reading thread.
void BM_ClassWindowShowsTheFolder(benchmark::State& state) {
    ClassWindow window(ClassFolder().path(), nullptr);
    window.SetOwnerCheck([](uid_t uid, const QString&) { return uid == geteuid(); });
    for (auto _ : state) {
        QSignalSpy shown(&window, &ClassWindow::ReadingShown);
        window.Tick();
        shown.wait(10000);
    }
}
BENCHMARK(BM_ClassWindowShowsTheFolder)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

}  // namespace

int main(int argc, char** argv) {
    return RunQtBenchmarks(argc, argv);
}
