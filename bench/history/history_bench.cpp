// Recording (what the window's thread does, and what the record's thread then writes),
// reading the record by kind, 復習 from the record and opening the statistics window, on a
// generated record of 10,000 games with three mistakes each and all their pairs. Baselines
// in the same run: an empty transaction on the same file, and a bare window of the same
// size. Run offscreen:
//   QT_QPA_PLATFORM=offscreen build/bench/history/history_bench --benchmark_repetitions=9
// With --record-folder=DIR the records are made in a folder of their own inside DIR (a file
// server's mount, say) instead of the temporary folder, and --record-games=N makes them of N
// games. With --make-record=PATH it only writes such a record to PATH (to look at it in the
// game).
#include <benchmark/benchmark.h>

#include "bench/qt_benchmark_main.h"

#include <QApplication>
#include <QDir>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <random>

#include "classroom/pupil/class_publisher.h"
#include "core/board/game_context.h"
#include "core/board/names.h"
#include "generator/deal/deal_board.h"
#include "generator/deal/review_deal.h"
#include "history/history_database.h"
#include "history/history_rows.h"
#include "history/history_statistics.h"
#include "history/kind_reads.h"
#include "history/record_worker.h"
#include "play/record/record_service.h"
#include "play/review/record_review_source.h"
#include "play/session/game_recorder.h"
#include "tests/support/fakes.h"
#include "tests/support/quiet_window.h"
#include "ui/record/game_window_kit.h"
#include "ui/record/statistics_window.h"

namespace {

// The generated record's games: 10,000 unless --record-games says otherwise.
int& RecordGames() {
    static int games = 10000;
    return games;
}
constexpr int kMistakesPerGame = 3;
constexpr int kReviewEvery = 20;  // games: one in twenty is a review board

QString AnyKind(std::mt19937& random) {
    return KindCodeText(kExpressionKinds[random() % kExpressionKinds.size()]);
}

// Every pair of a cleared board of the game's level, of kinds at random, a few seconds each.
void AddPairs(QSqlQuery& pair, const QString& key, int level, const QDateTime& start,
              std::mt19937& random) {
    for (int move = 1; move <= 2 * (4 * level - 1); ++move) {
        const int a = 2 + static_cast<int>(random() % 40);
        pair.addBindValue(key);
        pair.addBindValue(move);
        pair.addBindValue(QStringLiteral("%1x+x").arg(a));
        pair.addBindValue(QStringLiteral("%1x").arg(a + 1));
        pair.addBindValue(AnyKind(random));
        pair.addBindValue(1 + static_cast<double>(random() % 9000) / 1000);
        pair.addBindValue(start.addSecs(5 * move).toString(Qt::ISODate));
        pair.exec();
    }
}

// Games of every level and form, about two thirds cleared, mistakes on a few dozen
// expressions, as a pupil's year of practice might leave them.
void MakeRecord(const QString& path) {
    HistoryDatabase db(path);
    if (!db.Open())
        std::abort();
    QSqlDatabase c = db.Connection();
    c.transaction();
    QSqlQuery game(c);
    game.prepare(QStringLiteral(
        "INSERT INTO games (game, started_at, level, form, board_number, clearable_only,"
        " seconds, ending, search_used, feedback, undos, restarts, moves, ranked, mode)"
        " VALUES (?, ?, ?, ?, 0, 0, ?, ?, 0, 0, 1, 0, 20, 0, ?)"));
    QSqlQuery mistake(c);
    mistake.prepare(
        QStringLiteral("INSERT INTO mistakes (game, move, first_text, first_answer, second_text,"
                       " second_answer, reason, error, kind, at)"
                       " VALUES (?, ?, ?, ?, ?, '', ?, ?, ?, ?)"));
    QSqlQuery pair(c);
    pair.prepare(
        QStringLiteral("INSERT INTO pairs (game, move, expression, answer, kind, seconds, at)"
                       " VALUES (?, ?, ?, ?, ?, ?, ?)"));
    std::mt19937 random(20261225);
    const QDateTime start(QDate(2026, 4, 1), QTime(9, 0));
    for (int i = 0; i < RecordGames(); ++i) {
        const QString key = QStringLiteral("game-%1").arg(i);
        const QDateTime started = start.addSecs(600 * i);
        const int level = 1 + static_cast<int>(random() % 4);
        const bool cleared = random() % 3 != 0;
        game.addBindValue(key);
        game.addBindValue(started.toString(Qt::ISODate));
        game.addBindValue(level);
        game.addBindValue(static_cast<int>(random() % 5));
        game.addBindValue(30 * level + static_cast<int>(random() % 200));
        game.addBindValue(EndingCode(cleared ? GameEnding::Cleared : GameEnding::NewDeal));
        game.addBindValue(ModeCode(i % kReviewEvery == 0 ? GameMode::Review : GameMode::Normal));
        game.exec();
        for (int m = 0; m < kMistakesPerGame; ++m) {
            const int a = 2 + static_cast<int>(random() % 40);
            const bool apart = m == 2;
            mistake.addBindValue(key);
            mistake.addBindValue(1 + m);
            mistake.addBindValue(QStringLiteral("%1x+x").arg(a));
            mistake.addBindValue(QStringLiteral("%1x").arg(a + 1));
            mistake.addBindValue(QStringLiteral("%1x").arg(a + 2));
            mistake.addBindValue(ReasonCode(apart ? PickRefusal::Position : PickRefusal::Tags));
            mistake.addBindValue(
                ErrorCodeText(apart ? PickError::Position : kPickErrors[1 + random() % 5]));
            mistake.addBindValue(AnyKind(random));
            mistake.addBindValue(started.addSecs(7 * m).toString(Qt::ISODate));
            mistake.exec();
        }
        AddPairs(pair, key, level, started, random);
    }
    c.commit();
}

// Where the records are made: --record-folder, else the temporary folder.
QString& RecordFolder() {
    static QString folder;
    return folder;
}

struct Record {
    QTemporaryDir dir{RecordFolder().isEmpty()
                          ? QDir::tempPath() + QStringLiteral("/moji-bench-XXXXXX")
                          : RecordFolder() + QStringLiteral("/moji-bench-XXXXXX")};
    QString path = dir.filePath(QStringLiteral("history.sqlite"));
    Record() { MakeRecord(path); }
};

// Made once for the run. The writing benchmarks get a record of their own, so that the
// reading ones see exactly the generated games.
Record& ReadRecord() {
    static Record* record = new Record;
    return *record;
}
Record& WriteRecord() {
    static Record* record = new Record;
    return *record;
}

// The writing benchmarks' record published into it once for the run.
QTemporaryDir& ClassFolder() {
    static QTemporaryDir* folder = new QTemporaryDir;
    return *folder;
}

class FixedTime : public TimeOfDay {
  public:
    double SecondsSinceMidnight() override { return 1000; }
};

void BM_EmptyTransaction(benchmark::State& state) {
    HistoryDatabase db(WriteRecord().path);
    db.Open();
    QSqlDatabase c = db.Connection();
    for (auto _ : state) {
        c.transaction();
        c.commit();
    }
}
BENCHMARK(BM_EmptyTransaction)->Unit(benchmark::kMicrosecond);

// A game recorded into the writing benchmarks' record.
struct RecordedGame {
    Board board;
    QuietWindow window;
    StdRandomSource random{1};
    FixedTime time;
    GameContext game{board, window, random, time};
    GameRecorder recorder{WriteRecord().path, game};
};

// The pair of a like-terms expression as a move leaves it on the board.
void LayPair(Board& board) {
    board.groupForm[3] = 2;
    board.groupA[3] = 2;
    board.groupB[3] = -3;
    board.moveCounter = 2;
    board.undoStack[1][kFirstTagSlot] = -3;
    board.undoStack[1][kSecondTagSlot] = 3;
    board.undoTexts[1][0] = u" -6x";
    board.undoTexts[1][1] = u"2x×(-3)";
}

// Each step measured alone, the record's thread done with every earlier row, so that the
// queue never grows beyond what a player could make; a fixed count of steps, since the
// writing waited for outside the measured time would otherwise make the count huge.
constexpr int kStepsOnTheWindowsThread = 100;
template <typename Step>
void MeasureOnTheWindowsThread(benchmark::State& state, RecordedGame& g, Step step) {
    for (auto _ : state) {
        step();
        state.PauseTiming();
        if (!g.recorder.Record().WaitUntilWritten(std::chrono::seconds(60)))
            state.SkipWithError("the record's thread did not write the rows");
        state.ResumeTiming();
    }
}

// What the window's thread does for a game's row: asked at the deal, and again at its end,
// here a board found stuck before any move. A move's pair is a row of its own, measured
// apart (BM_RecordPair); the writing itself is BM_WriteGame's.
void BM_RecordGame(benchmark::State& state) {
    RecordedGame g;
    g.recorder.GameDealt(DealChoices{}, 0, false);
    g.recorder.GameEnded(g.board, GameEnd::Stuck);  // opens the file outside the measured loop
    MeasureOnTheWindowsThread(state, g, [&] {
        g.recorder.GameDealt(DealChoices{}, 0, false);
        g.recorder.GameEnded(g.board, GameEnd::Stuck);
    });
}
BENCHMARK(BM_RecordGame)->Unit(benchmark::kMicrosecond)->Iterations(kStepsOnTheWindowsThread);

GameRow BenchGame(int n) {
    GameRow row;
    row.game = QStringLiteral("bench-%1").arg(n);
    row.startedAt = QDateTime(QDate(2026, 12, 24), QTime(9, 0));
    row.level = 2;
    row.moves = 22;
    row.seconds = 95;
    return row;
}

// What the record's thread writes for a game: its row at the deal, and the row again at its
// end, each in its transaction.
void BM_WriteGame(benchmark::State& state) {
    HistoryDatabase db(WriteRecord().path);
    db.WriteGame(BenchGame(-1));
    int n = 0;
    for (auto _ : state) {
        const GameRow row = BenchGame(n++);
        db.WriteGameStart(row);
        db.WriteGame(row);
    }
}
BENCHMARK(BM_WriteGame)->Unit(benchmark::kMicrosecond);

// What the record's thread writes for a pair taken: one row in its transaction.
void BM_WritePair(benchmark::State& state) {
    HistoryDatabase db(WriteRecord().path);
    const PairRow pair{QStringLiteral("bench"),
                       1,
                       QStringLiteral("2x×(-3)"),
                       QStringLiteral("-6x"),
                       ExpressionKind::Times,
                       1.5,
                       QDateTime(QDate(2026, 12, 24), QTime(9, 0))};
    db.WritePair(pair);
    for (auto _ : state)
        db.WritePair(pair);
}
BENCHMARK(BM_WritePair)->Unit(benchmark::kMicrosecond);

void BM_RecordMistake(benchmark::State& state) {
    HistoryDatabase db(WriteRecord().path);
    MistakeRow m;
    m.game = QStringLiteral("bench");
    m.move = 3;
    m.firstText = QStringLiteral("3x+2x");
    m.firstAnswer = QStringLiteral("5x");
    m.secondText = QStringLiteral("6x");
    m.kind = ExpressionKind::Like;
    db.WriteMistake(m);
    for (auto _ : state)
        db.WriteMistake(m);
}
BENCHMARK(BM_RecordMistake)->Unit(benchmark::kMicrosecond);

// What the window's thread does for a pair taken: its kind worked out from its group's
// numbers, its texts and its seconds, and the row handed to the record's thread.
void BM_RecordPair(benchmark::State& state) {
    RecordedGame g;
    LayPair(g.board);
    g.recorder.GameDealt(DealChoices{}, 0, false);
    g.recorder.MoveTaken(g.board);  // opens the file outside the measured loop
    MeasureOnTheWindowsThread(state, g, [&] { g.recorder.MoveTaken(g.board); });
}
BENCHMARK(BM_RecordPair)->Unit(benchmark::kMicrosecond)->Iterations(kStepsOnTheWindowsThread);

// The same with a class folder set: a pair taken publishes nothing (only a game's end does),
// and the publishing thread started with the folder has put the generated games in first.
// Compare the medians with
//   history_bench --benchmark_filter=BM_RecordPair --benchmark_repetitions=9
//                 --benchmark_report_aggregates_only=true
void BM_RecordPairWithClassFolder(benchmark::State& state) {
    RecordedGame g;
    g.recorder.SetClassFolder(ClassFolder().path());
    LayPair(g.board);
    g.recorder.GameDealt(DealChoices{}, 0, false);
    g.recorder.MoveTaken(g.board);
    g.recorder.WaitUntilPublished(std::chrono::seconds(600));  // the generated games go in first
    MeasureOnTheWindowsThread(state, g, [&] { g.recorder.MoveTaken(g.board); });
    state.counters["published"] = g.recorder.WaitUntilPublished(std::chrono::seconds(60)) ? 1 : 0;
}
BENCHMARK(BM_RecordPairWithClassFolder)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(kStepsOnTheWindowsThread);

// One read of the generated record, again and again on one open connection.
template <typename Read>
void MeasureRead(benchmark::State& state, Read read) {
    HistoryDatabase db(ReadRecord().path);
    db.Open(false);
    for (auto _ : state)
        benchmark::DoNotOptimize(read(db.Connection()));
}

void BM_ReadFigures(benchmark::State& state) {
    MeasureRead(state, ReadFigures);
}
BENCHMARK(BM_ReadFigures)->Unit(benchmark::kMillisecond);

// What the review board and the kinds' table will read of the record.
void BM_ReadKindHistories(benchmark::State& state) {
    MeasureRead(state, ReadKindHistories);
}
BENCHMARK(BM_ReadKindHistories)->Unit(benchmark::kMillisecond);

void BM_ReadReviewGames(benchmark::State& state) {
    MeasureRead(state, ReadReviewGames);
}
BENCHMARK(BM_ReadReviewGames)->Unit(benchmark::kMillisecond);

// The errors of the ten expressions the statistics window lists.
void BM_ReadCommonestErrors(benchmark::State& state) {
    QStringList expressions;
    {
        HistoryDatabase db(ReadRecord().path);
        db.Open(false);
        for (const WrongExpression& w : ReadFigures(db.Connection()).wrong)
            expressions << w.expression;
    }
    MeasureRead(state, [&](const QSqlDatabase& c) { return ReadCommonestErrors(c, expressions); });
}
BENCHMARK(BM_ReadCommonestErrors)->Unit(benchmark::kMillisecond);

// 復習 at 上級, from the command to the dealt board: what is due read from the generated
// record, then the review deal; beside it the plain deal of the same level.
struct TopLevelGame {
    TopLevelGame() {
        choices.level = 4;
        choices.form = 4;
        board.rows = RowsForLevel(choices.level);
    }
    Board board;
    DealChoices choices;
    QuietWindow window;
    FakeTime time;
    StdRandomSource random{20261226};
    GameContext game{board, window, random, time};
};

void BM_ReviewFromRecord(benchmark::State& state) {
    RecordWorker record(ReadRecord().path);
    RecordReviewSource source(record, [] { return QDate(2026, 6, 20); });
    TopLevelGame g;
    for (auto _ : state) {
        const DueToday due = source.Due();
        if (due.kinds.empty())
            state.SkipWithError("nothing due in the generated record");
        DealReview(g.game, due.kinds, g.choices);
        benchmark::DoNotOptimize(g.board.tagGrid);
    }
}
BENCHMARK(BM_ReviewFromRecord)->Unit(benchmark::kMillisecond);

void BM_PlainDealAtTopLevel(benchmark::State& state) {
    TopLevelGame g;
    for (auto _ : state) {
        DealBoard(g.game, g.choices.form);
        benchmark::DoNotOptimize(g.board.tagGrid);
    }
}
BENCHMARK(BM_PlainDealAtTopLevel)->Unit(benchmark::kMillisecond);

void BM_BareWindow(benchmark::State& state) {
    for (auto _ : state) {
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(new QWidget(&window));
        window.resize(660, 760);
        window.show();
        window.repaint();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_BareWindow)->Unit(benchmark::kMillisecond);

// From the menu's command to the painted window: the file opened, the figures read, the
// tables and the chart made and painted.
void BM_OpenStatisticsWindow(benchmark::State& state) {
    const QString path = ReadRecord().path;
    const GameWindowKit kit;
    for (auto _ : state) {
        RecordService record(path);
        StatisticsWindow window(record, kit, 2, 0);
        window.show();
        window.repaint();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_OpenStatisticsWindow)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--make-record=", 14) == 0) {
            QCoreApplication app(argc, argv);
            MakeRecord(QString::fromLocal8Bit(argv[i] + 14));
            return 0;
        }
        const bool folder = std::strncmp(argv[i], "--record-folder=", 16) == 0;
        const bool games = std::strncmp(argv[i], "--record-games=", 15) == 0;
        if (folder)
            RecordFolder() = QString::fromLocal8Bit(argv[i] + 16);
        if (games)
            RecordGames() = std::max(1, std::atoi(argv[i] + 15));
        if (folder || games) {
            for (int j = i; j + 1 < argc; ++j)
                argv[j] = argv[j + 1];
            --argc;
            --i;
        }
    }
    return RunQtBenchmarks(argc, argv, [] {
        delete &ReadRecord();
        delete &WriteRecord();
        delete &ClassFolder();
    });
}
