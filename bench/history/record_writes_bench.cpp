// Recording a game, a mistake and a pair: what the window's thread does for each, with and
// without a class folder, and what the record's thread then writes; beside them an empty
// transaction on the same file.
#include <benchmark/benchmark.h>

#include <QDate>
#include <QDateTime>
#include <QSqlDatabase>
#include <QTime>

#include <chrono>

#include "bench/history/generated_record.h"
#include "core/board/game_context.h"
#include "core/board/names.h"
#include "history/record/history_database.h"
#include "history/record/history_rows.h"
#include "play/session/game_recorder.h"
#include "tests/support/fakes.h"
#include "tests/support/quiet_window.h"

namespace {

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

}  // namespace
